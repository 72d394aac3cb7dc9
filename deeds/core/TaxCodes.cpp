/*
 * Validates the check character of the Italian personal tax code and the check digit of the VAT
 * number, and cuts substrings by 1-based position. CheckCF adds up one value per character from
 * oddValue or evenValue, which share the table below; CheckPIVA and MidStr stand on their own.
 */
#include "deeds/core/TaxCodes.h"

namespace taxcodes {
namespace {

// Odd-position values of "A" to "Z"; the digits "0" to "9" count as the
// letters "A" to "J".
constexpr int kOddLetters[26] = {1,  0,  5, 7, 9, 13, 15, 17, 19, 21, 2,  4,  18,
                                 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};

bool isDigit(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}
bool isCapital(QChar c) {
    return c.unicode() >= 'A' && c.unicode() <= 'Z';
}

}  // namespace

int oddValue(QChar c) {
    if (isDigit(c)) return kOddLetters[c.unicode() - '0'];
    if (isCapital(c)) return kOddLetters[c.unicode() - 'A'];
    return -1;
}

int evenValue(QChar c) {
    if (isDigit(c)) return c.unicode() - '0';
    if (isCapital(c)) return c.unicode() - 'A';
    return -1;
}

bool CheckCF(const QString& s) {
    if (s.size() != 16) throw SilentAbort();
    for (QChar c : s)
        if (!isDigit(c) && !isCapital(c)) return false;
    int sum = 0;
    // Index 0 is the 1st character, so even i take the odd-position value; no term is -1 because
    // the loop above has already rejected anything but digits and capitals.
    for (int i = 0; i < 15; ++i) sum += (i % 2 == 0) ? oddValue(s.at(i)) : evenValue(s.at(i));
    // A sum of 53 gives 53 % 26 = 1, so the 16th character must be 'B'.
    return s.at(15).unicode() == 'A' + sum % 26;
}

bool CheckPIVA(const QString& s) {
    if (s.size() != 11) return false;
    for (QChar c : s)
        if (!isDigit(c)) return false;
    int x = 0;
    for (int i = 0; i < 10; ++i) {
        const int d = s.at(i).unicode() - '0';
        if (i % 2 == 0) {
            x += d;
        } else {
            const int y = 2 * d;
            x += y / 10 + y % 10;
        }
    }
    // For 1234567890 the sum is 47, so c becomes 10 - 7 = 3 and 12345678903 passes.
    int c = x % 10;
    if (c != 0) c = 10 - c;
    return s.at(10).unicode() - '0' == c;
}

QString MidStr(const QString& text, qint16 start, qint16 count) {
    if (count <= 0) return QString();
    const int from = qMax<int>(start, 1) - 1;
    if (from >= text.size()) return QString();
    // A start of 0 or less counts as 1, and a count past the end stops at the end: MidStr("ABCDE",
    // 4, 10) takes from index 3 and gives "DE".
    return text.mid(from, count);
}

}  // namespace taxcodes
