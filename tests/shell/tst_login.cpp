// The login and password-change windows driven through their widgets, with
// the password file in a temporary program folder.
#include <QtTest>
#include <QtWidgets>

#include "support/Typing.h"
#include "common/Settings.h"
#include "common/ui/AppContext.h"
#include "shell/Launcher.h"
#include "shell/LoginWindow.h"
#include "shell/PasswordChangeWindow.h"
#include "support/Child.h"
#include "support/EndsProgram.h"
#include "support/EnterKeys.h"
#include "support/ExpectedTexts.h"
#include "support/FakePrompter.h"
#include "support/InkWords.h"
#include "support/ReferenceCipher.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/WindowGuard.h"

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

// Builds the exact bytes of a password file: the kBom prefix, an [Accesso] section whose Valore
// key holds the given text in Latin-1, then a blank line. Tests compare files on disk byte for
// byte against this, so its layout must match what the program and the build tool write.
QByteArray fileBytes(const QString& value) { return kBom + "[Accesso]\nValore=" + value.toLatin1() + "\n\n"; }

// Returns the whole content, or the marker "<absent>" when the path cannot be opened. A
// before/after comparison therefore also proves that a missing file was not created.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// The single instances of a run: login, launcher and password change.
struct Shell {
    // The temporary folder is the program folder of this run, so each Shell has its own password
    // file, and the file is removed along with the folder.
    QTemporaryDir dir;
    FakePrompter fake;
    // The context given to all three windows carries the program folder, the prompter that records
    // messages, the dialogs and the windows registered under their names.
    AppContext ctx;
    TfrmPassword* login;
    TfrmAvvio* launcher;
    TfrmCambiaPassword* change;

    // The context fields are set before any window is built, because each window receives ctx in
    // its constructor. The windows are registered only after all three exist.
    Shell() {
        ctx.programFolder = dir.path();
        ctx.prompter = &fake;
        ctx.dialogs = &shellDialogs();
        login = new TfrmPassword(ctx);
        launcher = new TfrmAvvio(ctx);
        change = new TfrmCambiaPassword(ctx);
        ctx.windows.add(QStringLiteral("frmPassword"), login);
        ctx.windows.add(QStringLiteral("frmAvvio"), launcher);
        ctx.windows.add(QStringLiteral("frmCambiaPassword"), change);
    }
    // Windows are deleted in reverse order of creation. dir, fake and ctx are members, so they are
    // destroyed after this body runs, once the windows that were given them are gone.
    ~Shell() {
        delete change;
        delete launcher;
        delete login;
    }
    // The password file is unins000.dll inside the program folder, as resolved by ctx.path.
    QString file() const { return ctx.path(QStringLiteral("unins000.dll")); }
    // WriteOnly truncates any earlier content. A failing QVERIFY inside this void member returns
    // from it and marks the current test as failed.
    void store(const QString& value) {
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(fileBytes(value));
    }
    template <typename T>
    T* in(QWidget* w, const char* name) {
        return child<T>(w, name);
    }
    QLineEdit* txtPassword() { return in<QLineEdit>(login, "txtPassword"); }
    QPushButton* loginOK() { return in<QPushButton>(login, "cmdOK"); }
    QLineEdit* old() { return in<QLineEdit>(change, "txtPasswordOld"); }
    QLineEdit* neu() { return in<QLineEdit>(change, "txtPasswordNew"); }
    QLineEdit* conf() { return in<QLineEdit>(change, "txtConferma"); }
    QPushButton* changeOK() { return in<QPushButton>(change, "cmdOK"); }

    // Waits until the window is active, because the later hasFocus checks hold only for a widget
    // in the active window.
    bool showLogin() {
        login->show();
        return QTest::qWaitForWindowActive(login);
    }
    // Succeeds only if the click on btnCambiaPassword swapped the windows, with the change window
    // shown, the login hidden and the change window active.
    bool openChange() {
        if (!showLogin()) return false;
        QTest::mouseClick(in<QPushButton>(login, "btnCambiaPassword"), Qt::LeftButton);
        return change->isVisible() && !login->isVisible() && QTest::qWaitForWindowActive(change);
    }
};

}  // namespace

