#pragma once
#include <QStringList>

#include "platform/Report.h"

// The design of a printed result list or register list ("Riepilogo dati"):
// A4 landscape, a title, all lines in one fixed-pitch text that may run over
// several pages, and the print date once after the list.
namespace listreport {

Report design();
// Fills the design with the window's print title and lines, sizing the text
// to 12.822 report units a line and its band to 10 units more.
void fill(Report& design, const QString& title, const QStringList& lines);

}  // namespace listreport
