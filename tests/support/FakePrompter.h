#pragma once
#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/Prompter.h"

// A prompter for tests: records every dialog the program shows and answers
// from a script, so windows can be driven without blocking.
class FakePrompter : public Prompter {
public:
    enum class Kind { Warning, Information, Error, Question, Notice, ErrorReport, FilePicker, Open };
    struct Shown {
        Kind kind;
        QString text;
    };

    void message(MessageKind kind, const QString& text) override;
    Answer question(const QString& text) override;
    void notice(const QString& text) override;
    void errorReport(const QString& text) override;
    FileChoice chooseFile(const QString& title, const QString& filter) override;
    void open(const QString& target) override;

    // Script: answers to the next questions (Yes when none is queued) and
    // the next file choices (Cancelled when none is queued).
    QQueue<Answer> answers;
    QQueue<FileChoice> files;
    // Called when a dialog is shown, e.g. to check the state at that moment.
    std::function<void(const Shown&)> onShown;

    QList<Shown> shown;
    QStringList opened;  // targets handed to the opener

    void clear() {
        shown.clear();
        opened.clear();
    }
    int count() const { return shown.size(); }
    Shown last() const { return shown.isEmpty() ? Shown{Kind::Notice, QStringLiteral("<none>")} : shown.last(); }

private:
    void record(Kind kind, const QString& text);
};

const char* kindName(FakePrompter::Kind kind);
char* toString(FakePrompter::Kind kind);  // for QCOMPARE messages
