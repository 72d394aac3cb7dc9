/*
 * Builds the printed list design as three bands (title, data and footer), each holding one memo
 * that is later found by name, and fills it before printing. design() must come first: fill()
 * looks up txtTitolo, txtRiepilogo and MasterData, and throws std::logic_error if any of them is
 * absent. The data memo holds all lines at once, so its height and its band's height grow with the
 * line count.
 */
#include "common/ui/ListReport.h"

#include <stdexcept>

namespace listreport {
namespace {
const QColor kSlateGrey(0xFF708090);
constexpr double kUnitsPerLine = 12.822;
constexpr double kBandExtraUnits = 10;

template <typename T>
T& need(T* found, const char* name) {
    // Turns a failed lookup into a logic_error that names the absent part, so fill never writes
    // through a null pointer.
    if (!found) throw std::logic_error(std::string("list report without ") + name);
    return *found;
}

// The slate-grey bars above and below the lines: white bold Verdana, centred.
void styleBar(ReportObject& bar, int fontSize, const QString& text) {
    bar.fill = kSlateGrey;
    bar.fontFamily = QStringLiteral("Verdana");
    bar.fontSize = fontSize;
    bar.bold = true;
    bar.textColor = Qt::white;
    bar.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    bar.setText(text);
}
}  // namespace

Report design() {
    Report r(QStringLiteral("Riepilogo dati"));
    r.page.size = QPageSize::A4;
    r.page.orientation = QPageLayout::Landscape;
    r.page.margins = QMarginsF(10, 10, 10, 10);

    ReportObject& title = r.addBand(ReportBand::Type::Title, QStringLiteral("ReportTitle"), 8)
                              .addMemo(QStringLiteral("txtTitolo"), QRectF(2, 1, 273, 5));
    styleBar(title, 9, QStringLiteral("Riepilogo"));

    ReportBand& data = r.addBand(ReportBand::Type::Data, QStringLiteral("MasterData"), 28);
    // Lets the single tall memo continue over several pages instead of having to fit on one.
    data.allowSplit = true;
    ReportObject& lines = data.addMemo(QStringLiteral("txtRiepilogo"), QRectF(3, 0, 273, 27));
    lines.fontFamily = QStringLiteral("Courier New");
    lines.fontSize = 8;
    lines.textColor = Qt::black;
    lines.wordWrap = false;
    lines.lineHeight = report::unitsToMm(kUnitsPerLine);

    ReportObject& footer = r.addBand(ReportBand::Type::Footer, QStringLiteral("Footer"), 8)
                               .addMemo(QStringLiteral("txtPagina"), QRectF(3, 2, 272, 5));
    styleBar(footer, 8, QStringLiteral("Stampa eseguita in data [DATE]"));
    footer.expandsDate = true;
    return r;
}

void fill(Report& design, const QString& title, const QStringList& lines) {
    need(design.find(QStringLiteral("txtTitolo")), "txtTitolo").setText(title);
    ReportObject& memo = need(design.find(QStringLiteral("txtRiepilogo")), "txtRiepilogo");
    memo.lines = lines;
    ReportBand& band = need(design.findBand(QStringLiteral("MasterData")), "MasterData");
    // Heights follow the line count. For example, 40 lines give a memo of 40 × 12.822 = 512.88
    // units and a band of 522.88 units.
    memo.setHeightUnits(lines.size() * kUnitsPerLine);
    band.setHeightUnits(lines.size() * kUnitsPerLine + kBandExtraUnits);
}

}  // namespace listreport
