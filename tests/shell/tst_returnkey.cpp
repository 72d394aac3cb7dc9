// The Return key on buttons, over the windows of the start-up table: where a
// Return chain leads from an edit to a button, the first Return only focuses
// the button and a second Return presses it, as Space would; Return in an
// edit never presses a button, for no window has a default button. The
// keypad's Enter does the same as Return everywhere.
#include <QtTest>
#include <QtWidgets>

#include "common/ui/AppContext.h"
#include "common/ui/PictureButton.h"
#include "deeds/TfrmCodFisc.h"
#include "mail/TfrmNumerazione.h"
#include "shell/Startup.h"
#include "shell/dialogs/Attachments.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/Child.h"
#include "support/EnterKeys.h"
#include "support/FakePrompter.h"
#include "support/ProgramWindows.h"
#include "support/WindowGuard.h"

namespace {

// Counts the clicks of every push button and clickable picture of a window.
class Clicks {
public:
    explicit Clicks(QWidget* window) {
        for (QPushButton* b : window->findChildren<QPushButton*>()) {
            QObject::connect(b, &QPushButton::clicked, [this, b] { m_clicked << b->objectName(); });
            ++m_watched;
        }
        for (PictureButton* b : window->findChildren<PictureButton*>()) {
            QObject::connect(b, &PictureButton::clicked, [this, b] { m_clicked << b->objectName(); });
            ++m_watched;
        }
    }
    QStringList clicked() const { return m_clicked; }
    int watched() const { return m_watched; }  // how many buttons are counted

private:
    QStringList m_clicked;
    int m_watched = 0;
};

}  // namespace

class ReturnKeyTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void secondReturnPressesButton_data();
    void secondReturnPressesButton();
    void focusedButtonShowsFocusFrame_data() { secondReturnPressesButton_data(); }
    void focusedButtonShowsFocusFrame();
    void returnInEditPressesNoButton_data();
    void returnInEditPressesNoButton();
    void enterOnFocusedButtonPresses();
    void heldReturnPressesOnce();

private:
    struct Chain {
        QWidget* window;
        QLineEdit* edit;
        QWidget* button;
    };

    // The current row's window shown, with its text typed into the chain's
    // edit, which has the focus.
    Chain typedInChain() {
        QFETCH(QString, window);
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        if (auto* numbering = qobject_cast<TfrmNumerazione*>(m_app->windows.window(window)))
            numbering->setCallerTag(QStringLiteral("protocollo"));
        QWidget* w = shown(window);
        if (window == QLatin1String("frmTrovaAltri"))  // the results come after a search
            QTest::mouseClick(child(w, QStringLiteral("btnCerca")), Qt::LeftButton);
        auto* field = child<QLineEdit>(w, edit);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
        return {w, field, child(w, button)};
    }

    QWidget* shown(const QString& name) {
        QWidget* w = m_app->windows.window(name);
        if (!w) qFatal("missing window %s", qPrintable(name));
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w)) qWarning("window %s not active", qPrintable(name));
        return w;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    FakePrompter m_prompter;
    std::unique_ptr<AppContext> m_app;
};

void ReturnKeyTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_prompter.clear();
    m_app = std::make_unique<AppContext>();
    createProgramWindows(*m_app, m_dir->path(), &m_prompter);
    m_app->windows.window(QStringLiteral("frmPassword"))->hide();
}

void ReturnKeyTest::cleanup() {
    deleteProgramWindows(*m_app);
    m_app.reset();
    m_dir.reset();
}

void ReturnKeyTest::secondReturnPressesButton_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<EnterKey>("enter");
    const struct {
        const char* row;
        const char *window, *edit, *typed, *button;
    } rows[] = {
        {"year", "frmMenuProtocollo", "txtAnnoPreventivi", "2024", "btnApriPreventivi"},
        {"numbering", "frmNumerazione", "txtInizio", "8", "btnApplica"},
        {"tax code", "frmCodFisc", "txtCodFisc", "RCCMNL83S18D969H", "btnControlla"},
        {"VAT number", "frmPartitaIva", "txtPartitaIva", "00743110157", "btnControlla"},
        {"to-register list", "frmDaRegistrare", "txtTrova", "x", "btnTrova"},
        {"search results", "frmTrovaAltri", "txtTrova", "x", "btnTrova"},
    };
    for (const auto& r : rows)
        for (EnterKey k : kEnterKeys)
            QTest::addRow("%s, %s", r.row, enterKeyName(k)) << r.window << r.edit << r.typed << r.button << k;
}

void ReturnKeyTest::secondReturnPressesButton() {
    const Chain c = typedInChain();
    QFETCH(QString, typed);
    QFETCH(EnterKey, enter);
    QWidget* w = c.window;
    Clicks clicks(w);
    QVERIFY(clicks.watched() > 0);

    pressEnter(c.edit, enter);
    QCOMPARE(QApplication::focusWidget(), c.button);
    QCOMPARE(c.edit->text(), typed);
    QCOMPARE(clicks.clicked(), QStringList());
    QCOMPARE(m_prompter.count(), 0);
    QVERIFY(w->isVisible());

    pressEnter(QApplication::focusWidget(), enter);
    QCOMPARE(clicks.clicked(), QStringList{c.button->objectName()});
}

