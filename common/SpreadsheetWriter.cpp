#include "common/SpreadsheetWriter.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <cstring>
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
const QByteArray kDataCellOpen =
    QByteArrayLiteral("<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">");
const QLatin1String kCellClose("</td>");
constexpr qsizetype kRowBlock = 1 << 20;

// The reference that replaces a markup character, or nullptr.
inline const char* markupReference(char16_t c) {
    switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    default: return nullptr;
    }
}

bool fitsCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return true;
    if (c > 0xFFFF) return false;
    const QString one = QString(QChar(char16_t(c)));
    return text::fromCp1252(text::toCp1252(one)) == one;
}

// Whether any of eight bytes is a markup character: the usual test for a
// zero byte, after each character's code is xored away.
inline bool holdsMarkup(const char* p) {
    quint64 x;
    std::memcpy(&x, p, 8);
    constexpr quint64 kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    auto hasZero = [](quint64 v) { return ((v - kOnes) & ~v & kHighs) != 0; };
    return hasZero(x ^ (kOnes * '&')) || hasZero(x ^ (kOnes * '<')) || hasZero(x ^ (kOnes * '>')) ||
           hasZero(x ^ (kOnes * '"'));
}

// Cells given as text: trimmed, escaped and converted.
EncodedCellSource encoded(const CellSource& cell) {
    return [&cell](int row, int column, std::string& out) { appendEscaped(out, text::trim(cell(row, column))); };
}

bool writeAll(int fd, const char* p, qsizetype left) {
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

void appendEscaped(std::string& out, const QString& s) {
    const qsizetype n = s.size();
    const char16_t* p = reinterpret_cast<const char16_t*>(s.utf16());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (const char* reference = markupReference(c)) {
            out.append(reference);
            continue;
        }
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out.push_back(char(c));
            continue;
        }
        char32_t code = c;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            code = QChar::surrogateToUcs4(c, p[i + 1]);
            ++i;
        } else if (fitsCp1252(code)) {
            out.append(text::toCp1252(QString(QChar(c))).toStdString());
            continue;
        }
        out.append("&#");
        out.append(std::to_string(uint(code)));
        out.push_back(';');
    }
}

void appendEscaped(std::string& out, QByteArrayView cp1252) {
    const char* p = cp1252.data();
    const char* end = p + cp1252.size();
    while (p < end) {
        // Copy up to the next markup character in one go; most cells have none.
        const char* run = p;
        while (end - p >= 8 && !holdsMarkup(p)) p += 8;
        while (p < end && !markupReference(char16_t(static_cast<unsigned char>(*p)))) ++p;
        out.append(run, size_t(p - run));
        if (p < end) out.append(markupReference(char16_t(static_cast<unsigned char>(*p++))));
    }
}

Writer::Writer(QString sheetName, QVector<Column> columns)
    : m_sheetName(std::move(sheetName)), m_columns(std::move(columns)) {}

bool Writer::write(int rowCount, const CellSource& cell, const Sink& sink) const {
    return write(rowCount, encoded(cell), sink);
}

bool Writer::write(int rowCount, const EncodedCellSource& cell, const Sink& sink) const {
    return write(
        rowCount, cell, [&sink](const char* data, qsizetype size) { return sink(QByteArray(data, size)); }, 0);
}

bool Writer::write(int rowCount, const EncodedCellSource& cell, const RawSink& sink, qsizetype rowBlock) const {
    auto hand = [&sink](const QByteArray& bytes) { return sink(bytes.constData(), bytes.size()); };
    for (const char* piece : kOpening) {
        const QString text =
            piece ? QString::fromLatin1(piece) : QLatin1String("<x:Name>") + m_sheetName + QLatin1String("</x:Name>");
        if (!hand(text::toCp1252(text))) return false;
    }

    QString header;
    for (const Column& c : m_columns)
        header += kHeaderCellOpen + QString::number(c.width) + QLatin1Char('>') + escape(c.header) + kCellClose;
    if (!hand(text::toCp1252(header))) return false;
    if (!hand(QByteArrayLiteral("</tr>"))) return false;

    const int columns = int(m_columns.size());
    const std::string cellOpen = kDataCellOpen.toStdString();
    std::string rows;
    if (rowBlock > 0) rows.reserve(size_t(rowBlock + rowBlock / 4));
    for (int r = 0; r < rowCount; ++r) {
        rows.append("<tr>");
        for (int c = 0; c < columns; ++c) {
            rows.append(cellOpen);
            cell(r, c, rows);
            rows.append("</td>");
        }
        rows.append("</tr>");
        if (qsizetype(rows.size()) >= rowBlock) {
            if (!sink(rows.data(), qsizetype(rows.size()))) return false;
            rows.clear();  // keeps the buffer for the next block
        }
    }
    if (!rows.empty() && !sink(rows.data(), qsizetype(rows.size()))) return false;

    for (const char* piece : kClosing)
        if (!hand(QByteArray(piece))) return false;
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
    return writeFile(path, rowCount, encoded(cell));
}

bool Writer::writeFile(const QString& path, int rowCount, const EncodedCellSource& cell) const {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool written = write(
        rowCount, cell, [fd](const char* data, qsizetype size) { return writeAll(fd, data, size); }, kRowBlock);
    const bool closed = ::close(fd) == 0;
    return written && closed;
}

}  // namespace spreadsheet
