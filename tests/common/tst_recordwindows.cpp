// What the three record windows share, driven through the real windows: the
// digital-copy path kept whole on screen and cut only by the save, a chosen
// path longer than its record field told to the user, the hint line deaf
// while a modal window is open over it, the load-back of equal list lines
// filling the window from each record in turn, and where the tool bar's
// pictures and the fields stand.
#include <QtTest>
#include <QtWidgets>
#include <memory>

#include "common/Archive.h"
#include "common/Record.h"
#include "common/RecordForm.h"
#include "common/ui/AppContext.h"
#include "deeds/TfrmAtti.h"
#include "mail/TfrmProtocollo.h"
#include "otherdocs/TfrmAltri.h"
#include "platform/Fonts.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/ArchiveRecords.h"
#include "support/Child.h"
#include "support/ExpectedTexts.h"
#include "support/FakePrompter.h"
#include "support/ListFixture.h"
#include "support/ModalDriver.h"
#include "support/WindowGuard.h"

namespace {

// The flag text stored for a set flag. Records built with it are expected to load back as a
// checked box.
const QString kYes = QStringLiteral("S\u00ec");

// The three record windows over a temporary program folder; the mail window
// works on the year archive 2024.prt.
struct Rig {
    // Members are destroyed in reverse order: first the three windows, then the launcher, the
    // context, the prompter, and last the temporary folder. So no window outlives the context it
    // was built on or the folder holding its archive.
    QTemporaryDir dir;
    // The tests queue picker answers in its files queue, and read back in shown, opened and count
    // what the windows asked of it.
    FakePrompter prompter;
    AppContext ctx;
    QWidget launcher;
    std::unique_ptr<TfrmProtocollo> mail;
    std::unique_ptr<TfrmAtti> deeds;
    std::unique_ptr<TfrmAltri> other;

    // The context gets the folder, prompter, dialogs and launcher before any window is built,
    // because each window constructor takes ctx.
    Rig() {
        ctx.programFolder = dir.path();
        ctx.prompter = &prompter;
        ctx.dialogs = &shellDialogs();
        ctx.windows.add(QStringLiteral("frmAvvio"), &launcher);
        mail = std::make_unique<TfrmProtocollo>(ctx);
        deeds = std::make_unique<TfrmAtti>(ctx);
        other = std::make_unique<TfrmAltri>(ctx);
        // Each window gets an object name and is registered under that name, so window(name) and
        // the tests' lookups by name reach it.
        const std::pair<QString, RecordWindow*> windows[] = {
            {"frmProtocollo", mail.get()}, {"frmAtti", deeds.get()}, {"frmAltri", other.get()}};
        for (const auto& [name, w] : windows) {
            w->setObjectName(name);
            ctx.windows.add(name, w);
        }
    }

    // dynamic_cast gives null for a registered widget that is not a RecordWindow, such as the
    // launcher.
    RecordWindow* window(const QString& name) const { return dynamic_cast<RecordWindow*>(ctx.windows.window(name)); }
    // Shows the window as the launcher does; the mail window gets its year.
    RecordWindow* show(const QString& name) const {
        RecordWindow* w = window(name);
        w->show();
        // The mail window reads its archive path from lblFile. archive() gives it the year file,
        // because a register without an archiveFile falls back to that file.
        if (w == mail.get()) w->setText(QStringLiteral("lblFile"), archive(w->description()));
        w->activateWindow();
        // Only a warning is given: a window that does not become active still runs the rest of the
        // test.
        if (!QTest::qWaitForWindowActive(w)) qWarning("%s not active", qPrintable(name));
        return w;
    }
    // Registers that name an archive file get that file inside the temporary folder. A register
    // naming none gets the year archive.
    QString archive(const RegisterDescription& reg) const {
        return dir.filePath(reg.archiveFile.isEmpty() ? QStringLiteral("2024.prt") : reg.archiveFile);
    }
};

// A path of `length` characters, folders of `folder` ending in a PDF file.
QString pathOfLength(int length, const QString& folder = QStringLiteral("cartella")) {
    // The path grows by "/" plus the folder name until it reaches length. It is then cut to length
    // minus 9 and ends with "/doc1.pdf", which is 9 characters, so its size is exactly length.
    // Worked example: with "cartella", 13 + 9 × 27 = 256 ≥ 250, so the path is cut to 241 and the
    // 9 added characters give 250. The cut may fall inside a folder name.
    QString path = QStringLiteral("/srv/archivio");
    while (path.size() < length) path += QLatin1Char('/') + folder;
    return path.left(length - 9) + QStringLiteral("/doc1.pdf");
}

}  // namespace

