// The launcher with its help topic, about and credits windows, the help
// viewer and the mail link.
#include <QtTest>
#include <QtWidgets>

#include "common/ui/AppContext.h"
#include "common/ui/PictureButton.h"
#include "shell/AboutWindows.h"
#include "shell/Launcher.h"
#include "shell/core/HelpTopic.h"
#include "shell/core/MailLink.h"
#include "shell/dialogs/Dialogs.h"
#include "shell/dialogs/HelpViewer.h"
#include "shell/dialogs/LinkText.h"
#include "support/Child.h"
#include "support/EndsProgram.h"
#include "support/FakePrompter.h"
#include "support/InkWords.h"
#include "support/ModalDriver.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/WindowGuard.h"

namespace {

// A fresh fixture for each test that needs the launcher. The temporary folder serves as the
// program folder, and the fake prompter records what is opened or asked. Members are destroyed in
// reverse order, so the launcher goes first, while the context, the fake and the folder it points
// at still exist.
struct Run {
    QTemporaryDir dir;
    FakePrompter fake;
    AppContext ctx;
    // Plain widgets that stand in for the three apps, kept in column order: mail at 0, deeds at 1,
    // other documents at 2. appPicturesOpenTheirApp relies on these indexes.
    std::vector<std::unique_ptr<QWidget>> apps;
    std::unique_ptr<TfrmAvvio> launcher;

