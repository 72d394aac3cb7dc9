#pragma once
#include <QString>

// The mail link of the about window: a new message to the maker with a fixed
// subject and body.
namespace maillink {

// Percent-encoding of a mailto header value: every byte of the UTF-8 form
// other than A-Z a-z 0-9 - . _ ~ becomes "%" and two upper-case hex digits.
QString percentEncode(const QString& text);

QString build(const QString& address, const QString& subject, const QString& body);

// The about window's link to the maker.
QString toMaker();

}  // namespace maillink
