/*
 * Builds the year-choice window of the mail register and sends the user onward when it closes.
 * Each programmatic show fills in the current year and resets the tag in the hidden lblMemory to
 * "avvio". A valid year passed with Apri writes the archive path into the record window, switches
 * the tag to "protocollo" and closes. formClose, run from closeEvent, reads the tag and shows the
 * launcher or the record window, so every way of closing goes through the same routing.
 */
#include "mail/TfrmMenuProtocollo.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "common/Clock.h"
#include "common/RecordForm.h"
#include "common/Text.h"
#include "common/ui/AppContext.h"
#include "common/ui/EnterChain.h"
#include "common/ui/Guard.h"
#include "common/ui/PictureButton.h"
#include "common/ui/ShapeWidget.h"
#include "common/ui/ToolIcons.h"
#include "common/ui/WindowLook.h"
#include "mail/DigitKeyFilter.h"
#include "mail/core/MailHelp.h"
#include "mail/core/Numbering.h"

namespace {
// The panel size is also the window's minimum size and the basis for centring in resizeEvent.
constexpr int kPanelWidth = 560;
constexpr int kPanelHeight = 330;
const QString kAvvio = QStringLiteral("avvio");
const QString kProtocollo = QStringLiteral("protocollo");
const QString kYearWarning = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
}  // namespace

TfrmMenuProtocollo::TfrmMenuProtocollo(AppContext& ctx) : QWidget(nullptr), m_ctx(ctx) {
    formats::apply();
    setWindowTitle(QStringLiteral(" Tessarin - Corvamo"));
    setWindowState(Qt::WindowMaximized);
    setMinimumSize(kPanelWidth, kPanelHeight);
    look::paintVerticalGradient(this, QColor(0x38, 0x79, 0xBB), Qt::white);

    m_panContainer = new ShapeWidget(Qt::white, QColor(0xB0, 0xC4, 0xDE), this);
    m_panContainer->setObjectName(QStringLiteral("panContainer"));
    m_panContainer->resize(kPanelWidth, kPanelHeight);

    auto* bar = new QLabel(QStringLiteral("Archivio Ormanza:"), m_panContainer);
    bar->setObjectName(QStringLiteral("intAnnoPreventivi"));
    QFont barFont(QStringLiteral("Verdana"), 14);
    barFont.setBold(true);
    bar->setFont(barFont);
    bar->setStyleSheet(QStringLiteral("color: white; background: #1F3A5F; padding-left: 12px;"));
    bar->setGeometry(0, 0, kPanelWidth, 44);

    auto* info = new QLabel(
        QStringLiteral("In questo ambiente \u00e8 possibile protocollare i documenti interni e la posta in entrata e "
                       "in uscita."),
        m_panContainer);
    info->setObjectName(QStringLiteral("lblInfo"));
    info->setFont(QFont(QStringLiteral("Verdana"), 11));
    info->setWordWrap(true);
    info->setGeometry(24, 64, kPanelWidth - 48, 48);

    auto* caption = new QLabel(QStringLiteral("Anno:"), m_panContainer);
    caption->setObjectName(QStringLiteral("titAnnoPreventivi"));
    QFont captionFont(QStringLiteral("Verdana"), 14);
    caption->setFont(captionFont);
    caption->setGeometry(120, 150, 80, 34);

    m_txtAnno = new QLineEdit(m_panContainer);
    m_txtAnno->setObjectName(QStringLiteral("txtAnnoPreventivi"));
    QFont yearFont(QStringLiteral("Verdana"), 14);
    yearFont.setBold(true);
    m_txtAnno->setFont(yearFont);
    m_txtAnno->setAlignment(Qt::AlignCenter);
    // Four characters at most; btnApriPreventiviClick also demands exactly four.
    m_txtAnno->setMaxLength(4);
    m_txtAnno->setGeometry(200, 150, 110, 34);

    m_btnApri = new QPushButton(QStringLiteral("Apri"), m_panContainer);
    m_btnApri->setObjectName(QStringLiteral("btnApriPreventivi"));
    m_btnApri->setFont(QFont(QStringLiteral("Verdana"), 12));
    m_btnApri->setCursor(Qt::PointingHandCursor);
    m_btnApri->setGeometry(324, 150, 110, 34);
    pressButtonsOnReturn(this);

    auto* guida = new PictureButton(toolicons::icon(QStringLiteral("guida"), 40), m_panContainer);
    guida->setObjectName(QStringLiteral("imgGuida"));
    guida->setGeometry(kPanelWidth - 112, kPanelHeight - 64, 40, 40);
    auto* esci = new PictureButton(toolicons::icon(QStringLiteral("esci"), 40), m_panContainer);
    esci->setObjectName(QStringLiteral("imgEsci"));
    esci->setGeometry(kPanelWidth - 64, kPanelHeight - 64, 40, 40);

    // Starts as "avvio", so a close before any valid year returns to the launcher.
    m_lblMemory = new QLabel(kAvvio, m_panContainer);
    m_lblMemory->setObjectName(QStringLiteral("lblMemory"));
    m_lblMemory->hide();

    new DigitKeyFilter(m_txtAnno, m_btnApri);
    // Apri and the help button run inside guarded with the prompter; the exit button calls close
    // directly.
    connect(m_btnApri, &QPushButton::clicked, this,
            [this] { guarded(*m_ctx.prompter, [this] { btnApriPreventiviClick(); }); });
    connect(guida, &PictureButton::clicked, this, [this] { guarded(*m_ctx.prompter, [this] { imgGuidaClick(); }); });
    connect(esci, &PictureButton::clicked, this, [this] { imgEsciClick(); });
}

