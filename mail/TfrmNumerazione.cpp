/*
 * Builds the modal dialog that sets where the automatic protocol numbering starts and whether
 * numbers carry the year. The caller sets a tag in the hidden lblMemory before showing it.
 * formShow loads the two values and btnApplicaClick saves them only when that tag is "protocollo";
 * under any other tag the settings file is opened but nothing is loaded or saved. The start field
 * is normalised each time it loses focus, through the dialog's own event filter.
 */
#include "mail/TfrmNumerazione.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include "common/Clock.h"
#include "common/Record.h"
#include "common/Settings.h"
#include "common/Text.h"
#include "common/ui/AppContext.h"
#include "common/ui/DigitKeyFilter.h"
#include "common/ui/EnterChain.h"
#include "common/ui/FixedWindow.h"
#include "common/ui/FocusLook.h"
#include "common/ui/Guard.h"
#include "mail/core/MailSettings.h"
#include "mail/core/Rounder.h"

namespace {

// One 20-pixel line of the notice, placed 22 pixels below the one before; warning lines are bold
// and red.
QLabel* line(QWidget* parent, const char* name, const QString& text, int top, bool warning) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    QFont f(QStringLiteral("Verdana"), 11);
    f.setBold(warning);
    l->setFont(f);
    if (warning) l->setStyleSheet(QStringLiteral("color: #B22222;"));  // firebrick
    l->setGeometry(24, top, 372, 20);
    return l;
}

}  // namespace

// A window of fixed size 420 by 373 with a white background set through the palette.
TfrmNumerazione::TfrmNumerazione(AppContext& ctx, QWidget* owner) : QDialog(owner), m_ctx(ctx) {
    formats::apply();
    setWindowTitle(QStringLiteral(" Impostazione inizio numerazione"));
    makeFixedWindow(this, 420, 373, Placement::OnOwner);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    line(this, "lblRigo01", QStringLiteral("Utilizzare la presente funzione se si vuole"), 20, false);
    line(this, "lblRigo02", QStringLiteral("far partire la numerazione automatica del"), 42, false);
    line(this, "lblRigo03", QStringLiteral("protocollo da un numero superiore a 1."), 64, false);
    line(this, "lblRigo04", QStringLiteral("Attenzione: per sfruttare la numerazione"), 98, true);
    line(this, "lblRigo05", QStringLiteral("automatica bisogna premere il pulsante"), 120, true);
    line(this, "lblRigo06", QStringLiteral("Nuovo prima di compilare la scheda."), 142, true);

    auto* group = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
    group->setObjectName(QStringLiteral("grpNumerazione"));
    group->setGeometry(24, 178, 372, 76);
    m_txtInizio = new QLineEdit(QStringLiteral("1"), group);
    m_txtInizio->setObjectName(QStringLiteral("txtInizio"));
    QFont numberFont(QStringLiteral("Verdana"), 12);
    numberFont.setBold(true);
    m_txtInizio->setFont(numberFont);
    m_txtInizio->setAlignment(Qt::AlignCenter);
    // Five characters at most; the field holds "1" until formShow loads the stored value.
    m_txtInizio->setMaxLength(5);
    m_txtInizio->setGeometry(126, 34, 120, 22);

    m_chkTipo = new QCheckBox(QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"), this);
    m_chkTipo->setObjectName(QStringLiteral("chkTipo"));
    QFont small(QStringLiteral("Verdana"), 8);
    m_chkTipo->setFont(small);
    m_chkTipo->setGeometry(16, 266, 396, 24);

    auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
    annulla->setObjectName(QStringLiteral("btnAnnulla"));
    annulla->setGeometry(84, 316, 120, 32);
    m_btnApplica = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    m_btnApplica->setObjectName(QStringLiteral("btnApplica"));
    m_btnApplica->setGeometry(216, 316, 140, 32);
    for (QPushButton* b : {annulla, m_btnApplica}) {
        b->setFocusPolicy(Qt::StrongFocus);  // a click takes the focus, so the start number is normalised first
        b->setCursor(Qt::PointingHandCursor);
    }
    pressButtonsOnReturn(this);

    m_lblMemory = new QLabel(this);
    m_lblMemory->setObjectName(QStringLiteral("lblMemory"));
    m_lblMemory->hide();

    // Installed before the glow, so leaving the field hides the glow first
    // and then normalises the number.
    m_txtInizio->installEventFilter(this);
    focuslook::attachGlow(m_txtInizio);
    new DigitKeyFilter(m_txtInizio, m_btnApplica);

    connect(m_btnApplica, &QPushButton::clicked, this,
            [this] { guarded(*m_ctx.prompter, [this] { btnApplicaClick(); }); });
    connect(annulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
}

void TfrmNumerazione::setCallerTag(const QString& tag) {
    m_lblMemory->setText(tag);
}

// Trimmed before the compare, so a tag with stray spaces still counts.
bool TfrmNumerazione::servesMail() const {
    return text::trim(m_lblMemory->text()) == QLatin1String("protocollo");
}

void TfrmNumerazione::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Only shows sent by the program reload the settings, so a show that comes from the window
    // system keeps what is being typed.
    if (!e->spontaneous()) guarded(*m_ctx.prompter, [this] { formShow(); });
}

// Reading the settings writes the file back, whatever the tag.
void TfrmNumerazione::formShow() {
    Settings settings(m_ctx.path(mailsettings::kFile));
    if (servesMail()) {
        // Under another tag the fields keep what the constructor left in them.
        m_txtInizio->setText(settings.value(mailsettings::kNumberingSection, mailsettings::kStartKey));
        m_chkTipo->setChecked(settings.value(mailsettings::kNumberingSection, mailsettings::kYearSuffixKey) ==
                              field::kYes);
    }
    settings.release();
    // An empty stored start, or an empty field, falls back to "1".
    if (text::trim(m_txtInizio->text()).isEmpty()) m_txtInizio->setText(QStringLiteral("1"));
    m_txtInizio->setFocus(Qt::OtherFocusReason);
}

bool TfrmNumerazione::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_txtInizio && event->type() == QEvent::FocusOut)
        m_txtInizio->setText(normaliseStartNumber(m_txtInizio->text()));
    return QDialog::eventFilter(watched, event);
}

void TfrmNumerazione::btnApplicaClick() {
    Settings settings(m_ctx.path(mailsettings::kFile));
    if (servesMail()) {
        // The start is saved trimmed, and the year flag as field::kYes or field::kNo, the same
        // value formShow compares against.
        settings.setValue(mailsettings::kNumberingSection, mailsettings::kStartKey, text::trim(m_txtInizio->text()));
        settings.setValue(mailsettings::kNumberingSection, mailsettings::kYearSuffixKey,
                          m_chkTipo->isChecked() ? field::kYes : field::kNo);
    }
    // Under a tag other than "protocollo" the settings are opened and released with nothing
    // written, and the dialog still closes as accepted.
    settings.release();
    accept();
}

void TfrmNumerazione::btnAnnullaClick() {
    // Closes as Rejected and writes nothing to the settings.
    done(QDialog::Rejected);
}
