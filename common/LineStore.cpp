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

// The places of two bytes at once, the first in the high byte.
const std::vector<quint16>& pairRanks() {
    static const std::vector<quint16> table = [] {
        const std::array<quint8, 256>& rank = ranks();
        std::vector<quint16> t(1 << 16);
        for (int a = 0; a < 256; ++a)
            for (int b = 0; b < 256; ++b) t[size_t(a) << 8 | size_t(b)] = quint16(rank[a] << 8 | rank[b]);
        return t;
    }();
    return table;
}

// A round looks at this many places of each line.
constexpr int kWords = 2;
constexpr int kPlaces = 8 * kWords;

struct SortItem {
    // Places of the line from the current depth, eight to a word, the first
    // in the highest byte of the first word.
    quint64 key[kWords];
    // Where the line lies, kept here so a round reads nothing else at random.
    qsizetype start;
    quint32 length;
    quint32 line;  // stored line number: equal keys keep the order the lines came in

    bool sameKey(const SortItem& o) const {
        for (int w = 0; w < kWords; ++w)
            if (key[w] != o.key[w]) return false;
        return true;
    }
    // Byte d of the key, counted from the least significant (the last place).
    unsigned digit(int d) const { return unsigned(key[kWords - 1 - d / 8] >> (8 * (d % 8))) & 0xFF; }
    bool lineEnded() const { return (key[kWords - 1] & 0xFF) == 0; }
};

bool keyLess(const SortItem& a, const SortItem& b) {
    for (int w = 0; w < kWords; ++w)
        if (a.key[w] != b.key[w]) return a.key[w] < b.key[w];
    return a.line < b.line;
}

// Sorts items by key, from the most significant byte down: one pass counts
// a byte's values, and only when they differ are the items moved into
// buckets, each then sorted by the next byte. Lines that share beginnings
// (a register's repeated types and names) thus cost few moves. Moving keeps
// the order of equal bytes, the items come in line order and small buckets
// compare the line last, so equal keys stay in line order.
void sortByKey(SortItem* first, SortItem* last, SortItem* spare, const std::array<bool, kPlaces>& varies,
               int digit = kPlaces - 1) {
    for (;;) {
        const size_t n = size_t(last - first);
        if (n < 64) {
            std::sort(first, last, keyLess);
            return;
        }
        while (digit >= 0 && !varies[size_t(digit)]) --digit;
        if (digit < 0) return;  // every key equal: already in line order
        std::array<size_t, 256> count{};
        for (const SortItem* it = first; it != last; ++it) ++count[it->digit(digit)];
        if (count[first->digit(digit)] == n) {
            --digit;  // every key has this byte
            continue;
        }
        std::array<size_t, 256> at;
        size_t sum = 0;
        for (int b = 0; b < 256; ++b) {
            at[b] = sum;
            sum += count[b];
        }
        for (const SortItem* it = first; it != last; ++it) spare[at[it->digit(digit)]++] = *it;
        std::copy(spare, spare + n, first);
        size_t from = 0;
        for (int b = 0; b < 256; ++b) {
            if (count[b] > 1) sortByKey(first + from, first + from + count[b], spare, varies, digit - 1);
            from += count[b];
        }
        return;
    }
}

}  // namespace

void LineStore::clear() {
    m_text.clear();
    m_ends.clear();
    m_order.clear();
}

void LineStore::append(QByteArrayView bytes) {
    m_text.append(bytes.data(), bytes.size());
    endLine();
}

void LineStore::append(const scan::LineBuilder& builder, const char* record) {
    builder.append(record, m_text);
    endLine();
}

void LineStore::append(const LineStore& other) {
    if (!other.m_order.isEmpty() || !m_order.isEmpty()) {
        for (int i = 0; i < other.size(); ++i) append(other.bytes(i));
        return;
    }
    // Both in the order the lines came: the text in one piece, the ends moved on.
    const qsizetype shift = m_text.size();
    const qsizetype first = m_ends.size();
    m_text.append(other.m_text.constData(), other.m_text.size());
    m_ends.resize(first + other.m_ends.size());
    for (qsizetype i = 0; i < other.m_ends.size(); ++i) m_ends[first + i] = other.m_ends[i] + shift;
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
    BulkArray<SortItem> items;
    items.resize(n);
    for (int i = 0; i < n; ++i) {
        const qsizetype from = start(quint32(i));
        items[i] = {{}, from, quint32(m_ends.at(i) - from), quint32(i)};
    }

    const unsigned char* text = reinterpret_cast<const unsigned char*>(m_text.constData());
    const std::vector<quint16>& pairRank = pairRanks();
    auto setKey = [&](SortItem& item, qsizetype depth) {
        const unsigned char* p = text + item.start + depth;
        quint64* key = item.key;
        for (int w = 0; w < kWords; ++w) key[w] = 0;
        if (depth + kPlaces <= item.length) {
            // The whole key lies inside the line: two places per look-up.
            for (int k = 0; k < kPlaces; k += 2)
                key[k / 8] = (key[k / 8] << 16) | pairRank[size_t(p[k]) << 8 | p[k + 1]];
        } else {
            for (int k = 0; k < kPlaces; ++k)
                key[k / 8] = (key[k / 8] << 8) | (depth + k < item.length ? rank[p[k]] : 0);
        }
    };
    BulkArray<SortItem> spare;
    spare.resize(n);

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
        if (!allEqual) {
            // Bytes that no key of the run changes are never counted.
            quint64 same[kWords], seen[kWords];
            for (int w = 0; w < kWords; ++w) same[w] = ~quint64(0), seen[w] = items[r.begin].key[w];
            for (size_t i = r.begin; i < r.end; ++i)
                for (int w = 0; w < kWords; ++w) same[w] &= ~(items[i].key[w] ^ seen[w]);
            std::array<bool, kPlaces> varies;
            for (int d = 0; d < kPlaces; ++d)
                varies[size_t(d)] = ((same[kWords - 1 - d / 8] >> (8 * (d % 8))) & 0xFF) != 0xFF;
            sortByKey(items.data() + r.begin, items.data() + r.end, spare.data(), varies);
        }
        // Runs of equal keys go one level deeper, unless their lines have
        // ended: then they are equal lines, already in the order they came.
        for (size_t i = r.begin; i < r.end;) {
            size_t j = i + 1;
            while (j < r.end && items[j].sameKey(items[i])) ++j;
            if (j - i > 1 && !items[i].lineEnded()) pending.push_back({i, j, r.depth + kPlaces});
            i = j;
        }
    }
    m_order.resize(n);
    for (int i = 0; i < n; ++i) m_order[i] = items[i].line;
}

