// The gradient backgrounds of the windows that have one, read from each
// window's own pixels where nothing covers them: the colour at the top and the
// colour at the bottom, running from one to the other down the window. Then the
// filled rectangles whose colours are given: their fill inside, their outline
// on all four edges, or at least a frame around the fill. And the texts
// written in crimson.
#include <QtTest>
#include <QtWidgets>

#include "common/ui/AppContext.h"
#include "platform/Fonts.h"
#include "shell/Startup.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/Child.h"
#include "support/FakePrompter.h"
#include "support/Pixels.h"
#include "support/ProgramWindows.h"
#include "support/WindowGuard.h"

namespace {

// The colour a vertical gradient from `top` to `bottom` has at row y of a
// window `height` high.
QColor along(QRgb top, QRgb bottom, int y, int height) {
    const qreal t = (y + 0.5) / height;
    auto mix = [t](int a, int b) { return qRound(a + (b - a) * t); };
    return QColor(mix(qRed(top), qRed(bottom)), mix(qGreen(top), qGreen(bottom)), mix(qBlue(top), qBlue(bottom)));
}

// A point of the window that no component covers, in the given rows.
QPoint uncovered(QWidget* w, int fromY, int toY) {
    const int step = fromY <= toY ? 1 : -1;
    for (int y = fromY; y != toY; y += step)
        for (int x = 2; x < w->width() - 2; x += 3)
            if (!w->childAt(x, y)) return QPoint(x, y);
    return QPoint(-1, -1);
}

}  // namespace

class BackgroundsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void gradient_data();
    void gradient();
    void rectangles_data();
    void rectangles();
    void crimsonTexts_data();
    void crimsonTexts();

private:
    QTemporaryDir m_dir;
    FakePrompter m_prompter;
    AppContext m_ctx;
};

void BackgroundsTest::initTestCase() {
    fonts::installSubstitutions();
    createProgramWindows(m_ctx, m_dir.path(), &m_prompter);
}

void BackgroundsTest::cleanupTestCase() {
    deleteProgramWindows(m_ctx);
}

void BackgroundsTest::gradient_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QRgb>("top");
    QTest::addColumn<QRgb>("bottom");
    QTest::newRow("launcher") << "frmAvvio" << QRgb(0xFF3879BB) << QRgb(0xFFFFFFFF);
    QTest::newRow("date picker") << "frmCalendario" << QRgb(0xFFFFFFFF) << QRgb(0xFF352525);
    QTest::newRow("attachments") << "frmAllegaCartella" << QRgb(0xFFEBE9E9) << QRgb(0xFFFFFFFF);
    QTest::newRow("help viewer") << "frmGuida" << QRgb(0xFFFFFFFF) << QRgb(0xFFBFD8EF);
    QTest::newRow("about") << "frmInfo" << QRgb(0xFF000000) << QRgb(0xFFFFFFFF);
    QTest::newRow("credits") << "frmSplash" << QRgb(0xFFFFFFFF) << QRgb(0xFF352525);
    QTest::newRow("mail sheet") << "frmStampaProtocollo" << QRgb(0xFF7494B3) << QRgb(0xFFFFFFFF);
    QTest::newRow("deeds sheet") << "frmStampaAtto" << QRgb(0xFF7494B3) << QRgb(0xFFFFFFFF);
    QTest::newRow("other documents sheet") << "frmStampaAltri" << QRgb(0xFF7494B3) << QRgb(0xFFFFFFFF);
}

void BackgroundsTest::gradient() {
    QFETCH(QString, window);
    QFETCH(QRgb, top);
    QFETCH(QRgb, bottom);
    QWidget* w = m_ctx.windows.window(window);
    QVERIFY(w);
    if (w->windowState() & Qt::WindowMaximized) {
        w->setWindowState(Qt::WindowNoState);
        w->resize(w->minimumSize().expandedTo(QSize(1016, 713)));
    }
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int h = w->height();
    const QPoint high = uncovered(w, 1, h / 3), low = uncovered(w, h - 2, 2 * h / 3);
    QVERIFY2(high.y() >= 0 && low.y() >= 0, "no uncovered background");
    for (const QPoint& p : {high, low}) {
        const QColor seen(image.pixel(p)), wanted = along(top, bottom, p.y(), h);
        QVERIFY2(
            pixels::near(seen, wanted, 4),
            qPrintable(QStringLiteral("(%1, %2): %3, not %4").arg(p.x()).arg(p.y()).arg(seen.name(), wanted.name())));
    }
    w->hide();
}

