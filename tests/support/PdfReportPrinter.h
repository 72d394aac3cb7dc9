#pragma once
#include <QColor>
#include <QImage>
#include <QList>
#include <QSizeF>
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

// The title a PDF file carries (the name of the printed report), as `pdfinfo`
// gives it. Empty when the tool fails.
QString pdfTitle(const QString& pdfPath);

// A printed word and its box as `pdftotext -bbox` places it: points from the
// top left corner of its page (0-based).
struct PdfWord {
    int page;
    QString text;
    double left, top, right, bottom;
    double middle() const { return (top + bottom) / 2; }
    double centre() const { return (left + right) / 2; }
    double height() const { return bottom - top; }
};

// The words of a PDF in reading order, and the size of each page in points.
// Empty when the tool fails.
QList<PdfWord> pdfWords(const QString& pdfPath, QList<QSizeF>* pageSizes = nullptr);

// Millimetres on paper, in points.
inline double mmToPt(double mm) {
    return mm * 72 / 25.4;
}

// One page (1-based) of a PDF drawn at `dpi` dots per inch by pdftoppm; a
// null image when the tool fails.
QImage pdfPage(const QString& pdfPath, int page, int dpi);

// The words of a line joined by single blanks.
QString joinedWords(const QList<PdfWord>& line);

// A text as wide as the font `family` of a type size (in points) makes it,
// in points.
double textWidthPt(const QString& text, const QString& family, double points, bool bold = false);

// Whether a length or position on the page lies within `tolerance` of the
// expected one, both in points; a warning names `what` when it does not.
bool nearPt(double actual, double expected, double tolerance, const QString& what);

// A page drawn at 10 pixels a millimetre (254 dots per inch), read at points
// given in millimetres from its top left corner.
struct PdfPagePicture {
    QImage image;
    PdfPagePicture(const QString& pdfPath, int page) : image(pdfPage(pdfPath, page, 254)) {}
    bool isNull() const { return image.isNull(); }
    QColor at(double xMm, double yMm) const;
    // Whether the colour there is `rgb`, each channel within 3; a warning
    // names `what` and the colour found when it is not.
    bool is(double xMm, double yMm, QRgb rgb, const char* what) const;
};
