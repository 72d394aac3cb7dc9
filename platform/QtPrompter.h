#pragma once
#include "common/Prompter.h"

// The program's prompter: Qt message boxes, the Qt open-file dialog and the
// desktop opener.
class QtPrompter : public Prompter {
public:
    void message(MessageKind kind, const QString& text) override;
    Answer question(const QString& text) override;
    void notice(const QString& text) override;
    void errorReport(const QString& text) override;
    FileChoice chooseFile(const QString& title, const QString& filter) override;
    void open(const QString& target) override;
};