// Each slot builds its own Shell, so no window, file or recorded message carries over from one
// test to the next. Each _data slot supplies the rows for the slot of the same name.
class LoginTest : public QObject {
    Q_OBJECT
private slots:
    void designTexts();
    void loginOutcome_data();
    void loginOutcome();
    void loginFileFailures_data();
    void loginFileFailures();
    void deliveredPasswordFileAcceptsDefault();
    void loginOkEnabling();
    void exitEndsTheProgram();

    void changeSucceeds_data();
    void changeSucceeds();
    void changeRefused_data();
    void changeRefused();
    void changeEnterCycleAndGlow();
    void changeOkEnabling_data();
    void changeOkEnabling();
    void closingChangeReturnsToLogin();
};

// Checks the static design: titles, caption texts, echo modes, tab order, the caption layout and
// the logotype drawn in the header.
void LoginTest::designTexts() {
    Shell s;
    QVERIFY(s.login->windowTitle().startsWith(QStringLiteral(" Tessarin - ")));
    QCOMPARE(s.change->windowTitle(), QStringLiteral(" Modifica Password"));
    auto text = [&](QWidget* w, const char* name) { return s.in<QLabel>(w, name)->text(); };
    QCOMPARE(text(s.login, "lblRigo01"), QStringLiteral("E' possibile proteggere l'accesso al programma"));
    QCOMPARE(text(s.login, "lblRigo02"), QStringLiteral("con una password di propria scelta."));
    QCOMPARE(text(s.login, "lblRigo03"), QStringLiteral("Per il primo accesso dopo ogni installazione del software,"));
    QCOMPARE(text(s.login, "lblRigo04"), QStringLiteral("usare la password \"brimscorefolds\" (senza le virgolette)."));
    QCOMPARE(text(s.login, "lblRigo05"), QStringLiteral("Immettere la password e premere OK."));
    QCOMPARE(s.txtPassword()->echoMode(), QLineEdit::Password);
    // Tab order: the password, OK, Esci, Cambia Password; in the change
    // window the old, the new password and the confirmation come first.
    auto tabOrder = [](QWidget* from, int n) {
        // Follows the focus chain from the given widget and keeps only widgets that accept Tab
        // focus. It stops after n names or when the chain comes back to its start.
        QStringList order{from->objectName()};
        for (QWidget* w = from->nextInFocusChain(); w != from && order.size() < n; w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus) order << w->objectName();
        return order;
    };
    QCOMPARE(tabOrder(s.txtPassword(), 4), (QStringList{"txtPassword", "cmdOK", "cmdEsci", "btnCambiaPassword"}));
    QCOMPARE(tabOrder(s.old(), 3), (QStringList{"txtPasswordOld", "txtPasswordNew", "txtConferma"}));
    QCOMPARE(s.in<QPushButton>(s.login, "cmdEsci")->text(), QStringLiteral("Esci"));
    QCOMPARE(s.in<QPushButton>(s.login, "btnCambiaPassword")->text(), QStringLiteral("Cambia Password"));
    QVERIFY(!s.in<QWidget>(s.login, "effPassword")->isVisible());
    QCOMPARE(text(s.change, "lblRigo01"), QStringLiteral("Per cambiare la password, compilare i campi"));
    QCOMPARE(text(s.change, "lblRigo02"), QStringLiteral("sottostanti e premere il pulsante OK."));
    QCOMPARE(text(s.change, "lblRigo05"), QStringLiteral("Vecchia PW:"));
    QCOMPARE(text(s.change, "lblRigo06"), QStringLiteral("Nuova PW:"));
    QCOMPARE(text(s.change, "lblRigo07"), QStringLiteral("Conferma nuova PW:"));
    QCOMPARE(s.in<QPushButton>(s.change, "cmdEsci")->text(), QStringLiteral("Chiudi"));
    QCOMPARE(s.loginOK()->text(), QStringLiteral("OK"));
    QCOMPARE(s.changeOK()->text(), QStringLiteral("OK"));
    QVERIFY(!s.changeOK()->isEnabled());
    for (QLineEdit* e : {s.old(), s.neu(), s.conf()}) QCOMPARE(e->echoMode(), QLineEdit::Password);
    // No password field has a maximum length.
    for (QLineEdit* e : {s.txtPassword(), s.old(), s.neu(), s.conf()})
        QVERIFY2(e->maxLength() >= 32767, qPrintable(e->objectName()));
    for (QWidget* w : {static_cast<QWidget*>(s.login), static_cast<QWidget*>(s.change)})
        QVERIFY(s.in<QLabel>(w, "lblMemory")->isHidden());
    // Each caption of the change window stands on its field's line, before
    // it, the three captions one under the other.
    const char* rows[][2] = {{"lblRigo05", "txtPasswordOld"}, {"lblRigo06", "txtPasswordNew"}, {"lblRigo07", "txtConferma"}};
    for (const auto& [caption, field] : rows) {
        const QRect c = s.in<QLabel>(s.change, caption)->geometry(), f = s.in<QLineEdit>(s.change, field)->geometry();
        // The caption must lie wholly left of its field, with vertical centres at most half the
        // field's height apart. For example, a 20-pixel-high field allows a 10-pixel offset.
        QVERIFY2(c.right() < f.left() && qAbs(c.center().y() - f.center().y()) <= f.height() / 2, caption);
        // Every caption shares lblRigo05's left edge, so the three form one column.
        QCOMPARE(c.left(), s.in<QLabel>(s.change, "lblRigo05")->x());
    }
    // The logo and the logotype stand in a white rectangle at the top; the
    // logotype reads "Tessarin".
    QWidget* sfondo = s.in<QWidget>(s.login, "shpSfondo");
    QCOMPARE(sfondo->y(), 0);
    QCOMPARE(sfondo->width(), s.login->width());
    for (const char* picture : {"imgLogo", "imgTitolo"})
        QVERIFY2(sfondo->geometry().contains(s.in<QLabel>(s.login, picture)->geometry()), picture);
    // Samples pixel (1,1), just inside the top-left corner of the grabbed rectangle.
    QCOMPARE(sfondo->grab().toImage().pixelColor(1, 1), QColor(Qt::white));
    const QImage logotype = s.in<QLabel>(s.login, "imgTitolo")->grab().toImage();
    // The grabbed logotype is split into dark glyph rectangles, which are grouped into letters and
    // then words. The glyph count per word must match the expected word, so the test checks the
    // picture's shape without comparing pixels.
    const QList<QRect> glyphs = inkwords::letters(inkwords::glyphs(logotype, inkwords::dark), logotype.size());
    QCOMPARE(inkwords::glyphsPerWord(inkwords::words(glyphs)), inkwords::expectedGlyphs(QStringLiteral("Tessarin")));
    QVERIFY(!s.in<QLabel>(s.login, "imgPadlock")->pixmap().isNull());
}

