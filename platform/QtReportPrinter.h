#pragma once
#include "platform/ReportPrinter.h"

// Prints through Qt's print dialog (printer, pages, copies) without a
// preview. Whether the user printed or cancelled is not reported back.
class QtReportPrinter : public ReportPrinter {
public:
    void print(const Report& report, QWidget* parent) override;
};