// The button a chain focused shows the toolkit's keyboard-focus frame, just
// as when Tab focused it; so does a button focused by code. Without the focus
// it shows none.
void ReturnKeyTest::focusedButtonShowsFocusFrame() {
    const Chain c = typedInChain();
    QFETCH(EnterKey, enter);
    QWidget* w = c.window;
    QLineEdit* field = c.edit;
    QWidget* b = c.button;
    const QImage plain = b->grab().toImage();

    pressEnter(field, enter);
    QCOMPARE(QApplication::focusWidget(), b);
    const QImage chained = b->grab().toImage();

    field->setFocus(Qt::OtherFocusReason);
    b->setFocus(Qt::OtherFocusReason);
    const QImage coded = b->grab().toImage();

    // The focus gone by code, the window draws the other components' focus
    // frames (check boxes, list lines) as before: only after Tab.
    field->setFocus(Qt::OtherFocusReason);
    QCOMPARE(b->grab().toImage(), plain);
    QVERIFY(!w->testAttribute(Qt::WA_KeyboardFocusChange));
    // Tab given to the window itself: the digit-only fields take no Tab.
    for (int i = 0; i < 30 && QApplication::focusWidget() != b; ++i) QTest::keyClick(w, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), b);
    const QImage tabbed = b->grab().toImage();

    QVERIFY2(tabbed != plain, "Tab shows no focus frame on this style");
    QVERIFY2(chained == tabbed, "the chain's button does not look as after Tab");
    QVERIFY2(coded == tabbed, "the button focused by code does not look as after Tab");
}

void ReturnKeyTest::returnInEditPressesNoButton_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<EnterKey>("enter");
    const struct {
        const char *row, *window, *edit;
    } rows[] = {
        {"attachments, a description", "frmAllegaCartella", "txtDesc01"},
        {"attachments, a path", "frmAllegaCartella", "txtFile02"},
        {"password change, the cycle", "frmCambiaPassword", "txtConferma"},
        {"search criteria", "frmTrovaAtti", "txtNote"},
        {"summary dates", "frmRiepProtocollo", "txtDataFine"},
    };
    for (const auto& r : rows)
        for (EnterKey k : kEnterKeys) QTest::addRow("%s, %s", r.row, enterKeyName(k)) << r.window << r.edit << k;
}

void ReturnKeyTest::returnInEditPressesNoButton() {
    QFETCH(QString, window);
    QFETCH(QString, edit);
    QFETCH(EnterKey, enter);
    if (auto* attachments = qobject_cast<TfrmAllegaCartella*>(m_app->windows.window(window)))
        attachments->setTag(QStringLiteral("atti"));
    QWidget* w = shown(window);
    auto* field = child<QLineEdit>(w, edit);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("abc"));
    Clicks clicks(w);
    QVERIFY(clicks.watched() > 0);
    pressEnter(field, enter);
    pressEnter(QApplication::focusWidget(), enter, Qt::ShiftModifier);
    QCOMPARE(clicks.clicked(), QStringList());
    QVERIFY(w->isVisible());
    QCOMPARE(m_prompter.count(), 0);
    const QList<QPushButton*> buttons = w->findChildren<QPushButton*>();
    for (QPushButton* b : buttons) {
        QVERIFY2(!b->isDefault(), qPrintable(b->objectName()));
        QVERIFY2(!b->autoDefault(), qPrintable(b->objectName()));
    }
}

void ReturnKeyTest::enterOnFocusedButtonPresses() {
    // The keypad's Enter, on a button reached with Tab in a window without a
    // Return chain to it.
    QWidget* w = shown(QStringLiteral("frmPassword"));
    QTest::keyClicks(child<QLineEdit>(w, QStringLiteral("txtPassword")), QStringLiteral("sbagliata"));
    QTest::keyClick(child<QLineEdit>(w, QStringLiteral("txtPassword")), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child(w, QStringLiteral("cmdOK")));
    Clicks clicks(w);
    QVERIFY(clicks.watched() > 0);
    pressEnter(QApplication::focusWidget(), EnterKey::KeypadEnter);
    QCOMPARE(clicks.clicked(), QStringList{QStringLiteral("cmdOK")});
    QCOMPARE(m_prompter.count(), 1);  // the wrong password's warning
}

void ReturnKeyTest::heldReturnPressesOnce() {
    QWidget* w = shown(QStringLiteral("frmCodFisc"));
    // One character short: each press warns and the window stays open.
    QTest::keyClicks(child<QLineEdit>(w, QStringLiteral("txtCodFisc")), QStringLiteral("RCCMNL83S18D969"));
    QWidget* controlla = child(w, QStringLiteral("btnControlla"));
    Clicks clicks(w);
    QVERIFY(clicks.watched() > 0);
    QTest::sendKeyEvent(QTest::Press, controlla, Qt::Key_Return, QString(), Qt::NoModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(controlla, &repeat);
    QApplication::sendEvent(controlla, &repeat);
    QCOMPARE(clicks.clicked(), QStringList{QStringLiteral("btnControlla")});
    QCOMPARE(m_prompter.count(), 1);
}

TESSARIN_TEST_MAIN(ReturnKeyTest)
#include "tst_returnkey.moc"