// The rows fix the comparison rule. Blanks around either the typed or the stored text are ignored,
// blanks inside count, and only a to z are folded to upper case. Accented letters and the signs @
// [ ` { must match exactly. Stored values are built by reference::encipher from upper-case text,
// except in one row.
void LoginTest::loginOutcome_data() {
    QTest::addColumn<QString>("stored");  // the Valore text of the file
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("viaReturn");
    QTest::addColumn<bool>("accepted");
    const QString standard = reference::encipher(QStringLiteral("BRIMSCOREFOLDS"));
    QTest::newRow("as delivered") << standard << "brimscorefolds" << false << true;
    QTest::newRow("upper case, Return") << standard << "BRIMSCOREFOLDS" << true << true;
    QTest::newRow("mixed case, blanks around") << standard << "   BrimScoreFOLDS  " << false << true;
    QTest::newRow("one letter short") << standard << "brimscorefold" << false << false;
    QTest::newRow("wrong, Return") << standard << "x" << true << false;
    QTest::newRow("blank inside counts") << reference::encipher(QStringLiteral("LA MIA")) << "lamia" << false << false;
    const QString citta = reference::encipher(QStringLiteral("CITT\u00e0"));
    QTest::newRow("accent, same case") << citta << QStringLiteral("citt\u00e0") << false << true;
    QTest::newRow("accent, other case") << citta << QStringLiteral("CITT\u00c0") << false << false;
    const QString alphabet = reference::encipher(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    // The whole alphabet is used, so every letter's folding is exercised in both plain and mixed
    // case.
    QTest::newRow("a to z, other case") << alphabet << "abcdefghijklmnopqrstuvwxyz" << false << true;
    QTest::newRow("a to z, mixed case") << alphabet << "aBcDeFgHiJkLmNoPqRsTuVwXyZ" << true << true;
    // The word holds both Z and A, the two ends of the folded range.
    QTest::newRow("z typed for Z") << reference::encipher(QStringLiteral("ZANZARA")) << "zanzara" << false << true;
    // The signs just before and after the letters in the character set are no
    // letters: they match only themselves.
    const QString signs = reference::encipher(QStringLiteral("@[`{"));
    QTest::newRow("signs next to the letters") << signs << "@[`{" << false << true;
    QTest::newRow("signs are not folded") << signs << "`{`{" << false << false;
    QTest::newRow("signs are not folded either way") << signs << "@[@[" << false << false;
    QTest::newRow("stored with blanks around")
        << reference::encipher(QStringLiteral("  ABC ")) << "abc" << false << true;
    // The stored value is compared as it is: one holding small letters (not
    // written by the program) matches no typed password.
    QTest::newRow("stored in lower case") << reference::encipher(QStringLiteral("abc")) << "abc" << false << false;
    // An unpaired trailing digit is appended to a valid enciphered value. The reader ignores it
    // and still accepts the password.
    QTest::newRow("odd digit ignored") << reference::encipher(QStringLiteral("ABC")) + QLatin1Char('E') << "abc" << true
                                       << true;
}

void LoginTest::loginOutcome() {
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, viaReturn);
    QFETCH(bool, accepted);
    Shell s;
    s.store(stored);
    // A snapshot taken before the login, used to show that neither outcome writes the file.
    const QByteArray before = readAll(s.file());
    QVERIFY(s.showLogin());
    typeText(s.txtPassword(), typed);
    // Confirms that typeText left the field exactly as intended, so the outcome depends only on
    // the comparison.
    QCOMPARE(s.txtPassword()->text(), typed);
    if (viaReturn)
        QTest::keyClick(s.txtPassword(), Qt::Key_Return);
    else
        QTest::mouseClick(s.loginOK(), Qt::LeftButton);

    if (accepted) {
        // An accepted password shows no message, and the launcher replaces the login window.
        QCOMPARE(s.fake.count(), 0);
        QVERIFY(s.launcher->isVisible());
        QVERIFY(!s.login->isVisible());
    } else {
        // A refused password shows exactly one warning. The field is emptied and keeps the focus,
        // and OK is disabled because the field is now empty.
        QCOMPARE(s.fake.count(), 1);
        QCOMPARE(s.fake.last().kind, FakePrompter::Kind::Warning);
        QCOMPARE(s.fake.last().text, QStringLiteral("Attenzione: password errata."));
        QVERIFY(s.login->isVisible());
        QVERIFY(!s.launcher->isVisible());
        QCOMPARE(s.txtPassword()->text(), QString());
        QVERIFY(s.txtPassword()->hasFocus());
        QVERIFY(!s.loginOK()->isEnabled());
    }
    QCOMPARE(readAll(s.file()), before);  // the login never writes
    // The folder, hidden entries included, must hold only the password file, so no temporary or
    // extra file is left behind.
    QCOMPARE(QDir(s.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("unins000.dll")});
}