void TfrmMenuProtocollo::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Only shows sent by the program run formShow; a show that comes from the window system, such
    // as a restore, keeps the typed year and the tag.
    if (!e->spontaneous()) guarded(*m_ctx.prompter, [this] { formShow(); });
}

void TfrmMenuProtocollo::formShow() {
    // Zero-padded to width 4, e.g. a year 987 would read "0987".
    m_txtAnno->setText(QStringLiteral("%1").arg(clock_::today().year(), 4, 10, QLatin1Char('0')));
    m_lblMemory->setText(kAvvio);
    m_txtAnno->setFocus(Qt::OtherFocusReason);
}

// Any four characters pass the length test, as typed or pasted; the year
// they hold, trimmed, must be digits alone, so that the archive name stays a
// plain file of the program folder.
void TfrmMenuProtocollo::btnApriPreventiviClick() {
    const QString year = text::trim(m_txtAnno->text());
    // The length is taken before trimming: "202 " has four characters and passes that test,
    // leaving "202" for isYearName to judge.
    if (m_txtAnno->text().size() != 4 || !numbering::isYearName(year)) {
        m_ctx.prompter->message(MessageKind::Warning, kYearWarning);
        m_txtAnno->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget* window = m_ctx.windows.window(QStringLiteral("frmProtocollo"));
    // If the record window is missing or is not a RecordForm, nothing is written into it, yet the
    // tag still switches and this window closes.
    if (auto* form = dynamic_cast<RecordForm*>(window)) {
        form->setText(QStringLiteral("lblFile"), m_ctx.path(numbering::archiveFileName(year)));
        window->setWindowTitle(QStringLiteral(" Tessarin - Corvamo anno ") + year);
    }
    // Set before close so that formClose, reached through closeEvent, routes to the record window.
    m_lblMemory->setText(kProtocollo);
    close();
}

void TfrmMenuProtocollo::imgGuidaClick() {
    m_ctx.dialogs->showHelp(m_ctx, this, mailhelp::title(), mailhelp::paragraphs());
}

void TfrmMenuProtocollo::imgEsciClick() {
    close();
}

void TfrmMenuProtocollo::closeEvent(QCloseEvent* e) {
    guarded(*m_ctx.prompter, [this] { formClose(); });
    // The close is accepted whatever formClose did.
    e->accept();
}

void TfrmMenuProtocollo::formClose() {
    const QString tag = text::trim(m_lblMemory->text());
    QString next;
    if (tag == kAvvio)
        next = QStringLiteral("frmAvvio");
    else if (tag == kProtocollo)
        next = QStringLiteral("frmProtocollo");
    // A tag that is neither value, or a window that cannot be found, leaves nothing shown.
    if (QWidget* window = next.isEmpty() ? nullptr : m_ctx.windows.window(next)) window->show();
}

void TfrmMenuProtocollo::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Centres the panel: a width of 1280 gives (1280 - 560) / 2 = 360, and qMax keeps the offset
    // at 0 when the window is narrower than the panel.
    m_panContainer->move(qMax(0, (width() - kPanelWidth) / 2), qMax(0, (height() - kPanelHeight) / 2));
}
