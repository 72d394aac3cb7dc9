/*
 * Builds and runs the login window. OK stays disabled until the field holds non-blank text. OK, or
 * Return on a non-blank field, reads the stored cipher from the password file in the program
 * folder, deciphers it and compares it with the typed text, showing the launcher on a match. The
 * deciphered text passes only through the hidden lblMemory label and is cleared right after the
 * check or on failure. Cambia Password swaps this window for the registered password-change
 * window, which calls returnFromPasswordChange when it closes.
 */
#include "shell/LoginWindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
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
#include "shell/core/Crypt.h"
#include "shell/core/Password.h"

TfrmPassword::TfrmPassword(AppContext& ctx, QWidget* parent) : QWidget(parent), m_ctx(ctx) {
    setWindowTitle(QStringLiteral(" Tessarin - Accesso al programma"));
    makeFixedWindow(this, 540, 390, Placement::OnScreen);

    look::rectangle(this, QStringLiteral("shpSfondo"), Qt::white, QColor(), 0, 0, 540, 110);
    look::picture(this, QStringLiteral("imgLogo"), pictures::productLogo(84), 24, 13);
    look::picture(this, QStringLiteral("imgTitolo"), pictures::wordmark(QSize(300, 76)), 120, 17);

    const QFont text = look::font(QStringLiteral("Verdana"), 11);
    const QFont notice = look::font(QStringLiteral("Verdana"), 12);
    look::label(this, QStringLiteral("lblRigo01"), QStringLiteral("E' possibile proteggere l'accesso al programma"),
                text, 24, 124);
    look::label(this, QStringLiteral("lblRigo02"), QStringLiteral("con una password di propria scelta."), text, 24,
                146);
    QLabel* rigo03 = look::label(this, QStringLiteral("lblRigo03"),
                                 QStringLiteral("Per il primo accesso dopo ogni installazione del software,"), notice,
                                 24, 180);
    // Tells the user the build's default password, taken from TCrypt::defaultPassword, in the
    // crimson notice lines.
    QLabel* rigo04 = look::label(this, QStringLiteral("lblRigo04"),
                                 QStringLiteral("usare la password \"") + TCrypt::defaultPassword() +
                                     QStringLiteral("\" (senza le virgolette)."),
                                 notice, 24, 203);
    for (QLabel* l : {rigo03, rigo04}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, look::kCrimson);
        l->setPalette(pal);
    }

    look::picture(this, QStringLiteral("imgPadlock"), pictures::padlock(QSize(64, 80)), 24, 244);
    look::label(this, QStringLiteral("lblRigo05"), QStringLiteral("Immettere la password e premere OK."), notice, 110,
                244);

    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    // The field puts no practical limit on length; storage limits are applied only when a new
    // password is set in the change window.
    txtPassword->setMaxLength(std::numeric_limits<int>::max());
    txtPassword->setFont(look::font(QStringLiteral("Verdana"), 14, true));
    txtPassword->setGeometry(110, 276, 320, 30);
    focuslook::attachGlow(txtPassword);

    cmdOK = look::button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), 110, 334, 90, 32);
    // Disabled until txtPasswordChange sees non-blank text.
    cmdOK->setEnabled(false);
    cmdEsci = look::button(this, QStringLiteral("cmdEsci"), QStringLiteral("Esci"), 210, 334, 90, 32);
    btnCambiaPassword =
        look::button(this, QStringLiteral("btnCambiaPassword"), QStringLiteral("Cambia Password"), 310, 334, 160, 32);

    // Hidden scratch label that holds the stored and then the deciphered password during a check;
    // it is never shown.
    lblMemory = new QLabel(QStringLiteral("lblMemory"), this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    setTabOrder(txtPassword, cmdOK);
    setTabOrder(cmdOK, cmdEsci);
    setTabOrder(cmdEsci, btnCambiaPassword);
    pressButtonsOnReturn(this);

    connect(txtPassword, &QLineEdit::textChanged, this, [this] { txtPasswordChange(); });
    // The filter below also handles Return in the field and refreshes the OK state on key release.
    txtPassword->installEventFilter(this);
    connect(cmdOK, &QPushButton::clicked, this, [this] { guarded(*m_ctx.prompter, [this] { cmdOKClick(); }); });
    connect(cmdEsci, &QPushButton::clicked, this, [this] { cmdEsciClick(); });
    connect(btnCambiaPassword, &QPushButton::clicked, this,
            [this] { guarded(*m_ctx.prompter, [this] { btnCambiaPasswordClick(); }); });
}

void TfrmPassword::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Runs on every show, including the return from the password-change window, so the field has
    // focus whenever the window appears.
    activateWindow();
    txtPassword->setFocus(Qt::OtherFocusReason);
}

bool TfrmPassword::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtPassword) {
        if (event->type() == QEvent::KeyRelease) {
            // Key release refreshes the OK state in addition to textChanged.
            txtPasswordChange();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Return confirms a typed password; on a blank field it does nothing.
                if (!text::trim(txtPassword->text()).isEmpty())
                    guarded(*m_ctx.prompter, [this] { cmdOKClick(); });
                // Return and Enter are consumed even on a blank field, so the line edit never
                // receives them.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Blank means empty after text::trim, so a field holding only spaces leaves OK disabled.
void TfrmPassword::txtPasswordChange() { cmdOK->setEnabled(!text::trim(txtPassword->text()).isEmpty()); }

void TfrmPassword::cmdOKClick() {
    try {
        // Read only: the login never writes the password file back.
        const Settings file(m_ctx.path(password::kFileName));
        lblMemory->setText(file.value(password::kSection, password::kKey));
        // Desencripta throws ConversionError on a malformed stored value; the catch below turns
        // that, like any read failure, into the read-error notice.
        lblMemory->setText(TCrypt::Desencripta(lblMemory->text()));
        const bool correct = password::matches(lblMemory->text(), txtPassword->text());
        lblMemory->clear();  // the deciphered password is kept no longer than the check
        if (correct) {
            // frmAvvio is the launcher's instance name in the window table.
            if (QWidget* launcher = m_ctx.windows.window(QStringLiteral("frmAvvio"))) launcher->show();
            hide();
        } else {
            m_ctx.prompter->message(MessageKind::Warning, password::kWrong);
            // Clearing the field fires textChanged, which disables OK again.
            txtPassword->clear();
            txtPassword->setFocus(Qt::OtherFocusReason);
        }
    } catch (...) {
        // The scratch label is cleared on the failure path too, so no deciphered text is left in
        // it.
        lblMemory->clear();
        m_ctx.prompter->notice(password::kReadError);
    }
}

void TfrmPassword::cmdEsciClick() {
    close();
    QCoreApplication::quit();
}

void TfrmPassword::btnCambiaPasswordClick() {
    if (QWidget* change = m_ctx.windows.window(QStringLiteral("frmCambiaPassword"))) {
        change->show();
        // Hidden only when the change window exists, so a missing entry leaves the login on
        // screen.
        hide();
    }
}

void TfrmPassword::returnFromPasswordChange() {
    // Called by the change window's closeEvent, whether or not the password was changed.
    txtPassword->clear();
    lblMemory->clear();
    show();
    txtPassword->setFocus(Qt::OtherFocusReason);
}
