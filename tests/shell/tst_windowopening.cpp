// How each of the program's 27 windows opens, shown the way its opener shows
// it and then a second time: the launcher, the year window and the three
// record windows fill the screen's work area, maximised, and stay so when
// hidden and shown again; every other window keeps its fixed size and stands
// centred on the screen or on the window that opened it (an owner put off the
// screen's centre), never maximised.
#include <QtTest>
#include <QtWidgets>

#include "common/ui/AppContext.h"
#include "deeds/TfrmCodFisc.h"
#include "deeds/TfrmDaRegistrare.h"
#include "deeds/TfrmExpAtti.h"
#include "deeds/TfrmPartitaIva.h"
#include "deeds/TfrmStampaAtto.h"
#include "deeds/TfrmTrovaAtti.h"
#include "mail/TfrmExpProtocollo.h"
#include "mail/TfrmNumerazione.h"
#include "mail/TfrmRiepProtocollo.h"
#include "mail/TfrmStampaProtocollo.h"
#include "mail/TfrmTrovaProtocollo.h"
#include "otherdocs/TfrmDaCompletare.h"
#include "otherdocs/TfrmExpAltri.h"
#include "otherdocs/TfrmStampaAltri.h"
#include "otherdocs/TfrmTrovaAltri.h"
#include "shell/AboutWindows.h"
#include "shell/dialogs/Attachments.h"
#include "shell/dialogs/DatePicker.h"
#include "shell/dialogs/HelpViewer.h"
#include "support/FakePrompter.h"
#include "support/ProgramWindows.h"
#include "support/WindowGuard.h"

