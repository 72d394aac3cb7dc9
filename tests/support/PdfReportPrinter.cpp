/*
 * Prints a report into a PDF file with Qt's PDF writer, and reads PDFs back for tests through the
 * poppler command-line tools: pdftotext for layout text and word boxes, pdfinfo for the title, and
 * pdftoppm for page images. Each reader goes through a child process and gives an empty result
 * when the tool fails. The remaining helpers measure text in points and compare positions or pixel
 * colours, warning with a label on any mismatch.
 */
#include "PdfReportPrinter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/Report.h"
#include "platform/ReportRenderer.h"
#include "support/Pixels.h"

namespace {
// The standard output of a poppler tool; empty when it fails.
QByteArray run(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    // Waits at most 60 s; a timeout, crash or non-zero exit gives empty output, which the callers
    // turn into empty text, titles or word lists.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return p.readAllStandardOutput();
}
}  // namespace

void PdfReportPrinter::print(const Report& report, QWidget*) {
    QPdfWriter writer(m_path);
    writer.setResolution(600);
    writer.setTitle(report.name);
    // The page count renderReport returns is kept for lastPageCount.
    m_pages = renderReport(report, writer);
    ++m_prints;
}

QString pdfText(const QString& pdfPath) {
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                               QStringLiteral("UTF-8"), pdfPath, QStringLiteral("-")}));
}

QString pdfTitle(const QString& pdfPath) {
    // MultilineOption lets ^ and $ match at each line of pdfinfo's output; with no Title line the
    // capture is empty.
    static const QRegularExpression title(QStringLiteral("^Title: *(.*)$"), QRegularExpression::MultilineOption);
    const QString info =
        QString::fromUtf8(run(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfPath}));
    return title.match(info).captured(1).trimmed();
}

QList<PdfWord> pdfWords(const QString& pdfPath, QList<QSizeF>* pageSizes) {
    const QString xml =
        QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                                            QStringLiteral("UTF-8"), pdfPath, QStringLiteral("-")}));
    static const QRegularExpression item(
        QStringLiteral("<page width=\"([^\"]*)\" height=\"([^\"]*)\">|<word xMin=\"([^\"]*)\" yMin=\"([^\"]*)\" "
                       "xMax=\"([^\"]*)\" yMax=\"([^\"]*)\">([^<]*)</word>"));
    QList<PdfWord> words;
    // Starts at -1 so that the first <page> element moves it to 0, giving 0-based page numbers.
    int page = -1;
    if (pageSizes) pageSizes->clear();
    for (auto it = item.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The pattern matches either a page element or a word element, and only a page element
        // starts with "<page".
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            if (pageSizes) pageSizes->append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
            continue;
        }
        QString text = m.captured(7);
        // Undoes the XML escapes; &amp; goes last so that "&amp;lt;" becomes "&lt;" and not "<".
        text.replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        words.append({page, text, m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5).toDouble(),
                      m.captured(6).toDouble()});
    }
    return words;
}

QImage pdfPage(const QString& pdfPath, int page, int dpi) {
    // The directory and the PNG inside it are removed when dir is destroyed, so the image is
    // loaded before returning.
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), pdfPath, prefix});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    // With -singlefile, pdftoppm writes prefix.png with no page number appended.
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QString joinedWords(const QList<PdfWord>& line) {
    QStringList texts;
    for (const PdfWord& word : line) texts << word.text;
    return texts.join(QLatin1Char(' '));
}

double textWidthPt(const QString& text, const QString& family, double points, bool bold) {
    QFont font(family);
    font.setBold(bold);
    // Measures at 1000 pixels and scales down to reduce rounding; an advance of 500 at 1000 px set
    // at 12 pt gives 6 pt.
    font.setPixelSize(1000);
    return QFontMetricsF(font).horizontalAdvance(text) * points / 1000;
}

bool nearPt(double actual, double expected, double tolerance, const QString& what) {
    const bool ok = qAbs(actual - expected) <= tolerance;
    if (!ok) qWarning("%s at %.2f pt, expected %.2f pt", qPrintable(what), actual, expected);
    return ok;
}

QColor PdfPagePicture::at(double xMm, double yMm) const {
    // At 254 dpi one pixel is a tenth of a millimetre, so (21.0, 29.7) mm reads pixel (210, 297).
    return QColor(image.pixel(qRound(xMm * 10), qRound(yMm * 10)));
}

bool PdfPagePicture::is(double xMm, double yMm, QRgb rgb, const char* what) const {
    const QColor c = at(xMm, yMm);
    const bool ok = pixels::near(c, QColor::fromRgb(rgb), 3);
    if (!ok) qWarning("%s at (%.1f, %.1f) mm is %s", what, xMm, yMm, qPrintable(c.name()));
    return ok;
}
