#include "common/SpreadsheetWriter.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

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
// Rows of a block made on a thread of its own: about a megabyte of markup,
// within one large page of room.
constexpr int kRowsPerBlock = 512;
constexpr qsizetype kBlockRoom = qsizetype(2) << 20;
constexpr int kMostThreads = 8;

template <size_t N>
inline void put(BulkArray<char>& out, const char (&text)[N]) {
    out.append(text, qsizetype(N - 1));
}
inline void put(BulkArray<char>& out, const char* text) { out.append(text, qsizetype(std::strlen(text))); }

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
    return [&cell](int row, int column, BulkArray<char>& out) { appendEscaped(out, text::trim(cell(row, column))); };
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

void appendEscaped(BulkArray<char>& out, const QString& s) {
    const qsizetype n = s.size();
    const char16_t* p = reinterpret_cast<const char16_t*>(s.utf16());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (const char* reference = markupReference(c)) {
            put(out, reference);
            continue;
        }
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out.append(char(c));
            continue;
        }
        char32_t code = c;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            code = QChar::surrogateToUcs4(c, p[i + 1]);
            ++i;
        } else if (fitsCp1252(code)) {
            const QByteArray encoded = text::toCp1252(QString(QChar(c)));
            out.append(encoded.constData(), encoded.size());
            continue;
        }
        put(out, "&#");
        put(out, std::to_string(uint(code)).c_str());
        out.append(';');
    }
}

void appendEscaped(BulkArray<char>& out, QByteArrayView cp1252) {
    const char* p = cp1252.data();
    const char* end = p + cp1252.size();
    while (p < end) {
        // Copy up to the next markup character in one go; most cells have none.
        const char* run = p;
        while (end - p >= 8 && !holdsMarkup(p)) p += 8;
        while (p < end && !markupReference(char16_t(static_cast<unsigned char>(*p)))) ++p;
        out.append(run, qsizetype(p - run));
        if (p < end) put(out, markupReference(char16_t(static_cast<unsigned char>(*p++))));
    }
}

int rowThreads() {
    return qBound(1, int(std::thread::hardware_concurrency()), kMostThreads);
}

Writer::Writer(QString sheetName, QVector<Column> columns)
    : m_sheetName(std::move(sheetName)), m_columns(std::move(columns)) {}

bool Writer::write(int rowCount, const CellSource& cell, const Sink& sink) const {
    return write(rowCount, encoded(cell), sink);
}

bool Writer::write(int rowCount, const EncodedCellSource& cell, const Sink& sink) const {
    return write(
        rowCount, cell, [&sink](const char* data, qsizetype size) { return sink(QByteArray(data, size)); }, 0, 1);
}

bool Writer::write(int rowCount, const EncodedCellSource& cell, const RawSink& sink, qsizetype rowBlock,
                   int threads) const {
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

    const int blocks = rowCount / kRowsPerBlock + (rowCount % kRowsPerBlock ? 1 : 0);
    if (threads > 1 && blocks > 1) {
        if (!writeRowsInParallel(rowCount, cell, sink, std::min(threads - 1, blocks))) return false;
    } else {
        BulkArray<char> rows;
        if (rowBlock > 0) rows.reserve(rowBlock + rowBlock / 4);
        for (int r = 0; r < rowCount; ++r) {
            appendRows(r, r + 1, cell, rows);
            if (rows.size() >= rowBlock) {
                if (!sink(rows.constData(), rows.size())) return false;
                rows.resize(0);  // keeps the buffer for the next block
            }
        }
        if (!rows.isEmpty() && !sink(rows.constData(), rows.size())) return false;
    }

    for (const char* piece : kClosing)
        if (!hand(QByteArray(piece))) return false;
    return true;
}

void Writer::appendRows(int first, int end, const EncodedCellSource& cell, BulkArray<char>& out) const {
    const int columns = int(m_columns.size());
    for (int r = first; r < end; ++r) {
        put(out, "<tr>");
        for (int c = 0; c < columns; ++c) {
            out.append(kDataCellOpen.constData(), kDataCellOpen.size());
            cell(r, c, out);
            put(out, "</td>");
        }
        put(out, "</tr>");
    }
}

