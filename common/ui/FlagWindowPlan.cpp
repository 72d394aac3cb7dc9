/*
 * Turns the values of one flag-carrying register window into a RecordWindowPlan of fixed geometry:
 * the boxes and pictures, the tool bar, the edits and the hints. Only data is built here; widgets
 * come from whoever consumes the plan. The window's own values are merged into fixed parts: its
 * edits come before the note and copy fields, its extra tools follow the standard bar, and its
 * flag picture, tool and hint take fixed slots.
 */
#include "common/ui/FlagWindowPlan.h"

#include "common/Messages.h"

namespace {

using Shape = RecordWindowPlan::Shape;
using Tool = RecordWindowPlan::Tool;
using recordplan::box;
using recordplan::picture;

QVector<Shape> shapes(const FlagWindowValues& v) {
    const QColor white(Qt::white);
    // fromRgba reads 0xAARRGGBB, so the leading FF keeps these colours opaque.
    const QColor steel = QColor::fromRgba(0xFFB0C4DE);
    const QColor none;
    return {
        box("shpContainer", QRect(8, 4, 979, 684), QColor::fromRgba(0xFFF5F8FC), steel),
        box("shpBody", QRect(16, 84, 962, 480), QColor::fromRgba(0xFFE6EEF7), steel),
        // The six white groups of the tool bar.
        box("shpNuovo", QRect(16, 12, 220, 64), white, steel),
        box("shpStampa", QRect(244, 12, 80, 64), white, steel),
        box("shpAnteprima", QRect(332, 12, 80, 64), white, steel),
        box("shpRecord", QRect(420, 12, 298, 64), white, steel),
        box("shpRiepiloghi", QRect(726, 12, 116, 64), white, steel),
        box("shpEsci", QRect(850, 12, 128, 64), white, steel),
        // The digital-copy strip.
        box("bkgCopia", QRect(16, 568, 962, 68), QColor::fromRgba(0xFFD6DCE1), white),
        box("shpCopia", QRect(24, 574, 946, 56), white, none),
        picture("icoCopia", QRect(34, 592, 34, 34), "copia", true),
        picture(v.flagPicture, v.flagPictureGeometry, v.flagIcon, true),
        // Decoration only: hovering over it leaves the status text alone.
        picture("icoDiploma", QRect(28, 92, 196, 136), "diploma", false),
    };
}

QVector<Tool> tools(const FlagWindowValues& v) {
    // Every tool sits at y 20 and is 48 high, inside groups at y 12 and 64 high, which leaves 8
    // pixels above and below. Example: shpNuovo spans 16 to 236 and holds tools at 24, 76, 128 and
    // 180, each 52 apart. The last one ends at 228, 8 before the group's edge.
    auto tool = [](const QString& name, const QString& icon, const QString& hint, int left, int width = 48) {
        return Tool{name, icon, hint, QRect(left, 20, width, 48)};
    };
    QVector<Tool> bar = {
        tool("cmdNuovo", "nuovo", QStringLiteral("Predisponi la schermata per l'inserimento di una nuova scheda."), 24),
        tool("cmdDuplica", "duplica",
             QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda duplicando i dati "
                            "correnti."),
             76),
        tool("cmdSalva", "salva", QStringLiteral("Salva la scheda corrente in archivio."), 128),
        tool("cmdTrova", "trova", QStringLiteral("Trova una scheda in archivio."), 180),
        tool("cmdFile", "file", QStringLiteral("Allega file alla scheda corrente."), 252, 64),
        tool("cmdStampa", "stampa", QStringLiteral("Stampa la scheda corrente."), 340, 64),
        tool("cmdPrimo", "primo", QStringLiteral("Visualizza la prima scheda in archivio."), 428),
        tool("cmdIndietro", "indietro", QStringLiteral("Visualizza la scheda precedente in archivio."), 480),
        tool("cmdAvanti", "avanti", QStringLiteral("Visualizza la scheda successiva in archivio."), 610),
        tool("cmdUltimo", "ultimo", QStringLiteral("Visualizza l'ultima scheda in archivio."), 662),
        tool("cmdEsporta", "esporta",
             QStringLiteral("Esporta tutte le schede in archivio in un file di Microsoft Excel."), 734),
        tool(v.flagTool, v.flagIcon, v.flagToolHint, 786),
        tool("cmdGuida", "guida", QStringLiteral("Visualizza la guida in linea."), 866),
        tool("cmdEsci", "esci", QStringLiteral("Esci da questa schermata di lavoro."), 918),
    };
    // Extra tools are appended after the fixed bar, so the fixed tools keep their positions.
    return bar + v.extraTools;
}

QVector<RecordWindowPlan::Edit> edits(const FlagWindowValues& v) {
    RecordWindowPlan::Edit note = recordplan::edit("txtNote", QStringLiteral("Note:"), 68, 530, 898);
    note.captionLeft = true;
    RecordWindowPlan::Edit copy = recordplan::edit("txtCopia", v.copyCaption, 76, 599, 696);
    copy.focusLook = false;  // the digital-copy field keeps the platform's look
    // The window's own edits come first; the note and copy fields always come last.
    return v.edits + QVector<RecordWindowPlan::Edit>{note, copy};
}

}  // namespace

RecordWindowPlan flagWindowPlan(const RegisterDescription& reg, const FlagWindowValues& v) {
    RecordWindowPlan plan;
    plan.caption = QStringLiteral(" Tessarin - ") + v.title;
    plan.helpTitle = QStringLiteral("Applicazione ") + v.title + QLatin1Char('.');
    plan.helpParagraphs = v.helpParagraphs;
    plan.focusLook = RecordWindowPlan::FocusLook::StyleBackground;
    plan.shapes = shapes(v);
    plan.edits = edits(v);
    plan.enterChain = recordplan::chain(v.enterRuns);
    plan.tools = tools(v);
    plan.positionLabel = QRect(529, 32, 80, 24);  // seven digits: a million records
    // Only the window's own edits are checked. Each one with a non-empty pickerTag gets the
    // date-picker hint under its name, and the note and copy fields get none.
    for (const RecordWindowPlan::Edit& e : v.edits)
        if (!e.pickerTag.isEmpty()) plan.hints.insert(e.name, msg::kDatePickerHint);
    plan.hints.insert(reg.flagComponent, v.flagHint);
    plan.hints.insert(QStringLiteral("btnCancella"),
                      QStringLiteral("Cancella il percorso del file allegato alla scheda corrente."));
    plan.hints.insert(QStringLiteral("btnSfoglia"),
                      QStringLiteral("Seleziona il file da allegare alla scheda corrente."));
    plan.hints.insert(QStringLiteral("btnApri"), QStringLiteral("Apri il file allegato alla scheda corrente."));
    // The large emblem and the status strip leave the status text as it is.
    plan.neither = {QStringLiteral("icoDiploma"), QStringLiteral("shpInfo")};
    // The clear button is named by the same key as its hint above.
    plan.clearButton = QStringLiteral("btnCancella");
    // On the copy strip (x 24 to 970) the clear, browse and open buttons sit side by side at 776,
    // 804 and 888. The open button ends at 966.
    plan.clearGeometry = QRect(776, 599, 22, 22);
    plan.browseGeometry = QRect(804, 595, 78, 26);
    plan.openGeometry = QRect(888, 595, 78, 26);
    plan.flagText = v.flagText;
    plan.flagGeometry = v.flagGeometry;
    plan.tabInRecordOrder = true;
    return plan;
}
