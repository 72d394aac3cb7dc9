#pragma once
#include <QString>
#include <exception>

// The check characters of the Italian personal tax code (codice fiscale) and
// of the Italian VAT number (partita IVA).
namespace taxcodes {

// Ends the current user action without any message; whoever starts the
// action catches it and shows nothing.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "silent abort"; }
};

// The published conversion values of a character "0"-"9" or "A"-"Z" in an
// odd (1st, 3rd, ...) or even position of a tax code; -1 for any other.
int oddValue(QChar c);
int evenValue(QChar c);

// Whether the 16th character of a 16-character text is the check character
// of the first 15. Any other length throws SilentAbort: callers test the
// length first.
bool CheckCF(const QString& s);

// Whether the text is 11 digits whose last is the check digit of the first 10.
bool CheckPIVA(const QString& s);

// The piece of `text` that starts at the 1-based `start` and is at most
// `count` characters long; a start beyond the end gives the empty text.
QString MidStr(const QString& text, qint16 start, qint16 count);

}  // namespace taxcodes
