/*
 * Records each dialog the program asks for into `shown`, in call order, and then hands that entry
 * to `onShown`. Questions and file choices take their answers from the scripted queues. An empty
 * queue gives Yes or Cancelled, so an unscripted dialog never blocks. Opening a target is both
 * recorded and listed in `opened`.
 */
#include "FakePrompter.h"

// The entry is appended before `onShown` runs, so the callback already sees it as `last()` and in
// `count()`.
void FakePrompter::record(Kind kind, const QString& text) {
    shown.append({kind, text});
    if (onShown) onShown(shown.last());
}

void FakePrompter::message(MessageKind kind, const QString& text) {
    // Any MessageKind other than Warning or Information is recorded as Error.
    record(kind == MessageKind::Warning       ? Kind::Warning
           : kind == MessageKind::Information ? Kind::Information
                                              : Kind::Error,
           text);
}

Answer FakePrompter::question(const QString& text) {
    record(Kind::Question, text);
    return answers.isEmpty() ? Answer::Yes : answers.dequeue();
}

void FakePrompter::notice(const QString& text) { record(Kind::Notice, text); }

void FakePrompter::errorReport(const QString& text) { record(Kind::ErrorReport, text); }

FileChoice FakePrompter::chooseFile(const QString& title, const QString& filter) {
    // Title and filter are kept as one text joined by '|', so a single comparison checks both.
    record(Kind::FilePicker, title + QLatin1Char('|') + filter);
    return files.isEmpty() ? FileChoice{FileChoice::Cancelled, QString()} : files.dequeue();
}

void FakePrompter::open(const QString& target) {
    record(Kind::Open, target);
    opened.append(target);
}

// QTest frees what toString returns, so the name is handed over as a copy.
char* toString(FakePrompter::Kind kind) { return qstrdup(kindName(kind)); }

// Gives the readable name used in QCOMPARE failure messages; a value outside the enum falls
// through to "?".
const char* kindName(FakePrompter::Kind kind) {
    switch (kind) {
    case FakePrompter::Kind::Warning: return "Warning";
    case FakePrompter::Kind::Information: return "Information";
    case FakePrompter::Kind::Error: return "Error";
    case FakePrompter::Kind::Question: return "Question";
    case FakePrompter::Kind::Notice: return "Notice";
    case FakePrompter::Kind::ErrorReport: return "ErrorReport";
    case FakePrompter::Kind::FilePicker: return "FilePicker";
    case FakePrompter::Kind::Open: return "Open";
    }
    return "?";
}
