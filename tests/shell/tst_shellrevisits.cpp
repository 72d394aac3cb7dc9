// The login, the password change and the launcher's windows used as a user
// uses them over a run: shown, changed, left and shown again; each action
// run twice; each password field left in every way a user leaves it. The
// login and the password change are the same two windows for the whole run,
// hidden and shown again; the about, credits and help windows are new at
// every opening and gone after it.
#include <QtTest>
#include <QtWidgets>

#include "support/Typing.h"
#include "common/ui/AppContext.h"
#include "shell/Launcher.h"
#include "shell/LoginWindow.h"
#include "shell/PasswordChangeWindow.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/Child.h"
#include "support/ExpectedTexts.h"
#include "support/FakePrompter.h"
#include "support/ModalDriver.h"
#include "support/ReferenceCipher.h"
#include "support/WindowGuard.h"

namespace {

// One run of the shell: the login, the launcher and the password change as
// the program makes them, over a password file holding the default password.
struct Run {
    QTemporaryDir dir;
    FakePrompter fake;
    AppContext ctx;
    std::unique_ptr<TfrmPassword> login;
    std::unique_ptr<TfrmAvvio> launcher;
    std::unique_ptr<TfrmCambiaPassword> change;

    Run() {
        ctx.programFolder = dir.path();
        ctx.prompter = &fake;
        ctx.dialogs = &shellDialogs();
        login = std::make_unique<TfrmPassword>(ctx);
        launcher = std::make_unique<TfrmAvvio>(ctx);
        change = std::make_unique<TfrmCambiaPassword>(ctx);
        ctx.windows.add(QStringLiteral("frmPassword"), login.get());
        ctx.windows.add(QStringLiteral("frmAvvio"), launcher.get());
        ctx.windows.add(QStringLiteral("frmCambiaPassword"), change.get());
        QFile f(ctx.path(QStringLiteral("unins000.dll")));
        if (f.open(QIODevice::WriteOnly))
            f.write("\xEF\xBB\xBF[Accesso]\nValore=" +
                    reference::encipher(QStringLiteral("BRIMSCOREFOLDS")).toLatin1() + "\n\n");
    }
    // The enciphered value the password file holds.
    QString stored() const {
        QFile f(ctx.path(QStringLiteral("unins000.dll")));
        if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<absent>");
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("\\nValore=([0-9A-F]*)\\n")).match(QString::fromLatin1(f.readAll()));
        return m.hasMatch() ? m.captured(1) : QStringLiteral("<no value>");
    }
    QLineEdit* edit(QWidget* w, const char* name) { return child<QLineEdit>(w, name); }
    QPushButton* button(QWidget* w, const char* name) { return child<QPushButton>(w, name); }
    QWidget* glow(QWidget* w, const char* name) { return child<QWidget>(w, name); }
    QList<QLineEdit*> changeEdits() {
        return {edit(change.get(), "txtPasswordOld"), edit(change.get(), "txtPasswordNew"),
                edit(change.get(), "txtConferma")};
    }
    QStringList changeTexts() {
        QStringList out;
        for (QLineEdit* e : changeEdits()) out << e->text();
        return out;
    }
    // The names of the change window's edits whose glow shows.
    QStringList glowing() {
        QStringList out;
        for (const char* g : {"effPasswordOld", "effPasswordNew", "effConferma"})
            if (glow(change.get(), g)->isVisible()) out << QLatin1String(g);
        return out;
    }
};

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Types into an edit given the focus by a click, as a user does.
void typeInto(QLineEdit* e, const QString& text) {
    click(e);
    typeText(e, text);
}

}  // namespace

class ShellRevisitsTest : public QObject {
    Q_OBJECT
private slots:
    void passwordChangedTwice();
    void loginShownAgain();
    void changeFieldLeft_data();
    void changeFieldLeft();
    void loginFieldLeft_data();
    void loginFieldLeft();
    void launcherDialogsAreNewEachTime();
};

