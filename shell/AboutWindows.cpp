/*
 * Builds two fixed-size dialogs, each laid out by hand in pixels: a panel with pictures and a
 * Chiudi button, plus a link whose click runs through the context's prompter. Chiudi accepts the
 * dialog; a click on the link resets its colour, then asks the prompter to open the target.
 */
#include "shell/AboutWindows.h"

#include <QLabel>
#include <QPushButton>

#include "common/ui/AppContext.h"
#include "common/ui/EnterChain.h"
#include "common/ui/Guard.h"
#include "common/ui/PictureButton.h"
#include "common/ui/Pictures.h"
#include "common/ui/WindowLook.h"
#include "shell/core/MailLink.h"
#include "shell/core/Maker.h"
#include "shell/dialogs/LinkText.h"

TfrmInfo::TfrmInfo(AppContext& ctx, QWidget* parent)
    : FixedDialog(parent, 473, 579, Placement::OnScreen), m_ctx(ctx) {
    setWindowTitle(QStringLiteral(" Informazioni su Tessarin"));
    look::paintVerticalGradient(this, Qt::black, Qt::white);

    auto* panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setGeometry(15, 15, 442, 490);
    // A white band 130 pixels tall at the top of the panel lies behind the logo heading.
    look::rectangle(panContainer, QStringLiteral("shpSfondo"), Qt::white, QColor(), 0, 0, 442, 130);
    look::picture(panContainer, QStringLiteral("imgLogo"),
                  pictures::heading(pictures::infoIcon(80), QStringLiteral("Informazioni su Tessarin"),
                                    QSize(410, 100)),
                  16, 15);
    auto* btnChiudi = look::button(panContainer, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), 332, 450, 100, 32);
    btnChiudi->setFont(look::font(QStringLiteral("Verdana"), 12));

    // Envelope and link sit below the panel, on the dialog itself.
    auto* imgEmail = look::pictureButton(this, QStringLiteral("imgEmail"), pictures::envelopeIcon(QSize(40, 28)), 24, 528);
    lnkWeb = new LinkText(maker::kMail, this);
    lnkWeb->setObjectName(QStringLiteral("lnkWeb"));
    lnkWeb->move(76, 528);
    lnkWeb->bindIcon(imgEmail);
    pressButtonsOnReturn(this);

    connect(lnkWeb, &LinkText::clicked, this, [this] { guarded(*m_ctx.prompter, [this] { lnkWebClick(); }); });
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmInfo::lnkWebClick() {
    // The link goes back to its idle colour before the target is opened.
    lnkWeb->setColor(LinkText::kIdle);
    // The target is the mail link built by maillink::toMaker, opened through the context's
    // prompter.
    m_ctx.prompter->open(maillink::toMaker());
}

TfrmSplash::TfrmSplash(AppContext& ctx, QWidget* parent)
    : FixedDialog(parent, 661, 467, Placement::OnOwner), m_ctx(ctx) {
    setWindowTitle(QStringLiteral(" Tessarin - Crediti"));
    look::paintVerticalGradient(this, Qt::white, QColor::fromRgba(0xFF352525));

    auto* panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    // Centres the panel: (661 − 642) / 2 = 9 and (467 − 448) / 2 = 9 pixels on each side.
    panContainer->setGeometry((661 - 642) / 2, (467 - 448) / 2, 642, 448);
    look::picture(panContainer, QStringLiteral("imgLogo"), pictures::credits(QSize(625, 380)), 8, 8);
    // Link and globe lie on the light foot of the credits picture.
    auto* imgWeb = look::pictureButton(panContainer, QStringLiteral("imgWeb"), pictures::globeIcon(34), 26, 330);
    lnkWeb = new LinkText(maker::kWebSite, panContainer);
    lnkWeb->setObjectName(QStringLiteral("lnkWeb"));
    lnkWeb->move(70, 334);
    lnkWeb->bindIcon(imgWeb);
    // The button sits at the panel's bottom right, below the 380-pixel-tall picture.
    auto* btnChiudi = look::button(panContainer, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), 532, 400, 100, 32);
    btnChiudi->setFont(look::font(QStringLiteral("Verdana"), 12));
    pressButtonsOnReturn(this);

    connect(lnkWeb, &LinkText::clicked, this, [this] { guarded(*m_ctx.prompter, [this] { lnkWebClick(); }); });
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmSplash::lnkWebClick() {
    lnkWeb->setColor(LinkText::kIdle);
    // Unlike the about window, this one opens the web site constant as it is.
    m_ctx.prompter->open(maker::kWebSite);
}
