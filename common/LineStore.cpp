#include "common/LineStore.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "common/RecordScan.h"
#include "common/Text.h"

namespace {

// The place of every byte in the list order, from 1 up: bytes whose decoded
// characters compare equal once a to z are folded (a and A) share a place,
// and 0 is left for "the line has ended", which sorts a prefix first.
std::array<quint8, 256> makeRanks() {
    std::array<std::pair<char16_t, int>, 256> keys;
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        char16_t c = text::fromCp1252(&byte, 1).at(0).unicode();
        if (c >= 'a' && c <= 'z') c = char16_t(c - 32);
        keys[b] = {c, b};
    }
    std::sort(keys.begin(), keys.end());
    std::array<quint8, 256> ranks{};
    int rank = 0;
    for (int i = 0; i < 256; ++i) {
        if (i == 0 || keys[i].first != keys[i - 1].first) ++rank;
        ranks[keys[i].second] = quint8(rank);
    }
    return ranks;
}

const std::array<quint8, 256>& ranks() {
    static const std::array<quint8, 256> table = makeRanks();
    return table;
}

inline void prefetch(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}
constexpr size_t kAhead = 16;

struct SortItem {
    // Sixteen places of the line from the current depth, the first in the
    // highest byte of `high`.
    quint64 high;
    quint64 low;
    // Where the line lies, kept here so a round reads nothing else at random.
    qsizetype start;
    quint32 length;
    quint32 line;  // stored line number: equal keys keep the order the lines came in

    bool sameKey(const SortItem& o) const { return high == o.high && low == o.low; }
    unsigned digit(int d) const { return unsigned(d < 8 ? low >> (8 * d) : high >> (8 * (d - 8))) & 0xFF; }
};
constexpr int kPlaces = 16;

// Sorts items by key. The items come in line order, and every pass keeps
// the order of equal digits, so equal keys stay in line order. Large ranges
// go by bytes (least significant first, skipping bytes that all keys share),
// small ones by comparison.
void sortByKey(SortItem* first, SortItem* last, std::vector<SortItem>& spare) {
    const size_t n = size_t(last - first);
    if (n < 256) {
        std::sort(first, last, [](const SortItem& a, const SortItem& b) {
            if (a.high != b.high) return a.high < b.high;
            return a.low != b.low ? a.low < b.low : a.line < b.line;
        });
        return;
    }
    std::array<std::array<size_t, 256>, kPlaces> counts{};
    for (const SortItem* it = first; it != last; ++it)
        for (int d = 0; d < kPlaces; ++d) ++counts[d][it->digit(d)];
    if (spare.size() < n) spare.resize(n);
    SortItem* from = first;
    SortItem* to = spare.data();
    for (int d = 0; d < kPlaces; ++d) {
        std::array<size_t, 256>& count = counts[d];
        if (count[first->digit(d)] == n) continue;  // every key has this byte
        size_t at = 0;
        for (size_t& c : count) {
            const size_t here = c;
            c = at;
            at += here;
        }
        for (const SortItem* it = from; it != from + n; ++it) to[count[it->digit(d)]++] = *it;
        std::swap(from, to);
    }
    if (from != first) std::copy(from, from + n, first);
}


}  // namespace

void LineStore::clear() {
    m_text = QByteArray();
    m_ends = QVector<qsizetype>();
    m_order = QVector<quint32>();
}

void LineStore::append(QByteArrayView bytes) {
    m_text.append(bytes);
    endLine();
}

void LineStore::append(const scan::LineBuilder& builder, const char* record) {
    builder.append(record, m_text);
    endLine();
}

void LineStore::endLine() {
    if (!m_order.isEmpty()) m_order.append(quint32(m_ends.size()));
    m_ends.append(m_text.size());
}

QByteArrayView LineStore::bytes(int i) const {
    const quint32 stored = m_order.isEmpty() ? quint32(i) : m_order.at(i);
    const qsizetype from = start(stored);
    return QByteArrayView(m_text.constData() + from, m_ends.at(stored) - from);
}

QString LineStore::line(int i) const {
    const QByteArrayView b = bytes(i);
    return text::fromCp1252(b.data(), int(b.size()));
}

QStringList LineStore::toStringList() const {
    QStringList out;
    out.reserve(size());
    for (int i = 0; i < size(); ++i) out.append(line(i));
    return out;
}

void LineStore::sort() {
    // Most-significant-first: sort by the first sixteen places, then sort
    // each run of equal keys by the next sixteen, and so on until the lines
    // differ or end. Each round reads the lines once and sorts small
    // fixed-size items, so a million lines that share long beginnings stay
    // quick.
    const std::array<quint8, 256>& rank = ranks();
    const int n = size();
    std::vector<SortItem> items(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const qsizetype from = start(quint32(i));
        items[size_t(i)] = {0, 0, from, quint32(m_ends.at(i) - from), quint32(i)};
    }

    const unsigned char* text = reinterpret_cast<const unsigned char*>(m_text.constData());
    auto setKey = [&](SortItem& item, qsizetype depth) {
        const unsigned char* p = text + item.start;
        quint64 key[2] = {0, 0};
        for (int k = 0; k < kPlaces; ++k) {
            const qsizetype at = depth + k;
            key[k / 8] = (key[k / 8] << 8) | (at < item.length ? rank[p[at]] : 0);
        }
        item.high = key[0];
        item.low = key[1];
    };
    std::vector<SortItem> spare;

    struct Range {
        size_t begin, end;
        qsizetype depth;
    };
    std::vector<Range> pending{{0, size_t(n), 0}};
    while (!pending.empty()) {
        const Range r = pending.back();
        pending.pop_back();
        bool allEqual = true;
        for (size_t i = r.begin; i < r.end; ++i) {
            // Past the first round the lines of a run lie scattered over the
            // text: ask for the places of later lines ahead of their turn.
            if (i + kAhead < r.end) prefetch(text + items[i + kAhead].start + r.depth);
            setKey(items[i], r.depth);
            allEqual = allEqual && items[i].sameKey(items[r.begin]);
        }
        if (!allEqual) sortByKey(items.data() + r.begin, items.data() + r.end, spare);
        // Runs of equal keys go one level deeper, unless their lines have
        // ended: then they are equal lines, already in the order they came.
        for (size_t i = r.begin; i < r.end;) {
            size_t j = i + 1;
            while (j < r.end && items[j].sameKey(items[i])) ++j;
            if (j - i > 1 && (items[i].low & 0xFF) != 0) pending.push_back({i, j, r.depth + kPlaces});
            i = j;
        }
    }
    m_order.resize(n);
    for (int i = 0; i < n; ++i) m_order[i] = items[size_t(i)].line;
}

