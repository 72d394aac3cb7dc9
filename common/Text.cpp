/*
 * Converts text between QString and Windows-1252 bytes and applies the program's text rules:
 * trimming of codes 32 and below, case changes and ordering that touch only A to Z, and a
 * digits-only test. Encoding and decoding share kHighTable. A code that encodeChar finds at index
 * i becomes byte 0x80 + i, and fromCp1252 turns that byte back into the same code.
 */
#include "common/Text.h"

#include <array>

namespace text {
namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252; 0 marks a byte the
// code page leaves undefined (decoded as the C1 control of the same code).
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char encodeChar(char16_t c) {
    // These ranges are the same numbers in the code page, so each becomes one byte unchanged.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kHighTable[i] == c && c != 0) return static_cast<char>(0x80 + i);
    // A C1 code whose table slot is 0 keeps its own byte, mirroring how fromCp1252 decodes that
    // byte.
    if (c >= 0x80 && c < 0xA0 && kHighTable[c - 0x80] == 0) return static_cast<char>(c);
    return '?';
}

inline char16_t foldAZUp(char16_t c) { return (c >= 'a' && c <= 'z') ? char16_t(c - 32) : c; }

}  // namespace

QString trim(const QString& s) {
    int start = 0;
    int end = s.size();
    while (start < end && s.at(start).unicode() <= 32) ++start;
    while (end > start && s.at(end - 1).unicode() <= 32) --end;
    // With nothing to strip, the original is returned as is. Example: "  ab\t" gives start 2 and
    // end 4, so the result is mid(2, 2) = "ab". An all-blank text ends with start == end and
    // yields an empty string.
    if (start == 0 && end == s.size()) return s;
    return s.mid(start, end - start);
}

QString lowerAZ(const QString& s) {
    QString r = s;
    for (QChar& c : r)
        if (c.unicode() >= 'A' && c.unicode() <= 'Z') c = QChar(c.unicode() + 32);
    return r;
}

QString upperAZ(const QString& s) {
    QString r = s;
    for (QChar& c : r)
        if (c.unicode() >= 'a' && c.unicode() <= 'z') c = QChar(c.unicode() - 32);
    return r;
}

QByteArray toCp1252(const QString& s) {
    QByteArray out;
    // A surrogate pair yields one byte, so s.size() is an upper bound on the output length.
    out.reserve(s.size());
    const char16_t* p = reinterpret_cast<const char16_t*>(s.utf16());
    const int n = s.size();
    for (int i = 0; i < n; ++i) {
        char16_t c = p[i];
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            ++i;  // one character outside the code page, one replacement
            out.append('?');
            continue;
        }
        out.append(encodeChar(c));
    }
    return out;
}

QString fromCp1252(const char* data, int length) {
    QString out(length, Qt::Uninitialized);
    QChar* d = out.data();
    for (int i = 0; i < length; ++i) {
        unsigned char b = static_cast<unsigned char>(data[i]);
        char16_t c = b;
        if (b >= 0x80 && b < 0xA0 && kHighTable[b - 0x80] != 0) c = kHighTable[b - 0x80];
        d[i] = QChar(c);
    }
    return out;
}

int compareFoldedAZ(const QString& a, const QString& b) {
    const int n = qMin(a.size(), b.size());
    const QChar* pa = a.constData();
    const QChar* pb = b.constData();
    for (int i = 0; i < n; ++i) {
        char16_t ca = foldAZUp(pa[i].unicode());
        char16_t cb = foldAZUp(pb[i].unicode());
        // Folding to upper case rather than lower decides the characters between Z and a: "a"
        // against "_" compares 0x41 with 0x5F and returns -1.
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool isStrANumber(const QString& s) {
    for (QChar c : s)
        if (c.unicode() < '0' || c.unicode() > '9') return false;
    return true;
}

}  // namespace text
