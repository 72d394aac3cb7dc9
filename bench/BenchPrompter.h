#pragma once
#include <QStringList>

#include "common/Messages.h"
#include "common/Prompter.h"

// Answers the export's first question with Yes and everything else with No
// (so nothing is handed to the opener), and keeps what it was shown so a
// run that failed is not reported as a measurement.
class BenchPrompter : public Prompter {
public:
    void message(MessageKind, const QString& text) override { shown << text; }
    Answer question(const QString& text) override { return text == msg::kExportAsk ? Answer::Yes : Answer::No; }
    void notice(const QString& text) override { shown << text; }
    void errorReport(const QString& text) override { shown << text; }
    FileChoice chooseFile(const QString&, const QString&) override { return {}; }
    void open(const QString& target) override { shown << target; }

    QStringList shown;
};