    // With withApps false, the registry holds only the launcher, which is the case
    // missingAppDoesNothing needs.
    explicit Run(bool withApps = true) {
        ctx.programFolder = dir.path();
        ctx.prompter = &fake;
        ctx.dialogs = &shellDialogs();
        if (withApps)
            for (const char* name : {"frmMenuProtocollo", "frmAtti", "frmAltri"}) {
                apps.push_back(std::make_unique<QWidget>());
                ctx.windows.add(QLatin1String(name), apps.back().get());
            }
        // The launcher is built only after ctx already holds its folder, prompter, dialogs and any
        // app windows, and it is then registered under its own name.
        launcher = std::make_unique<TfrmAvvio>(ctx);
        ctx.windows.add(QStringLiteral("frmAvvio"), launcher.get());
    }
    // Looks a picture button up by object name under the launcher; design() checks each result for
    // null before using it.
    PictureButton* picture(const QString& name) { return child<PictureButton>(launcher, name); }
};

// A left click at the widget's centre with no modifier keys, the way every test here presses a
// picture or a link.
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

// What a link text looks like: underlined Tahoma 14 in dark blue, with the
// hand cursor.
void checkLinkLook(LinkText* lnk) {
    QCOMPARE(lnk->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(lnk->font().pointSize(), 14);
    QVERIFY(lnk->font().underline());
    QCOMPARE(lnk->cursor().shape(), Qt::PointingHandCursor);
    // QRgb carries alpha in its top byte, so the resting colour is compared as opaque 0xFF00008B;
    // the pressed colour used elsewhere is 0xFFFFA500.
    QCOMPARE(lnk->color(), QRgb(0xFF00008B));
    // The widget must be at least as large as its size hint in both directions, so the text is not
    // clipped; on failure the message is the link's text.
    QVERIFY2(lnk->width() >= lnk->sizeHint().width() && lnk->height() >= lnk->sizeHint().height(),
             qPrintable(lnk->text()));  // shown whole
}

// A link's icon stands just before the link text, on its line.
void checkIconBeforeLink(QWidget* icon, LinkText* lnk) {
    // A shared parent puts both geometries in one coordinate system, which the comparisons below
    // need.
    QCOMPARE(icon->parentWidget(), lnk->parentWidget());
    const QRect i = icon->geometry(), l = lnk->geometry();
    // QRect::right() is the last column, so the icon must end strictly left of the link with a gap
    // of at most 20 px. For example, icon right 30 and link left 42 gives a gap of 12 and passes;
    // any overlap fails.
    QVERIFY2(i.right() < l.left() && l.left() - i.right() <= 20,
             qPrintable(QStringLiteral("icon ends at %1, link starts at %2").arg(i.right()).arg(l.left())));
    // The vertical centres may differ by at most half the taller height. For example, a 32 px icon
    // beside a 20 px link is allowed an offset of up to 16.
    QVERIFY2(qAbs(i.center().y() - l.center().y()) <= qMax(i.height(), l.height()) / 2,
             qPrintable(QStringLiteral("icon centred at %1, link at %2").arg(i.center().y()).arg(l.center().y())));
}

// "Chiudi" in Verdana 12; in the about and credits windows, in the bottom
// right corner of the panel that holds it.
void checkChiudi(QPushButton* chiudi, bool bottomRight = true) {
    QCOMPARE(chiudi->text(), QStringLiteral("Chiudi"));
    QCOMPARE(chiudi->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(chiudi->font().pointSize(), 12);
    // The help viewer passes false, so only its caption and font are checked.
    if (!bottomRight) return;
    // The panel's rect starts at 0,0, the same coordinates as the button's geometry() within that
    // parent.
    const QRect panel = chiudi->parentWidget()->rect();
    const QRect at = chiudi->geometry();
    QVERIFY(panel.contains(at));
    // The button must be inside the panel and within 20 px of both its right and bottom edges.
    QVERIFY(panel.right() - at.right() <= 20 && panel.bottom() - at.bottom() <= 20);
}

// The right mouse button on a link or its icon neither colours the link nor
// opens anything.
void rightButtonDoesNothing(LinkText* lnk, QWidget* icon, const FakePrompter& fake) {
    // The count is taken before pressing, so addresses opened earlier in the same test do not
    // affect the result.
    const int opened = fake.opened.size();
    // The cast gives the initializer list a single element type, QWidget*.
    for (QWidget* w : {static_cast<QWidget*>(lnk), icon}) {
        QTest::mousePress(w, Qt::RightButton, {}, w->rect().center());
        // The colour is checked both while the right button is held and after it is released.
        QCOMPARE(lnk->color(), QRgb(0xFF00008B));
        QTest::mouseRelease(w, Qt::RightButton, {}, w->rect().center());
        QCOMPARE(lnk->color(), QRgb(0xFF00008B));
    }
    QCOMPARE(fake.opened.size(), opened);
}

}  // namespace

// QtTest runs the slots in the order they are declared. Every test that needs the launcher builds
// its own Run, so none depends on another test's state.
class LauncherTest : public QObject {
    Q_OBJECT
private slots:
    void design();
    void nameButtons_data();
    void nameButtons();
    void appPicturesOpenTheirApp_data();
    void appPicturesOpenTheirApp();
    void missingAppDoesNothing();
    void endsTheProgram_data();
    void endsTheProgram();
    void webStripOpensTheSite();
    void helpTopic();
    void helpViewerLink();
    void joinParagraphs();
    void aboutWindowMailLink();
    void creditsWindowWebLink();
    void percentEncoding_data();
    void percentEncoding();
    void picturesCarryTheirWords_data();
    void picturesCarryTheirWords();
};

// The exit picture and closing the window both end the program.
void LauncherTest::endsTheProgram_data() {
    QTest::addColumn<bool>("byPicture");
    QTest::newRow("exit picture") << true;
    QTest::newRow("closing the window") << false;
}

void LauncherTest::endsTheProgram() {
    QFETCH(bool, byPicture);
    Run r;
    r.launcher->show();
    QVERIFY(QTest::qWaitForWindowExposed(r.launcher.get()));
    // The action runs inside fixtures::endsTheProgram, and the test verifies that helper's
    // verdict.
    QVERIFY(fixtures::endsTheProgram([&] {
        if (byPicture)
            click(r.picture(QStringLiteral("imgEsci")));
        else
            r.launcher->close();
    }));
    // count() includes opens as well as messages, as webStripOpensTheSite shows, so zero means
    // nothing was asked, shown or opened on the way out.
    QCOMPARE(r.fake.count(), 0);
}

void LauncherTest::design() {
    Run r;
    QCOMPARE(r.launcher->windowTitle(), QStringLiteral(" Tessarin"));
    // The size and the maximised state are read before the window is ever shown.
    QCOMPARE(r.launcher->size(), QSize(1016, 713));  // its size when not maximised
    QVERIFY(r.launcher->windowState() & Qt::WindowMaximized);
    QVERIFY(!r.launcher->isVisible());
    auto* pan = child<QWidget>(r.launcher, QStringLiteral("panContainer"));
    QVERIFY(pan);
    // The panel is 995x692 inside the 1016x713 window.
    QCOMPARE(pan->size(), QSize(995, 692));
    auto* shpSfondo = child<QWidget>(pan, QStringLiteral("shpSfondo"));
    QVERIFY(shpSfondo);
    QCOMPARE(shpSfondo->geometry(), QRect(0, 0, 995, 692));
    // A white rectangle, also along its edge.
    const QImage sfondo = shpSfondo->grab().toImage();
    // Four sample points: the top-left corner, the last column (994), the last row (691) and the
    // middle. White at the edges means the shape draws no border.
    for (const QPoint& at : {QPoint(0, 0), QPoint(994, 300), QPoint(500, 691), QPoint(500, 300)})
        QCOMPARE(sfondo.pixelColor(at), QColor(Qt::white));
    // The web-site strip runs across the panel, above the corner icons.
    const QRect sito = r.picture(QStringLiteral("imgSito"))->geometry();
    // 995 - 2*20 = 955, so at most 20 px is left at each side of the strip.
    QVERIFY(sito.width() >= 995 - 2 * 20);
    QCOMPARE(sito.center().x(), pan->rect().center().x());
    for (const char* corner : {"imgCopyright", "imgEsci"})
        QVERIFY(!sito.intersects(r.picture(QLatin1String(corner))->geometry()));
    // Every clickable picture is present, shows the hand cursor, has a non-empty size and sits
    // wholly inside the panel.
    for (const char* name : {"imgPosta", "btnPosta", "infPosta", "imgAtti", "btnAtti", "infAtti", "imgAltri",
                             "btnAltri", "infAltri", "imgInfo", "imgCopyright", "imgGuida", "imgSito", "imgEsci"}) {
        PictureButton* b = r.picture(QLatin1String(name));
        QVERIFY2(b, name);
        QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(b->width() > 0 && b->height() > 0);
        QCOMPARE(b->parentWidget(), pan);
        QVERIFY(pan->rect().contains(b->geometry()));
    }
    for (const char* name : {"imgTitolo", "imgSottotitolo"}) {
        auto* l = child<QLabel>(r.launcher, QLatin1String(name));
        QVERIFY2(l && !l->pixmap().isNull(), name);
    }
    // Top row: about icon in the left corner, logotype in the centre, help
    // icon in the right corner, all above the subtitle strip.
    auto at = [&](const char* name) {
        // Geometries are taken relative to the panel, so every position below can be compared
        // directly.
        QWidget* w = child<QWidget>(pan, QLatin1String(name));
        return w->geometry();
    };
    const QRect titolo = at("imgTitolo"), sottotitolo = at("imgSottotitolo");
    // QRect::center() is (left+right)/2 in integers; for the 995-wide panel that is (0+994)/2 =
    // 497. The 1 px tolerance absorbs rounding on odd widths.
    QVERIFY(qAbs(titolo.center().x() - pan->rect().center().x()) <= 1);
    QVERIFY(qAbs(sottotitolo.center().x() - pan->rect().center().x()) <= 1);
    QVERIFY(sottotitolo.top() >= titolo.bottom());
    // 995/4 = 248, so the left-corner items must be centred below x = 248 and the right-corner
    // ones above 744.
    const int quarter = pan->width() / 4;
    QVERIFY(at("imgInfo").center().x() < quarter && at("imgInfo").right() < titolo.left());
    QVERIFY(at("imgGuida").center().x() > 3 * quarter && at("imgGuida").left() > titolo.right());
    for (const char* top : {"imgInfo", "imgGuida"}) QVERIFY2(at(top).bottom() < sottotitolo.top(), top);
    // Bottom corners, below the web-site strip: credits at the left, exit at the right.
    QVERIFY(at("imgCopyright").center().x() < quarter);
    QVERIFY(at("imgEsci").center().x() > 3 * quarter);
    for (const char* bottom : {"imgCopyright", "imgEsci"}) QVERIFY2(at(bottom).top() > sito.top(), bottom);
    // The three app columns, left to right mail, deeds, other documents:
    // each the app picture, its name button below it and its description
    // below that, on one vertical axis, between the subtitle and the strip.
    const char* columns[][3] = {{"imgPosta", "btnPosta", "infPosta"},
                                {"imgAtti", "btnAtti", "infAtti"},
                                {"imgAltri", "btnAltri", "infAltri"}};
    // Starting at -1 lets the first column always pass; each later axis must be strictly greater,
    // which enforces left-to-right order.
    int previousAxis = -1;
    for (const auto& column : columns) {
        const QRect img = at(column[0]), btn = at(column[1]), inf = at(column[2]);
        // Using >= lets picture, button and description touch but never overlap upward, and the
        // whole column must end above the strip.
        QVERIFY2(img.top() >= sottotitolo.bottom() && btn.top() >= img.bottom() && inf.top() >= btn.bottom() &&
                     inf.bottom() <= sito.top(),
                 column[0]);
        // The button and the description share the picture's vertical axis within 1 px.
        for (const QRect& g : {btn, inf}) QVERIFY2(qAbs(g.center().x() - img.center().x()) <= 1, column[0]);
        QVERIFY2(img.center().x() > previousAxis, column[0]);
        previousAxis = img.center().x();
    }
    QVERIFY(at("imgPosta").center().x() < quarter && at("imgAltri").center().x() > 3 * quarter);
    // Each app has a description of its own.
    const QImage posta = r.picture(QStringLiteral("infPosta"))->grab().toImage();
    const QImage atti = r.picture(QStringLiteral("infAtti"))->grab().toImage();
    const QImage altri = r.picture(QStringLiteral("infAltri"))->grab().toImage();
    // QImage comparison is pixel by pixel, so three different grabs show three different
    // descriptions.
    QVERIFY(posta != atti && atti != altri && posta != altri);
    QVERIFY(qAbs(at("imgAtti").center().x() - pan->rect().center().x()) <= 1);

    // The window is shown before its state is changed, and QTRY_COMPARE waits until the window
    // system has applied the new size.
    r.launcher->show();
    r.launcher->setWindowState(Qt::WindowNoState);
    r.launcher->resize(1400, 900);
    QTRY_COMPARE(r.launcher->size(), QSize(1400, 900));
    // The panel is recentred in the larger window. With a width of 1400 the centre is x = 699, so
    // the panel's left edge is 699 - 497 = 202, which is why left > 10 holds.
    QCOMPARE(pan->geometry().center(), r.launcher->rect().center());
    QVERIFY(pan->geometry().left() > 10);
}

void LauncherTest::nameButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("mail") << "btnPosta" << "CORVAMO";
    QTest::newRow("deeds") << "btnAtti" << "RERE Z ADIRIRIDU";
    QTest::newRow("other documents") << "btnAltri" << "DIROR OZIZIZEVE";
}

// Each name button shows its app's name in capitals, read off the button as
// a user reads it: the white glyphs, word by word, as many as the name has
// letters; the narrow ones where the name has an I; the name centred on the
// button and clear of its rounded ends.
void LauncherTest::nameButtons() {
    QFETCH(QString, button);
    QFETCH(QString, name);
    Run r;
    PictureButton* b = r.picture(button);
    const QImage shown = b->grab().toImage();
    // The button is grabbed as the user sees it, its white glyphs are grouped into letters and
    // words, and the glyph counts per word are compared with those expected from the name.
    const QList<QRect> glyphs = inkwords::letters(inkwords::glyphs(shown, inkwords::white), shown.size());
    QCOMPARE(inkwords::glyphsPerWord(inkwords::words(glyphs)), inkwords::expectedGlyphs(name));
    // Spaces are removed so that letter i lines up with glyph i, given that the count check above
    // passed.
    const QString letters = QString(name).remove(QLatin1Char(' '));
    QList<int> widths;
    for (const QRect& g : glyphs) widths << g.width();
    std::sort(widths.begin(), widths.end());
    // The sorted width at index size/2 is the median. For CORVAMO's 7 glyphs that is index 3.
    const int median = widths.at(widths.size() / 2);
    QRect ink;
    for (int i = 0; i < glyphs.size(); ++i) {
        QVERIFY2((glyphs[i].width() * 2 < median) == (letters.at(i) == QLatin1Char('I')),
                 qPrintable(QStringLiteral("letter %1 (%2) is %3 wide").arg(i + 1).arg(letters.at(i)).arg(glyphs[i].width())));
        // A default QRect is null, so the first |= simply takes the first glyph, and the union
        // grows into the name's bounding box.
        ink |= glyphs[i];
    }
    QVERIFY2(qAbs(ink.center().x() - b->width() / 2) <= 3 && qAbs(ink.center().y() - b->height() / 2) <= 3,
             qPrintable(QStringLiteral("name at %1,%2 on a button of %3x%4")
                            .arg(ink.center().x()).arg(ink.center().y()).arg(b->width()).arg(b->height())));
    // The rounded ends are taken as half the button's height wide. For a 200x40 button, the ink
    // must lie between x = 20 and x = 180.
    QVERIFY(ink.left() > b->height() / 2 && ink.right() < b->width() - b->height() / 2);
}

void LauncherTest::appPicturesOpenTheirApp_data() {
    QTest::addColumn<QString>("component");
    QTest::addColumn<int>("app");
    const char* columns[][3] = {{"imgPosta", "btnPosta", "infPosta"},
                                {"imgAtti", "btnAtti", "infAtti"},
                                {"imgAltri", "btnAltri", "infAltri"}};
    // Nine rows, one per picture, button or description, each named after its component and paired
    // with its app's index.
    for (int app = 0; app < 3; ++app)
        for (const char* c : columns[app]) QTest::newRow(c) << QString::fromLatin1(c) << app;
}

void LauncherTest::appPicturesOpenTheirApp() {
    QFETCH(QString, component);
    QFETCH(int, app);
    Run r;
    r.launcher->show();
    click(r.picture(component));
    // Only the app that was clicked becomes visible, and the launcher hides itself.
    for (int i = 0; i < 3; ++i) QCOMPARE(r.apps[i]->isVisible(), i == app);
    QVERIFY(!r.launcher->isVisible());
    QCOMPARE(r.fake.count(), 0);
}

void LauncherTest::missingAppDoesNothing() {
    Run r(false);
    r.launcher->show();
    // With no app windows registered, clicking a name button leaves the launcher showing and
    // reports nothing.
    click(r.picture(QStringLiteral("btnAtti")));
    QVERIFY(r.launcher->isVisible());
    QCOMPARE(r.fake.count(), 0);
}

// The strip opens one web address (which one is the maker's choice).
void LauncherTest::webStripOpensTheSite() {
    Run r;
    click(r.picture(QStringLiteral("imgSito")));
    QCOMPARE(r.fake.opened.size(), 1);
    // StrictMode rejects a malformed address instead of repairing it.
    const QUrl site(r.fake.opened.first(), QUrl::StrictMode);
    QVERIFY2(site.isValid() && site.scheme() == QLatin1String("https") && !site.host().isEmpty(),
             qPrintable(r.fake.opened.first()));
    QCOMPARE(r.fake.count(), 1);  // the opener only: no message
}

// The help viewer over the launcher, which stays visible beneath it; the
// topic it shows is read with the other topics (shell/dialogs/tst_helptopics).
void LauncherTest::helpTopic() {
    Run r;
    r.launcher->show();
    ModalDriver driver;
    QString caption;
    bool launcherVisible = false;
    // The callback runs on the next modal dialog while it is open. It records what it sees and
    // closes the dialog through btnChiudi, and the values are checked only after the click that
    // opened it has returned.
    driver.onNext([&](QDialog* d) {
        caption = d->windowTitle();
        launcherVisible = r.launcher->isVisible();
        click(child<QPushButton>(d, QStringLiteral("btnChiudi")));
    });
    click(r.picture(QStringLiteral("imgGuida")));
    // ran() confirms a dialog appeared; leftOpen() being false confirms the Chiudi button closed
    // it.
    QVERIFY(driver.ran() && !driver.leftOpen());
    QCOMPARE(caption, QStringLiteral(" Guida all'utilizzo del software"));
    QVERIFY(launcherVisible);
    QVERIFY(r.launcher->isVisible());
}

void LauncherTest::helpViewerLink() {
    Run r;
    TfrmGuida viewer(r.ctx);
    QCOMPARE(viewer.size(), QSize(670, 572));
    auto* lblTitolo = child<QLabel>(&viewer, QStringLiteral("lblTitolo"));
    QCOMPARE(lblTitolo->text(), QStringLiteral("Argomento della guida."));
    auto* txtGuida = child<QPlainTextEdit>(&viewer, QStringLiteral("txtGuida"));
    QVERIFY(txtGuida->isReadOnly());
    QCOMPARE(txtGuida->size(), QSize(625, 350));
    // A much longer title must widen the label to its size hint rather than cut it off.
    viewer.setTitle(QStringLiteral("Un titolo molto pi\u00f9 lungo di quello di partenza."));
    QVERIFY(lblTitolo->width() >= lblTitolo->sizeHint().width());
    checkChiudi(child<QPushButton>(&viewer, QStringLiteral("btnChiudi")), false);

    auto* lnk = child<LinkText>(&viewer, QStringLiteral("lnkWeb"));
    auto* pdf = child<PictureButton>(&viewer, QStringLiteral("imgPDF"));
    QCOMPARE(lnk->text(), QStringLiteral("Visualizza guida in formato PDF"));
    checkLinkLook(lnk);
    checkIconBeforeLink(pdf, lnk);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));

    // A long paragraph wraps at the memo's width: no scrolling sideways.
    viewer.setText(help::joinParagraphs(help::launcherParagraphs()));
    // The viewer's layout settles after events are processed, so the test waits for vertical
    // scrolling to appear. A horizontal maximum of 0 means the lines wrapped.
    QTRY_VERIFY(txtGuida->verticalScrollBar()->maximum() > 0);
    QCOMPARE(txtGuida->horizontalScrollBar()->maximum(), 0);
    for (QWidget* w : {static_cast<QWidget*>(lnk), static_cast<QWidget*>(pdf)}) {
        // Pressing either the link or the icon gives the link the pressed colour, and releasing
        // over it restores the resting colour and opens the guide.
        QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
        QCOMPARE(lnk->color(), QRgb(0xFFFFA500));
        QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
        QCOMPARE(lnk->color(), QRgb(0xFF00008B));
    }
    const QString guide = QDir(r.dir.path()).filePath(QStringLiteral("Guida.pdf"));
    // The guide is the PDF in the program folder (here the temporary folder), opened once by the
    // link and once by the icon.
    QCOMPARE(r.fake.opened, (QStringList{guide, guide}));
    // Released outside the link or its icon: coloured back, nothing opened.
    for (QWidget* w : {static_cast<QWidget*>(lnk), static_cast<QWidget*>(pdf)}) {
        QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
        // A release at (-5,-5) falls outside the widget in its own coordinates, so nothing opens.
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(lnk->color(), QRgb(0xFF00008B));
    }
    QCOMPARE(r.fake.opened.size(), 2);
    rightButtonDoesNothing(lnk, pdf, r.fake);
}

