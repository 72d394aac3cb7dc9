#pragma once
#include <exception>
#include <utility>

#include "common/Prompter.h"

// Runs one user action; a failure nobody foresaw shows the default error
// report and ends only this action. No exception reaches Qt's event loop.
template <typename Fn>
void guarded(Prompter& prompter, Fn&& fn) {
    try {
        std::forward<Fn>(fn)();
    } catch (const std::exception& e) {
        prompter.errorReport(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        prompter.errorReport(QStringLiteral("Errore imprevisto."));
    }
}
