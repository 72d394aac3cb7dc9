#include "mail/core/IntervalSummary.h"

#include "common/Clock.h"
#include "common/Messages.h"
#include "common/Record.h"
#include "common/RecordGridModel.h"
#include "common/Text.h"

namespace summary {
namespace {
const QString kValidDate =
    QStringLiteral("Per poter visualizzare il riepilogo \u00e8 necessario indicare una data valida.");
}

std::optional<Refusal> check(const QString& start, const QString& end) {
    const QString startText = text::trim(start);
    const QString endText = text::trim(end);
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
    const FieldDef& dataReg = grid.description().field(QStringLiteral("DataReg"));
    grid.fillMatching(archivePath, [&](const char* record) {
        const QDate date = formats::parseShortDate(field::read(record + dataReg.offset, dataReg.capacity));
        return date.isValid() && from <= date && date <= to;
    });
}

}  // namespace summary