// Each test builds its own Rig, so every row starts with fresh windows, empty archives and an
// empty prompter.
class RecordWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before all tests, so every window in the run is laid out with the same substituted
    // fonts.
    void initTestCase() { fonts::installSubstitutions(); }
    void longDigitalCopyPathStaysWhole_data();
    void longDigitalCopyPathStaysWhole();
    void longChosenPathIsTold_data();
    void longChosenPathIsTold();
    void noHintsUnderModalWindow_data();
    void noHintsUnderModalWindow();
    void loadBackFillsFromEachEqualRecord_data();
    void loadBackFillsFromEachEqualRecord();
    void toolBarLeftToRight_data();
    void toolBarLeftToRight();
    // Uses the same three window rows as the other tests that run once per window.
    void componentsApart_data() { registers(); }
    void componentsApart();
    void otherDocumentsRows();
    void flagBesideItsCaptionAndPicture_data();
    void flagBesideItsCaptionAndPicture();
    void fieldCaptions_data();
    void fieldCaptions();

private:
    // Adds the window column and one row for each record window. Several _data slots share it.
    static void registers();
};

void RecordWindowsTest::registers() {
    QTest::addColumn<QString>("window");
    QTest::newRow("mail") << "frmProtocollo";
    QTest::newRow("deeds") << "frmAtti";
    QTest::newRow("other documents") << "frmAltri";
}

void RecordWindowsTest::longDigitalCopyPathStaysWhole_data() {
    registers();
}

// A 309-character path stays whole in the edit and is opened whole, while the archive keeps only
// its first 250 characters. The screen shows the cut value only after the record is read back.
void RecordWindowsTest::longDigitalCopyPathStaysWhole() {
    QFETCH(QString, window);
    Rig rig;
    RecordWindow* w = rig.show(window);
    const QString path = pathOfLength(309);
    QCOMPARE(path.size(), 309);

    // Whichever file picker the window opens next returns this choice.
    rig.prompter.files.enqueue({FileChoice::Chosen, path});
    QTest::mouseClick(child(w, QStringLiteral("btnSfoglia")), Qt::LeftButton);
    auto* copia = child<QLineEdit>(w, QStringLiteral("txtCopia"));
    QCOMPARE(copia->text(), path);
    auto* apri = child<QPushButton>(w, QStringLiteral("btnApri"));
    QVERIFY(apri->isEnabled());
    QTest::mouseClick(apri, Qt::LeftButton);
    // The opener received all 309 characters.
    QCOMPARE(rig.prompter.opened, QStringList{path});

    // Every other field filled, so that the save stores the record.
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (e != copia) e->setText(QStringLiteral("1"));
    // The mail window also needs its optEntrata option checked before the save stores the record.
    if (w == rig.mail.get()) QTest::mouseClick(child(w, QStringLiteral("optEntrata")), Qt::LeftButton);
    // Cleared so that last() holds the save's own message.
    rig.prompter.clear();
    QTest::mouseClick(child(w, QStringLiteral("cmdSalva")), Qt::LeftButton);
    QCOMPARE(rig.prompter.last().text, QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio."));
    QCOMPARE(copia->text(), path);  // the save leaves the screen as it was

    const RegisterDescription& reg = w->description();
    Archive archive(rig.archive(reg), reg.recordSize);
    // The save appended exactly one record to the window's archive.
    QCOMPARE(archive.count(), qint64(1));
    // The single record is read straight from the file, and the archive is closed before the
    // window moves through it again.
    const Record stored(reg, archive.read());
    archive.close();
    // The Copia field keeps 250 characters, so the stored text is the path's first 250.
    QCOMPARE(stored.text(QStringLiteral("Copia")), path.left(250));

    // Moving to the first record reads it back from the archive, so the edit now shows the cut
    // value.
    QTest::mouseClick(child(w, QStringLiteral("cmdPrimo")), Qt::LeftButton);
    QCOMPARE(copia->text(), path.left(250));
}

// A path chosen through the digital copy's or an attachment slot's picker
// that is longer than the 250 characters of the record field keeping it is
// told to the user; it stays whole on screen and "Apri" opens it whole. A
// path of exactly 250 characters (accented letters count as one) is not told.
void RecordWindowsTest::longChosenPathIsTold_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("slot");  // 0: the digital copy; 1 to 3: the attachment slot
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("told");
    // The folder name holds two accented letters, and each counts as one QChar, so the path still
    // measures 250. The accented rows below expect no warning for it.
    const QString accented = pathOfLength(250, QStringLiteral("perch\u00e9 citt\u00e0"));
    QCOMPARE(accented.size(), 250);
    const struct {
        const char* name;
        const char* window;
        int slot;
    } pickers[] = {{"mail, digital copy", "frmProtocollo", 0},
                   {"mail, attachment 1", "frmProtocollo", 1},
                   {"deeds, digital copy", "frmAtti", 0},
                   {"deeds, attachment 2", "frmAtti", 2},
                   {"other documents, digital copy", "frmAltri", 0},
                   {"other documents, attachment 3", "frmAltri", 3}};
    // For every picker, paths of 251 and 309 characters are told and a path of exactly 250 is not.
    for (const auto& p : pickers) {
        const QString name = QLatin1String(p.name);
        QTest::newRow(qPrintable(name + ", 251")) << p.window << p.slot << pathOfLength(251) << true;
        QTest::newRow(qPrintable(name + ", 309")) << p.window << p.slot << pathOfLength(309) << true;
        QTest::newRow(qPrintable(name + ", exactly 250")) << p.window << p.slot << pathOfLength(250) << false;
    }
    QTest::newRow("mail, digital copy, 250 with accents") << "frmProtocollo" << 0 << accented << false;
    QTest::newRow("deeds, attachment 1, 250 with accents") << "frmAtti" << 1 << accented << false;
    // The save trims before it cuts: a blank after 250 characters costs nothing.
    QTest::newRow("mail, digital copy, 250 and a blank")
        << "frmProtocollo" << 0 << pathOfLength(250) + QLatin1Char(' ') << false;
    QTest::newRow("other documents, attachment 2, 250 and a blank")
        << "frmAltri" << 2 << pathOfLength(250) + QLatin1Char(' ') << false;
    // Trimming leaves 251 characters, one more than the field holds, so this path is told.
    QTest::newRow("deeds, digital copy, 251 and a blank")
        << "frmAtti" << 0 << pathOfLength(251) + QLatin1Char(' ') << true;
}

