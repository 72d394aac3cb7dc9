/*
 * Checks the two typed dates of the interval summary and fills a grid with the records registered
 * between them. check tests emptiness, then that each date converts, then their order, and returns
 * the first failure as a Refusal whose warning flag and focus name the window acts on. list reads
 * each record's DataReg field through storedDate. storedDate decodes the usual gg/mm/aaaa form
 * straight from the record's bytes and hands anything else to the full date conversion.
 */
#include "mail/core/IntervalSummary.h"

#include "common/Clock.h"
#include "common/Messages.h"
#include "common/Record.h"
#include "common/RecordGridModel.h"
#include "common/RecordScan.h"
#include "common/Text.h"

namespace summary {
namespace {

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A registration date written as the record window writes it, two-digit day
// and month and four-digit year joined by the separator in use, is read
// straight from the record's bytes; any other text goes through the full
// conversion, which gives the same date for these.
QDate storedDate(const char* record, const FieldDef& f, char separator) {
    const QByteArrayView t = scan::fieldText(record, f);
    if (separator && t.size() == 10 && t[2] == separator && t[5] == separator && isDigit(t[0]) && isDigit(t[1]) &&
        isDigit(t[3]) && isDigit(t[4]) && isDigit(t[6]) && isDigit(t[7]) && isDigit(t[8]) && isDigit(t[9])) {
        auto number = [&t](int at, int digits) {
            int n = 0;
            for (int i = at; i < at + digits; ++i) n = n * 10 + (t[i] - '0');
            return n;
        };
        // For example "05/03/2024" with separator '/' gives QDate(2024, 3, 5); an impossible day
        // such as "31/02/2024" gives an invalid QDate, which list then skips.
        return QDate(number(6, 4), number(3, 2), number(0, 2));
    }
    // Fallback for other layouts, padding or a disabled fast path (separator 0).
    return formats::parseShortDate(field::read(record + f.offset, f.capacity));
}

// Second paragraph shared by both "date does not exist" messages.
const QString kValidDate =
    QStringLiteral("Per poter visualizzare il riepilogo \u00e8 necessario indicare una data valida.");
}

std::optional<Refusal> check(const QString& start, const QString& end) {
    const QString startText = text::trim(start);
    const QString endText = text::trim(end);
    // Empty fields are reported as warnings, while unconvertible or reversed dates are plain
    // messages.
    if (startText.isEmpty())
        return Refusal{true,
                       QStringLiteral("Attenzione: per visualizzare il riepilogo \u00e8 necessario indicare la data di "
                                      "inizio intervallo."),
                       QStringLiteral("txtDataInizio")};
    if (endText.isEmpty())
        return Refusal{true,
                       QStringLiteral("Attenzione: per visualizzare il riepilogo \u00e8 necessario indicare la data di "
                                      "fine intervallo."),
                       QStringLiteral("txtDataFine")};
    const QDate from = formats::parseShortDate(start);
    const QDate to = formats::parseShortDate(end);
    // The start is tested before the end, so with both wrong only the start is reported and
    // focused.
    if (!from.isValid())
        return Refusal{false,
                       QStringLiteral("Attenzione: la data ") + startText +
                           QStringLiteral(" di inizio intervallo non esiste.") + msg::kLfCrLfCr + kValidDate,
                       QStringLiteral("txtDataInizio")};
    if (!to.isValid())
        return Refusal{false,
                       QStringLiteral("Attenzione: la data ") + endText +
                           QStringLiteral(" di fine intervallo non esiste.") + msg::kLfCrLfCr + kValidDate,
                       QStringLiteral("txtDataFine")};
    // Equal dates pass, giving a one-day summary; a reversed interval names no field to focus.
    if (from > to)
        return Refusal{false,
                       QStringLiteral("Attenzione: la data di fine intervallo (") + endText +
                           QStringLiteral(") non pu\u00f2 essere anteriore a quella di inizio intervallo (") +
                           startText + QStringLiteral(").") + msg::kLfCrLfCr +
                           QStringLiteral("Per poter visualizzare il riepilogo \u00e8 necessario indicare un "
                                          "intervallo di tempo valido."),
                       QString()};
    return std::nullopt;
}

void list(RecordGridModel& grid, const QString& archivePath, const QDate& from, const QDate& to) {
    // The registration date field is looked up once per listing, not once per record.
    const FieldDef& dataReg = grid.description().field(QStringLiteral("DataReg"));
    // A separator outside ASCII (or a digit) takes the full conversion every time.
    const QChar sep = formats::dateSeparator();
    const char separator = sep.unicode() > 0 && sep.unicode() < 0x80 && !sep.isDigit() ? char(sep.unicode()) : 0;
    grid.fillMatching(archivePath, [&](const char* record) {
        const QDate date = storedDate(record, dataReg, separator);
        // Both bounds are inclusive; records whose date does not convert never match.
        return date.isValid() && from <= date && date <= to;
    });
}

}  // namespace summary