void BackgroundsTest::rectangles_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QRgb>("fill");     // 0: not given
    QTest::addColumn<QRgb>("outline");  // 0: not given, but a frame of another colour than the fill
    QTest::newRow("date picker frame") << "frmCalendario"
                                       << "bkgCalendario" << QRgb(0xFFD6DCE1) << QRgb(0xFFFFFFFF);
    // The white groups of the tool bar and the white square of the digital-copy strip.
    for (const char* window : {"frmAtti", "frmAltri"}) {
        for (const char* group : {"shpNuovo", "shpStampa", "shpAnteprima", "shpRecord", "shpRiepiloghi", "shpEsci"})
            QTest::addRow("%s %s", window, group) << window << group << QRgb(0xFFFFFFFF) << QRgb(0);
        for (const char* framed : {"shpContainer", "shpBody", "bkgCopia"})
            QTest::addRow("%s %s", window, framed) << window << framed << QRgb(0) << QRgb(0);
    }
    // The framed sections of the mail record window.
    for (const char* framed :
         {"shpContainer", "shpBody", "shpPulsanti01", "shpPulsanti06", "bkgSez01", "bkgSez04", "shpSez05", "bkgTipo"})
        QTest::addRow("frmProtocollo %s", framed) << "frmProtocollo" << framed << QRgb(0) << QRgb(0);
}

void BackgroundsTest::rectangles() {
    QFETCH(QString, window);
    QFETCH(QString, shape);
    QFETCH(QRgb, fill);
    QFETCH(QRgb, outline);
    QWidget* w = m_ctx.windows.window(window);
    QVERIFY(w);
    if (w->windowState() & Qt::WindowMaximized) {
        w->setWindowState(Qt::WindowNoState);
        w->setGeometry(0, 0, 995, 692);
    }
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QWidget* s = child<QWidget>(w, shape);
    QVERIFY(s);
    const QRect r(s->mapTo(w, QPoint(0, 0)), s->size());
    const QImage image = w->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
    const QColor inside(image.pixel(3, r.height() / 2));
    if (fill) {
        QCOMPARE(QColor(image.pixel(2, 2)), QColor::fromRgb(fill));
        QCOMPARE(QColor(image.pixel(r.width() - 3, r.height() - 3)), QColor::fromRgb(fill));
    }
    for (const QPoint& p :
         {QPoint(0, 2), QPoint(r.width() - 1, r.height() - 3), QPoint(2, 0), QPoint(r.width() - 3, r.height() - 1)}) {
        const QColor edge(image.pixel(p));
        if (outline)
            QCOMPARE(edge, QColor::fromRgb(outline));
        else
            QVERIFY2(edge != inside, qPrintable(QStringLiteral("no frame at (%1, %2)").arg(p.x()).arg(p.y())));
    }
    w->hide();
}

void BackgroundsTest::crimsonTexts_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::newRow("login, first line") << "frmPassword"
                                       << "lblRigo03";
    QTest::newRow("login, second line") << "frmPassword"
                                        << "lblRigo04";
    QTest::newRow("help topic title") << "frmGuida"
                                      << "lblTitolo";
}

// The type itself is crimson 0xFFDC143C: its solid strokes show that colour.
void BackgroundsTest::crimsonTexts() {
    QFETCH(QString, window);
    QFETCH(QString, label);
    QWidget* w = m_ctx.windows.window(window);
    QVERIFY(w);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto* l = child<QLabel>(w, label);
    QVERIFY(l);
    const QImage image =
        w->grab(QRect(l->mapTo(w, QPoint(0, 0)), l->size())).toImage().convertToFormat(QImage::Format_RGB32);
    const int crimson = pixels::countOf(image, 0xFFDC143C);
    QVERIFY2(crimson > 20, qPrintable(QString::number(crimson)));
    w->hide();
}

TESSARIN_TEST_MAIN(BackgroundsTest)
#include "tst_backgrounds.moc"