// The path is picked either in the window's digital-copy strip or in an attachment slot of the
// dialog that cmdFile opens.
void RecordWindowsTest::longChosenPathIsTold() {
    QFETCH(QString, window);
    QFETCH(int, slot);
    QFETCH(QString, path);
    QFETCH(bool, told);
    Rig rig;
    RecordWindow* w = rig.show(window);
    // The next picker to open, in the window or in the dialog, returns this choice.
    rig.prompter.files.enqueue({FileChoice::Chosen, path});

    // What the picker leaves behind: the dialogs shown, the field, what "Apri" opens.
    QList<FakePrompter::Shown> shown;
    QString onScreen;
    // suffix selects the controls. It is empty for the window's digital copy, and "0" plus the
    // slot number in the attachment dialog, so slot 2 uses btnSfoglia02, txtFile02 and btnApri02.
    auto pickAndOpen = [&](QWidget* form, const QString& suffix) {
        QTest::mouseClick(child(form, QStringLiteral("btnSfoglia") + suffix), Qt::LeftButton);
        // Copied right after the picker closes and before Apri is clicked.
        shown = rig.prompter.shown;
        onScreen =
            child<QLineEdit>(form, (slot ? QStringLiteral("txtFile") : QStringLiteral("txtCopia")) + suffix)->text();
        QTest::mouseClick(child(form, QStringLiteral("btnApri") + suffix), Qt::LeftButton);
    };
    if (slot == 0) {
        pickAndOpen(w, QString());
    } else {
        // ModalDriver runs the callback on the next modal dialog, the one cmdFile opens. Clicking
        // btnApplica inside the callback applies the slot and closes the dialog.
        ModalDriver driver;
        driver.onNext([&](QDialog* dialog) {
            pickAndOpen(dialog, QStringLiteral("0%1").arg(slot));
            QTest::mouseClick(child(dialog, QStringLiteral("btnApplica")), Qt::LeftButton);
        });
        QTest::mouseClick(child(w, QStringLiteral("cmdFile")), Qt::LeftButton);
        // The callback ran, and no dialog was left open.
        QVERIFY(driver.ran() && !driver.leftOpen());
        // After the apply, the window's label for the slot shows the path without its outer
        // blanks.
        QCOMPARE(w->text(QStringLiteral("lblFile0%1").arg(slot)), path.trimmed());
    }

    // The picker comes first. A path that is too long adds the warning right after it.
    QCOMPARE(shown.size(), told ? 2 : 1);
    QCOMPARE(shown.at(0).kind, FakePrompter::Kind::FilePicker);
    if (told) {
        QCOMPARE(shown.at(1).kind, FakePrompter::Kind::Warning);
        QCOMPARE(shown.at(1).text, expected::kPathLongerThan250);
    }
    // The edit keeps the path untrimmed, exactly as the picker returned it.
    QCOMPARE(onScreen, path);
    // The opener receives the trimmed path.
    QCOMPARE(rig.prompter.opened, QStringList{path.trimmed()});
    QCOMPARE(rig.prompter.count(), shown.size() + 1);  // and the opener, nothing else
}