void LauncherTest::joinParagraphs() {
    // Paragraphs are joined with a blank line, CRLF twice, and a single paragraph comes back
    // unchanged.
    QCOMPARE(help::joinParagraphs({QStringLiteral("Uno."), QStringLiteral("Due."), QStringLiteral("Tre.")}),
             QStringLiteral("Uno.\r\n\r\nDue.\r\n\r\nTre."));
    QCOMPARE(help::joinParagraphs({QStringLiteral("Solo.")}), QStringLiteral("Solo."));
    const QString launcher = help::joinParagraphs(help::launcherParagraphs());
    // 34 separators means the launcher's help has 35 paragraphs, with no break at either end.
    QCOMPARE(launcher.count(QStringLiteral("\r\n\r\n")), 34);
    QVERIFY(!launcher.startsWith(QLatin1Char('\r')) && !launcher.endsWith(QLatin1Char('\n')));
}

void LauncherTest::aboutWindowMailLink() {
    Run r;
    r.launcher->show();
    ModalDriver driver;
    QString caption, linkText;
    QSize size;
    QStringList colours;
    QWidget* owner = nullptr;
    driver.onNext([&](QDialog* d) {
        caption = d->windowTitle();
        size = d->size();
        owner = d->parentWidget();
        auto* lnk = child<LinkText>(d, QStringLiteral("lnkWeb"));
        auto* icon = child<PictureButton>(d, QStringLiteral("imgEmail"));
        linkText = lnk->text();
        checkLinkLook(lnk);
        checkIconBeforeLink(icon, lnk);
        QCOMPARE(icon->cursor().shape(), Qt::PointingHandCursor);
        rightButtonDoesNothing(lnk, icon, r.fake);
        // The checks run inside the callback because the dialog exists only while it is open; the
        // panel sits 15 px in from the dialog's top-left corner.
        QCOMPARE(child<QWidget>(d, QStringLiteral("panContainer"))->geometry(), QRect(15, 15, 442, 490));
        // The heading stands on the white rectangle, which is white to its edges.
        QWidget* sfondo = child<QWidget>(d, QStringLiteral("shpSfondo"));
        QVERIFY(sfondo);
        QVERIFY(sfondo->geometry().contains(child<QWidget>(d, QStringLiteral("imgLogo"))->geometry()));
        const QImage white = sfondo->grab().toImage();
        for (const QPoint& at : {QPoint(0, 0), QPoint(white.width() - 1, white.height() - 1), QPoint(1, white.height() / 2)})
            QCOMPARE(white.pixelColor(at), QColor(Qt::white));
        checkChiudi(child<QPushButton>(d, QStringLiteral("btnChiudi")));
        QTest::mousePress(icon, Qt::LeftButton, {}, icon->rect().center());
        // The colour is stored as base-16 text, so 0xFFFFA500 becomes "ffffa500", and the pair is
        // compared once the dialog has closed.
        colours << QString::number(lnk->color(), 16);
        QTest::mouseRelease(icon, Qt::LeftButton, {}, icon->rect().center());
        colours << QString::number(lnk->color(), 16);
        click(lnk);
        // Clicking the link must not resize the panel.
        QCOMPARE(child<QWidget>(d, QStringLiteral("panContainer"))->size(), QSize(442, 490));
        click(child<QPushButton>(d, QStringLiteral("btnChiudi")));
    });
    click(r.picture(QStringLiteral("imgInfo")));
    QVERIFY(driver.ran() && !driver.leftOpen());
    QCOMPARE(caption, QStringLiteral(" Informazioni su Tessarin"));
    QCOMPARE(size, QSize(473, 579));
    // The dialog is owned by the launcher, which is what places it over the launcher.
    QCOMPARE(owner, r.launcher.get());
    QCOMPARE(colours, (QStringList{QStringLiteral("ffffa500"), QStringLiteral("ff00008b")}));
    // The link shows the maker's e-mail address (the maker's choice), and the
    // mail link carries it with the subject and body, percent-encoded.
    QVERIFY2(linkText.contains(QLatin1Char('@')) && !linkText.contains(QLatin1Char(' ')), qPrintable(linkText));
    // The expected link is built the way percentEncode works: the blanks, the comma and the colon
    // in the body become %20, %2C and %3A.
    const QString link = QStringLiteral("mailto:") + linkText +
                         QStringLiteral("?subject=Software%20Tessarin&body=Salve%2C%20desidererei%20avere%20le%20"
                                        "seguenti%20informazioni%20sul%20software%20in%20oggetto%3A");
    // Two entries: the click on the icon and the click on the link.
    QCOMPARE(r.fake.opened, (QStringList{link, link}));  // the icon and the link do the same
}