// A missing file or a missing key counts as a wrong password: a Warning is shown and the field is
// emptied. A value that cannot be read, or a directory in the file's place, gives a read-error
// Notice and keeps the typed text.
void LoginTest::loginFileFailures_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("fieldEmptied");
    QTest::newRow("missing file") << "none" << int(FakePrompter::Kind::Warning) << expected::kPasswordWrong << true;
    QTest::newRow("missing key") << "nokey" << int(FakePrompter::Kind::Warning) << expected::kPasswordWrong << true;
    QTest::newRow("value not hexadecimal")
        << "corrupt" << int(FakePrompter::Kind::Notice) << expected::kPasswordReadError << false;
    QTest::newRow("directory of that name")
        << "directory" << int(FakePrompter::Kind::Notice) << expected::kPasswordReadError << false;
}

void LoginTest::loginFileFailures() {
    QFETCH(QString, setup);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(bool, fieldEmptied);
    Shell s;
    // The "none" setup writes nothing, so the file is absent. The "nokey" setup writes the section
    // with a different key only.
    if (setup == QLatin1String("nokey")) {
        QFile f(s.file());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kBom + "[Accesso]\nAltro=1\n\n");
    } else if (setup == QLatin1String("corrupt")) {
        s.store(QStringLiteral("XYZ1"));
    } else if (setup == QLatin1String("directory")) {
        // A directory under the file's name makes the path exist while it cannot be read as a
        // file.
        QVERIFY(QDir(s.dir.path()).mkdir(QStringLiteral("unins000.dll")));
    }
    const QByteArray before = readAll(s.file());
    QVERIFY(s.showLogin());
    typeText(s.txtPassword(), QStringLiteral("brimscorefolds"));
    QTest::mouseClick(s.loginOK(), Qt::LeftButton);
    QCOMPARE(s.fake.count(), 1);
    QCOMPARE(int(s.fake.last().kind), kind);
    QCOMPARE(s.fake.last().text, message);
    QCOMPARE(s.txtPassword()->text(), fieldEmptied ? QString() : QStringLiteral("brimscorefolds"));
    QVERIFY(s.login->isVisible());
    QVERIFY(!s.launcher->isVisible());
    // For "none" and "directory" the snapshot is "<absent>", so this also checks that the login
    // created no file.
    QCOMPARE(readAll(s.file()), before);  // never created, never rewritten
}

