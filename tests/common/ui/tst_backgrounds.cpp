// The gradient backgrounds of the windows that have one, read from each
// window's own pixels where nothing covers them: the colour at the top and the
// colour at the bottom, running from one to the other down the window.
#include <QtTest>
#include <QtWidgets>

#include "common/ui/AppContext.h"
#include "platform/Fonts.h"
#include "shell/Startup.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/FakePrompter.h"

namespace {

// The colour a vertical gradient from `top` to `bottom` has at row y of a
// window `height` high.
QColor along(QRgb top, QRgb bottom, int y, int height) {
    const qreal t = (y + 0.5) / height;
    auto mix = [t](int a, int b) { return qRound(a + (b - a) * t); };
    return QColor(mix(qRed(top), qRed(bottom)), mix(qGreen(top), qGreen(bottom)), mix(qBlue(top), qBlue(bottom)));
}

bool near(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) <= 4 && qAbs(a.green() - b.green()) <= 4 && qAbs(a.blue() - b.blue()) <= 4;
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

private:
    QTemporaryDir m_dir;
    FakePrompter m_prompter;
    AppContext m_ctx;
};

void BackgroundsTest::initTestCase() {
    fonts::installSubstitutions();
    m_ctx.programFolder = m_dir.path();
    m_ctx.prompter = &m_prompter;
    m_ctx.dialogs = &shellDialogs();
    createWindows(m_ctx);
}

void BackgroundsTest::cleanupTestCase() {
    for (const QString& name : m_ctx.windows.creationOrder()) delete m_ctx.windows.window(name);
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
            near(seen, wanted),
            qPrintable(QStringLiteral("(%1, %2): %3, not %4").arg(p.x()).arg(p.y()).arg(seen.name(), wanted.name())));
    }
    w->hide();
}

QTEST_MAIN(BackgroundsTest)
#include "tst_backgrounds.moc"
