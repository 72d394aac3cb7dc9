#include "PdfReportPrinter.h"

#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/Report.h"
#include "platform/ReportRenderer.h"

namespace {
// The standard output of a poppler tool; empty when it fails.
QByteArray run(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return p.readAllStandardOutput();
}
}  // namespace

void PdfReportPrinter::print(const Report& report, QWidget*) {
    QPdfWriter writer(m_path);
    writer.setResolution(600);
    writer.setTitle(report.name);
    m_pages = renderReport(report, writer);
    ++m_prints;
}

QString pdfText(const QString& pdfPath) {
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                               QStringLiteral("UTF-8"), pdfPath, QStringLiteral("-")}));
}

QString pdfTitle(const QString& pdfPath) {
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
    int page = -1;
    if (pageSizes) pageSizes->clear();
    for (auto it = item.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            if (pageSizes) pageSizes->append(QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()));
            continue;
        }
        QString text = m.captured(7);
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
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), pdfPath, prefix});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}
