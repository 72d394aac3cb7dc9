/*
 * Builds the launcher: a fixed 995 by 692 panel of pictures and picture buttons, kept centred in
 * the maximized window by resizeEvent. Each button's click runs its handler under guarded with the
 * context's prompter, so a failing handler ends in the prompter's error path instead of escaping.
 * The three app columns look up their register window in the window registry by instance name and
 * hide the launcher. The other buttons open modal dialogs, the help topic or the web site, and the
 * exit icon or closing the window quits the application.
 */
#include "shell/Launcher.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include "common/Clock.h"
#include "common/ui/AppContext.h"
#include "common/ui/Guard.h"
#include "common/ui/PictureButton.h"
#include "common/ui/Pictures.h"
#include "common/ui/WindowLook.h"
#include "shell/AboutWindows.h"
#include "shell/core/HelpTopic.h"
#include "shell/core/Maker.h"
#include "shell/dialogs/Dialogs.h"

namespace {

const QString kPostaText = QStringLiteral(
    "Archivia la posta in arrivo, in partenza e interna in archivi annuali, assegna a ogni documento un numero di "
    "protocollo univoco che ne facilita la ricerca e allega a ogni scheda la copia digitale del documento.");
const QString kAttiText = QStringLiteral(
    "Raccoglie contratti, scritture private e altri atti in un unico schedario consultabile con pi\u00f9 filtri di "
    "ricerca, ne indica la tipologia e tiene traccia degli atti non ancora registrati.");
const QString kAltriText = QStringLiteral(
    "Cataloga qualsiasi tipo di documento, singolo o parte di un fascicolo, registrando chi lo ha prodotto e quando, "
    "di cosa tratta e dove \u00e8 conservato il documento cartaceo.");
const QString kSottotitolo = QStringLiteral(
    "Software per protocollare la posta in arrivo, in partenza e interna, archiviare atti e scritture private e "
    "registrare qualsiasi altro documento");

}  // namespace

