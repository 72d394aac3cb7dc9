// Short dates typed as arbitrary text, under the separators a locale may
// give: a text either is no date or is one that formats and reads back as
// the same day.
#include "FuzzSupport.h"
#include "common/Clock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    static const char16_t separators[] = {u'/', u'.', u'-', u' ', u'\\', u'$', u'*', u'('};
    formats::setDateSeparator(QChar(separators[in.byte() % 8]));
    const QString typed = in.text(64);

    const QDate date = formats::parseShortDate(typed);
    FUZZ_CHECK(formats::isDate(typed) == date.isValid(), "isDate is a valid conversion");
    if (date.isValid()) {
        const QString shown = formats::shortDate(date);
        FUZZ_CHECK(formats::parseShortDate(shown) == date, "a date formats and reads back as the same day");
    }
    return 0;
}
