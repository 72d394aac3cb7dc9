// The whole program as a user meets it: the built executable and its password
// file copied into a fresh program folder, started on a virtual display and
// driven with the pointer and the keyboard through the login, the launcher,
// a saved record, a search and its load-back in each register, and the mail
// export; then closed. The files it leaves are checked byte for byte. Two
// short sessions more see the program end from the login's "Esci" and from
// closing the launcher as a window manager does.
//
// Where to click is not written down here: the same window classes are built
// in this process, sized like the real windows, and asked where their
// components are.
#include <QtTest>
#include <memory>

#include "XSession.h"
#include "common/Record.h"
#include "common/ui/AppContext.h"
#include "deeds/TfrmAtti.h"
#include "deeds/TfrmTrovaAtti.h"
#include "mail/TfrmExpProtocollo.h"
#include "mail/TfrmMenuProtocollo.h"
#include "mail/TfrmProtocollo.h"
#include "mail/TfrmTrovaProtocollo.h"
#include "otherdocs/TfrmAltri.h"
#include "otherdocs/TfrmTrovaAltri.h"
#include "shell/Launcher.h"
#include "shell/LoginWindow.h"
#include "shell/PasswordChangeWindow.h"
#include "shell/dialogs/DatePicker.h"
#include "support/FakePrompter.h"
#include "shell/dialogs/ShellDialogs.h"

namespace {

// The whole session and the short ones, on a loaded two-core machine.
constexpr int kSessionMs = 600000;
constexpr int kShortSessionMs = 240000;
const QByteArray kBom("\xEF\xBB\xBF");

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The window classes of the program, built here only to be measured.
struct Twins {
    QTemporaryDir dir;
    FakePrompter prompter;
    AppContext ctx;
    std::unique_ptr<QWidget> login, change, launcher, year, mail, deeds, other, mailSearch, deedsSearch, otherSearch,
        mailExport, picker;

    Twins() {
        ctx.programFolder = dir.path();
        ctx.prompter = &prompter;
        ctx.dialogs = &shellDialogs();
        login = std::make_unique<TfrmPassword>(ctx);
        change = std::make_unique<TfrmCambiaPassword>(ctx);
        launcher = std::make_unique<TfrmAvvio>(ctx);
        year = std::make_unique<TfrmMenuProtocollo>(ctx);
        mail = std::make_unique<TfrmProtocollo>(ctx);
        deeds = std::make_unique<TfrmAtti>(ctx);
        other = std::make_unique<TfrmAltri>(ctx);
        mailSearch = std::make_unique<TfrmTrovaProtocollo>(ctx);
        deedsSearch = std::make_unique<TfrmTrovaAtti>(ctx);
        otherSearch = std::make_unique<TfrmTrovaAltri>(ctx);
        mailExport = std::make_unique<TfrmExpProtocollo>(ctx);
        picker = std::make_unique<TfrmCalendario>(ctx);
    }

    // Where `component` is in `window` sized as the real one: its centre, or
    // `inside` from its top left corner.
    static QPoint at(QWidget* window, const QSize& real, const QString& component, QPoint inside = QPoint(-1, -1)) {
        if (window->size() != real) {
            window->setWindowState(Qt::WindowNoState);
            window->resize(real);
            QResizeEvent resized(window->size(), QSize());
            QCoreApplication::sendEvent(window, &resized);
        }
        QWidget* c = window->findChild<QWidget*>(component);
        if (!c) qFatal("missing component %s", qPrintable(component));
        return c->mapTo(window, inside.x() < 0 ? c->rect().center() : inside);
    }
};

// The user's steps; each returns false with the session's error set.
class User {
public:
    User(XSession& x, Twins& twins) : m_x(x), m_twins(twins) {}

    bool click(const QString& window, QWidget* twin, const QString& component, int count = 1,
               QPoint inside = QPoint(-1, -1)) {
        const QSize real = m_x.size(window);
        if (real.isEmpty()) return m_x.fail(QStringLiteral("window %1 has no size").arg(window));
        m_x.click(window, Twins::at(twin, real, component, inside), count);
        return true;
    }
    bool typeInto(const QString& window, QWidget* twin, const QString& component, const QString& text) {
        return click(window, twin, component) && m_x.type(window, text);
    }
    // Answers the next message box with this caption by a key.
    bool answer(const QString& caption, const QString& key, const QString& except = QString()) {
        const QString box = m_x.waitWindow(caption, except);
        if (box.isEmpty() || !m_x.key(box, key)) return false;
        m_last = box;
        return m_x.waitGone(box, caption);
    }
    const QString& lastBox() const { return m_last; }