void LauncherTest::creditsWindowWebLink() {
    Run r;
    r.launcher->show();
    ModalDriver driver;
    QString caption, linkText;
    QWidget* owner = nullptr;
    driver.onNext([&](QDialog* d) {
        caption = d->windowTitle();
        owner = d->parentWidget();
        QCOMPARE(d->size(), QSize(661, 467));
        QCOMPARE(child<QLabel>(d, QStringLiteral("imgLogo"))->pixmap().size(), QSize(625, 380));
        auto* pan = child<QWidget>(d, QStringLiteral("panContainer"));
        QCOMPARE(pan->size(), QSize(642, 448));
        // The panel must be centred in the dialog to within 1 px on both axes.
        const QPoint off = pan->geometry().center() - d->rect().center();  // centred, to the pixel
        QVERIFY(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1);
        checkChiudi(child<QPushButton>(d, QStringLiteral("btnChiudi")));
        auto* lnk = child<LinkText>(d, QStringLiteral("lnkWeb"));
        auto* globe = child<PictureButton>(d, QStringLiteral("imgWeb"));
        linkText = lnk->text();
        checkLinkLook(lnk);
        checkIconBeforeLink(globe, lnk);
        QCOMPARE(globe->cursor().shape(), Qt::PointingHandCursor);
        rightButtonDoesNothing(lnk, globe, r.fake);
        for (QWidget* w : {static_cast<QWidget*>(lnk), static_cast<QWidget*>(globe)}) {
            QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
            QCOMPARE(lnk->color(), QRgb(0xFFFFA500));
            QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(-5, -5));  // let go elsewhere: nothing opens
            QCOMPARE(lnk->color(), QRgb(0xFF00008B));
        }
        // Neither the right button nor a left release elsewhere opened anything.
        QCOMPARE(r.fake.opened, QStringList());
        // Each of these clicks opens the address once, giving the two entries checked after the
        // dialog closes.
        click(globe);
        click(lnk);
        click(child<QPushButton>(d, QStringLiteral("btnChiudi")));
    });
    click(r.picture(QStringLiteral("imgCopyright")));
    QVERIFY(driver.ran() && !driver.leftOpen());
    QVERIFY(caption.startsWith(QLatin1String(" Tessarin - ")));
    QCOMPARE(owner, r.launcher.get());
    // The globe and the link open the address the link shows, the same one
    // as the launcher's web-site strip.
    QCOMPARE(r.fake.opened, (QStringList{linkText, linkText}));
    // The launcher's strip adds a third, identical entry, which shows it opens the same site.
    click(r.picture(QStringLiteral("imgSito")));
    QCOMPARE(r.fake.opened, (QStringList{linkText, linkText, linkText}));
}