// The password file built beside the program is the installation's: the
// default password, upper-cased and enciphered, and nothing else. The tool
// that writes it does the same in a new program folder, and leaves alone a
// file that is already there: rebuilding never resets the users' password.
void LoginTest::deliveredPasswordFileAcceptsDefault() {
    // The build folder comes from the environment. When it is unset, the test fails rather than
    // being skipped.
    const QString build = qEnvironmentVariable("TESSARIN_BUILD_DIR");
    QVERIFY2(!build.isEmpty(), "TESSARIN_BUILD_DIR is not set");
    QVERIFY2(QFileInfo::exists(build + QStringLiteral("/unins000.dll")), "no password file beside the built program");
    const QByteArray delivered = fileBytes(reference::encipher(QStringLiteral("BRIMSCOREFOLDS")));
    // The built file must equal, byte for byte, the file for the enciphered default password in
    // upper case.
    QCOMPARE(readAll(build + QStringLiteral("/unins000.dll")), delivered);
    // Runs make_password_file on one target path and waits up to 120 seconds. It counts as a
    // success only on a normal exit with code 0.
    auto runTool = [&](const QString& target) {
        QProcess tool;
        tool.start(build + QStringLiteral("/make_password_file"), {target});
        return tool.waitForFinished(120000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    };
    Shell s;
    // The tool writes into the fresh temporary folder, where no password file exists yet.
    QVERIFY(runTool(s.file()));
    QCOMPARE(readAll(s.file()), delivered);
    QVERIFY(s.showLogin());
    typeText(s.txtPassword(), QStringLiteral("brimscorefolds"));
    // The keypad Enter key also submits the login, not only Return.
    pressEnter(s.txtPassword(), EnterKey::KeypadEnter);
    QCOMPARE(s.fake.count(), 0);
    QVERIFY(s.launcher->isVisible());

    // Stores a different password first, so rerunning the tool shows that it leaves an existing
    // file untouched.
    s.store(reference::encipher(QStringLiteral("ALTRA")));
    const QByteArray changed = readAll(s.file());
    QVERIFY(runTool(s.file()));
    QCOMPARE(readAll(s.file()), changed);
}

// OK follows whether the field holds more than blanks. The focus glow effPassword shows once the
// window is active.
void LoginTest::loginOkEnabling() {
    Shell s;
    QVERIFY(s.showLogin());
    QVERIFY(s.txtPassword()->hasFocus());
    QVERIFY(s.in<QWidget>(s.login, "effPassword")->isVisible());
    QVERIFY(!s.loginOK()->isEnabled());
    typeText(s.txtPassword(), QStringLiteral("   "));
    QVERIFY(!s.loginOK()->isEnabled());
    // Every key in kEnterKeys is pressed on a blank field. None of them submits, since no message
    // is recorded.
    for (EnterKey k : kEnterKeys) pressEnter(s.txtPassword(), k);  // blank: nothing happens
    QCOMPARE(s.fake.count(), 0);
    QVERIFY(s.login->isVisible());
    typeText(s.txtPassword(), QStringLiteral("a"));
    QVERIFY(s.loginOK()->isEnabled());
    // Deleting the only non-blank character disables OK again.
    QTest::keyClick(s.txtPassword(), Qt::Key_Backspace);
    QVERIFY(!s.loginOK()->isEnabled());
    QStringList buttons;
    // No login button is default or autoDefault, so none reacts to Return by itself. The sorted
    // names also fix the set at exactly these three buttons.
    for (QPushButton* b : s.login->findChildren<QPushButton*>()) {
        QVERIFY(!b->autoDefault() && !b->isDefault());
        buttons << b->objectName();
    }
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"btnCambiaPassword", "cmdEsci", "cmdOK"}));
}

