#include "common/SpreadsheetWriter.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <utility>

#include "common/Text.h"

namespace spreadsheet {
namespace {

// Everything before the header cells, piece by piece.
const char* const kOpening[] = {
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">",
    "<head>",
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">",
    "<!--[if gte mso 9]><xml>",
    "<x:ExcelWorkbook>",
    "<x:ExcelWorksheets>",
    "<x:ExcelWorksheet>",
    nullptr,  // the sheet name
    "<x:WorksheetOptions>",
    "<x:Selected/>",
    "<x:Panes>",
    "<x:Pane>",
    "<x:Number>1</x:Number>",
    "<x:ActiveRow>3</x:ActiveRow>",
    "</x:Pane>",
    "</x:Panes>",
    "<x:ProtectContents>False</x:ProtectContents>",
    "<x:ProtectObjects>False</x:ProtectObjects>",
    "<x:ProtectScenarios>False</x:ProtectScenarios>",
    "</x:WorksheetOptions>",
    "</x:ExcelWorksheet>",
    "</x:ExcelWorksheets>",
    "</x:ExcelWorkbook>",
    "</xml><![endif]-->",
    "</head>",
    "<body>",
    "<table x:str>",
    "<tr>",
};

const char* const kClosing[] = {"</table>", "</body>", "</html>"};

const QLatin1String kHeaderCellOpen("<td style=\"text-align: left; font-weight: bold;\" width=");
// Every data cell is marked as text for both spreadsheet families, so codes
// with leading zeros, dates and formula-like values come back as stored.
const QLatin1String kDataCellOpen("<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">");
const QLatin1String kCellClose("</td>");

bool fitsCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return true;
    if (c > 0xFFFF) return false;
    const QString one = QString(QChar(char16_t(c)));
    return text::fromCp1252(text::toCp1252(one)) == one;
}

bool writeAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

}  // namespace

QString escape(const QString& s) {
    QString out;
    out.reserve(s.size());
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = s.at(i);
        switch (c.unicode()) {
            case '&':
                out += QLatin1String("&amp;");
                continue;
            case '<':
                out += QLatin1String("&lt;");
                continue;
            case '>':
                out += QLatin1String("&gt;");
                continue;
            case '"':
                out += QLatin1String("&quot;");
                continue;
            default:
                break;
        }
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < n && s.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, s.at(i + 1));
            ++i;
        }
        if (fitsCp1252(code))
            out += c;
        else
            out += QLatin1String("&#") + QString::number(uint(code)) + QLatin1Char(';');
    }
    return out;
}

Writer::Writer(QString sheetName, QVector<Column> columns)
    : m_sheetName(std::move(sheetName)), m_columns(std::move(columns)) {}

bool Writer::write(int rowCount, const CellSource& cell, const Sink& sink) const {
    for (const char* piece : kOpening) {
        const QString text =
            piece ? QString::fromLatin1(piece) : QLatin1String("<x:Name>") + m_sheetName + QLatin1String("</x:Name>");
        if (!sink(text::toCp1252(text))) return false;
    }

    QString header;
    for (const Column& c : m_columns)
        header += kHeaderCellOpen + QString::number(c.width) + QLatin1Char('>') + escape(c.header) + kCellClose;
    if (!sink(text::toCp1252(header))) return false;
    if (!sink(QByteArrayLiteral("</tr>"))) return false;

    const int columns = int(m_columns.size());
    QString row;
    for (int r = 0; r < rowCount; ++r) {
        row = QLatin1String("<tr>");
        for (int c = 0; c < columns; ++c) row += kDataCellOpen + escape(text::trim(cell(r, c))) + kCellClose;
        row += QLatin1String("</tr>");
        if (!sink(text::toCp1252(row))) return false;
    }

    for (const char* piece : kClosing)
        if (!sink(QByteArray(piece))) return false;
    return true;
}

QByteArray Writer::content(int rowCount, const CellSource& cell) const {
    QByteArray all;
    write(rowCount, cell, [&all](const QByteArray& piece) {
        all += piece;
        return true;
    });
    return all;
}

bool Writer::writeFile(const QString& path, int rowCount, const CellSource& cell) const {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool written = write(rowCount, cell, [fd](const QByteArray& piece) { return writeAll(fd, piece); });
    const bool closed = ::close(fd) == 0;
    return written && closed;
}

}  // namespace spreadsheet
