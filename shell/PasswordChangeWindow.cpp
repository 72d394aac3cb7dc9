/*
 * Builds and runs the password-change window. OK is enabled only when all three fields are
 * non-blank. It then checks the old password against the deciphered stored one, checks that the
 * new password and its confirmation agree, normalizes the new password, refuses it if it cannot be
 * stored, and writes its cipher back to the password file. Each failure in that sequence, thrown
 * or not, ends in a prompter notice and leaves the window open. Success shows the changed notice
 * and closes the window, and closing by any route hands control back to the login window through
 * returnFromPasswordChange.
 */
#include "shell/PasswordChangeWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "common/Settings.h"
#include "common/Text.h"
#include "common/ui/AppContext.h"
#include "common/ui/EnterChain.h"
#include "common/ui/FixedWindow.h"
#include "common/ui/FocusLook.h"
#include "common/ui/Guard.h"
#include "common/ui/Pictures.h"
#include "common/ui/WindowLook.h"
#include "shell/LoginWindow.h"
#include "shell/core/Crypt.h"
#include "shell/core/Password.h"

namespace {
// Raised when the new password cannot be stored whole: more than 255
// characters or a character the cipher does not carry.
struct NotStorable : std::runtime_error {
    // Thrown only so that an unstorable password reaches the same catch, and the same change-error
    // notice, as a file failure.
    NotStorable() : std::runtime_error("new password not storable") {}
};
}  // namespace

TfrmCambiaPassword::TfrmCambiaPassword(AppContext& ctx, QWidget* parent) : QWidget(parent), m_ctx(ctx) {
    setWindowTitle(QStringLiteral(" Modifica Password"));
    makeFixedWindow(this, 560, 390, Placement::OnScreen);

    look::rectangle(this, QStringLiteral("shpSfondo"), Qt::white, QColor(), 0, 0, 560, 100);
    look::picture(this, QStringLiteral("imgLogo"), pictures::productLogo(80), 20, 10);
    look::picture(this, QStringLiteral("imgTitolo"), pictures::wordmark(QSize(280, 70)), 112, 15);
    look::picture(this, QStringLiteral("imgChiave"), pictures::key(QSize(84, 84)), 456, 8);

    const QFont text = look::font(QStringLiteral("Verdana"), 11);
    look::label(this, QStringLiteral("lblRigo01"), QStringLiteral("Per cambiare la password, compilare i campi"), text,
                24, 114);
    look::label(this, QStringLiteral("lblRigo02"), QStringLiteral("sottostanti e premere il pulsante OK."), text, 24,
                136);

    const QFont editFont = look::font(QStringLiteral("Verdana"), 14, true);
    auto row = [&](const QString& labelName, const QString& caption, const QString& editName, int y) {
        look::label(this, labelName, caption, text, 24, y + 6);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(editName);
        edit->setEchoMode(QLineEdit::Password);
    // The field itself takes any length; length is judged later by password::storable, not here.
    edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setFont(editFont);
        edit->setGeometry(216, y, 316, 30);
        focuslook::attachGlow(edit);
        return edit;
    };
    txtPasswordOld = row(QStringLiteral("lblRigo05"), QStringLiteral("Vecchia PW:"), QStringLiteral("txtPasswordOld"), 178);
    txtPasswordNew = row(QStringLiteral("lblRigo06"), QStringLiteral("Nuova PW:"), QStringLiteral("txtPasswordNew"), 222);
    txtConferma = row(QStringLiteral("lblRigo07"), QStringLiteral("Conferma nuova PW:"), QStringLiteral("txtConferma"), 266);

    cmdOK = look::button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), 336, 334, 95, 32);
    cmdOK->setEnabled(false);
    cmdEsci = look::button(this, QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"), 437, 334, 95, 32);

    lblMemory = new QLabel(QStringLiteral("lblMemory"), this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    setTabOrder(txtPasswordOld, txtPasswordNew);
    setTabOrder(txtPasswordNew, txtConferma);
    setTabOrder(txtConferma, cmdOK);
    setTabOrder(cmdOK, cmdEsci);
    pressButtonsOnReturn(this);

    // Links the three fields in a ring, the confirmation back to the old password.
    auto* chain = new EnterChain(this);
    chain->link(txtPasswordOld, txtPasswordNew);
    chain->link(txtPasswordNew, txtConferma);
    chain->link(txtConferma, txtPasswordOld);

    for (QLineEdit* e : {txtPasswordOld, txtPasswordNew, txtConferma}) {
        connect(e, &QLineEdit::textChanged, this, [this] { updateOK(); });
        // The filter refreshes the OK state on key release as well as on textChanged.
        e->installEventFilter(this);
    }
    connect(cmdOK, &QPushButton::clicked, this, [this] { guarded(*m_ctx.prompter, [this] { cmdOKClick(); }); });
    connect(cmdEsci, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmCambiaPassword::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    activateWindow();
    // Every show starts from empty fields and an empty scratch label, so nothing typed during an
    // earlier visit survives.
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    lblMemory->clear();
    txtPasswordOld->setFocus(Qt::OtherFocusReason);
}

void TfrmCambiaPassword::closeEvent(QCloseEvent* e) {
    e->accept();
    // Looks up the login by instance name and type; if no TfrmPassword is registered under
    // frmPassword, closing just hides this window.
    guarded(*m_ctx.prompter, [this] {
        if (auto* login = m_ctx.windows.get<TfrmPassword>(QStringLiteral("frmPassword")))
            login->returnFromPasswordChange();
    });
}

bool TfrmCambiaPassword::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease &&
        (watched == txtPasswordOld || watched == txtPasswordNew || watched == txtConferma))
        updateOK();
    return QWidget::eventFilter(watched, event);
}