// "Esci" closes the login window and ends the program, also after the
// password-change window was opened and closed.
void LoginTest::exitEndsTheProgram() {
    Shell s;
    // The change window is opened and closed first, so the exit is checked after a window swap.
    QVERIFY(s.openChange());
    QTest::mouseClick(s.in<QPushButton>(s.change, "cmdEsci"), Qt::LeftButton);
    QVERIFY(s.login->isVisible());
    QVERIFY(
        fixtures::endsTheProgram([&] { QTest::mouseClick(s.in<QPushButton>(s.login, "cmdEsci"), Qt::LeftButton); }));
    QVERIFY(!s.login->isVisible());
    QVERIFY(!s.launcher->isVisible());
    QVERIFY(!s.change->isVisible());
}

// The last column is the plain text that must be stored. The rows show the rules: the old password
// is matched like a login, the new one is trimmed before it is compared with the confirmation,
// only a to z are upper-cased when stored (signs, à and ÿ are kept), and 255 characters are
// accepted.
void LoginTest::changeSucceeds_data() {
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("neu");
    QTest::addColumn<QString>("conf");
    QTest::addColumn<QString>("stored");
    QTest::newRow("new password") << " BrimScoreFolds " << "Nuovo Segreto" << "Nuovo Segreto" << "NUOVO SEGRETO";
    QTest::newRow("the same again") << "brimscorefolds" << "brimscorefolds" << "brimscorefolds" << "BRIMSCOREFOLDS";
    QTest::newRow("blanks around the new one") << "brimscorefolds" << "  abc " << "abc" << "ABC";
    QTest::newRow("a to z and the signs beside them") << "BRIMSCOREFOLDS"
                                                      << "az@[`{AZ"
                                                      << "az@[`{AZ"
                                                      << "AZ@[`{AZ";
    QTest::newRow("accented letters kept")
        << "brimscorefolds" << QStringLiteral("citt\u00e0 \u00ff") << QStringLiteral("citt\u00e0 \u00ff")
        << QStringLiteral("CITT\u00e0 \u00ff");
    QTest::newRow("255 characters") << "brimscorefolds" << QString(255, QLatin1Char('k'))
                                    << QString(255, QLatin1Char('k')) << QString(255, QLatin1Char('K'));
}

void LoginTest::changeSucceeds() {
    QFETCH(QString, old);
    QFETCH(QString, neu);
    QFETCH(QString, conf);
    QFETCH(QString, stored);
    Shell s;
    s.store(reference::encipher(QStringLiteral("BRIMSCOREFOLDS")));
    QVERIFY(s.openChange());
    typeText(s.old(), old);
    typeText(s.neu(), neu);
    typeText(s.conf(), conf);
    QVERIFY(s.changeOK()->isEnabled());
    bool openAtMessage = false;  // the message shows over the change window, which closes after it
    // The hook records whether the change window is still open when the message appears. It is
    // cleared right after the click, so no later message calls a lambda that captures locals of
    // this test.
    s.fake.onShown = [&](const FakePrompter::Shown&) { openAtMessage = s.change->isVisible(); };
    QTest::mouseClick(s.changeOK(), Qt::LeftButton);
    s.fake.onShown = nullptr;

    QCOMPARE(s.fake.count(), 1);
    QCOMPARE(s.fake.last().kind, FakePrompter::Kind::Notice);
    QCOMPARE(s.fake.last().text, QStringLiteral("Modifica della password completata con successo."));
    QVERIFY(openAtMessage);
    // The file must hold exactly the enciphered expected text. For example, "Nuovo Segreto" is
    // stored as "NUOVO SEGRETO".
    QCOMPARE(readAll(s.file()), fileBytes(reference::encipher(stored)));
    // The window closed and handed back to an empty login.
    QVERIFY(!s.change->isVisible());
    QVERIFY(s.login->isVisible());
    QCOMPARE(s.txtPassword()->text(), QString());
    // The lblMemory caption is emptied along with the password field.
    QCOMPARE(s.in<QLabel>(s.login, "lblMemory")->text(), QString());
    QVERIFY(!s.loginOK()->isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(s.login));
    QVERIFY(s.txtPassword()->hasFocus());
    // The new password opens the launcher.
    typeText(s.txtPassword(), stored.toLower());
    QTest::keyClick(s.txtPassword(), Qt::Key_Return);
    QCOMPARE(s.fake.count(), 1);
    QVERIFY(s.launcher->isVisible());
}

