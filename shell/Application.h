#pragma once
#include <QApplication>

class Prompter;

// The application object: every event handler runs under a guard, so an
// exception that escapes a handler becomes the default error report.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    void setPrompter(Prompter* prompter) { m_prompter = prompter; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    Prompter* m_prompter = nullptr;
};