// Two changes in one run, the second from the first's new password; between
// them an old password that was right before the first change is refused.
void ShellRevisitsTest::passwordChangedTwice() {
    Run r;
    QPointer<QWidget> changeWindow(r.change.get());
    r.login->show();
    QVERIFY(QTest::qWaitForWindowActive(r.login.get()));

    const struct {
        QString old, neu;
    } changes[] = {{QStringLiteral("brimscorefolds"), QStringLiteral("Primo")},
                   {QStringLiteral(" PRIMO "), QStringLiteral("secondo")}};
    int showing = 0;
    for (const auto& [old, neu] : changes) {
        click(r.button(r.login.get(), "btnCambiaPassword"));
        QVERIFY(QTest::qWaitForWindowActive(r.change.get()));
        ++showing;
        // Each showing: the same window, empty, the old password focused and glowing.
        QCOMPARE(r.changeTexts(), QStringList(3, QString()));
        QCOMPARE(child<QLabel>(r.change.get(), "lblMemory")->text(), QString());
        QVERIFY(!r.button(r.change.get(), "cmdOK")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), r.changeEdits()[0]);
        QCOMPARE(r.glowing(), QStringList{QStringLiteral("effPasswordOld")});
        QCOMPARE(r.change->windowTitle(), QStringLiteral(" Modifica Password"));
        if (showing == 2) {
            // The password before the first change is no longer the old one.
            const QString before = r.stored();
            typeInto(r.changeEdits()[0], QStringLiteral("brimscorefolds"));
            typeInto(r.changeEdits()[1], neu);
            typeInto(r.changeEdits()[2], neu);
            click(r.button(r.change.get(), "cmdOK"));
            QCOMPARE(r.fake.last().text, expected::kOldPasswordWrong);
            QCOMPARE(r.stored(), before);
            QCOMPARE(r.changeTexts(), (QStringList{QString(), neu, neu}));
            QCOMPARE(QApplication::focusWidget(), r.changeEdits()[0]);
            QVERIFY(r.change->isVisible());
            QVERIFY(!r.login->isVisible());
            typeText(r.changeEdits()[0], old);
        } else {
            typeInto(r.changeEdits()[0], old);
            typeInto(r.changeEdits()[1], neu);
            typeInto(r.changeEdits()[2], neu);
        }
        const int shown = r.fake.count();
        click(r.button(r.change.get(), "cmdOK"));
        QCOMPARE(r.fake.count(), shown + 1);
        QCOMPARE(r.fake.last().text, QStringLiteral("Modifica della password completata con successo."));
        QCOMPARE(r.stored(), reference::encipher(neu.toUpper()));
        // Back on an empty login, focused; the change window only hidden.
        QVERIFY(!r.change->isVisible());
        QVERIFY(changeWindow);
        QVERIFY(QTest::qWaitForWindowActive(r.login.get()));
        QCOMPARE(r.edit(r.login.get(), "txtPassword")->text(), QString());
        QCOMPARE(QApplication::focusWidget(), r.edit(r.login.get(), "txtPassword"));
        QVERIFY(r.glow(r.login.get(), "effPassword")->isVisible());
        QVERIFY(!r.button(r.login.get(), "cmdOK")->isEnabled());
    }
    // The first new password is refused; the second opens the launcher.
    QLineEdit* password = r.edit(r.login.get(), "txtPassword");
    typeText(password, QStringLiteral("primo"));
    QTest::keyClick(password, Qt::Key_Return);
    QCOMPARE(r.fake.last().text, expected::kPasswordWrong);
    QCOMPARE(password->text(), QString());
    typeText(password, QStringLiteral("SECONDO"));
    QTest::keyClick(password, Qt::Key_Return);
    QVERIFY(r.launcher->isVisible());
    QVERIFY(!r.login->isVisible());
    QCOMPARE(r.stored(), reference::encipher(QStringLiteral("SECONDO")));
}

// The login three times over: at start, back from the change window left
// with "Chiudi" while the login held a typed password, and again so after a
// wrong password; each time empty, focused, glowing, with OK disabled.
void ShellRevisitsTest::loginShownAgain() {
    Run r;
    QLineEdit* password = r.edit(r.login.get(), "txtPassword");
    QPushButton* ok = r.button(r.login.get(), "cmdOK");
    r.login->show();
    for (int showing = 1; showing <= 3; ++showing) {
        const QString at = QStringLiteral("showing %1").arg(showing);
        QVERIFY2(QTest::qWaitForWindowActive(r.login.get()), qPrintable(at));
        QVERIFY2(password->text().isEmpty(), qPrintable(at));
        QVERIFY2(QApplication::focusWidget() == password, qPrintable(at));
        QVERIFY2(r.glow(r.login.get(), "effPassword")->isVisible(), qPrintable(at));
        QVERIFY2(!ok->isEnabled(), qPrintable(at));
        QVERIFY(r.login->windowTitle().startsWith(QStringLiteral(" Tessarin - ")));
        if (showing == 2) {
            typeText(password, QStringLiteral("sbagliata"));
            click(ok);
            QCOMPARE(r.fake.last().text, expected::kPasswordWrong);
            QCOMPARE(password->text(), QString());
            QCOMPARE(QApplication::focusWidget(), password);
        }
        typeText(password, QStringLiteral("a metà"));
        QVERIFY(ok->isEnabled());
        click(r.button(r.login.get(), "btnCambiaPassword"));
        QVERIFY(QTest::qWaitForWindowActive(r.change.get()));
        // What was typed in the change window goes with it.
        typeText(r.changeEdits()[0], QStringLiteral("x"));
        typeInto(r.changeEdits()[2], QStringLiteral("y"));
        click(r.button(r.change.get(), "cmdEsci"));
        QVERIFY(!r.change->isVisible());
        QVERIFY(r.login->isVisible());
    }
    QVERIFY(!r.launcher->isVisible());
    QCOMPARE(r.stored(), reference::encipher(QStringLiteral("BRIMSCOREFOLDS")));
}

