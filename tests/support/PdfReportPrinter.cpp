#include "PdfReportPrinter.h"

#include <QPdfWriter>
#include <QProcess>

#include "platform/Report.h"
#include "platform/ReportRenderer.h"

void PdfReportPrinter::print(const Report& report, QWidget*) {
    QPdfWriter writer(m_path);
    writer.setResolution(600);
    writer.setTitle(report.name);
    m_pages = renderReport(report, writer);
    ++m_prints;
}

QString pdfText(const QString& pdfPath) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfPath, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
