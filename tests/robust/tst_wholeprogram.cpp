// The whole program as a user meets it: the built executable and its password
// file copied into a fresh program folder, started on a virtual display and
// driven with the pointer and the keyboard through the login, the launcher,
// a saved record, a search and its load-back in each register, and the mail
// export; then closed. The files it leaves are checked byte for byte. Two
// short sessions more see the program end from the login's "Esci" and from
// closing the launcher as a window manager does.

#include <QtTest>

#include "ProgramUser.h"
#include "common/Record.h"

namespace {

// The whole session and the short ones, on a loaded two-core machine.
constexpr int kSessionMs = 600000;
constexpr int kShortSessionMs = 240000;
const QByteArray kBom("\xEF\xBB\xBF");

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
    SKIP_WITHOUT_TOOLS("Xvfb", "xdotool");
}

// "Esci" of the login window ends the program, also after the password-change
// window was opened and closed; nothing was written but the two archives that
// start-up creates. The program is started from another working folder, as
// from a terminal: its files are those beside its executable all the same.
void WholeProgramTest::loginExitEndsProgram() {
    Installation installed;
    const QString missing = installed.install();
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    Twins twins;
    XSession x(kShortSessionMs);
    User user(x, twins);
    STEP("display", x.startDisplay());
    STEP("start", x.startProgram(installed.exe, elsewhere.path()));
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
    QCOMPARE(filesIn(elsewhere.path()), QStringList());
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
    const QString yearWindow =
        user.openRegister(launcher, QStringLiteral("imgPosta"), QStringLiteral(" Tessarin - Corvamo"));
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
    const QString deedsCaption = QStringLiteral(" Tessarin - Rere z Adiriridu");
    const QString deeds = user.openRegister(launcher, QStringLiteral("imgAtti"), deedsCaption);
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
    const QString otherCaption = QStringLiteral(" Tessarin - Diror Ozizizeve");
    const QString other = user.openRegister(launcher, QStringLiteral("imgAltri"), otherCaption);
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

QTEST_MAIN(WholeProgramTest)
#include "tst_wholeprogram.moc"