void ShellRevisitsTest::changeFieldLeft_data() {
    QTest::addColumn<int>("field");  // 0 old, 1 new, 2 confirmation: the one typed last and left
    QTest::addColumn<QString>("way");
    const char* names[] = {"old password", "new password", "confirmation"};
    for (int f = 0; f < 3; ++f)
        for (const char* way : {"Return", "Tab", "click on another field", "click on OK", "click on Chiudi"})
            QTest::addRow("%s, %s", names[f], way) << f << QString::fromLatin1(way);
}

// The field typed last is left in one of the ways a user leaves it: its glow
// goes, the focus goes where that way leads, and what was typed counts: OK
// (at once or afterwards) stores the new password; "Chiudi" stores nothing
// and the next showing holds none of it.
void ShellRevisitsTest::changeFieldLeft() {
    QFETCH(int, field);
    QFETCH(QString, way);
    Run r;
    r.change->show();
    QVERIFY(QTest::qWaitForWindowActive(r.change.get()));
    const QList<QLineEdit*> edits = r.changeEdits();
    const QStringList texts = {QStringLiteral("  brimscorefolds "), QStringLiteral(" Nuova "), QStringLiteral("Nuova")};
    for (int i = 0; i < 3; ++i)
        if (i != field) typeInto(edits[i], texts[i]);
    typeInto(edits[field], texts[field]);
    const char* glows[] = {"effPasswordOld", "effPasswordNew", "effConferma"};
    QCOMPARE(r.glowing(), QStringList{QLatin1String(glows[field])});
    QPushButton* ok = r.button(r.change.get(), "cmdOK");
    QVERIFY(ok->isEnabled());

    QLineEdit* next = edits[(field + 1) % 3];
    if (way == QLatin1String("Return")) {
        QTest::keyClick(edits[field], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), next);
    } else if (way == QLatin1String("Tab")) {
        QTest::keyClick(edits[field], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), field == 2 ? static_cast<QWidget*>(ok) : next);
    } else if (way == QLatin1String("click on another field")) {
        click(next);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    if (r.change->isVisible() && way != QLatin1String("click on Chiudi")) {
        if (way != QLatin1String("click on OK")) {
            QVERIFY2(!r.glowing().contains(QLatin1String(glows[field])), qPrintable(r.glowing().join(' ')));
            QCOMPARE(r.changeTexts(), texts);
            QVERIFY(ok->isEnabled());
        }
        click(ok);
        QCOMPARE(r.fake.last().text, QStringLiteral("Modifica della password completata con successo."));
        QCOMPARE(r.stored(), reference::encipher(QStringLiteral("NUOVA")));
    } else {
        click(r.button(r.change.get(), "cmdEsci"));
        QCOMPARE(r.fake.count(), 0);
        QCOMPARE(r.stored(), reference::encipher(QStringLiteral("BRIMSCOREFOLDS")));
    }
    QVERIFY(!r.change->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(r.login.get()));
    QCOMPARE(QApplication::focusWidget(), r.edit(r.login.get(), "txtPassword"));

    // Shown again: nothing of it is left, the glow on the old password only.
    click(r.button(r.login.get(), "btnCambiaPassword"));
    QVERIFY(QTest::qWaitForWindowActive(r.change.get()));
    QCOMPARE(r.changeTexts(), QStringList(3, QString()));
    QCOMPARE(QApplication::focusWidget(), edits[0]);
    QCOMPARE(r.glowing(), QStringList{QStringLiteral("effPasswordOld")});
    QVERIFY(!ok->isEnabled());
}

