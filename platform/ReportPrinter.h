#pragma once
class QWidget;
class Report;

// Prints a filled report design: the program through Qt's print dialog
// without a preview, the tests into a PDF file.
class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;
    virtual void print(const Report& report, QWidget* parent) = 0;
};