TfrmAvvio::TfrmAvvio(AppContext& ctx, QWidget* parent) : QWidget(parent), m_ctx(ctx) {
    formats::apply();
    setWindowTitle(QStringLiteral(" Tessarin"));
    resize(1016, 713);
    setWindowState(Qt::WindowMaximized);
    look::paintVerticalGradient(this, QColor::fromRgba(0xFF3879BB), Qt::white);

    panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->resize(995, 692);
    look::rectangle(panContainer, QStringLiteral("shpSfondo"), Qt::white, QColor(), 0, 0, 995, 692);

    QWidget* p = panContainer;
    // Connects one button to one member handler, run inside guarded so that an exception becomes a
    // prompter report; every clickable piece below goes through this helper.
    auto click = [this](PictureButton* b, void (TfrmAvvio::*handler)()) {
        connect(b, &PictureButton::clicked, this, [this, handler] { guarded(*m_ctx.prompter, [&] { (this->*handler)(); }); });
    };

    // Top row: about, logotype with its subtitle, help.
    click(look::pictureButton(p, QStringLiteral("imgInfo"), pictures::infoIcon(52), 18, 18), &TfrmAvvio::imgInfoClick);
    // Centred horizontally: (995 - 420) / 2 = 287.
    look::picture(p, QStringLiteral("imgTitolo"), pictures::logotype(QSize(420, 96)), (995 - 420) / 2, 14);
    click(look::pictureButton(p, QStringLiteral("imgGuida"), pictures::helpIcon(52), 995 - 18 - 52, 18),
          &TfrmAvvio::imgGuidaClick);
    look::picture(p, QStringLiteral("imgSottotitolo"), pictures::subtitle(kSottotitolo, QSize(920, 40)), (995 - 920) / 2,
                  120);

    // The three app columns.
    struct Column {
        QString img, btn, inf, name, text;
        QPixmap picture;
        QColor color;
        void (TfrmAvvio::*handler)();
    };
    const QSize appSize(190, 150);
    // Each column carries its three widget names, its display name and text, its picture, its
    // name-button colour and the handler shared by all its pieces.
    const Column columns[] = {
        {QStringLiteral("imgPosta"), QStringLiteral("btnPosta"), QStringLiteral("infPosta"), QStringLiteral("CORVAMO"),
         kPostaText, pictures::mailApp(appSize), QColor(0x2A, 0x6E, 0xC8), &TfrmAvvio::imgPostaClick},
        {QStringLiteral("imgAtti"), QStringLiteral("btnAtti"), QStringLiteral("infAtti"),
         QStringLiteral("RERE Z ADIRIRIDU"), kAttiText, pictures::deedsApp(appSize), QColor(0xB0, 0x3A, 0x2E),
         &TfrmAvvio::imgAttiClick},
        {QStringLiteral("imgAltri"), QStringLiteral("btnAltri"), QStringLiteral("infAltri"),
         QStringLiteral("DIROR OZIZIZEVE"), kAltriText, pictures::otherDocsApp(appSize), QColor(0xD0, 0x8A, 0x10),
         &TfrmAvvio::imgAltriClick},
    };
    for (int i = 0; i < 3; ++i) {
        const Column& c = columns[i];
        // Centres of the three thirds, by integer division: 995 * 1 / 6 = 165, 995 * 3 / 6 = 497,
        // 995 * 5 / 6 = 829; the first picture therefore starts at x = 165 - 95 = 70.
        const int centre = 995 * (1 + 2 * i) / 6;
        // Picture, name button and description all call the same handler, so a click anywhere in a
        // column opens the same app.
        click(look::pictureButton(p, c.img, c.picture, centre - appSize.width() / 2, 178), c.handler);
        click(look::pictureButton(p, c.btn, pictures::nameButton(c.name, c.color, QSize(270, 46)), centre - 135, 340),
              c.handler);
        click(look::pictureButton(p, c.inf, pictures::description(c.text, QSize(290, 150)), centre - 145, 400),
              c.handler);
    }

    // Bottom: the web-site strip across the panel, above the credits and
    // exit icons in the corners.
    click(look::pictureButton(p, QStringLiteral("imgSito"),
                              pictures::webStrip(maker::kWebSite, QSize(995 - 2 * 18, 44)), 18, 562),
          &TfrmAvvio::imgSitoClick);
    // Corner icons sit 18 pixels in from the edges: y = 692 - 18 - 52 = 622.
    click(look::pictureButton(p, QStringLiteral("imgCopyright"), pictures::creditsIcon(52), 18, 692 - 18 - 52),
          &TfrmAvvio::imgCopyrightClick);
    click(look::pictureButton(p, QStringLiteral("imgEsci"), pictures::exitIcon(52), 995 - 18 - 52, 692 - 18 - 52),
          &TfrmAvvio::imgEsciClick);
}

void TfrmAvvio::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Centres the panel in the window; qMax clamps at 0, so a window smaller than the panel shows
    // the panel's top-left corner instead of pushing it off screen.
    panContainer->move(qMax(0, (width() - panContainer->width()) / 2), qMax(0, (height() - panContainer->height()) / 2));
}

void TfrmAvvio::closeEvent(QCloseEvent* e) {
    e->accept();
    // Closing the launcher ends the whole program, not just this window, even while other
    // registered windows exist.
    QCoreApplication::quit();
}

void TfrmAvvio::openApp(const QString& instanceName) {
    // Looked up at click time: the registry holds the single instance of each app window.
    QWidget* app = m_ctx.windows.window(instanceName);
    // An instance name missing from the registry makes the click do nothing and leaves the
    // launcher shown.
    if (!app) return;
    app->show();
    hide();
}

void TfrmAvvio::imgPostaClick() { openApp(QStringLiteral("frmMenuProtocollo")); }
void TfrmAvvio::imgAttiClick() { openApp(QStringLiteral("frmAtti")); }
void TfrmAvvio::imgAltriClick() { openApp(QStringLiteral("frmAltri")); }

void TfrmAvvio::imgInfoClick() {
    // A fresh modal dialog on the stack, destroyed when exec returns; the registered frmInfo
    // instance is not used here.
    TfrmInfo dialog(m_ctx, this);
    dialog.exec();
}

void TfrmAvvio::imgCopyrightClick() {
    TfrmSplash dialog(m_ctx, this);
    dialog.exec();
}

void TfrmAvvio::imgGuidaClick() { showHelpTopic(m_ctx, this, help::launcherTitle(), help::launcherParagraphs()); }

// Same address as the one drawn on the web strip.
void TfrmAvvio::imgSitoClick() { m_ctx.prompter->open(maker::kWebSite); }

void TfrmAvvio::imgEsciClick() { QCoreApplication::quit(); }