namespace {

enum class Opens { Maximised, OnScreen, OnOwner };

// A new instance of a window that its opener creates anew, owned by `owner`.
QWidget* openedAnew(const QString& instance, AppContext& ctx, QWidget* owner) {
    using Creation = RecordListWindow::Creation;
    const QHash<QString, std::function<QWidget*()>> make = {
        {"frmAllegaCartella", [&] { return new TfrmAllegaCartella(ctx, owner); }},
        {"frmCalendario", [&] { return new TfrmCalendario(ctx, owner); }},
        {"frmCodFisc", [&] { return new TfrmCodFisc(ctx, owner); }},
        {"frmDaCompletare", [&] { return new TfrmDaCompletare(ctx, owner, Creation::EnsureArchiveOnly); }},
        {"frmDaRegistrare", [&] { return new TfrmDaRegistrare(ctx, owner, Creation::EnsureArchiveOnly); }},
        {"frmExpAltri", [&] { return new TfrmExpAltri(ctx, owner); }},
        {"frmExpAtti", [&] { return new TfrmExpAtti(ctx, owner); }},
        {"frmExpProtocollo", [&] { return new TfrmExpProtocollo(ctx, owner); }},
        {"frmGuida", [&] { return new TfrmGuida(ctx, owner); }},
        {"frmInfo", [&] { return new TfrmInfo(ctx, owner); }},
        {"frmNumerazione", [&] { return new TfrmNumerazione(ctx, owner); }},
        {"frmPartitaIva", [&] { return new TfrmPartitaIva(ctx, owner); }},
        {"frmRiepProtocollo", [&] { return new TfrmRiepProtocollo(ctx, owner); }},
        {"frmSplash", [&] { return new TfrmSplash(ctx, owner); }},
        {"frmStampaAltri", [&] { return new TfrmStampaAltri(ctx, owner); }},
        {"frmStampaAtto", [&] { return new TfrmStampaAtto(ctx, owner); }},
        {"frmStampaProtocollo", [&] { return new TfrmStampaProtocollo(ctx, owner); }},
        {"frmTrovaAltri", [&] { return new TfrmTrovaAltri(ctx, owner); }},
        {"frmTrovaAtti", [&] { return new TfrmTrovaAtti(ctx, owner); }},
        {"frmTrovaProtocollo", [&] { return new TfrmTrovaProtocollo(ctx, owner); }},
    };
    return make.contains(instance) ? make.value(instance)() : nullptr;
}

QString where(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class WindowOpeningTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void opens_data();
    void opens();

private:
    QTemporaryDir m_dir;
    FakePrompter m_prompter;
    AppContext m_ctx;
};

void WindowOpeningTest::initTestCase() {
    createProgramWindows(m_ctx, m_dir.path(), &m_prompter);
    // Only the login shows at start; the test shows each window itself.
    for (const QString& name : m_ctx.windows.creationOrder()) m_ctx.windows.window(name)->hide();
}

void WindowOpeningTest::cleanupTestCase() {
    deleteProgramWindows(m_ctx);
}

void WindowOpeningTest::opens_data() {
    QTest::addColumn<QString>("instance");
    QTest::addColumn<int>("opens");
    const QList<QPair<const char*, Opens>> rows = {
        {"frmPassword", Opens::OnScreen},
        {"frmAvvio", Opens::Maximised},
        {"frmAllegaCartella", Opens::OnScreen},
        {"frmAltri", Opens::Maximised},
        {"frmAtti", Opens::Maximised},
        {"frmCalendario", Opens::OnOwner},
        {"frmCambiaPassword", Opens::OnScreen},
        {"frmCodFisc", Opens::OnScreen},
        {"frmDaCompletare", Opens::OnScreen},
        {"frmDaRegistrare", Opens::OnScreen},
        {"frmExpAltri", Opens::OnScreen},
        {"frmExpAtti", Opens::OnScreen},
        {"frmExpProtocollo", Opens::OnScreen},
        {"frmGuida", Opens::OnScreen},
        {"frmInfo", Opens::OnScreen},
        {"frmMenuProtocollo", Opens::Maximised},
        {"frmNumerazione", Opens::OnOwner},
        {"frmPartitaIva", Opens::OnScreen},
        {"frmProtocollo", Opens::Maximised},
        {"frmRiepProtocollo", Opens::OnScreen},
        {"frmSplash", Opens::OnOwner},
        {"frmStampaAltri", Opens::OnOwner},
        {"frmStampaAtto", Opens::OnOwner},
        {"frmStampaProtocollo", Opens::OnOwner},
        {"frmTrovaAltri", Opens::OnScreen},
        {"frmTrovaAtti", Opens::OnScreen},
        {"frmTrovaProtocollo", Opens::OnScreen},
    };
    for (const auto& [instance, opens] : rows) QTest::newRow(instance) << QString::fromLatin1(instance) << int(opens);
}

void WindowOpeningTest::opens() {
    QFETCH(QString, instance);
    QFETCH(int, opens);
    // The opener, restored and put off the screen's centre, large enough to
    // hold any of its dialogs.
    QWidget owner;
    owner.setWindowTitle(QStringLiteral(" opener"));
    owner.setGeometry(110, 300, 680, 480);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // Windows created anew get their owner; the ones living the whole run
    // (the main windows, the login and the password change) have none.
    std::unique_ptr<QWidget> fresh(openedAnew(instance, m_ctx, &owner));
    QWidget* w = fresh ? fresh.get() : m_ctx.windows.window(instance);
    QVERIFY(w);
    const QRect screen = w->screen()->availableGeometry();
    QVERIFY((owner.frameGeometry().center() - screen.center()).manhattanLength() > 100);
    const QSize design = w->size();

    for (int showing = 1; showing <= 2; ++showing) {
        const QString at = QStringLiteral("showing %1: ").arg(showing);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        if (opens == int(Opens::Maximised)) {
            QVERIFY2(w->windowState() & Qt::WindowMaximized, qPrintable(at + QStringLiteral("not maximised")));
            QTRY_COMPARE(w->frameGeometry(), screen);
        } else {
            QVERIFY2(!(w->windowState() & Qt::WindowMaximized), qPrintable(at + QStringLiteral("maximised")));
            QCOMPARE(w->size(), design);
            const QRect target = opens == int(Opens::OnOwner) ? owner.frameGeometry() : screen;
            const QPoint off = w->frameGeometry().center() - target.center();
            QVERIFY2(off.manhattanLength() <= 1, qPrintable(at + where(w->frameGeometry()) +
                                                            QStringLiteral(" is not centred on ") + where(target)));
            w->move(w->pos() + QPoint(61, -29));  // dragged aside before it goes
        }
        w->hide();
    }
    QCOMPARE(m_prompter.count(), 0);
}

// A desktop-sized screen, wider than the record windows' panels (the
// offscreen platform's own screen is 800 x 800), with frames around windows.
int main(int argc, char* argv[]) {
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    if (!config.open(QIODevice::WriteOnly)) return 1;
    config.write(R"({"windowFrameMargins": true,
                     "screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1366, "height": 768,
                                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    WindowOpeningTest tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return support::runGuarded(&tc, argc, argv);
}
#include "tst_windowopening.moc"
