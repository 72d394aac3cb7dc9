#pragma once
// The day the date-picker tests live in: 5 March 2024, 10:30, with "/"
// between the parts of a date whatever the machine's locale; and back to the
// real clock and the locale's separator afterwards.
#include <QDateTime>

#include "common/Clock.h"

namespace support {
inline void fixDay() {
    clock_::setFixed(QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
    formats::setDateSeparator(QLatin1Char('/'));
}
inline void releaseDay() {
    clock_::setFixed(QDateTime());
    formats::setDateSeparator(QChar());
}
}  // namespace support