// Each row gives the window, the button that opens a modal window, a component the modal window is
// placed over, and the hint that component shows once the modal window is gone.
void RecordWindowsTest::noHintsUnderModalWindow_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("beneath");
    QTest::addColumn<QString>("hint");
    QTest::newRow("mail, search over the save button") << "frmProtocollo"
                                                       << "cmdTrova"
                                                       << "cmdSalva"
                                                       << "Salva la scheda corrente in archivio.";
    QTest::newRow("deeds, to-register list over the first button") << "frmAtti"
                                                                   << "cmdDaRegistrare"
                                                                   << "cmdPrimo"
                                                                   << "Visualizza la prima scheda in archivio.";
    QTest::newRow("other documents, export over the new button")
        << "frmAltri"
        << "cmdEsporta"
        << "cmdNuovo"
        << "Predisponi la schermata per l'inserimento di una nuova scheda.";
}

void RecordWindowsTest::noHintsUnderModalWindow() {
    QFETCH(QString, window);
    QFETCH(QString, opener);
    QFETCH(QString, beneath);
    QFETCH(QString, hint);
    Rig rig;
    RecordWindow* w = rig.show(window);
    // The window's hint line, read after every step.
    QLabel* info = w->panInfo();
    QWidget* target = child(w, beneath);
    // The centre of the component beneath, in screen coordinates. It is used while the dialog
    // covers the component and again after the dialog has gone.
    const QPoint global = target->mapToGlobal(target->rect().center());

    ModalDriver driver;
    QStringList seen;
    driver.onNext([&](QDialog* dialog) {
        // The dialog placed over the component beneath; the pointer moves
        // across it and stops above that component.
        dialog->move(global - QPoint(40, 40));
        // Lets the move take effect before points are mapped. With the dialog's corner 40 pixels
        // up and left of the centre, the three offsets below, at most 30 pixels up and left, fall
        // inside it, as the QVERIFY checks.
        QCoreApplication::processEvents();
        for (const QPoint& offset : {QPoint(-30, -30), QPoint(-10, 0), QPoint(0, 0)}) {
            const QPoint local = dialog->mapFromGlobal(global + offset);
            QVERIFY(dialog->rect().contains(local));
            // QTest::mouseMove moves the pointer. The event built below is also sent straight to
            // the dialog's widget under that point, or to the dialog where no child stands there.
            QTest::mouseMove(dialog, local);
            QWidget* under = dialog->childAt(local) ? dialog->childAt(local) : dialog;
            QMouseEvent move(QEvent::MouseMove, under->mapFrom(dialog, local), global + offset, Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(under, &move);
            // The hint text after each step. All three must still be the window's starting text.
            seen << info->text();
        }
        // Accepting the dialog ends its modal loop, so the click on the opener returns.
        dialog->done(QDialog::Accepted);
    });
    QTest::mouseClick(child(w, opener), Qt::LeftButton);
    QVERIFY(driver.ran());
    // The hint line's text while the window stands on a new blank record.
    const QString design = QStringLiteral("Pronto per archiviare una nuova scheda...");
    QCOMPARE(seen, (QStringList{design, design, design}));
    QCOMPARE(info->text(), design);

    // Once the modal window is gone the same point gives the hint.
    QMouseEvent move(QEvent::MouseMove, target->rect().center(), global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // The same point, sent now to the component itself with no modal window over it, must put the
    // component's hint on the line.
    QApplication::sendEvent(target, &move);
    QCOMPARE(info->text(), hint);
}

// Each row fills an archive with records whose list lines are equal, opens a list with the opener,
// and double-clicks the first line. Each equal record is loaded in turn, so the window ends on the
// last one. In the first mail row the last kind is cut to "In entrata" in the line but matches no
// option, yet optEntrata must still end checked.
void RecordWindowsTest::loadBackFillsFromEachEqualRecord_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QList<fixtures::Fields>>("records");
    QTest::addColumn<QString>("control");  // the kind control checked at the end
    QTest::addColumn<QString>("note");     // the edit txtNote at the end
    // The mail kind is cut to 10 in the list line: "In entrataX" lists as
    // "In entrata" and is no kind at all.
    QTest::newRow("mail search, unknown kind last") << "frmProtocollo"
                                                    << "cmdTrova"
                                                    << QList<fixtures::Fields>{{{"Numero", "7"},
                                                                                {"Tipologia", "In entrata"},
                                                                                {"Oggetto", "Affitto"},
                                                                                {"Note", "prima"}},
                                                                               {{"Numero", "7"},
                                                                                {"Tipologia", "In entrataX"},
                                                                                {"Oggetto", "Affitto"},
                                                                                {"Note", "seconda"}}}
                                                    << "optEntrata"
                                                    << "seconda";
    // Here the unknown kind comes first and the known kind last, and optEntrata must end checked.
    QTest::newRow("mail search, known kind last")
        << "frmProtocollo"
        << "cmdTrova"
        << QList<fixtures::Fields>{{{"Numero", "7"}, {"Tipologia", "In entrataX"}, {"Note", "prima"}},
                                   {{"Numero", "7"}, {"Tipologia", "In entrata"}, {"Note", "seconda"}}}
        << "optEntrata"
        << "seconda";
    // The first and third records have equal lines. The box must end checked even though the third
    // record has no flag, and the position must end at 3.
    QTest::newRow("deeds to-register list, empty flag last")
        << "frmAtti"
        << "cmdDaRegistrare"
        << QList<fixtures::Fields>{{{"Atto", "Comodato"}, {"DaRegistrare", kYes}, {"Note", "prima"}},
                                   {{"Atto", "Altro"}, {"Note", "altra"}},
                                   {{"Atto", "Comodato"}, {"Note", "seconda"}}}
        << "chkDaRegistrare"
        << "seconda";
    // The last record's flag is "si", not the stored yes text, yet the box must end checked.
    QTest::newRow("other documents search, odd flag last")
        << "frmAltri"
        << "cmdTrova"
        << QList<fixtures::Fields>{{{"Documento", "Circolare"}, {"DaCompletare", kYes}, {"Note", "prima"}},
                                   {{"Documento", "Circolare"}, {"DaCompletare", "si"}, {"Note", "seconda"}}}
        << "chkDaCompletare"
        << "seconda";
}

void RecordWindowsTest::loadBackFillsFromEachEqualRecord() {
    QFETCH(QString, window);
    QFETCH(QString, opener);
    QFETCH(QList<fixtures::Fields>, records);
    QFETCH(QString, control);
    QFETCH(QString, note);
    Rig rig;
    RecordWindow* w = rig.show(window);
    const RegisterDescription& reg = w->description();
    // Records are appended straight to the archive the window reads, before the list is opened.
    for (const fixtures::Fields& r : records) fixtures::appendRecord(rig.archive(reg), reg, r);
    // A fresh window shows a new blank record, so the control starts unchecked and any check at
    // the end comes from the load-back.
    QVERIFY(!child<QAbstractButton>(w, control)->isChecked());  // a new blank record

    ModalDriver driver;
    bool closed = false;
    driver.onNext([&](QDialog* dialog) {
        // When the dialog has a visible btnCerca, it is clicked first to fill the list. A dialog
        // whose list fills by itself shows no btnCerca.
        if (auto* cerca = dialog->findChild<QPushButton*>(QStringLiteral("btnCerca")); cerca && cerca->isVisible())
            QTest::mouseClick(cerca, Qt::LeftButton);
        auto* list = child<QListView>(dialog, QStringLiteral("lstRecords"));
        QVERIFY(list->model()->rowCount() >= 1);
        // Double-clicking the first line loads back every record with that line, and the dialog
        // must be hidden afterwards.
        lists::doubleClickRow(list, 0);
        closed = !dialog->isVisible();
    });
    QTest::mouseClick(child(w, opener), Qt::LeftButton);
    QVERIFY(driver.ran());
    QVERIFY(closed);
    QVERIFY(child<QAbstractButton>(w, control)->isChecked());
    QCOMPARE(w->text(QStringLiteral("txtNote")), note);
    // Positions count from 1, and in each row the last record appended is one of the equal ones,
    // so the window must end on record records.size().
    QCOMPARE(w->text(QStringLiteral("lblPosizione")), QString::number(records.size()));
    // The load-back must show no prompt at all.
    QCOMPARE(rig.prompter.count(), 0);
}

// The pictures of the tool bar stand in one row, left to right in the order
// the user reads them, none over another; the position stands between the
// previous and the next picture, centred between them.
void RecordWindowsTest::toolBarLeftToRight_data() {
    // Each row lists one window's tools in reading order, with lblPosizione between cmdIndietro
    // and cmdAvanti.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("tools");
    QTest::newRow("mail") << "frmProtocollo"
                          << QStringList{"cmdNuovo",  "cmdSalva",   "cmdTrova",       "cmdRiepilogo", "cmdFile",
                                         "cmdStampa", "cmdPrimo",   "cmdIndietro",    "lblPosizione", "cmdAvanti",
                                         "cmdUltimo", "cmdEsporta", "cmdNumerazione", "cmdGuida",     "cmdEsci"};
    QTest::newRow("deeds") << "frmAtti"
                           << QStringList{"cmdNuovo",  "cmdDuplica", "cmdSalva",        "cmdTrova",     "cmdFile",
                                          "cmdStampa", "cmdPrimo",   "cmdIndietro",     "lblPosizione", "cmdAvanti",
                                          "cmdUltimo", "cmdEsporta", "cmdDaRegistrare", "cmdGuida",     "cmdEsci"};
    QTest::newRow("other documents") << "frmAltri"
                                     << QStringList{"cmdNuovo",        "cmdDuplica", "cmdSalva",  "cmdTrova",
                                                    "cmdFile",         "cmdStampa",  "cmdPrimo",  "cmdIndietro",
                                                    "lblPosizione",    "cmdAvanti",  "cmdUltimo", "cmdEsporta",
                                                    "cmdDaCompletare", "cmdGuida",   "cmdEsci"};
}

void RecordWindowsTest::toolBarLeftToRight() {
    QFETCH(QString, window);
    QFETCH(QStringList, tools);
    Rig rig;
    RecordWindow* w = rig.show(window);
    // The first tool's rectangle marks the row that every later tool must share.
    const QRect first = child(w, tools.first())->geometry();
    for (int i = 0; i + 1 < tools.size(); ++i) {
        const QRect a = child(w, tools.at(i))->geometry(), b = child(w, tools.at(i + 1))->geometry();
        // The right edge of one tool lies strictly left of the next tool's left edge, so no pixel
        // of one lies under the other.
        QVERIFY2(a.right() < b.left(), qPrintable(tools.at(i) + QStringLiteral(" before ") + tools.at(i + 1)));
        // Every tool overlaps the first tool's height, which keeps them all on one row.
        QVERIFY2(b.top() <= first.bottom() && b.bottom() >= first.top(), qPrintable(tools.at(i + 1)));
        // Every tool ends above the top of the body frame shpBody.
        QVERIFY2(b.bottom() < child(w, QStringLiteral("shpBody"))->geometry().top(), qPrintable(tools.at(i + 1)));
    }
    const QRect previous = child(w, QStringLiteral("cmdIndietro"))->geometry();
    const QRect next = child(w, QStringLiteral("cmdAvanti"))->geometry();
    const QRect position = child(w, QStringLiteral("lblPosizione"))->geometry();
    // Compares twice the centre with the sum of the gap's edges, which avoids halving. Worked
    // example: previous right at 100 and next left at 160 put the middle at 130, so twice x must
    // lie in 258..262, which gives x in 129..131.
    QVERIFY(qAbs(2 * position.center().x() - (previous.right() + next.left())) <= 2);
    // The position label shares the previous button's vertical centre, within 2 pixels.
    QVERIFY(qAbs(position.center().y() - previous.center().y()) <= 2);
    auto* label = child<QLabel>(w, QStringLiteral("lblPosizione"));
    QVERIFY(label->alignment() & Qt::AlignHCenter);
    QVERIFY(label->font().bold());
}

// No component that takes the mouse or the keyboard lies over another, and
// each lies inside the central panel.
void RecordWindowsTest::componentsApart() {
    QFETCH(QString, window);
    Rig rig;
    RecordWindow* w = rig.show(window);
    QWidget* panel = child(w, QStringLiteral("panContainer"));
    QList<QPair<QString, QRect>> taken;
    for (QWidget* c : panel->findChildren<QWidget*>()) {
        // A widget counts as taking input if it is a line edit, any button, or any widget whose
        // name starts with cmd, btn or img.
        const bool input = qobject_cast<QLineEdit*>(c) || qobject_cast<QAbstractButton*>(c) ||
                           c->objectName().startsWith(QLatin1String("cmd")) ||
                           c->objectName().startsWith(QLatin1String("btn")) ||
                           c->objectName().startsWith(QLatin1String("img"));
        // Hidden widgets are left out, and so are unnamed ones, which could not be named in a
        // failure message.
        if (!input || c->isHidden() || c->objectName().isEmpty()) continue;
        // Mapped into panel coordinates, because the widget may sit inside nested children of the
        // panel.
        const QRect r(c->mapTo(panel, QPoint(0, 0)), c->size());
        QVERIFY2(panel->rect().contains(r), qPrintable(c->objectName()));
        // Each new component is compared with every one kept before it, so each pair is checked
        // once.
        for (const auto& [name, other] : taken)
            QVERIFY2(!r.intersects(other), qPrintable(c->objectName() + QStringLiteral(" over ") + name));
        taken.append({c->objectName(), r});
    }
    // A floor on how many components were checked, so that a filter catching too few fails instead
    // of passing.
    QVERIFY(taken.size() >= 30);
}

// The other-documents fields stand in rows, left to right, as the register
// lists them; the subject and the references take the whole width.
void RecordWindowsTest::otherDocumentsRows() {
    Rig rig;
    RecordWindow* w = rig.show(QStringLiteral("frmAltri"));
    const QList<QStringList> rows = {
        {"txtDocumento", "txtProtocollo"},
        {"txtProduttore", "txtIndirizzoPro", "txtDataPro"},
        {"txtDestinatario", "txtIndirizzoDes", "txtDataDes"},
        {"txtOggetto"},
        {"txtTipo", "txtClassificazione", "txtFascicolo"},
        {"txtFormato", "txtPagine", "txtAllegati"},
        {"txtRiferimenti"},
        {"txtLivello", "txtSoftware", "txtLuogo"},
        {"txtSoggetti"},
        {"txtNote"},
    };
    // above starts at 0, so the first row only needs a positive top. left starts at INT_MAX, so
    // the first qMin takes a real edge.
    int above = 0, left = INT_MAX, right = 0;
    for (const QStringList& row : rows) {
        const QRect first = child(w, row.first())->geometry();
        // Each row starts below the bottom of the previous row's first field.
        QVERIFY2(first.top() > above, qPrintable(row.first()));
        for (int i = 0; i < row.size(); ++i) {
            const QRect r = child(w, row.at(i))->geometry();
            // All fields of a row share one top and a height of 22 pixels.
            QCOMPARE(r.top(), first.top());
            QCOMPARE(r.height(), 22);
            if (i) QVERIFY2(child(w, row.at(i - 1))->geometry().right() < r.left(), qPrintable(row.at(i)));
            // The notes row is left out of the widest span, because its caption stands at its
            // left, as fieldCaptions checks.
            if (row.first() != QLatin1String("txtNote")) left = qMin(left, r.left()), right = qMax(right, r.right());
        }
        above = first.bottom();
    }
    // The wide fields run from the leftmost edge to the rightmost edge found among the other rows.
    for (const char* wide : {"txtOggetto", "txtRiferimenti", "txtSoggetti"}) {
        const QRect r = child(w, QLatin1String(wide))->geometry();
        QCOMPARE(r.left(), left);
        QCOMPARE(r.right(), right);
    }
    // The digital-copy strip: the copy, then its clear picture and its two
    // buttons, left to right on its line.
    const QStringList strip = {"txtCopia", "btnCancella", "btnSfoglia", "btnApri"};
    const QRect copy = child(w, strip.first())->geometry();
    for (int i = 1; i < strip.size(); ++i) {
        const QRect r = child(w, strip.at(i))->geometry();
        QVERIFY2(child(w, strip.at(i - 1))->geometry().right() < r.left(), qPrintable(strip.at(i)));
        // The vertical centre of each piece lies strictly within the copy edit's height, so the
        // whole strip stands on one line.
        QVERIFY2(r.center().y() > copy.top() && r.center().y() < copy.bottom(), qPrintable(strip.at(i)));
    }
}

// The flag's check box stands on the line of the caption it follows, to its
// right; its picture stands to its left.
void RecordWindowsTest::flagBesideItsCaptionAndPicture_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("caption");  // the caption whose line the box ends; empty: none
    QTest::newRow("deeds") << "frmAtti"
                           << "chkDaRegistrare"
                           << "icoDaRegistrare"
                           << "";
    QTest::newRow("other documents") << "frmAltri"
                                     << "chkDaCompletare"
                                     << "icoDaCompletare"
                                     << "titSoggetti";
}