void TfrmCambiaPassword::updateOK() {
    // Each field is judged after trim, so spaces alone keep OK disabled.
    cmdOK->setEnabled(!text::trim(txtPasswordOld->text()).isEmpty() && !text::trim(txtPasswordNew->text()).isEmpty() &&
                      !text::trim(txtConferma->text()).isEmpty());
}

void TfrmCambiaPassword::cmdOKClick() {
    try {
        // Not const here, unlike in the login, because a successful change stores the new cipher
        // through this object.
        Settings file(m_ctx.path(password::kFileName));
        lblMemory->setText(file.value(password::kSection, password::kKey));
        // A malformed stored value makes Desencripta throw, which the catch reports as the change
        // error.
        lblMemory->setText(TCrypt::Desencripta(lblMemory->text()));
        const bool oldMatches = password::matches(lblMemory->text(), txtPasswordOld->text());
        lblMemory->clear();  // the deciphered password is kept no longer than the check
        if (!oldMatches) {
            m_ctx.prompter->notice(password::kOldWrong);
            txtPasswordOld->clear();
            txtPasswordOld->setFocus(Qt::OtherFocusReason);
            return;
        }
        // The confirmation is compared as typed: case counts here.
        if (text::trim(txtPasswordNew->text()) != text::trim(txtConferma->text())) {
            m_ctx.prompter->notice(password::kNotConfirmed);
            txtPasswordNew->clear();
            txtConferma->clear();
            txtPasswordNew->setFocus(Qt::OtherFocusReason);
            return;
        }
        // Normalized only after the confirmation check, by trimming and text::upperAZ; this
        // normalized text is what gets enciphered.
        const QString normalized = TCrypt::normalize(txtPasswordNew->text());
        // The cipher keeps one byte per character: a longer password or a
        // wider character would be stored mangled and lock the user out.
        if (!password::storable(normalized)) throw NotStorable();
        lblMemory->setText(TCrypt::Encripta(normalized));
        // Stores the hex cipher under password::kSection and password::kKey, the same entry that
        // both windows read.
        file.setValue(password::kSection, password::kKey, text::trim(lblMemory->text()));
        file.release();
    } catch (...) {
        m_ctx.prompter->notice(password::kChangeError);
        return;
    }
    // Reached only when the try block ran to its end; close then triggers closeEvent, which brings
    // back the login.
    m_ctx.prompter->notice(password::kChanged);
    close();
}