void LauncherTest::percentEncoding_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoded");
    // The characters RFC 3986 leaves unreserved pass through unchanged; everything else becomes
    // %XX in upper-case hex.
    QTest::newRow("unreserved kept") << "AZaz09-._~" << "AZaz09-._~";
    QTest::newRow("blank") << "a b" << "a%20b";
    QTest::newRow("reserved") << "&=?/#%+,:;@!'()*" << "%26%3D%3F%2F%23%25%2B%2C%3A%3B%40%21%27%28%29%2A";
    // Encoding works on UTF-8 bytes: U+00E8 is C3 A8, and the euro sign U+20AC is E2 82 AC.
    QTest::newRow("two-byte UTF-8") << QStringLiteral("\u00e8") << "%C3%A8";
    QTest::newRow("three-byte UTF-8") << QStringLiteral("\u20ac") << "%E2%82%AC";
    // Each line-break character is encoded on its own: CR as %0D and LF as %0A.
    QTest::newRow("line break") << "a\r\nb" << "a%0D%0Ab";
}

void LauncherTest::percentEncoding() {
    QFETCH(QString, text);
    QFETCH(QString, encoded);
    QCOMPARE(maillink::percentEncode(text), encoded);
}

void LauncherTest::picturesCarryTheirWords_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("words");
    QTest::newRow("launcher logotype") << "launcher" << "imgTitolo" << "Tessarin";
    QTest::newRow("help viewer heading") << "help viewer" << "imgLogo" << "Guida all'utilizzo del software";
    QTest::newRow("about heading") << "about" << "imgLogo" << "Informazioni su Tessarin";
}

