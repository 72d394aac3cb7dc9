#pragma once
#include <QString>

// Everything the program asks or tells the user goes through this interface:
// the program answers with real Qt dialogs, the tests with a recording fake.
enum class MessageKind { Warning, Information, Error };
enum class Answer { Yes, No, Other };

struct FileChoice {
    enum Outcome { Chosen, Cancelled, Failed };
    Outcome outcome = Cancelled;
    QString path;
};

class Prompter {
public:
    virtual ~Prompter() = default;
    // Message dialog of a kind with OK and Cancel; the answer is not used.
    virtual void message(MessageKind kind, const QString& text) = 0;
    // Confirmation with Yes and No.
    virtual Answer question(const QString& text) = 0;
    // Plain message box with one button.
    virtual void notice(const QString& text) = 0;
    // The default error report for a failure no handler foresaw.
    virtual void errorReport(const QString& text) = 0;
    // The open-file dialog.
    virtual FileChoice chooseFile(const QString& title, const QString& filter) = 0;
    // Hands a path, web address or mail link to the desktop's opener.
    virtual void open(const QString& target) = 0;
};
