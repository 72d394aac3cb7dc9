// The program on a desktop: a virtual display with the Openbox window
// manager, which draws a frame (title bar and borders) around every window.
// The launcher, the year window and a record window open maximised over the
// work area, as the window manager holds them.
// Each fixed window must stand, frame included, centred on the screen or on
// the window that owns it, from its first show on; where a window stands and
// its frame are read from the display server, and a window shown again
// after the user dragged it aside stands centred again. A fixed window closed
// from code hands the keyboard back to its owner (after a checker's verdict
// dismissed with the pointer, and with the keyboard on no window at all), and
// the attachments' paths are drawn in the grey of the file paths.
#include <QtTest>

#include <QAbstractButton>
#include <QMessageBox>

#include "ProgramUser.h"
#include "deeds/TfrmCodFisc.h"
#include "deeds/TfrmExpAtti.h"
#include "deeds/TfrmStampaAtto.h"
#include "mail/TfrmNumerazione.h"
#include "shell/AboutWindows.h"
#include "shell/dialogs/Attachments.h"
#include "support/Child.h"
#include "support/Pixels.h"

namespace {

constexpr int kSessionMs = 600000;
// How far a frame's centre may lie from its target's centre, in pixels.
constexpr double kTolerance = 3.0;

// The frame of window `id` centred on `target` (both in screen coordinates).
bool centredOn(XSession& x, const QString& id, const QRect& target, const QString& what) {
    const QRect frame = x.frame(id);
    if (frame.isNull()) return x.fail(what + QStringLiteral(": the window manager tells no frame"));
    const double dx = (frame.x() + frame.width() / 2.0) - (target.x() + target.width() / 2.0);
    const double dy = (frame.y() + frame.height() / 2.0) - (target.y() + target.height() / 2.0);
    if (qAbs(dx) <= kTolerance && qAbs(dy) <= kTolerance) return true;
    return x.fail(QStringLiteral("%1: frame %2,%3 %4x%5 lies %6,%7 px from the centre of %8,%9 %10x%11")
                      .arg(what)
                      .arg(frame.x())
                      .arg(frame.y())
                      .arg(frame.width())
                      .arg(frame.height())
                      .arg(dx)
                      .arg(dy)
                      .arg(target.x())
                      .arg(target.y())
                      .arg(target.width())
                      .arg(target.height()));
}

// A maximised owner taken out of that state and put aside, as a user may,
// so that centring on it and centring on the screen differ.
bool putAside(XSession& x, const QString& id, const QRect& screen, const QString& what) {
    // Room for the windows' panels (at most 995 x 692), off the centre.
    if (!x.restore(id, QRect(8, 24, 1000, 700))) return false;
    const QPoint off = x.frame(id).center() - screen.center();
    return off.manhattanLength() >= 100 || x.fail(what + QStringLiteral(" stands too near the screen's centre"));
}

// Waits for `condition`; when it does not come, fails with what `why` says
// then.
bool waitFor(XSession& x, const std::function<bool()>& condition, const std::function<QString()>& why) {
    for (QDeadlineTimer limit(XSession::kStepMs); !limit.hasExpired();) {
        if (condition()) return true;
        QThread::msleep(100);
    }
    return x.fail(why());
}

// Waits until `owner` is the active window and has the keyboard focus.
bool keyboardWith(XSession& x, const QString& owner, const QString& after) {
    return waitFor(
        x, [&] { return x.activeWindow() == owner && x.focusWindow() == owner; },
        [&] {
            return QStringLiteral("after %1 the active window is %2 and the focus on %3, not the owner %4")
                .arg(after, x.activeWindow(), x.focusWindow(), owner);
        });
}

// The darkest pixel of an image, by its grey level.
QRgb darkest(const QImage& image) {
    return pixels::darkest(image).rgb();
}

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void windowsStandCentred();
};

void DesktopTest::init() {
    SKIP_WITHOUT_TOOLS("Xvfb", "xdotool", "openbox");
}