// The pictures that carry words show them, read off the picture glyph by
// glyph and word by word: dark words on a light ground.
void LauncherTest::picturesCarryTheirWords() {
    QFETCH(QString, window);
    QFETCH(QString, picture);
    QFETCH(QString, words);
    Run r;
    std::unique_ptr<QWidget> dialog;
    QWidget* holder = r.launcher.get();
    // The dialogs are built only for their rows and are never shown; the launcher row reads its
    // picture straight from the launcher.
    if (window == QLatin1String("help viewer")) dialog = std::make_unique<TfrmGuida>(r.ctx);
    if (window == QLatin1String("about")) dialog = std::make_unique<TfrmInfo>(r.ctx);
    if (dialog) holder = dialog.get();
    QWidget* w = child<QWidget>(holder, picture);
    QVERIFY(w);
    const QImage shown = w->grab().toImage();
    // These pictures carry dark glyphs on a light ground, so the glyphs are sought in dark ink
    // rather than white.
    const QList<QRect> glyphs = inkwords::letters(inkwords::glyphs(shown, inkwords::dark), shown.size());
    QCOMPARE(inkwords::glyphsPerWord(inkwords::words(glyphs)), inkwords::expectedGlyphs(words));
}

TESSARIN_TEST_MAIN(LauncherTest)
#include "tst_launcher.moc"