void RecordWindowsTest::flagBesideItsCaptionAndPicture() {
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, picture);
    QFETCH(QString, caption);
    Rig rig;
    RecordWindow* w = rig.show(window);
    const QRect b = child(w, box)->geometry();
    const QRect p = child(w, picture)->geometry();
    // The picture ends left of the box and overlaps its height.
    QVERIFY(p.right() < b.left());
    QVERIFY(p.top() <= b.bottom() && p.bottom() >= b.top());
    auto* check = child<QAbstractButton>(w, box);
    // The text's width plus 20 pixels must stay under the widget's width, so no letter of the
    // caption is cut.
    QVERIFY(check->fontMetrics().horizontalAdvance(check->text()) + 20 < b.width());  // the text whole beside its box
    // The deeds box ends no caption's line, so only its picture is checked.
    if (caption.isEmpty()) return;
    auto* title = child<QLabel>(w, caption);
    const QRect t = title->geometry();
    // The caption ends left of the box and shares its line.
    QVERIFY(t.right() < b.left());
    QVERIFY(t.top() <= b.bottom() && t.bottom() >= b.top());
}

// Each field of the mail and other-documents record windows under its
// caption (the other-documents notes with their caption at their left).
void RecordWindowsTest::fieldCaptions_data() {
    // Each row names an edit, its caption text, and whether the caption stands at the edit's left
    // rather than above it.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("atLeft");
    const QList<QPair<const char*, const char*>> mail = {
        {"txtNumero", "N. protocollo:"},
        {"txtDataReg", "Data registrazione:"},
        {"txtUfficio", "Ufficio:"},
        {"txtOperatore", "Operatore:"},
        {"txtCategoria", "Categoria:"},
        {"txtCollocazione", "Collocazione documento cartaceo:"},
        {"txtOggetto", "Oggetto:"},
        {"txtDataSpe", "Data spedizione:"},
        {"txtDataRic", "Data ricezione:"},
        {"txtFormato", "Formato:"},
        {"txtPagine", "N. pagine:"},
        {"txtRiferimenti", "Riferimenti:"},
        {"txtNote", "Note:"},
        {"txtMittente", "Mittente:"},
        {"txtRecapitoMit", "Recapito:"},
        {"txtDestinatario", "Destinatario:"},
        {"txtRecapitoDes", "Recapito:"},
        {"txtCopia", "Copia digitale documento:"},
    };
    // addRow builds the row name from the edit's name, so a failure names the edit.
    for (const auto& [edit, caption] : mail)
        QTest::addRow("mail %s", edit) << "frmProtocollo" << QString(edit) << QString::fromUtf8(caption) << false;
    const QList<QPair<const char*, const char*>> otherDocuments = {
        {"txtDocumento", "Documento:"},
        {"txtProtocollo", "Protocollo n."},
        {"txtProduttore", "Produttore:"},
        {"txtIndirizzoPro", "Indirizzo produttore:"},
        {"txtDataPro", "Data produzione:"},
        {"txtDestinatario", "Destinatario:"},
        {"txtIndirizzoDes", "Indirizzo destinatario:"},
        {"txtDataDes", "Data ricezione:"},
        {"txtOggetto", "Oggetto:"},
        {"txtTipo", "Tipo documento:"},
        {"txtClassificazione", "Classificazione:"},
        {"txtFascicolo", "Fascicolo contenitore del documento:"},
        {"txtFormato", "Formato:"},
        {"txtPagine", "N. pagine:"},
        {"txtAllegati", "Allegati:"},
        {"txtRiferimenti", "Riferimenti:"},
        {"txtLivello", "Livello di riservatezza:"},
        {"txtSoftware", "Software di produzione del documento:"},
        {"txtLuogo", "Luogo conservazione originale cartaceo:"},
        {"txtSoggetti", "Soggetti citati nel documento:"},
        {"txtNote", "Note:"},
        {"txtCopia", "Copia digitale documento:"},
    };
    // Only the other-documents notes have their caption at the left.
    for (const auto& [edit, caption] : otherDocuments)
        QTest::addRow("other documents %s", edit) << "frmAltri" << QString(edit) << QString::fromUtf8(caption)
                                                  << (QLatin1String(edit) == QLatin1String("txtNote"));
}