// The emptied column is "old" when only the old field is cleared, "new" when the new and
// confirmation fields are both cleared, and empty when nothing is cleared.
void LoginTest::changeRefused_data() {
    QTest::addColumn<QString>("setup");  // "file", "none", "corrupt"
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("neu");
    QTest::addColumn<QString>("conf");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("emptied");  // which fields were emptied
    const QString ok = QStringLiteral("brimscorefolds");
    QTest::newRow("old password wrong") << "file"
                                        << "nope"
                                        << "abc"
                                        << "abc" << expected::kOldPasswordWrong << "old";
    // Both the old password and the confirmation are wrong here, yet only the old-password message
    // appears, so the old password is checked first.
    QTest::newRow("old wrong is checked first") << "file"
                                                << "nope"
                                                << "abc"
                                                << "xyz" << expected::kOldPasswordWrong << "old";
    // The confirmation must match exactly, including case, even though the stored value is
    // upper-cased.
    QTest::newRow("confirmation differs in case") << "file" << ok << "Segreto"
                                                  << "segreto" << expected::kNotConfirmed << "new";
    // A missing file is reported as a wrong old password, not as an error.
    QTest::newRow("missing file") << "none" << ok << "abc"
                                  << "abc" << expected::kOldPasswordWrong << "old";
    QTest::newRow("stored value not hexadecimal") << "corrupt" << ok << "abc"
                                                  << "abc" << expected::kChangeError << "";
    QTest::newRow("directory of that name") << "directory" << ok << "abc"
                                            << "abc" << expected::kChangeError << "";
    // 256 characters is one more than the 255 accepted in changeSucceeds.
    const QString tooLong(256, QLatin1Char('k'));
    QTest::newRow("new longer than 255") << "file" << ok << tooLong << tooLong << expected::kChangeError << "";
    // U+0100 is the first character outside Latin-1, one step past the ÿ (U+00FF) accepted in
    // changeSucceeds.
    QTest::newRow("character U+0100") << "file" << ok << QStringLiteral("pass\u0100") << QStringLiteral("pass\u0100")
                                      << expected::kChangeError << "";
    QTest::newRow("character above U+00FF")
        << "file" << ok << QStringLiteral("pass\u20ac") << QStringLiteral("pass\u20ac") << expected::kChangeError << "";
}

void LoginTest::changeRefused() {
    QFETCH(QString, setup);
    QFETCH(QString, old);
    QFETCH(QString, neu);
    QFETCH(QString, conf);
    QFETCH(QString, message);
    QFETCH(QString, emptied);
    Shell s;
    if (setup == QLatin1String("file")) s.store(reference::encipher(QStringLiteral("BRIMSCOREFOLDS")));
    // A value that is not hexadecimal, so the old password cannot be read back.
    if (setup == QLatin1String("corrupt")) s.store(QStringLiteral("12QQ"));
    if (setup == QLatin1String("directory")) QVERIFY(QDir(s.dir.path()).mkdir(QStringLiteral("unins000.dll")));
    const QByteArray before = readAll(s.file());
    QVERIFY(s.openChange());
    typeText(s.old(), old);
    typeText(s.neu(), neu);
    typeText(s.conf(), conf);
    QTest::mouseClick(s.changeOK(), Qt::LeftButton);

    QCOMPARE(s.fake.count(), 1);
    QCOMPARE(s.fake.last().kind, FakePrompter::Kind::Notice);
    QCOMPARE(s.fake.last().text, message);
    // The file is unchanged, and for the missing and directory setups it is still "<absent>".
    QCOMPARE(readAll(s.file()), before);
    QVERIFY(s.change->isVisible());
    QVERIFY(!s.login->isVisible());
    QCOMPARE(s.old()->text(), emptied == QLatin1String("old") ? QString() : old);
    QCOMPARE(s.neu()->text(), emptied == QLatin1String("new") ? QString() : neu);
    // The confirmation is emptied together with the new password, as both use the "new" mark.
    QCOMPARE(s.conf()->text(), emptied == QLatin1String("new") ? QString() : conf);
    if (emptied == QLatin1String("old")) QVERIFY(s.old()->hasFocus());
    if (emptied == QLatin1String("new")) QVERIFY(s.neu()->hasFocus());
}

