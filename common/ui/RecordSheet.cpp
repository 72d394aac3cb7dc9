/*
 * Builds and fills the one-page record sheet of a register. design lays out one title band whose
 * height follows the number of rows, with a title box, a framed label and value memo for each
 * row-table entry, a rule between labels and values, and a footer box. fill later finds the value
 * memos and the footer by name and writes into them. The two share only those names, the row's
 * memo name and kFooterMemo, so fill leaves alone a memo it cannot find.
 */
#include "common/ui/RecordSheet.h"

#include "common/Clock.h"
#include "common/RegisterDescription.h"
#include "common/Text.h"

namespace recordsheet {
namespace {
const QColor kTitleFill(0xB0, 0xC4, 0xDE);   // light steel blue
const QColor kFooterFill(0xFF, 0xD7, 0x00);  // gold
constexpr int kLongLabel = 22;               // characters beyond which a label gets the wider box
}  // namespace

Report design(const RegisterDescription& reg) {
    Report sheet(reg.reportName);
    sheet.page.orientation = QPageLayout::Portrait;
    const int n = int(reg.sheetRows.size());
    // The band height is 8 before the rows, 5 per row, 5.8 for the footer box and 1 of margin.
    // With n = 3 it is 8 + 15 + 5.8 + 1 = 29.8, just past the footer box, which spans 23 to 28.8.
    ReportBand& page = sheet.addBand(ReportBand::Type::Title, QStringLiteral("bndScheda"), 8 + 5.0 * n + 5.8 + 1);

    ReportObject& titleBox = page.add(ReportObject::Kind::Rectangle, QStringLiteral("shpArcataSup"), {1, 1, 188, 5.8});
    titleBox.fill = kTitleFill;
    ReportObject& title = page.addMemo(kTitleMemo, {2, 2, 185.8, 4.2});
    title.setText(reg.sheetTitle);
    title.fontSize = 9;
    title.alignment = Qt::AlignHCenter | Qt::AlignVCenter;

    // Rows count from 1, so row i's box starts at 2 + 5 i. Row 1 starts at 7, just under the title
    // box (1 to 6.8). Each box is 4.6 high, which leaves 0.4 between rows.
    for (int i = 1; i <= n; ++i) {
        const SheetRow& row = reg.sheetRows.at(i - 1);
        // The number is zero-padded to two digits: row 7 gives "07", so shpRiga07 and lblRiga07.
        const QString number = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        ReportObject& box =
            page.add(ReportObject::Kind::Rectangle, QStringLiteral("shpRiga") + number, {1, 2 + 5.0 * i, 188, 4.6});
        box.frameColor = Qt::black;
        // A label longer than kLongLabel characters gets 39.5 instead of 37.8. Either width ends
        // before the rule at 42.
        const double labelWidth = row.label.size() > kLongLabel ? 39.5 : 37.8;
        ReportObject& label = page.addMemo(QStringLiteral("lblRiga") + number, {2, 2.5 + 5.0 * i, labelWidth, 3.5});
        label.setText(row.label);
        label.fontSize = 7;
        label.wordWrap = false;
        // The value memo takes the row table's name, not a number, because fill finds it by that
        // name.
        ReportObject& value = page.addMemo(row.memo, {44, 2.5 + 5.0 * i, 144, 3.5});
        value.fontSize = 7;
        value.wordWrap = false;
    }

    // The rule starts at the first row's top (7) and is 5 n − 0.4 long, so it ends at the last row
    // box's bottom, 2 + 5 n + 4.6.
    ReportObject& rule = page.add(ReportObject::Kind::Line, QStringLiteral("linColonna"), {42, 7, 0, 5.0 * n - 0.4});
    rule.frameColor = Qt::black;

    ReportObject& footerBox =
        page.add(ReportObject::Kind::Rectangle, QStringLiteral("shpCalce"), {1, 8 + 5.0 * n, 188, 5.8});
    footerBox.fill = kFooterFill;
    ReportObject& footer = page.addMemo(kFooterMemo, {2, 9 + 5.0 * n, 185.8, 4.2});
    footer.setText(QStringLiteral("Data e ora stampa"));
    footer.fontSize = 8;
    footer.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    return sheet;
}

void fill(Report& sheet, const RegisterDescription& reg, const std::function<QString(const QString&)>& editText,
          const QDateTime& now) {
    sheet.page.orientation = QPageLayout::Portrait;
    for (const SheetRow& row : reg.sheetRows) {
        QStringList parts;
        // Each edit's text is trimmed before joining. An empty edit still adds an empty part, so
        // the joiner appears anyway.
        for (const QString& edit : row.edits) parts << text::trim(editText(edit));
        if (ReportObject* memo = sheet.find(row.memo)) {
            // The memo's lines become the single joined string. A row whose memo is not in the
            // sheet is skipped.
            memo->lines = QStringList{parts.join(row.joiner)};
        }
    }
    if (ReportObject* footer = sheet.find(kFooterMemo))
        footer->setText(QStringLiteral("Stampa eseguita in data ") + formats::shortDate(now.date()) +
                        QStringLiteral(" alle ore ") + formats::longTime(now.time()));
}

}  // namespace recordsheet