bool Writer::writeRowsInParallel(int rowCount, const EncodedCellSource& cell, const RawSink& sink,
                                 int workers) const {
    // Block b is made into buffer b % ringSize of the ring once block
    // b - ringSize has been written, so the blocks waiting never take more
    // than ringSize buffers.
    const int blocks = rowCount / kRowsPerBlock + (rowCount % kRowsPerBlock ? 1 : 0);
    // A buffer for each thread that makes blocks, one for the block being
    // written and one for a block made while that is written: fresh memory
    // is slow to touch the first time, so the ring is no larger.
    const int ringSize = workers + 2;
    // Each on a cache line of its own: the threads write their buffers' sizes
    // at every append.
    struct alignas(64) Slot {
        BulkArray<char> bytes;
        int block = -1;  // the block made into it and not yet written
    };
    std::vector<Slot> ring(static_cast<size_t>(ringSize));
    // Room for a block from the start: growing a buffer step by step through
    // small allocations would touch fresh memory page by page.
    for (Slot& slot : ring) slot.bytes.reserve(kBlockRoom);
    std::mutex mutex;
    std::condition_variable made;  // a block is ready, or the writing stops
    std::condition_variable room;  // a buffer is free, or the writing stops
    int next = 0;        // the next block to make
    int written = 0;     // blocks handed to the sink
    bool stop = false;   // the sink refused a block or a block could not be made
    std::exception_ptr failure;

    auto make = [&] {
        for (;;) {
            int b;
            {
                std::unique_lock<std::mutex> lock(mutex);
                room.wait(lock, [&] { return stop || next >= blocks || next < written + ringSize; });
                if (stop || next >= blocks) return;
                b = next++;
            }
            Slot& slot = ring[size_t(b % ringSize)];
            try {
                slot.bytes.resize(0);
                appendRows(b * kRowsPerBlock, std::min(rowCount, (b + 1) * kRowsPerBlock), cell, slot.bytes);
            } catch (...) {
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    if (!failure) failure = std::current_exception();
                    stop = true;
                }
                made.notify_all();
                room.notify_all();
                return;
            }
            {
                std::lock_guard<std::mutex> lock(mutex);
                slot.block = b;
            }
            made.notify_one();  // only this thread waits for blocks
        }
    };

    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w) {
        try {
            threads.emplace_back(make);
        } catch (const std::system_error&) {
            break;  // fewer threads make the blocks
        }
    }
    bool ok = true;
    if (threads.empty()) {
        BulkArray<char> rows;
        for (int b = 0; b < blocks && ok; ++b) {
            rows.resize(0);
            appendRows(b * kRowsPerBlock, std::min(rowCount, (b + 1) * kRowsPerBlock), cell, rows);
            ok = sink(rows.constData(), rows.size());
        }
        return ok;
    }
    for (int b = 0; b < blocks; ++b) {
        Slot& slot = ring[size_t(b % ringSize)];
        {
            std::unique_lock<std::mutex> lock(mutex);
            made.wait(lock, [&] { return stop || slot.block == b; });
            if (stop) break;
        }
        ok = sink(slot.bytes.constData(), slot.bytes.size());
        {
            std::lock_guard<std::mutex> lock(mutex);
            slot.block = -1;
            written = b + 1;
            if (!ok) stop = true;
        }
        if (!ok) break;
        room.notify_one();  // one buffer is free: one more block can be made
    }
    {
        // Threads still waiting for a buffer have nothing left to make.
        std::lock_guard<std::mutex> lock(mutex);
        stop = true;
    }
    room.notify_all();
    for (std::thread& t : threads) t.join();
    if (failure) std::rethrow_exception(failure);
    return ok;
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

bool Writer::writeFile(const QString& path, int rowCount, const EncodedCellSource& cell, int threads) const {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool written = false;
    try {
        written = write(
            rowCount, cell, [fd](const char* data, qsizetype size) { return writeAll(fd, data, size); }, kRowBlock,
            threads);
    } catch (...) {
        ::close(fd);
        throw;
    }
    const bool closed = ::close(fd) == 0;
    return written && closed;
}

}  // namespace spreadsheet
