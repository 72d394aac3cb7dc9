/*
 * Builds the modal summary window for the open year's archive. A coloured band holds the start and
 * end date fields and a search button. It sits above the grid, information panel, hint line and
 * picture buttons that ExportFrame supplies. Each show that the program itself causes clears the
 * start date and puts today in the end date. A search lets summary::check refuse the typed dates
 * and otherwise has summary::list refill the grid model from the archive that openYearArchive
 * names at that moment; export writes that same model.
 */
#include "mail/TfrmRiepProtocollo.h"

#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <memory>

#include "common/Clock.h"
#include "common/RecordGridModel.h"
#include "common/RegisterDescription.h"
#include "common/ui/AppContext.h"
#include "common/ui/ExportFrame.h"
#include "common/ui/ExportPictures.h"
#include "common/ui/Guard.h"
#include "common/ui/HintLine.h"
#include "common/ui/PictureButton.h"
#include "common/ui/RecordGrid.h"
#include "common/ui/ShapeWidget.h"
#include "common/ui/ToolIcons.h"
#include "mail/MailArchivePath.h"
#include "mail/core/IntervalSummary.h"

namespace {
const QString kCaption = QStringLiteral(" Riepilogo protocollo per intervallo di tempo");
const QString kDesignText = QStringLiteral("Riepilogo documenti protocollati in un intervallo di tempo.");
const QString kHintData = QStringLiteral("Indica una data nel formato gg/mm/aaa.");
const QString kHintTrova =
    QStringLiteral("Visualizza il riepilogo dei documenti protocollati nell'intervallo di tempo selezionato.");

// Sizes and grid rectangle handed unchanged to ExportFrame, which lays out the window's shared
// parts with them.
const ExportFrameLayout kLayout{QSize(953, 620), QSize(924, 588), QRect(8, 81, 908, 457), 546, 555};

const QString kHelpTitle = QStringLiteral("Riepilogo protocollo per intervallo di tempo.");
const QStringList kHelp = {
    QStringLiteral("Il riepilogo dei documenti protocollati in un qualsiasi intervallo di tempo dell'anno solare "
                   "pu\u00f2 essere visualizzato ed esportato anche in un foglio di lavoro di Microsoft Excel, che "
                   "pu\u00f2 essere aperto da qualsiasi programma in grado di leggere i file .XLS, come ad esempio "
                   "Open Office, Libre Office o Microsoft Office."),
    QStringLiteral("Per ottenere l'elenco dei documenti protocollati \u00e8 sufficiente indicare la data di inizio "
                   "e la data di fine dell'intervallo, riferite alla data di registrazione. Per esportare il "
                   "riepilogo basta un clic sull'icona del foglio di calcolo, che crea subito un file .XLS con le "
                   "schede, il quale si apre immediatamente rispondendo s\u00ec alla domanda che segue."),
    QStringLiteral("A questo punto non resta che salvare il file sul disco con il nome che si preferisce."),
};

// Both date fields share this look and a fixed top of 12 px inside the band; only the left edge
// differs (162 for the start, 356 for the end).
QLineEdit* dateEdit(const QString& name, QWidget* parent, int x) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    QFont f(QStringLiteral("Verdana"), 12);
    f.setBold(true);
    e->setFont(f);
    e->setAlignment(Qt::AlignCenter);
    e->setGeometry(x, 12, 120, 24);
    return e;
}

// Captions sit at top 15 with height 18, so their middle (15 + 9 = 24) lines up with the middle of
// the 24 px date fields at top 12 (12 + 12 = 24).
QLabel* caption(const QString& name, const QString& text, QWidget* parent, int x, int width) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(QFont(QStringLiteral("Verdana"), 9));
    l->setGeometry(x, 15, width, 18);
    return l;
}
}  // namespace