void DesktopTest::windowsStandCentred() {
    Installation installed;
    const QString missing = installed.install();
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    Twins twins;
    XSession x(kSessionMs);
    User user(x, twins);
    STEP("display", x.startDisplay(QSize(1366, 768)));
    STEP("window manager", x.startWindowManager());
    STEP("start", x.startProgram(installed.exe, installed.folder.path()));
    const QRect screen = x.workArea();

    // The login: at its first show, after a wrong password, and shown again
    // on coming back from the password change. Both windows live as long as
    // the program and are placed again at every show: each is dragged aside
    // before it goes, and must stand centred when it comes back.
    const QString loginCaption = QStringLiteral(" Tessarin - Accesso al programma");
    const QString changeCaption = QStringLiteral(" Modifica Password");
    QString login = x.waitWindow(loginCaption);
    STEP("login", !login.isEmpty() && centredOn(x, login, screen, QStringLiteral("login at its first show")));
    STEP("wrong password", x.type(login, QStringLiteral("sbagliata")) && x.key(login, QStringLiteral("Return")) &&
                               user.answer(QStringLiteral(" Attenzione"), QStringLiteral("Return")));
    STEP("login after a wrong password", centredOn(x, login, screen, QStringLiteral("login after a wrong password")));
    STEP("login dragged aside", x.drag(login, QPoint(-300, -120)));
    STEP("Cambia Password", user.click(login, twins.login.get(), QStringLiteral("btnCambiaPassword")));
    QString change = x.waitWindow(changeCaption);
    STEP("password change", !change.isEmpty() && centredOn(x, change, screen, QStringLiteral("password change")));
    STEP("password change dragged aside", x.drag(change, QPoint(300, 100)));
    STEP("back to the login", user.click(change, twins.change.get(), QStringLiteral("cmdEsci")) &&
                                  x.waitGone(change, QStringLiteral("password change")));
    login = x.waitWindow(loginCaption);
    STEP("login shown again", !login.isEmpty() && centredOn(x, login, screen, QStringLiteral("login shown again")));
    STEP("Cambia Password again", user.click(login, twins.login.get(), QStringLiteral("btnCambiaPassword")));
    change = x.waitWindow(changeCaption);
    STEP("password change shown again",
         !change.isEmpty() && centredOn(x, change, screen, QStringLiteral("password change shown again")));
    STEP("back to the login again", user.click(change, twins.change.get(), QStringLiteral("cmdEsci")) &&
                                        x.waitGone(change, QStringLiteral("password change")));
    login = x.waitWindow(loginCaption);
    STEP("login once more", !login.isEmpty());
    STEP("password", x.type(login, QStringLiteral("brimscorefolds")) && x.key(login, QStringLiteral("Return")));
    QString launcher = x.waitWindow(QStringLiteral(" Tessarin"));
    STEP("launcher", !launcher.isEmpty());
    STEP("launcher maximised", x.maximised(launcher, QStringLiteral("the launcher")));

    // A window of the launcher, centred on the screen, and one owned by it,
    // centred on it (put aside first).
    STEP("about", user.click(launcher, twins.launcher.get(), QStringLiteral("imgInfo")));
    const QString about = x.waitWindow(QStringLiteral(" Informazioni su Tessarin"));
    STEP("about window", !about.isEmpty() && centredOn(x, about, screen, QStringLiteral("about window")));
    STEP("about closed", user.click(about, twins.of<TfrmInfo>(), QStringLiteral("btnChiudi")) &&
                             x.waitGone(about, QStringLiteral("about window")));
    STEP("launcher aside", putAside(x, launcher, screen, QStringLiteral("the launcher")));
    STEP("credits", user.click(launcher, twins.launcher.get(), QStringLiteral("imgCopyright")));
    const QString credits = x.waitWindow(QStringLiteral(" Tessarin - Crediti"));
    STEP("credits window",
         !credits.isEmpty() && centredOn(x, credits, x.frame(launcher), QStringLiteral("credits window")));
    STEP("credits closed", user.click(credits, twins.of<TfrmSplash>(), QStringLiteral("btnChiudi")) &&
                               x.waitGone(credits, QStringLiteral("credits window")));

    // The deeds window: the date picker and the record print on it (put
    // aside), the search, the export and the checker on the screen.
    const QString deedsCaption = QStringLiteral(" Tessarin - Rere z Adiriridu");
    const QString deeds = user.openRegister(launcher, QStringLiteral("imgAtti"), deedsCaption);
    STEP("deeds window", !deeds.isEmpty());
    QWidget* d = twins.deeds.get();
    user.setTwin(deeds, d);
    STEP("deeds window maximised", x.maximised(deeds, QStringLiteral("the deeds window")));
    STEP("deeds aside", putAside(x, deeds, screen, QStringLiteral("the deeds window")));

    STEP("date picker", user.click(deeds, d, QStringLiteral("txtDataSti")) && x.key(deeds, QStringLiteral("Return")));
    const QString picker = x.waitWindow(QStringLiteral(" Importazione data"));
    STEP("date picker shown", !picker.isEmpty() && centredOn(x, picker, x.frame(deeds), QStringLiteral("date picker")));
    STEP("date picker closed", user.click(picker, twins.picker.get(), QStringLiteral("btnAnnulla")) &&
                                   x.waitGone(picker, QStringLiteral("date picker")));

    STEP("record print", user.click(deeds, d, QStringLiteral("cmdStampa")));
    const QString print = x.waitWindow(QStringLiteral(" Stampa scheda"));
    STEP("record print shown",
         !print.isEmpty() && centredOn(x, print, x.frame(deeds), QStringLiteral("record print window")));
    STEP("record print closed", user.click(print, twins.of<TfrmStampaAtto>(), QStringLiteral("btnAnnulla")) &&
                                    x.waitGone(print, QStringLiteral("record print window")));

    STEP("search", user.click(deeds, d, QStringLiteral("cmdTrova")));
    const QString search = x.waitWindow(QStringLiteral(" Trova atti e scritture in archivio"));
    STEP("search shown", !search.isEmpty() && centredOn(x, search, screen, QStringLiteral("search window")));
    STEP("search closed", user.click(search, twins.deedsSearch.get(), QStringLiteral("btnAnnulla")) &&
                              x.waitGone(search, QStringLiteral("search window")));

    STEP("export", user.click(deeds, d, QStringLiteral("cmdEsporta")));
    const QString exportWindow = x.waitWindow(QStringLiteral(" Esporta archivio atti e scritture in Microsoft Excel"));
    STEP("export shown",
         !exportWindow.isEmpty() && centredOn(x, exportWindow, screen, QStringLiteral("export window")));
    STEP("export closed", user.click(exportWindow, twins.of<TfrmExpAtti>(), QStringLiteral("cmdEsci")) &&
                              x.waitGone(exportWindow, QStringLiteral("export window")));

    // The checker: its verdict dismissed with the pointer closes it, and the
    // keyboard is the deeds window's again.
    STEP("tax code", user.typeInto(deeds, d, QStringLiteral("txtCodFisc01"), QStringLiteral("AAAAAAAAAAAAAAAI")));
    STEP("checker", user.click(deeds, d, QStringLiteral("btnCodFisc01")));
    const QString checker = x.waitWindow(QStringLiteral(" Controllo codice fiscale"));
    STEP("checker shown", !checker.isEmpty() && centredOn(x, checker, screen, QStringLiteral("checker")));
    STEP("check", user.click(checker, twins.of<TfrmCodFisc>(), QStringLiteral("btnControlla")));
    const QString verdict = x.waitWindow(QStringLiteral(" Informazione"));
    STEP("verdict", !verdict.isEmpty());
    // The verdict box as the program builds it tells where its OK button is,
    // from the box's bottom right corner (the box's height follows its icon
    // and text, the buttons stay in that corner).
    QMessageBox twinBox(QMessageBox::Information, QStringLiteral(" Informazione"),
                        QStringLiteral("Il codice fiscale digitato \u00e8 VALIDO."),
                        QMessageBox::Ok | QMessageBox::Cancel);
    twinBox.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    twinBox.button(QMessageBox::Cancel)->setText(QStringLiteral("Annulla"));
    twinBox.show();
    QAbstractButton* ok = twinBox.button(QMessageBox::Ok);
    const QPoint fromCorner = QPoint(twinBox.width(), twinBox.height()) - ok->mapTo(&twinBox, ok->rect().center());
    const QSize box = x.size(verdict);
    x.click(verdict, QPoint(box.width(), box.height()) - fromCorner);
    STEP("verdict dismissed", x.waitGone(verdict, QStringLiteral("verdict")) &&
                                  x.waitGone(checker, QStringLiteral("checker after its verdict")));
    STEP("keyboard back to the deeds window", keyboardWith(x, deeds, QStringLiteral("the verdict")));
    // The same hand-back, whatever the window manager does: the date
    // picker's "Annulla", held down, is let go at the very moment the
    // keyboard goes to no window at all, as Openbox is left when windows
    // close in quick succession. The picker closes from code, and the deeds
    // window must take the keyboard again.
    STEP("date picker again",
         user.click(deeds, d, QStringLiteral("txtDataSti")) && x.key(deeds, QStringLiteral("Return")));
    const QString heldPicker = x.waitWindow(QStringLiteral(" Importazione data"));
    STEP("Annulla held", !heldPicker.isEmpty() && x.press(heldPicker, Twins::at(twins.picker.get(), x.size(heldPicker),
                                                                                QStringLiteral("btnAnnulla"))));
    STEP("Annulla let go onto nothing",
         x.releaseOntoNothing() && x.waitGone(heldPicker, QStringLiteral("date picker")));
    STEP("keyboard back to the deeds window from nothing",
         keyboardWith(x, deeds, QStringLiteral("the picker closed from nothing")));
    launcher = user.leave(deeds, d, deedsCaption);
    STEP("back from deeds", !launcher.isEmpty());

    // The attachments dialog of the other documents, on the screen, with a
    // chosen path drawn in grey.
    const QString otherCaption = QStringLiteral(" Tessarin - Diror Ozizizeve");
    const QString other = user.openRegister(launcher, QStringLiteral("imgAltri"), otherCaption);
    STEP("other window", !other.isEmpty());
    QWidget* o = twins.other.get();
    STEP("attachments", user.click(other, o, QStringLiteral("cmdFile")));
    const QString attachments = x.waitWindow(QStringLiteral(" Allega file"));
    STEP("attachments shown",
         !attachments.isEmpty() && centredOn(x, attachments, screen, QStringLiteral("attachments dialog")));
    QWidget* a = twins.of<TfrmAllegaCartella>();
    STEP("browse", user.click(attachments, a, QStringLiteral("btnSfoglia01")));
    const QString picked = installed.folder.filePath(QStringLiteral("Atti.pro"));
    const QString fileDialog = x.waitWindow(QStringLiteral("Selezionare il file da allegare:"));
    STEP("file chosen", !fileDialog.isEmpty() && x.type(fileDialog, picked) &&
                            x.key(fileDialog, QStringLiteral("Return")) &&
                            x.waitGone(fileDialog, QStringLiteral("file dialog")));
    // The inside of the path's edit, clear of its frame.
    Twins::at(a, x.size(attachments), QStringLiteral("txtFile01"));
    QWidget* path = child<QWidget>(a, QStringLiteral("txtFile01"));
    const QRect inside(path->mapTo(a, QPoint(4, 4)), path->size() - QSize(8, 8));
    // Where the file dialog stood, the display shows what it left until the
    // program has painted its window again: the path's grey may take a moment.
    QRgb drawn = qRgb(255, 255, 255);
    STEP("path drawn in grey",
         waitFor(
             x,
             [&] {
                 drawn = darkest(x.image(attachments, inside));
                 return drawn == qRgb(0x80, 0x80, 0x80);
             },
             [&] { return QStringLiteral("the path's darkest pixel is %1, not #808080").arg(QColor(drawn).name()); }));
    STEP("attachments closed", user.click(attachments, a, QStringLiteral("btnAnnulla")) &&
                                   x.waitGone(attachments, QStringLiteral("attachments dialog")));
    launcher = user.leave(other, o, otherCaption);
    STEP("back from other", !launcher.isEmpty());

    // The numbering settings, centred on the mail window that opens them
    // (put aside).
    const QString yearWindow =
        user.openRegister(launcher, QStringLiteral("imgPosta"), QStringLiteral(" Tessarin - Corvamo"));
    STEP("year window", !yearWindow.isEmpty());
    STEP("year window maximised", x.maximised(yearWindow, QStringLiteral("the year window")));
    STEP("Apri", user.click(yearWindow, twins.year.get(), QStringLiteral("btnApriPreventivi")));
    const QString mailCaption =
        QStringLiteral(" Tessarin - Corvamo anno ") + QString::number(QDate::currentDate().year());
    const QString mail = x.waitWindow(mailCaption);
    STEP("mail window", !mail.isEmpty());
    STEP("mail window maximised", x.maximised(mail, QStringLiteral("the mail window")));
    QWidget* m = twins.mail.get();
    STEP("mail aside", putAside(x, mail, screen, QStringLiteral("the mail window")));
    STEP("numbering", user.click(mail, m, QStringLiteral("cmdNumerazione")));
    const QString numbering = x.waitWindow(QStringLiteral(" Impostazione inizio numerazione"));
    STEP("numbering shown",
         !numbering.isEmpty() && centredOn(x, numbering, x.frame(mail), QStringLiteral("numbering settings")));
    STEP("numbering closed", user.click(numbering, twins.of<TfrmNumerazione>(), QStringLiteral("btnAnnulla")) &&
                                 x.waitGone(numbering, QStringLiteral("numbering settings")));
    launcher = user.leave(mail, m, mailCaption);
    STEP("back from mail", !launcher.isEmpty());

    STEP("exit", user.click(launcher, twins.launcher.get(), QStringLiteral("imgEsci")));
    int exitCode = -1;
    STEP("program end", x.waitProgramEnd(&exitCode));
    QCOMPARE(exitCode, 0);
}

QTEST_MAIN(DesktopTest)
#include "tst_desktop.moc"
