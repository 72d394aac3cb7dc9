#include "mail/TfrmRiepProtocollo.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>
#include <QTableView>
#include <memory>

#include "common/Clock.h"
#include "common/RecordGridModel.h"
#include "common/RegisterDescription.h"
#include "common/ui/ExportPictures.h"
#include "common/ui/HintLine.h"
#include "common/ui/PictureButton.h"
#include "common/ui/RecordGrid.h"
#include "common/ui/ShapeWidget.h"
#include "common/ui/ToolIcons.h"
#include "mail/MailArchivePath.h"
#include "mail/core/IntervalSummary.h"
#include "shell/AppContext.h"
#include "shell/Dialogs.h"
#include "shell/Guard.h"

namespace {
const QString kCaption = QStringLiteral(" Riepilogo protocollo per intervallo di tempo");
const QString kDesignText = QStringLiteral("Riepilogo documenti protocollati in un intervallo di tempo.");
const QString kHintData = QStringLiteral("Indica una data nel formato gg/mm/aaa.");
const QString kHintTrova =
    QStringLiteral("Visualizza il riepilogo dei documenti protocollati nell'intervallo di tempo selezionato.");
const QString kHintEsporta = QStringLiteral("Esporta l'archivio in formato Microsoft Excel.");
const QString kHintGuida = QStringLiteral("Visualizza la pagina della guida sensibile al contesto.");
const QString kHintEsci = QStringLiteral("Esci da questo ambiente di lavoro.");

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

PictureButton* picture(const QString& name, const QString& icon, QWidget* parent, const QRect& geometry) {
    auto* b = new PictureButton(toolicons::icon(icon, geometry.width()), parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    return b;
}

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

QLabel* caption(const QString& name, const QString& text, QWidget* parent, int x, int width) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(QFont(QStringLiteral("Verdana"), 9));
    l->setGeometry(x, 15, width, 18);
    return l;
}
}  // namespace

TfrmRiepProtocollo::TfrmRiepProtocollo(AppContext& ctx, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_ctx(ctx) {
    setObjectName(QStringLiteral("frmRiepProtocollo"));
    setWindowTitle(kCaption);
    setFixedSize(953, 620);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xEE, 0xED, 0xED));
    setPalette(pal);

    auto* panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setGeometry((953 - 924) / 2, (620 - 588) / 2, 924, 588);

    auto* shpSfondo = new ShapeWidget(Qt::white, QColor(0xC8, 0xC8, 0xC8), panContainer);
    shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
    shpSfondo->setGeometry(8, 8, 908, 65);

    auto* icoBuste = new ShapeWidget(QColor(), QColor(), shpSfondo);
    icoBuste->setObjectName(QStringLiteral("icoBuste"));
    icoBuste->setPicture(exportpictures::envelopes(48));
    icoBuste->setGeometry(8, 8, 48, 48);

    auto* sfoSez01 = new ShapeWidget(QColor(0xA1, 0xBA, 0xEA), QColor(0xA1, 0xBA, 0xEA), shpSfondo);
    sfoSez01->setObjectName(QStringLiteral("sfoSez01"));
    sfoSez01->setGeometry(64, 8, 544, 48);
    caption(QStringLiteral("lblCampo001"), QStringLiteral("Protocollati dalla data:"), sfoSez01, 8, 152);
    m_txtDataInizio = dateEdit(QStringLiteral("txtDataInizio"), sfoSez01, 162);
    caption(QStringLiteral("Label1"), QStringLiteral("alla data:"), sfoSez01, 292, 62);
    m_txtDataFine = dateEdit(QStringLiteral("txtDataFine"), sfoSez01, 356);
    PictureButton* cmdTrova = picture(QStringLiteral("cmdTrova"), QStringLiteral("trova"), sfoSez01, {494, 4, 40, 40});

    auto* icoHand = new ShapeWidget(QColor(), QColor(), shpSfondo);
    icoHand->setObjectName(QStringLiteral("icoHand"));
    icoHand->setPicture(exportpictures::pointingHand(48));
    icoHand->setGeometry(684, 8, 48, 48);
    PictureButton* cmdEsporta =
        picture(QStringLiteral("cmdEsporta"), QStringLiteral("esporta"), shpSfondo, {740, 8, 48, 48});
    PictureButton* cmdGuida = picture(QStringLiteral("cmdGuida"), QStringLiteral("guida"), shpSfondo, {796, 8, 48, 48});
    PictureButton* cmdEsci = picture(QStringLiteral("cmdEsci"), QStringLiteral("esci"), shpSfondo, {852, 8, 48, 48});

    m_model = new RecordGridModel(mailRegister(), this);
    m_grid = makeRecordGrid(m_model, panContainer);
    m_grid->setGeometry(8, 81, 908, 457);

    auto* shpInfo = new ShapeWidget(QColor(0x6A, 0x5A, 0xCD), QColor(), panContainer);
    shpInfo->setObjectName(QStringLiteral("shpInfo"));
    shpInfo->setGeometry(8, 546, 908, 32);
    m_panInfo = new QLabel(kDesignText, panContainer);
    m_panInfo->setObjectName(QStringLiteral("panInfo"));
    m_panInfo->setFont(QFont(QStringLiteral("Tahoma"), 12));
    m_panInfo->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    m_panInfo->setWordWrap(false);
    m_panInfo->setGeometry(14, 552, 896, 22);

    m_hints = new HintLine(this, m_panInfo);
    m_hints->setHint(m_txtDataInizio, kHintData);
    m_hints->setHint(m_txtDataFine, kHintData);
    m_hints->setHint(cmdTrova, kHintTrova);
    m_hints->setHint(cmdEsporta, kHintEsporta);
    m_hints->setHint(cmdGuida, kHintGuida);
    m_hints->setHint(cmdEsci, kHintEsci);
    for (QWidget* w : {static_cast<QWidget*>(panContainer), static_cast<QWidget*>(shpSfondo),
                       static_cast<QWidget*>(sfoSez01), static_cast<QWidget*>(shpInfo), static_cast<QWidget*>(m_grid),
                       static_cast<QWidget*>(m_grid->horizontalHeader())})
        m_hints->setBackground(w);
    m_hints->setNeither(icoBuste);
    m_hints->setNeither(icoHand);
    m_hints->install();

    auto handler = [this](void (TfrmRiepProtocollo::*fn)()) {
        return [this, fn] { guarded(*m_ctx.prompter, [this, fn] { (this->*fn)(); }); };
    };
    connect(cmdTrova, &PictureButton::clicked, this, handler(&TfrmRiepProtocollo::cmdTrovaClick));
    connect(cmdEsporta, &PictureButton::clicked, this, handler(&TfrmRiepProtocollo::cmdEsportaClick));
    connect(cmdGuida, &PictureButton::clicked, this, handler(&TfrmRiepProtocollo::cmdGuidaClick));
    connect(cmdEsci, &PictureButton::clicked, this, [this] { cmdEsciClick(); });

    if (QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    formCreate();
}

