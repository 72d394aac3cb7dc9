// Damaged settings and password files through the real windows: a file whose
// bytes are not UTF-8 text, a file without any section and a directory in the
// file's place. The login, the password change and the mail record window
// report each as the program says, and no file is replaced by what the
// program could not read.
#include <QRandomGenerator>
#include <QtTest>

#include "RegisterRig.h"
#include "platform/Fonts.h"
#include "shell/LoginWindow.h"
#include "shell/PasswordChangeWindow.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/WindowGuard.h"

using namespace robust;

namespace {

enum class Content { NotUtf8, NoSection, Directory };

const QByteArray kBom("\xEF\xBB\xBF");
const QString kWrong = QStringLiteral("Attenzione: password errata.");
const QString kOldWrong = QStringLiteral("Attenzione: vecchia password errata.");
const QString kReadError = QStringLiteral(
    "Attenzione: si \u00e8 verificato un errore durante la procedura di lettura della password. Si consiglia di "
    "reinstallare il software.");
const QString kChangeError = QStringLiteral(
    "Attenzione: si \u00e8 verificato un errore durante la procedura di modifica della password. Si consiglia di "
    "reinstallare il software.");

// Random bytes that cannot be UTF-8 (0xC0 never starts a sequence) and carry
// no byte-order mark.
QByteArray notUtf8() {
    QRandomGenerator random(20240305);
    QByteArray bytes(512, Qt::Uninitialized);
    for (char& b : bytes) b = char(random.bounded(256));
    bytes[0] = '\xC0';
    return bytes;
}

const QByteArray kNoSection("Valore=41424344\nUfficio=Segreteria\n; scritto a mano\n");

// Puts the damaged file in place; returns what must be found there afterwards
// (a directory stays an empty directory).
QByteArray place(Content content, const QString& path) {
    QFile::remove(path);
    switch (content) {
        case Content::NotUtf8:
            return writeBytes(path, notUtf8()) ? notUtf8() : QByteArray();
        case Content::NoSection:
            return writeBytes(path, kNoSection) ? kNoSection : QByteArray();
        case Content::Directory:
            return QDir().mkdir(path) ? QByteArray("<directory>") : QByteArray();
    }
    return QByteArray();
}

QByteArray found(const QString& path) {
    if (QFileInfo(path).isDir())
        return QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) ? QByteArray("<directory>")
                                                                                          : QByteArray("<filled>");
    return fileBytes(path);
}

void addContents() {
    QTest::addColumn<Content>("content");
    QTest::newRow("not UTF-8") << Content::NotUtf8;
    QTest::newRow("no section") << Content::NoSection;
    QTest::newRow("directory") << Content::Directory;
}

// The login, the launcher and the password-change window of one run.
struct Shell {
    QTemporaryDir dir;
    FakePrompter prompter;
    AppContext ctx;
    std::unique_ptr<TfrmPassword> login;
    QWidget launcher;
    std::unique_ptr<TfrmCambiaPassword> change;

    Shell() {
        ctx.programFolder = dir.path();
        ctx.prompter = &prompter;
        ctx.dialogs = &shellDialogs();
        login = std::make_unique<TfrmPassword>(ctx);
        change = std::make_unique<TfrmCambiaPassword>(ctx);
        ctx.windows.add(QStringLiteral("frmPassword"), login.get());
        ctx.windows.add(QStringLiteral("frmAvvio"), &launcher);
        ctx.windows.add(QStringLiteral("frmCambiaPassword"), change.get());
        login->show();
    }
    QString file() const { return ctx.path(QStringLiteral("unins000.dll")); }
};

}  // namespace

Q_DECLARE_METATYPE(Content)

class BadFilesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutions(); }
    void login_data() { addContents(); }
    void login();
    void passwordChange_data() { addContents(); }
    void passwordChange();
    void mailShowAndClose_data() { addContents(); }
    void mailShowAndClose();
    void mailNumbering_data() { addContents(); }
    void mailNumbering();
};

// The default password typed: a file that cannot be read gives the read-error
// notice with the field kept; a file without the key matches no password.
void BadFilesTest::login() {
    QFETCH(Content, content);
    Shell shell;
    const QByteArray expected = place(content, shell.file());
    QVERIFY(!expected.isEmpty());

    typeInto(shell.login.get(), QStringLiteral("txtPassword"), QStringLiteral("brimscorefolds"));
    click(shell.login.get(), QStringLiteral("cmdOK"));

    QCOMPARE(shell.prompter.count(), 1);
    const QString typed = child<QLineEdit>(shell.login.get(), QStringLiteral("txtPassword"))->text();
    if (content == Content::NoSection) {
        QCOMPARE(kindText(shell.prompter.last().kind), QStringLiteral("Warning"));
        QCOMPARE(shell.prompter.last().text, kWrong);
        QCOMPARE(typed, QString());
    } else {
        QCOMPARE(kindText(shell.prompter.last().kind), QStringLiteral("Notice"));
        QCOMPARE(shell.prompter.last().text, kReadError);
        QCOMPARE(typed, QStringLiteral("brimscorefolds"));
    }
    QVERIFY(shell.login->isVisible());
    QVERIFY(!shell.launcher.isVisible());
    QCOMPARE(found(shell.file()), expected);
}

