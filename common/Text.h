#pragma once
#include <QByteArray>
#include <QString>

// Text rules shared by every register: trimming, the Windows-1252 code page,
// and case folding limited to the letters A to Z.
namespace text {

// Removes every leading and trailing character with a code of 32 or less.
QString trim(const QString& s);

// Lower-cases or upper-cases the letters A to Z only; accented letters stay.
QString lowerAZ(const QString& s);
QString upperAZ(const QString& s);

// Windows-1252: a character the code page cannot hold becomes '?'.
QByteArray toCp1252(const QString& s);
QString fromCp1252(const char* data, int length);
inline QString fromCp1252(const QByteArray& b) { return fromCp1252(b.constData(), b.size()); }

// Compares two texts with a to z folded to A to Z and every other character
// by its code; a prefix sorts before its longer line.
int compareFoldedAZ(const QString& a, const QString& b);

// True when every character is a digit 0 to 9 (the empty text counts as true).
bool isStrANumber(const QString& s);

// Equality after trimming both sides, as every comparison of tags, flags and
// settings values in the program does.
inline bool sameTrimmed(const QString& a, const QString& b) { return trim(a) == trim(b); }

}  // namespace text