TfrmRiepProtocollo::TfrmRiepProtocollo(AppContext& ctx, QWidget* owner)
    : QDialog(owner), m_ctx(ctx) {
    setObjectName(QStringLiteral("frmRiepProtocollo"));
    setWindowTitle(kCaption);
    // The frame's widget pointers (shpSfondo, then grid, panInfo and hints once finish has run)
    // are what the rest of the constructor builds on.
    ExportFrame frame(this, kLayout);

    auto* icoBuste = new ShapeWidget(QColor(), QColor(), frame.shpSfondo);
    icoBuste->setObjectName(QStringLiteral("icoBuste"));
    icoBuste->setPicture(exportpictures::envelopes(48));
    icoBuste->setGeometry(8, 8, 48, 48);

    auto* sfoSez01 = new ShapeWidget(QColor(0xA1, 0xBA, 0xEA), QColor(0xA1, 0xBA, 0xEA), frame.shpSfondo);
    sfoSez01->setObjectName(QStringLiteral("sfoSez01"));
    sfoSez01->setGeometry(64, 8, 544, 48);
    caption(QStringLiteral("lblCampo001"), QStringLiteral("Protocollati dalla data:"), sfoSez01, 8, 152);
    m_txtDataInizio = dateEdit(QStringLiteral("txtDataInizio"), sfoSez01, 162);
    caption(QStringLiteral("Label1"), QStringLiteral("alla data:"), sfoSez01, 292, 62);
    m_txtDataFine = dateEdit(QStringLiteral("txtDataFine"), sfoSez01, 356);
    auto* cmdTrova = new PictureButton(toolicons::icon(QStringLiteral("trova"), 40), sfoSez01);
    cmdTrova->setObjectName(QStringLiteral("cmdTrova"));
    cmdTrova->setGeometry(494, 4, 40, 40);

    // The model is parented to the dialog, so it lives exactly as long as the window; finish
    // receives it before the grid pointer is read back.
    m_model = new RecordGridModel(mailRegister(), this);
    frame.finish(m_model, kDesignText);
    m_grid = frame.grid;
    m_panInfo = frame.panInfo;
    m_hints = frame.hints;
    m_hints->setHint(m_txtDataInizio, kHintData);
    m_hints->setHint(m_txtDataFine, kHintData);
    m_hints->setHint(cmdTrova, kHintTrova);
    m_hints->setBackground(sfoSez01);
    m_hints->setNeither(icoBuste);
    // Installed only after every widget's hint, the background and the excluded icon have been
    // registered.
    m_hints->install();

    // The click runs through guarded with the context's prompter, the same wrapper around every
    // command of the window.
    connect(cmdTrova, &PictureButton::clicked, this, [this] { guarded(*m_ctx.prompter, [this] { cmdTrovaClick(); }); });
    frame.onPictures(
        ctx, [this] { cmdEsportaClick(); }, [this] { cmdGuidaClick(); }, [this] { cmdEsciClick(); });
    // Runs last because it sets limits on the date fields created above.
    formCreate();
}

TfrmRiepProtocollo::~TfrmRiepProtocollo() = default;

// The unique_ptr destroys the window as soon as exec returns, whichever way the dialog was closed.
void TfrmRiepProtocollo::open(AppContext& ctx, QWidget* owner) {
    auto window = std::make_unique<TfrmRiepProtocollo>(ctx, owner);
    window->exec();
}

void TfrmRiepProtocollo::formCreate() {
    formats::apply();
    // 10 characters fit a date as gg/mm/aaaa: 2 + 1 + 2 + 1 + 4.
    m_txtDataInizio->setMaxLength(10);
    m_txtDataFine->setMaxLength(10);
}

void TfrmRiepProtocollo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window
    // comes back; skipping them keeps dates the user already typed.
    if (!e->spontaneous()) formShow();
}

void TfrmRiepProtocollo::formShow() {
    m_txtDataInizio->clear();
    // Proposes today as the end, so typing only a start date lists everything up to today.
    m_txtDataFine->setText(formats::shortDate(clock_::today()));
    m_txtDataInizio->setFocus();
}

void TfrmRiepProtocollo::cmdTrovaClick() {
    const QString start = m_txtDataInizio->text();
    const QString end = m_txtDataFine->text();
    // A refusal stops the search before the grid is touched, so the previous listing stays on
    // screen.
    if (const auto refusal = summary::check(start, end)) {
        if (refusal->warning)
            m_ctx.prompter->message(MessageKind::Warning, refusal->text);
        else
            m_ctx.prompter->notice(refusal->text);
        // The focus name is an objectName, matching those given in dateEdit; an empty name from
        // the reversed-interval case leaves the focus where it is.
        if (!refusal->focus.isEmpty())
            if (auto* edit = findChild<QLineEdit*>(refusal->focus)) edit->setFocus();
        return;
    }
    // Both dates already passed check, so these conversions yield valid dates; the archive path is
    // asked for anew on each search.
    summary::list(*m_model, openYearArchive(m_ctx), formats::parseShortDate(start), formats::parseShortDate(end));
}

void TfrmRiepProtocollo::cmdEsportaClick() {
    // Uses the register's export file name but the summary's own sheet name rather than the
    // register's.
    exportRecordGrid(m_ctx, *m_model, mailRegister().exportFile, summary::kSheetName);
}

void TfrmRiepProtocollo::cmdGuidaClick() {
    m_ctx.dialogs->showHelp(m_ctx, this, kHelpTitle, kHelp);
}

void TfrmRiepProtocollo::cmdEsciClick() {
    // Accepting ends exec, after which open destroys the window.
    accept();
}