    // The search window: "Cerca" with no criterion lists every record, a double
    // click on the first line loads it back and closes the window. The
    // program takes the click on "Cerca" before the double click: no wait.
    bool searchAndLoadBack(const QString& recordWindow, QWidget* twin, const QString& caption) {
        if (!click(recordWindow, twinOf(recordWindow), QStringLiteral("cmdTrova"))) return false;
        const QString search = m_x.waitWindow(caption);
        if (search.isEmpty() || !click(search, twin, QStringLiteral("btnCerca"))) return false;
        return click(search, twin, QStringLiteral("lstRecords"), 2, QPoint(30, 12)) &&
               m_x.waitGone(search, caption + QStringLiteral(" (load-back)"));
    }
    // The date picker opened from a picker-bound field, today imported.
    bool pickToday(const QString& window, QWidget* twin, const QString& field) {
        if (!click(window, twin, field) || !m_x.key(window, QStringLiteral("Return"))) return false;
        const QString picker = m_x.waitWindow(QStringLiteral(" Importazione data"));
        return !picker.isEmpty() && click(picker, m_twins.picker.get(), QStringLiteral("btnImportaData")) &&
               m_x.waitGone(picker, QStringLiteral("date picker"));
    }
    bool save(const QString& window, QWidget* twin) {
        return click(window, twin, QStringLiteral("cmdSalva")) &&
               answer(QStringLiteral(" Informazione"), QStringLiteral("Return"));
    }
    // Leaves a register window with its exit picture; the launcher comes back.
    QString leave(const QString& window, QWidget* twin, const QString& caption) {
        if (!click(window, twin, QStringLiteral("cmdEsci")) || !m_x.waitGone(window, caption)) return QString();
        return m_x.waitWindow(QStringLiteral(" Tessarin"));
    }
    void setTwin(const QString& window, QWidget* twin) { m_twinOf.insert(window, twin); }
    QWidget* twinOf(const QString& window) const { return m_twinOf.value(window); }

private:
    XSession& m_x;
    Twins& m_twins;
    QString m_last;
    QHash<QString, QWidget*> m_twinOf;
};

QString today() {
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// The record the program must have written: every field empty but the given
// ones, the bytes after each text zero.
QByteArray expectedRecord(const RegisterDescription& reg, const QHash<QString, QString>& values) {
    Record r(reg);
    for (auto it = values.begin(); it != values.end(); ++it) r.setText(it.key(), it.value());
    return r.bytes();
}

QStringList filesIn(const QString& folder) {
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    return files;
}

// A fresh program folder holding the built program and its password file.
struct Installation {
    QTemporaryDir folder;
    QString exe;
    QByteArray passwordBytes;

    // Empty when installed, else what is missing.
    QString install() {
        const QString buildDir = qEnvironmentVariable("TESSARIN_BUILD_DIR");
        const QString executable = QDir(buildDir).filePath(QStringLiteral("Corvamo"));
        const QString passwordFile = QDir(buildDir).filePath(QStringLiteral("unins000.dll"));
        if (!QFileInfo(executable).isExecutable()) return executable;
        if (!QFileInfo(passwordFile).isFile()) return passwordFile;
        if (!folder.isValid()) return QStringLiteral("a temporary folder");
        exe = folder.filePath(QStringLiteral("Corvamo"));
        if (!QFile::copy(executable, exe) ||
            !QFile::copy(passwordFile, folder.filePath(QStringLiteral("unins000.dll"))))
            return QStringLiteral("copies in ") + folder.path();
        passwordBytes = fileBytes(passwordFile);
        return QString();
    }
};

}  // namespace

class WholeProgramTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void userSession();
    void loginExitEndsProgram();
    void closingLauncherEndsProgram();
};