void RecordWindowsTest::fieldCaptions() {
    QFETCH(QString, window);
    QFETCH(QString, edit);
    QFETCH(QString, caption);
    QFETCH(bool, atLeft);
    Rig rig;
    RecordWindow* w = rig.show(window);
    const QRect e = child(w, edit)->geometry();
    bool found = false;
    // Several labels may share one text, such as the two "Recapito:" captions of the mail window,
    // so any label with the caption text in the right place satisfies the row.
    for (QLabel* l : child(w, QStringLiteral("panContainer"))->findChildren<QLabel*>()) {
        if (l->text() != caption) continue;
        const QRect c = l->geometry();
        // At the left: the caption ends less than 48 pixels left of the edit, and its vertical
        // centre falls within the edit's height. Above: it shares the edit's left edge, and its
        // bottom lies less than 24 pixels above the edit's top.
        if (atLeft)
            found |= c.right() < e.left() && c.right() > e.left() - 48 && c.center().y() > e.top() &&
                     c.center().y() < e.bottom();
        else
            found |= c.left() == e.left() && c.bottom() < e.top() && c.bottom() > e.top() - 24;
    }
    QVERIFY2(found, qPrintable(caption));
}

TESSARIN_TEST_MAIN(RecordWindowsTest)
#include "tst_recordwindows.moc"
