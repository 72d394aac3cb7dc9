/*
 * Every event is delivered through QApplication::notify inside a try block; an escaping exception
 * becomes an error report through the prompter, when one is set, and the event counts as
 * unhandled.
 */
#include "shell/Application.h"

#include <exception>

#include "common/Prompter.h"

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        if (m_prompter) m_prompter->errorReport(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        if (m_prompter) m_prompter->errorReport(QStringLiteral("Errore imprevisto."));
    }
    return false;
}