// A change from the default password: a file that cannot be read gives the
// change-error notice and the window keeps its fields; a file without the key
// makes the old password wrong. Nothing is written in either case.
void BadFilesTest::passwordChange() {
    QFETCH(Content, content);
    Shell shell;
    const QByteArray expected = place(content, shell.file());
    QVERIFY(!expected.isEmpty());
    click(shell.login.get(), QStringLiteral("btnCambiaPassword"));
    QVERIFY(shell.change->isVisible());

    QWidget* w = shell.change.get();
    typeInto(w, QStringLiteral("txtPasswordOld"), QStringLiteral("brimscorefolds"));
    typeInto(w, QStringLiteral("txtPasswordNew"), QStringLiteral("nuova"));
    typeInto(w, QStringLiteral("txtConferma"), QStringLiteral("nuova"));
    click(w, QStringLiteral("cmdOK"));

    QCOMPARE(shell.prompter.count(), 1);
    QCOMPARE(kindText(shell.prompter.last().kind), QStringLiteral("Notice"));
    const QString old = child<QLineEdit>(w, QStringLiteral("txtPasswordOld"))->text();
    if (content == Content::NoSection) {
        QCOMPARE(shell.prompter.last().text, kOldWrong);
        QCOMPARE(old, QString());
    } else {
        QCOMPARE(shell.prompter.last().text, kChangeError);
        QCOMPARE(old, QStringLiteral("brimscorefolds"));
    }
    QCOMPARE(child<QLineEdit>(w, QStringLiteral("txtPasswordNew"))->text(), QStringLiteral("nuova"));
    QVERIFY(shell.change->isVisible());
    QVERIFY(!shell.login->isVisible());
    QCOMPARE(found(shell.file()), expected);
}

// Showing the mail record window reads office and operator and writes the
// file back; closing it writes them. A file that cannot be read stops both
// with the default error report: the new blank record is not prepared, the
// window does not close, and the file is left as it was. A file without
// sections is an empty settings image: it reads as empty values and is
// rewritten from that image.
void BadFilesTest::mailShowAndClose() {
    QFETCH(Content, content);
    RegisterRig rig(Reg::Mail);
    const QString file = rig.path(QStringLiteral("Brenvale.ini"));
    const QByteArray expected = place(content, file);
    QVERIFY(!expected.isEmpty());
    rig.window->setText(QStringLiteral("txtOggetto"), QStringLiteral("rimasto dall'ultima volta"));

    rig.open();

    QVERIFY(rig.window->isVisible());
    if (content == Content::NoSection) {
        QCOMPARE(rig.prompter.count(), 0);
        QCOMPARE(rig.window->text(QStringLiteral("txtOggetto")), QString());
        QCOMPARE(rig.window->text(QStringLiteral("txtUfficio")), QString());
        QCOMPARE(rig.window->text(QStringLiteral("txtDataReg")), QStringLiteral("05/03/2024"));
        QCOMPARE(found(file), kBom);
    } else {
        QCOMPARE(rig.prompter.count(), 1);
        QCOMPARE(kindText(rig.prompter.last().kind), QStringLiteral("ErrorReport"));
        QCOMPARE(rig.window->text(QStringLiteral("txtOggetto")), QStringLiteral("rimasto dall'ultima volta"));
        QCOMPARE(rig.window->text(QStringLiteral("txtDataReg")), QString());
        QCOMPARE(found(file), expected);
    }
    rig.prompter.clear();

    rig.type(QStringLiteral("txtUfficio"), QStringLiteral("Protocollo"));
    rig.click(QStringLiteral("cmdEsci"));

    if (content == Content::NoSection) {
        QCOMPARE(rig.prompter.count(), 0);
        QVERIFY(!rig.window->isVisible());
        QVERIFY(rig.launcher.isVisible());
        QCOMPARE(found(file), kBom + "[Ormanza]\nUfficio=Protocollo\nOperatore=\n\n");
    } else {
        QCOMPARE(rig.prompter.count(), 1);
        QCOMPARE(kindText(rig.prompter.last().kind), QStringLiteral("ErrorReport"));
        QVERIFY(rig.window->isVisible());
        QVERIFY(!rig.launcher.isVisible());
        QCOMPARE(found(file), expected);
    }
}

// "Nuovo" reads the numbering settings first: a file that cannot be read ends
// it with the access message as an error and no number.
void BadFilesTest::mailNumbering() {
    QFETCH(Content, content);
    RegisterRig rig(Reg::Mail);
    const QString file = rig.path(QStringLiteral("Brenvale.ini"));
    rig.open();
    const QByteArray expected = place(content, file);
    QVERIFY(!expected.isEmpty());
    rig.type(QStringLiteral("txtNumero"), QStringLiteral("12"));
    rig.prompter.clear();

    rig.click(QStringLiteral("cmdNuovo"));

    if (content == Content::NoSection) {
        QCOMPARE(rig.prompter.count(), 0);
        QCOMPARE(rig.window->text(QStringLiteral("txtNumero")), QStringLiteral("1"));
        QCOMPARE(found(file), kBom);
    } else {
        QCOMPARE(rig.prompter.count(), 1);
        QCOMPARE(kindText(rig.prompter.last().kind), QStringLiteral("Error"));
        QCOMPARE(rig.prompter.last().text, kAccess);
        QCOMPARE(rig.window->text(QStringLiteral("txtNumero")), QStringLiteral("12"));
        QCOMPARE(found(file), expected);
    }
    QVERIFY(!QFileInfo::exists(rig.archivePath()) || content == Content::NoSection);
}

TESSARIN_TEST_MAIN(BadFilesTest)
#include "tst_badfiles.moc"
