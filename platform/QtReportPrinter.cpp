/*
 * Shows the print dialog for a high-resolution printer set to the report's name and page layout,
 * then renders the report on it.
 */
#include "platform/QtReportPrinter.h"

#include <QPrintDialog>
#include <QPrinter>

#include "platform/Report.h"
#include "platform/ReportRenderer.h"

void QtReportPrinter::print(const Report& report, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report.name);
    printer.setPageLayout(report.page.layout());
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    // Zero passes as "no limit" when the user chose all pages.
    const bool range = printer.printRange() == QPrinter::PageRange;
    renderReport(report, printer, range ? printer.fromPage() : 0, range ? printer.toPage() : 0);
}