// Return moves the focus from old to new to confirmation and back to old. The eff glow widget is
// visible only beside the focused field.
void LoginTest::changeEnterCycleAndGlow() {
    Shell s;
    QVERIFY(s.openChange());
    QVERIFY(s.old()->hasFocus());
    QWidget* effOld = s.in<QWidget>(s.change, "effPasswordOld");
    QWidget* effNew = s.in<QWidget>(s.change, "effPasswordNew");
    QWidget* effConf = s.in<QWidget>(s.change, "effConferma");
    QVERIFY(effOld->isVisible() && !effNew->isVisible() && !effConf->isVisible());
    QTest::keyClick(s.old(), Qt::Key_Return);
    QVERIFY(s.neu()->hasFocus());
    QVERIFY(!effOld->isVisible() && effNew->isVisible());
    // With Shift held, Return still moves the focus on.
    QTest::keyClick(s.neu(), Qt::Key_Return, Qt::ShiftModifier);
    QVERIFY(s.conf()->hasFocus());
    QVERIFY(effConf->isVisible() && !effNew->isVisible());
    QTest::keyClick(s.conf(), Qt::Key_Return);
    QVERIFY(s.old()->hasFocus());
    QCOMPARE(s.fake.count(), 0);
    // No message appeared and every field stays empty, so Return only moves the focus and never
    // submits the change.
    for (QLineEdit* e : {s.old(), s.neu(), s.conf()}) QCOMPARE(e->text(), QString());
}

// OK is enabled only while all three fields hold more than blanks: each
// field in turn is the one left empty, then blank, then filled.
void LoginTest::changeOkEnabling_data() {
    QTest::addColumn<int>("field");
    QTest::newRow("old password") << 0;
    QTest::newRow("new password") << 1;
    QTest::newRow("confirmation") << 2;
}

// Each run leaves one field out, selected by index into the list of the three edits.
void LoginTest::changeOkEnabling() {
    QFETCH(int, field);
    Shell s;
    QVERIFY(s.openChange());
    const QList<QLineEdit*> edits = {s.old(), s.neu(), s.conf()};
    for (int i = 0; i < 3; ++i)
        if (i != field) typeText(edits[i], QStringLiteral("a"));
    // With one field still empty, OK stays disabled although the other two fields hold text.
    QVERIFY(!s.changeOK()->isEnabled());
    typeText(edits[field], QStringLiteral("  "));
    QVERIFY(!s.changeOK()->isEnabled());
    typeText(edits[field], QStringLiteral("c"));
    QVERIFY(s.changeOK()->isEnabled());
    // The field holds at most three characters here, so three Backspaces empty it.
    for (int i = 0; i < 3; ++i) QTest::keyClick(edits[field], Qt::Key_Backspace);
    QVERIFY(!s.changeOK()->isEnabled());
    QCOMPARE(s.fake.count(), 0);
}

void LoginTest::closingChangeReturnsToLogin() {
    Shell s;
    QVERIFY(s.showLogin());
    // Text typed in the login before the swap must be gone when the login returns.
    typeText(s.txtPassword(), QStringLiteral("typed before"));
    QVERIFY(s.openChange());
    typeText(s.old(), QStringLiteral("x"));
    typeText(s.neu(), QStringLiteral("y"));
    QTest::mouseClick(s.in<QPushButton>(s.change, "cmdEsci"), Qt::LeftButton);
    QVERIFY(!s.change->isVisible());
    QVERIFY(s.login->isVisible());
    QCOMPARE(s.txtPassword()->text(), QString());
    QVERIFY(!s.loginOK()->isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(s.login));
    QVERIFY(s.txtPassword()->hasFocus());
    QCOMPARE(s.fake.count(), 0);
    // Shown again, the change window starts empty.
    QVERIFY(s.openChange());
    // Text typed into the old and new fields before closing does not come back when the window is
    // reopened.
    for (QLineEdit* e : {s.old(), s.neu(), s.conf()}) QCOMPARE(e->text(), QString());
    QVERIFY(!s.changeOK()->isEnabled());
}

TESSARIN_TEST_MAIN(LoginTest)
#include "tst_login.moc"