void ShellRevisitsTest::loginFieldLeft_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    for (const char* way : {"Return", "click on OK", "Tab, then Return on OK", "click on Cambia Password"}) {
        QTest::addRow("%s, right", way) << QString::fromLatin1(way) << " BrimScoreFolds " << true;
        QTest::addRow("%s, wrong", way) << QString::fromLatin1(way) << "brimscore" << false;
    }
}

// The password field left for OK in each way a user takes reads the same
// password; left for "Cambia Password", what was typed is gone when the
// login comes back.
void ShellRevisitsTest::loginFieldLeft() {
    QFETCH(QString, way);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    Run r;
    r.login->show();
    QVERIFY(QTest::qWaitForWindowActive(r.login.get()));
    QLineEdit* password = r.edit(r.login.get(), "txtPassword");
    QPushButton* ok = r.button(r.login.get(), "cmdOK");
    typeText(password, typed);
    if (way == QLatin1String("Return")) {
        QTest::keyClick(password, Qt::Key_Return);
    } else if (way == QLatin1String("click on OK")) {
        click(ok);
    } else if (way == QLatin1String("Tab, then Return on OK")) {
        QTest::keyClick(password, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ok);
        QVERIFY(!r.glow(r.login.get(), "effPassword")->isVisible());
        QTest::keyClick(ok, Qt::Key_Return);
    } else {
        click(r.button(r.login.get(), "btnCambiaPassword"));
        QVERIFY(QTest::qWaitForWindowActive(r.change.get()));
        click(r.button(r.change.get(), "cmdEsci"));
        QVERIFY(QTest::qWaitForWindowActive(r.login.get()));
        QCOMPARE(password->text(), QString());
        QCOMPARE(QApplication::focusWidget(), password);
        QCOMPARE(r.fake.count(), 0);
        QVERIFY(!r.launcher->isVisible());
        return;
    }
    QCOMPARE(r.launcher->isVisible(), accepted);
    QCOMPARE(r.login->isVisible(), !accepted);
    if (accepted) {
        QCOMPARE(r.fake.count(), 0);
    } else {
        QCOMPARE(r.fake.count(), 1);
        QCOMPARE(r.fake.last().text, expected::kPasswordWrong);
        QCOMPARE(password->text(), QString());
        QCOMPARE(QApplication::focusWidget(), password);
        QVERIFY(r.glow(r.login.get(), "effPassword")->isVisible());
        QVERIFY(!ok->isEnabled());
    }
}

// The about, credits and help windows, each opened twice from the launcher:
// a new window owned by the launcher each time, the launcher visible beneath
// and blocked, the window gone once closed, and the launcher the same
// window, with its caption, after each.
void ShellRevisitsTest::launcherDialogsAreNewEachTime() {
    Run r;
    r.launcher->show();
    QVERIFY(QTest::qWaitForWindowExposed(r.launcher.get()));
    const struct {
        const char* picture;
        QString caption;
    } openers[] = {{"imgInfo", QStringLiteral(" Informazioni su Tessarin")},
                   {"imgCopyright", QStringLiteral(" Tessarin - ")},
                   {"imgGuida", QStringLiteral(" Guida all'utilizzo del software")}};
    for (const auto& [picture, caption] : openers) {
        QList<QPointer<QDialog>> seen;
        for (int showing = 1; showing <= 2; ++showing) {
            ModalDriver driver;
            bool beneath = false;
            driver.onNext([&](QDialog* d) {
                seen << d;
                QVERIFY(d->windowTitle().startsWith(caption));
                QCOMPARE(d->parentWidget(), r.launcher.get());
                beneath = r.launcher->isVisible() && QApplication::activeModalWidget() == d;
                click(child<QPushButton>(d, "btnChiudi"));
            });
            click(child<QWidget>(r.launcher.get(), picture));
            QVERIFY(driver.ran() && !driver.leftOpen());
            QVERIFY2(beneath, picture);
            QVERIFY(r.launcher->isVisible());
            QCOMPARE(r.launcher->windowTitle(), QStringLiteral(" Tessarin"));
        }
        QCOMPARE(seen.size(), 2);
        QTRY_VERIFY2(!seen[0] && !seen[1], picture);  // destroyed once closed
    }
    QCOMPARE(r.fake.count(), 0);
}

TESSARIN_TEST_MAIN(ShellRevisitsTest)
#include "tst_shellrevisits.moc"