void WholeProgramTest::init() {
    for (const char* tool : {"Xvfb", "xdotool"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed (scripts/deps.sh installs it)").arg(tool)));
}

#define STEP(what, ok)                                                                                       \
    do {                                                                                                     \
        if (!(ok))                                                                                           \
            QFAIL(qPrintable(QStringLiteral("%1: %2; windows shown: %3; program said: %4; display said: %5") \
                                 .arg(QString::fromLatin1(what), x.error(), x.shownWindows(),                \
                                      x.programOutput().right(4000), x.displayOutput().right(1000))));       \
    } while (false)

// "Esci" of the login window ends the program, also after the password-change
// window was opened and closed; nothing was written but the two archives that
// start-up creates.
void WholeProgramTest::loginExitEndsProgram() {
    Installation installed;
    const QString missing = installed.install();
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    Twins twins;
    XSession x(kShortSessionMs);
    User user(x, twins);
    STEP("display", x.startDisplay());
    STEP("start", x.startProgram(installed.exe, installed.folder.path()));
    const QString loginCaption = QStringLiteral(" Tessarin - Accesso al programma");
    QString login = x.waitWindow(loginCaption);
    STEP("login window", !login.isEmpty());
    STEP("Cambia Password", user.click(login, twins.login.get(), QStringLiteral("btnCambiaPassword")));
    const QString change = x.waitWindow(QStringLiteral(" Modifica Password"));
    STEP("password change window", !change.isEmpty());
    STEP("Chiudi", user.click(change, twins.change.get(), QStringLiteral("cmdEsci")));
    STEP("change window closed", x.waitGone(change, QStringLiteral("password change window")));
    login = x.waitWindow(loginCaption);
    STEP("login window again", !login.isEmpty());
    STEP("Esci", user.click(login, twins.login.get(), QStringLiteral("cmdEsci")));
    int exitCode = -1;
    STEP("program end", x.waitProgramEnd(&exitCode));
    QCOMPARE(exitCode, 0);
    QCOMPARE(filesIn(installed.folder.path()),
             (QStringList{QStringLiteral("Altri_Documenti.pro"), QStringLiteral("Atti.pro"), QStringLiteral("Corvamo"),
                          QStringLiteral("unins000.dll")}));
    QVERIFY(fileBytes(installed.folder.filePath(QStringLiteral("unins000.dll"))) == installed.passwordBytes);
}

// Closing the launcher through the window manager's close button ends the
// program, also when the request comes as soon as the launcher shows. The
// password is confirmed with the keypad's Enter.
void WholeProgramTest::closingLauncherEndsProgram() {
    Installation installed;
    const QString missing = installed.install();
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    XSession x(kShortSessionMs);
    STEP("display", x.startDisplay());
    STEP("start", x.startProgram(installed.exe, installed.folder.path()));
    const QString login = x.waitWindow(QStringLiteral(" Tessarin - Accesso al programma"));
    STEP("login window", !login.isEmpty());
    STEP("password", x.type(login, QStringLiteral("brimscorefolds")) && x.key(login, QStringLiteral("KP_Enter")));
    const QString launcher = x.waitWindow(QStringLiteral(" Tessarin"));
    STEP("launcher", !launcher.isEmpty() && x.waitGone(login, QStringLiteral("login")));
    STEP("close request", x.closeRequest(launcher));
    int exitCode = -1;
    STEP("program end", x.waitProgramEnd(&exitCode));
    QCOMPARE(exitCode, 0);
}

void WholeProgramTest::userSession() {
    Installation installed;
    const QString missing = installed.install();
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    QTemporaryDir& program = installed.folder;
    const QString exe = installed.exe;
    const QByteArray passwordBytes = installed.passwordBytes;
    const QString dayAtStart = today();
    const QString year = QString::number(QDate::currentDate().year());

    Twins twins;
    XSession x(kSessionMs);
    User user(x, twins);
    STEP("display", x.startDisplay());
    STEP("start", x.startProgram(exe, program.path()));

    // Login with the installation's password, confirmed by Return.
    const QString login = x.waitWindow(QStringLiteral(" Tessarin - Accesso al programma"));
    STEP("login window", !login.isEmpty());
    STEP("password", x.type(login, QStringLiteral("brimscorefolds")) && x.key(login, QStringLiteral("Return")));
    QString launcher = x.waitWindow(QStringLiteral(" Tessarin"));
    STEP("launcher", !launcher.isEmpty() && x.waitGone(login, QStringLiteral("login")));

    // Mail: the year window opens this year; "Nuovo" proposes number 1.
    STEP("mail app", user.click(launcher, twins.launcher.get(), QStringLiteral("imgPosta")));
    const QString yearWindow = x.waitWindow(QStringLiteral(" Tessarin - Corvamo"));
    STEP("year window", !yearWindow.isEmpty());
    STEP("Apri", user.click(yearWindow, twins.year.get(), QStringLiteral("btnApriPreventivi")));
    const QString mailCaption = QStringLiteral(" Tessarin - Corvamo anno ") + year;
    const QString mail = x.waitWindow(mailCaption);
    STEP("mail window", !mail.isEmpty());
    user.setTwin(mail, twins.mail.get());
    QWidget* m = twins.mail.get();
    STEP("Nuovo", user.click(mail, m, QStringLiteral("cmdNuovo")));
    // "Nuovo" leaves the focus in the category (the program takes the click
    // before the keys that follow it); Return, or the keypad's Enter, moves on
    // along the chain.
    STEP("category and subject", x.type(mail, QStringLiteral("Corrispondenza")) &&
                                     x.key(mail, QStringLiteral("KP_Enter Return")) &&
                                     x.type(mail, QStringLiteral("Richiesta di proroga")));
    STEP("office", user.typeInto(mail, m, QStringLiteral("txtUfficio"), QStringLiteral("Segreteria")));
    STEP("kind", user.click(mail, m, QStringLiteral("optEntrata"), 1, QPoint(8, 11)));
    STEP("mail save", user.save(mail, m));
    STEP("mail search",
         user.searchAndLoadBack(mail, twins.mailSearch.get(), QStringLiteral(" Trova documenti protocollati")));
    STEP("mail save again", user.save(mail, m));

    // The export: both questions, Yes to export, No to opening the file; then
    // again, Yes to both: the file goes to the system's opener.
    STEP("export window", user.click(mail, m, QStringLiteral("cmdEsporta")));
    const QString exportWindow = x.waitWindow(QStringLiteral(" Esporta Corvamo in Microsoft Excel"));
    STEP("export window shown", !exportWindow.isEmpty());
    STEP("export", user.click(exportWindow, twins.mailExport.get(), QStringLiteral("cmdEsporta")));
    STEP("export: yes", user.answer(QStringLiteral(" Conferma"), QStringLiteral("Return")));
    STEP("export: do not open", user.answer(QStringLiteral(" Conferma"), QStringLiteral("Escape"), user.lastBox()));
    // The next export's question shows once the program has finished the
    // first export, and with it anything it handed to the opener.
    STEP("export again", user.click(exportWindow, twins.mailExport.get(), QStringLiteral("cmdEsporta")));
    STEP("export again: asked", !x.waitWindow(QStringLiteral(" Conferma"), user.lastBox()).isEmpty());
    STEP("nothing opened", x.waitOpenerIdle() && (x.opened().isEmpty() || x.fail(x.opened().join(QLatin1Char(' ')))));
    STEP("export again: yes", user.answer(QStringLiteral(" Conferma"), QStringLiteral("Return"), user.lastBox()));
    STEP("export again: open", user.answer(QStringLiteral(" Conferma"), QStringLiteral("Return"), user.lastBox()));
    // Closing the export window waits for the end of the export's click,
    // which handed the file to the opener.
    STEP("export closed", user.click(exportWindow, twins.mailExport.get(), QStringLiteral("cmdEsci")) &&
                              x.waitGone(exportWindow, QStringLiteral("export window")));
    STEP("export opened", x.waitOpenerIdle());
    QCOMPARE(x.opened(), QStringList{program.filePath(QStringLiteral("Protocollo.xls"))});
    launcher = user.leave(mail, m, mailCaption);
    STEP("back from mail", !launcher.isEmpty());

    // Deeds: deed, signing date from the picker, first signatory.
    STEP("deeds app", user.click(launcher, twins.launcher.get(), QStringLiteral("imgAtti")));
    const QString deedsCaption = QStringLiteral(" Tessarin - Rere z Adiriridu");
    const QString deeds = x.waitWindow(deedsCaption);
    STEP("deeds window", !deeds.isEmpty());
    QWidget* d = twins.deeds.get();
    user.setTwin(deeds, d);
    STEP("deed", x.type(deeds, QStringLiteral("Contratto di locazione")));
    STEP("signing date", user.pickToday(deeds, d, QStringLiteral("txtDataSti")));
    STEP("first signatory", user.typeInto(deeds, d, QStringLiteral("txtPrimo"), QStringLiteral("Mario Rossi")));
    STEP("deeds save", user.save(deeds, d));
    STEP("deeds search",
         user.searchAndLoadBack(deeds, twins.deedsSearch.get(), QStringLiteral(" Trova atti e scritture in archivio")));
    STEP("deeds save again", user.save(deeds, d));
    launcher = user.leave(deeds, d, deedsCaption);
    STEP("back from deeds", !launcher.isEmpty());

    // Other documents: document, producer, production date from the picker.
    STEP("other app", user.click(launcher, twins.launcher.get(), QStringLiteral("imgAltri")));
    const QString otherCaption = QStringLiteral(" Tessarin - Diror Ozizizeve");
    const QString other = x.waitWindow(otherCaption);
    STEP("other window", !other.isEmpty());
    QWidget* o = twins.other.get();
    user.setTwin(other, o);
    STEP("document", x.type(other, QStringLiteral("Verbale di assemblea")));
    STEP("producer", user.typeInto(other, o, QStringLiteral("txtProduttore"), QStringLiteral("Condominio Aurora")));
    STEP("production date", user.pickToday(other, o, QStringLiteral("txtDataPro")));
    STEP("other save", user.save(other, o));
    STEP("other search",
         user.searchAndLoadBack(other, twins.otherSearch.get(), QStringLiteral(" Trova documenti in archivio")));
    STEP("other save again", user.save(other, o));
    launcher = user.leave(other, o, otherCaption);
    STEP("back from other", !launcher.isEmpty());

    // The launcher's exit picture ends the program.
    STEP("exit", user.click(launcher, twins.launcher.get(), QStringLiteral("imgEsci")));
    int exitCode = -1;
    STEP("program end", x.waitProgramEnd(&exitCode));
    QCOMPARE(exitCode, 0);
    STEP("opener", x.waitOpenerIdle());
    QCOMPARE(x.opened(), QStringList{program.filePath(QStringLiteral("Protocollo.xls"))});

    // What the session left in the program folder, and nothing else.
    const QString archive = year + QStringLiteral(".prt");
    const QStringList files = filesIn(program.path());
    QStringList expectedFiles = {QStringLiteral("Altri_Documenti.pro"),
                                 QStringLiteral("Atti.pro"),
                                 QStringLiteral("Brenvale.ini"),
                                 QStringLiteral("Corvamo"),
                                 QStringLiteral("Protocollo.xls"),
                                 QStringLiteral("unins000.dll"),
                                 archive};
    expectedFiles.sort();
    QCOMPARE(files, expectedFiles);
    QVERIFY(fileBytes(program.filePath(QStringLiteral("unins000.dll"))) == passwordBytes);
    QCOMPARE(fileBytes(program.filePath(QStringLiteral("Brenvale.ini"))),
             kBom + "[Ormanza]\nUfficio=Segreteria\nOperatore=\n\n");

    const QString day = fileBytes(program.filePath(archive)).contains(dayAtStart.toLatin1()) ? dayAtStart : today();
    const QByteArray mailBytes = fileBytes(program.filePath(archive));
    QCOMPARE(mailBytes.size(), 3403);
    QVERIFY(mailBytes == expectedRecord(mailRegister(), {{"Numero", "1"},
                                                         {"Tipologia", "In entrata"},
                                                         {"DataReg", day},
                                                         {"Ufficio", "Segreteria"},
                                                         {"Categoria", "Corrispondenza"},
                                                         {"Oggetto", "Richiesta di proroga"}}));
    const QByteArray deedsBytes = fileBytes(program.filePath(QStringLiteral("Atti.pro")));
    QCOMPARE(deedsBytes.size(), 3777);
    QVERIFY(deedsBytes == expectedRecord(deedsRegister(), {{"Atto", "Contratto di locazione"},
                                                           {"DataSti", day},
                                                           {"Primo", "Mario Rossi"},
                                                           {"DaRegistrare", "No"}}));
    const QByteArray otherBytes = fileBytes(program.filePath(QStringLiteral("Altri_Documenti.pro")));
    QCOMPARE(otherBytes.size(), 3991);
    QVERIFY(otherBytes == expectedRecord(otherDocsRegister(), {{"Documento", "Verbale di assemblea"},
                                                               {"Produttore", "Condominio Aurora"},
                                                               {"DataPro", day},
                                                               {"DaCompletare", "No"}}));

    // The export holds the archive's one record under the header row of the
    // mail export's golden file.
    const QByteArray golden = fileBytes(QFINDTESTDATA("../mail/Protocollo_golden.xls"));
    const QByteArray cell = "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";
    QByteArray row = "<tr>";
    for (const QByteArray& value :
         QList<QByteArray>{"1", "In entrata", day.toLatin1(), "Segreteria", "", "Corrispondenza", "",
                           "Richiesta di proroga", "", "", "", "", "", "", "", "", "", ""})
        row += cell + value + "</td>";
    row += "</tr>";
    QCOMPARE(fileBytes(program.filePath(QStringLiteral("Protocollo.xls"))),
             golden.left(golden.indexOf("</tr>") + 5) + row + "</table></body></html>");
}

#undef STEP

QTEST_MAIN(WholeProgramTest)
#include "tst_wholeprogram.moc"
