#include "common/RecordScan.h"

#include <QVarLengthArray>
#include <cstring>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "common/Text.h"

namespace scan {

QByteArrayView fieldText(const char* record, const FieldDef& f) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(record + f.offset);
    qsizetype start = 1;
    qsizetype end = 1 + qMin(int(p[0]), f.capacity);
    while (start < end && p[start] <= 32) ++start;
    while (end > start && p[end - 1] <= 32) --end;
    return QByteArrayView(record + f.offset + start, end - start);
}

bool encodeExactly(const QString& s, QByteArray* out) {
    *out = text::toCp1252(s);
    // The code page decodes every byte to one character, so the text has a
    // byte for each of its characters exactly when it comes back unchanged.
    return text::fromCp1252(*out) == s;
}

bool containsFolded(QByteArrayView text, QByteArrayView loweredNeedle) {
    const qsizetype n = loweredNeedle.size();
    if (n == 0) return true;
    if (n > text.size()) return false;
    // Fields hold at most 250 characters and list lines a few hundred: fold
    // into a buffer on the stack and search there.
    char stackBuffer[1024];
    QByteArray heapBuffer;
    char* folded = stackBuffer;
    if (text.size() > qsizetype(sizeof stackBuffer)) {
        heapBuffer.resize(text.size());
        folded = heapBuffer.data();
    }
    for (qsizetype i = 0; i < text.size(); ++i) folded[i] = foldAZ(text[i]);
    const std::string_view haystack(folded, size_t(text.size()));
    return haystack.find(std::string_view(loweredNeedle.data(), size_t(n))) != std::string_view::npos;
}

namespace {
constexpr qint64 kSlicedFromBytes = qint64(16) << 20;
constexpr int kMostSlices = 8;
}  // namespace

int sliceCount(qint64 records, int recordSize) {
    if (records * recordSize < kSlicedFromBytes) return 1;
    return qBound(1, int(std::thread::hardware_concurrency()), kMostSlices);
}

void runSlices(int slices, const std::function<void(int)>& work) {
    std::vector<std::thread> threads;
    for (int s = 1; s < slices; ++s) {
        try {
            threads.emplace_back(work, s);
        } catch (const std::system_error&) {
            work(s);  // no thread to be had: this one does the slice
        }
    }
    work(0);
    for (std::thread& t : threads) t.join();
}

LineBuilder::LineBuilder(const RegisterDescription& reg) {
    for (const ListColumn& c : reg.listLine) m_columns.append({text::toCp1252(c.prefix), &reg.field(c.field), c.width});
}

void LineBuilder::append(const char* record, BulkArray<char>& out) const {
    // One resize per line: the line's length is known before it is written.
    const int columns = int(m_columns.size());
    QVarLengthArray<QByteArrayView, 16> values(columns);
    qsizetype length = 0;
    for (int i = 0; i < columns; ++i) {
        const Column& c = m_columns.at(i);
        values[i] = fieldText(record, *c.field);
        length += c.prefix.size() + (c.width < 0 ? values[i].size() : c.width);
    }
    const qsizetype at = out.size();
    out.resize(at + length);
    char* p = out.data() + at;
    for (int i = 0; i < columns; ++i) {
        const Column& c = m_columns.at(i);
        std::memcpy(p, c.prefix.constData(), size_t(c.prefix.size()));
        p += c.prefix.size();
        if (c.width < 0) {
            std::memcpy(p, values[i].data(), size_t(values[i].size()));
            p += values[i].size();
        } else {
            // The value followed by as many blanks as the width, cut to the width.
            const qsizetype kept = qMin<qsizetype>(values[i].size(), c.width);
            std::memcpy(p, values[i].data(), size_t(kept));
            std::memset(p + kept, ' ', size_t(c.width - kept));
            p += c.width;
        }
    }
}

}  // namespace scan
