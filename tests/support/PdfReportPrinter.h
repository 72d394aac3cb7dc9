#pragma once
#include <QString>

#include "platform/ReportPrinter.h"

// Prints every report into one PDF file (overwritten by each print), so a
// test can read back what the program printed.
class PdfReportPrinter : public ReportPrinter {
public:
    explicit PdfReportPrinter(const QString& pdfPath) : m_path(pdfPath) {}
    void print(const Report& report, QWidget* parent) override;

    const QString& path() const { return m_path; }
    int prints() const { return m_prints; }
    int lastPageCount() const { return m_pages; }

private:
    QString m_path;
    int m_prints = 0;
    int m_pages = 0;
};

// The text of a PDF file as `pdftotext -layout` gives it; pages are
// separated by form feeds. Empty when the tool fails.
QString pdfText(const QString& pdfPath);