TfrmRiepProtocollo::~TfrmRiepProtocollo() = default;

void TfrmRiepProtocollo::open(AppContext& ctx, QWidget* owner) {
    auto window = std::make_unique<TfrmRiepProtocollo>(ctx, owner);
    window->exec();
}

void TfrmRiepProtocollo::formCreate() {
    formats::apply();
    m_txtDataInizio->setMaxLength(10);
    m_txtDataFine->setMaxLength(10);
}

void TfrmRiepProtocollo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) formShow();
}

void TfrmRiepProtocollo::formShow() {
    m_txtDataInizio->clear();
    m_txtDataFine->setText(formats::shortDate(clock_::today()));
    m_txtDataInizio->setFocus();
}

void TfrmRiepProtocollo::cmdTrovaClick() {
    const QString start = m_txtDataInizio->text();
    const QString end = m_txtDataFine->text();
    if (const auto refusal = summary::check(start, end)) {
        if (refusal->warning)
            m_ctx.prompter->message(MessageKind::Warning, refusal->text);
        else
            m_ctx.prompter->notice(refusal->text);
        if (!refusal->focus.isEmpty())
            if (auto* edit = findChild<QLineEdit*>(refusal->focus)) edit->setFocus();
        return;
    }
    summary::list(*m_model, openYearArchive(m_ctx), formats::parseShortDate(start), formats::parseShortDate(end));
}

void TfrmRiepProtocollo::cmdEsportaClick() {
    exportRecordGrid(m_ctx, *m_model, mailRegister().exportFile, summary::kSheetName);
}

void TfrmRiepProtocollo::cmdGuidaClick() {
    showHelpTopic(m_ctx, this, kHelpTitle, kHelp);
}

void TfrmRiepProtocollo::cmdEsciClick() {
    accept();
}

// Escape and the window system's close request would leave by reject();
// the window closes only through cmdEsci.
void TfrmRiepProtocollo::reject() {}
