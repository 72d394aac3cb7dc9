// The deeds record window: layout, save with its required fields and flag,
// duplicate, Enter runs, tax-code key rule, check buttons, focus look, hints
// and the windows its buttons open.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "common/ui/AppContext.h"
#include "deeds/CheckerWindow.h"
#include "deeds/TfrmAtti.h"
#include "support/CaptionWhole.h"
#include "support/Child.h"
#include "support/ExpectedTexts.h"
#include "support/FakePrompter.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/ModalDriver.h"
#include "support/Typing.h"
#include "support/WindowGuard.h"

namespace {

// Bytes one stored record takes in Atti.pro. Inserting adds exactly this many bytes, so two
// records make 7554, while saving the same record again leaves the size unchanged. The six slot
// offsets checked after duplication run 2271, 2522, … 3526 in steps of 251, and 3526 + 251 = 3777,
// so the last slot ends the record.
constexpr int kRecordSize = 3777;
// Common opening of every missing-field warning. requiredFields compares the whole prompt as this
// prefix followed by the row's tail, so a change to either part fails every row.
const QString kPrefix = QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare ");

// The 25 edits before the digital copy, in record order.
const QStringList kRecordEdits = {
    "txtAtto",     "txtTipologia",  "txtLuogo",       "txtDataSti",   "txtUfficio",    "txtDataReg",     "txtCodice",
    "txtDurata",   "txtDataSca",    "txtOggetto",     "txtPrimo",     "txtDataNasc01", "txtLuogoNasc01", "txtCodFisc01",
    "txtSecondo",  "txtDataNasc02", "txtLuogoNasc02", "txtCodFisc02", "txtSoggetti",   "txtImporto",     "txtCauzione",
    "txtModalita", "txtPagine",     "txtAllegati",    "txtNote",
};
// The attachment labels that follow the copy path. Both snapshot and fillAll walk them in this
// order, and after a duplication each one is expected to be empty.
const QStringList kSlots = {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"};

}  // namespace

// Each test function, and each data row of a data-driven one, gets a new window over a new
// temporary program folder from init. Records saved by one run therefore never reach the next. The
// helpers below find widgets by object name through child, so renaming a widget in the window
// breaks the checks that use that name.
class TstAttiWindow : public QObject {
    Q_OBJECT
private slots:
    // Called by QtTest before each test function and each of its data rows. The window must be
    // shown and active before any focus or key check can pass.
    void init();
    // Destroys the window before its folder, so the window is gone before the directory that holds
    // its archive is deleted.
    void cleanup();

    void frame();
    void layout_data();
    void layout();
    void tabOrderPassesCheckBoxBetweenEnclosuresAndNotes();
    void requiredFields_data();
    void requiredFields();
    void flagBytes();
    void duplicateOfNewRecordOnlyWarns();
    void duplicateOfStoredRecord();
    void newRecordAndShowingStartBlank();
    void enterRuns_data();
    void enterRuns();
    void returnInDateFieldOpensPicker_data();
    void returnInDateFieldOpensPicker();
    void returnInCopiaOpensFilePicker();
    void taxCodeKeyRelease_data();
    void taxCodeKeyRelease();
    void pastedTaxCodeKeptUntilNextKey();
    void checkButtonsChooseChecker_data();
    void checkButtonsChooseChecker();
    void checkerVerdictThroughDeedsWindow();
    void styleBackgroundLook();
    void hints_data();
    void hints();
    void toolsOpenTheirWindows_data();
    void toolsOpenTheirWindows();

private:
    // Looks up a named descendant of the deeds window as type T. The other helpers all go through
    // it.
    template <typename T = QWidget>
    T* get(const QString& name) const {
        return child<T>(m_window.get(), name);
    }
    QLineEdit* edit(const QString& name) const { return get<QLineEdit>(name); }
    QCheckBox* flag() const { return get<QCheckBox>("chkDaRegistrare"); }
    QString position() const { return get<QLabel>("lblPosizione")->text(); }
    void click(const QString& name) const { QTest::mouseClick(get(name), Qt::LeftButton); }
    QString focused() const {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("<none>");
    }
    // The kind of the most recent prompt recorded by the fake prompter, turned into text through
    // kindName so it compares against words like "Warning".
    QString lastKind() const { return QString::fromLatin1(kindName(m_prompter.last().kind)); }
    // Gives an empty array when Atti.pro cannot be opened, for example before the first save. Size
    // checks then fail with a clear mismatch.
    QByteArray archive() const {
        QFile f(m_ctx.path("Atti.pro"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The edits, check box, slots and position as the user sees them.
    QStringList snapshot() const {
        // 34 entries in a fixed order: the 25 record edits, the copy path, "checked" or "clear"
        // for the flag, the six slot labels, then the position. newRecordAndShowingStartBlank
        // builds its blank list to this same order.
        QStringList s;
        for (const QString& e : kRecordEdits) s << edit(e)->text();
        s << edit("txtCopia")->text() << (flag()->isChecked() ? "checked" : "clear");
        for (const QString& l : kSlots) s << get<QLabel>(l)->text();
        s << position();
        return s;
    }
    // Every field filled; the three required ones with their own texts.
    void fillAll() const {
        // Each edit gets its name without the "txt" prefix plus " value", so txtAtto becomes "Atto
        // value". Every field is then distinct and non-blank, which lets the three required fields
        // pass the save check.
        for (const QString& e : kRecordEdits) edit(e)->setText(e.mid(3) + " value");
        // The tax-code fields are overwritten with a 16-character code and an 11-digit number.
        // flagBytes finds the first of these stored, length-prefixed, at offset 773.
        edit("txtCodFisc01")->setText("RCCMNL83S18D969H");
        edit("txtCodFisc02")->setText("00743110157");
        // The path contains a blank, so it also exercises spaces in a stored copy path.
        edit("txtCopia")->setText("/tmp/copia atto.pdf");
        flag()->setChecked(true);
        // The slot labels are set directly, giving texts such as "lblFile01 text". No file is
        // involved.
        for (const QString& l : kSlots) get<QLabel>(l)->setText(l + " text");
    }

    // Held by pointer so init can make a new temporary directory for every run, and cleanup can
    // delete it after the window.
    std::unique_ptr<QTemporaryDir> m_dir;
    FakePrompter m_prompter;
    // Its programFolder points at the temporary directory. archive() reads Atti.pro through
    // m_ctx.path, so the test and the window resolve the same file.
    AppContext m_ctx;
    // Declared after the prompter and context it is built from, so it is destroyed before them
    // even if cleanup did not reset it first.
    std::unique_ptr<TfrmAtti> m_window;
};

void TstAttiWindow::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_prompter.clear();
    // Must be set before the window is constructed, because the window receives the context in its
    // constructor.
    m_ctx.programFolder = m_dir->path();
    m_ctx.prompter = &m_prompter;
    m_ctx.dialogs = &shellDialogs();
    m_window = std::make_unique<TfrmAtti>(m_ctx);
    m_window->setObjectName("frmAtti");
    // Registers the window in the context's window list under the same name that setObjectName
    // gave it.
    m_ctx.windows.add("frmAtti", m_window.get());
    m_window->show();
    // Activation is needed before focus checks: QApplication::focusWidget only reports a widget
    // inside the active window.
    QApplication::setActiveWindow(m_window.get());
    // QVERIFY inside init fails the current run if the window never becomes active within QTest's
    // default wait.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TstAttiWindow::cleanup() {
    m_window.reset();
    m_dir.reset();
}

void TstAttiWindow::frame() {
    QCOMPARE(m_window->windowTitle(), QStringLiteral(" Tessarin - Rere z Adiriridu"));
    // The window starts maximized. The centring check at the end has to leave that state first.
    QVERIFY(m_window->windowState() & Qt::WindowMaximized);
    QCOMPARE(flag()->text(), QStringLiteral("Da registrare"));
    QCOMPARE(flag()->geometry(), QRect(848, 488, 120, 30));
    QCOMPARE(get("btnCodFisc01")->geometry(), QRect(944, 302, 22, 22));
    QCOMPARE(get("btnCodFisc02")->geometry(), QRect(944, 350, 22, 22));
    QCOMPARE(get("btnCancella")->geometry(), QRect(776, 599, 22, 22));
    QCOMPARE(get<QPushButton>("btnSfoglia")->text(), QStringLiteral("Sfoglia..."));
    QCOMPARE(get("btnSfoglia")->geometry(), QRect(804, 595, 78, 26));
    QCOMPARE(get<QPushButton>("btnApri")->text(), QStringLiteral("Apri"));
    QCOMPARE(get("btnApri")->geometry(), QRect(888, 595, 78, 26));
    // The open button stays disabled while no copy path is set.
    QVERIFY(!get("btnApri")->isEnabled());
    // The check box and the two buttons show their texts whole.
    for (const char* name : {"chkDaRegistrare", "btnSfoglia", "btnApri"})
        QVERIFY2(captions::cut(get(name)).isEmpty(), qPrintable(captions::cut(get(name))));
    // These four are read-only. The dates are filled through the date picker and the copy path
    // through the file picker.
    for (const char* name : {"txtDataSti", "txtDataReg", "txtDataSca", "txtCopia"}) QVERIFY(edit(name)->isReadOnly());
    // Each name must exist as a descendant of the window. QVERIFY2 prints the name that was not
    // found.
    for (const char* name :
         {"cmdNuovo",     "cmdDuplica",   "cmdSalva",    "cmdTrova",     "cmdFile",    "cmdStampa",       "cmdPrimo",
          "cmdIndietro",  "lblPosizione", "cmdAvanti",   "cmdUltimo",    "cmdEsporta", "cmdDaRegistrare", "cmdGuida",
          "cmdEsci",      "shpNuovo",     "shpStampa",   "shpAnteprima", "shpRecord",  "shpRiepiloghi",   "shpEsci",
          "shpContainer", "shpBody",      "bkgCopia",    "shpCopia",     "icoCopia",   "icoDaRegistrare", "icoDiploma",
          "shpInfo",      "panInfo",      "panContainer"})
        QVERIFY2(m_window->findChild<QWidget*>(name), name);
    QCOMPARE(get<QLabel>("panInfo")->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    // A new window puts the initial focus on the deed-name field.
    QCOMPARE(focused(), QStringLiteral("txtAtto"));
    // The check box text in bold Verdana.
    QCOMPARE(flag()->font().family(), QStringLiteral("Verdana"));
    QVERIFY(flag()->font().bold());
    // The digital-copy path in bold Verdana (its grey is read with the other
    // digital-copy field's look).
    QLineEdit* copia = edit("txtCopia");
    QCOMPARE(copia->font().family(), QStringLiteral("Verdana"));
    QVERIFY(copia->font().bold());
    // The central panel stays centred in the window.
    m_window->setWindowState(Qt::WindowNoState);
    m_window->resize(1400, 900);
    // QTRY_COMPARE polls because the window system may apply the resize after resize() returns.
    QTRY_COMPARE(m_window->size(), QSize(1400, 900));
    // Both centres are in the window's own coordinates, assuming panContainer is a direct child of
    // the window.
    QCOMPARE(get("panContainer")->geometry().center(), m_window->rect().center());
}

void TstAttiWindow::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("centred");
    // Every edit is 22 pixels high. Only the rows that pass true expect centred text, and those
    // are the five date fields.
    auto row = [](const char* name, const char* caption, int left, int top, int width, int max, bool centred = false) {
        QTest::newRow(name) << QString(name) << QString::fromUtf8(caption) << QRect(left, top, width, 22) << max
                            << centred;
    };
    row("txtAtto", "Atto o scrittura:", 236, 110, 490, 120);
    row("txtTipologia", "Tipologia:", 736, 110, 230, 50);
    row("txtLuogo", "Luogo stipula:", 236, 158, 210, 50);
    row("txtDataSti", "Data stipula:", 456, 158, 150, 10, true);
    row("txtUfficio", "Ufficio territoriale:", 616, 158, 190, 50);
    row("txtDataReg", "Data registrazione:", 816, 158, 150, 10, true);
    row("txtCodice", "Codice identificativo:", 236, 206, 370, 50);
    row("txtDurata", "Durata:", 616, 206, 190, 50);
    row("txtDataSca", "Data scadenza:", 816, 206, 150, 10, true);
    row("txtOggetto", "Oggetto:", 28, 254, 938, 250);
    row("txtPrimo", "Primo firmatario:", 28, 302, 266, 50);
    row("txtDataNasc01", "Data di nascita:", 304, 302, 150, 10, true);
    row("txtLuogoNasc01", "Luogo di nascita:", 464, 302, 262, 50);
    row("txtCodFisc01", "Codice fiscale:", 736, 302, 203, 16);
    row("txtSecondo", "Secondo firmatario:", 28, 350, 266, 50);
    row("txtDataNasc02", "Data di nascita:", 304, 350, 150, 10, true);
    row("txtLuogoNasc02", "Luogo di nascita:", 464, 350, 262, 50);
    row("txtCodFisc02", "Codice fiscale:", 736, 350, 203, 16);
    row("txtSoggetti", "Altri soggetti interessati:", 28, 398, 938, 250);
    row("txtImporto", "Importo concordato:", 28, 446, 160, 30);
    row("txtCauzione", "Cauzione:", 198, 446, 160, 30);
    row("txtModalita", "Modalit\u00e0 di pagamento:", 368, 446, 598, 250);
    row("txtPagine", "N. pagine:", 28, 494, 160, 30);
    row("txtAllegati", "Allegati:", 198, 494, 592, 250);
    // The notes edit starts at 68, not 28, because its caption sits to its left at (28, 533), as
    // layout checks.
    row("txtNote", "Note:", 68, 530, 898, 250);
    // The digital copy is filled by the file picker only: a path longer than
    // its field stays whole on screen.
    row("txtCopia", "Copia digitale atto o scrittura:", 76, 599, 696, 0);
}

void TstAttiWindow::layout() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(int, maxLength);
    QFETCH(bool, centred);
    QLineEdit* e = edit(name);
    QCOMPARE(e->parentWidget()->objectName(), QStringLiteral("panContainer"));
    QCOMPARE(e->geometry(), geometry);
    // A zero maxLength in the data means no limit was set. QLineEdit's default limit is 32767, so
    // the check only asks that it is at least 4096.
    if (maxLength)
        QCOMPARE(e->maxLength(), maxLength);
    else
        QVERIFY(e->maxLength() >= 4096);
    QCOMPARE(bool(e->alignment() & Qt::AlignHCenter), centred);
    // The caption stands 18 above the edit's left end; that of the notes to their left.
    const QPoint at = name == "txtNote" ? QPoint(28, 533) : geometry.topLeft() - QPoint(0, 18);
    QLabel* label = nullptr;
    // Scans every label in the panel for one with both the exact text and the exact position. If
    // several match, the last one wins.
    for (QLabel* l : e->parentWidget()->findChildren<QLabel*>())
        if (l->text() == caption && l->pos() == at) label = l;
    QVERIFY2(label, qPrintable(caption));
    // ... and shows whole.
    QVERIFY2(label->isVisibleTo(m_window.get()), qPrintable(caption));
    // An empty result from captions::cut is taken to mean that the caption is drawn whole. Any
    // non-empty result is printed with the caption.
    QVERIFY2(captions::cut(label).isEmpty(), qPrintable(caption + ": " + captions::cut(label)));
    // The copy field's font is checked in frame, where it is expected to be bold Verdana too, but
    // with no size set.
    if (name != "txtCopia") {
        QCOMPARE(e->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(e->font().pointSize(), 12);
        QVERIFY(e->font().bold());
    }
}

void TstAttiWindow::tabOrderPassesCheckBoxBetweenEnclosuresAndNotes() {
    edit("txtAllegati")->setFocus();
    // Tab from the attachments field goes to the check box, and the next Tab reaches the notes,
    // even though the check box sits elsewhere on the panel.
    QTest::keyClick(edit("txtAllegati"), Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("chkDaRegistrare"));
    QTest::keyClick(flag(), Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("txtNote"));
    edit("txtAtto")->setFocus();
    QTest::keyClick(edit("txtAtto"), Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("txtTipologia"));
}

// The three required fields are checked in order: deed name, signing date, first signatory. The
// first one that fails decides both the message and where focus goes. In "all missing" only the
// deed-name message appears, and a value made only of blanks counts as missing.
void TstAttiWindow::requiredFields_data() {
    QTest::addColumn<QString>("atto");
    QTest::addColumn<QString>("dataSti");
    QTest::addColumn<QString>("primo");
    QTest::addColumn<QString>("tail");
    QTest::addColumn<QString>("focus");
    const QString t1 = "il nome dell'atto o scrittura.";
    const QString t2 = "la data di stipula dell'atto o scrittura.";
    const QString t3 = "il nome del primo firmatario dell'atto o scrittura.";
    QTest::newRow("all missing") << ""
                                 << ""
                                 << "" << t1 << "txtAtto";
    QTest::newRow("deed name blanks only") << "   "
                                           << "01/02/2024"
                                           << "Rossi" << t1 << "txtAtto";
    QTest::newRow("date and signatory missing") << "Locazione"
                                                << ""
                                                << "" << t2 << "txtDataSti";
    QTest::newRow("signatory missing") << "Locazione"
                                       << "01/02/2024"
                                       << "" << t3 << "txtPrimo";
    QTest::newRow("signatory blanks only") << "Locazione"
                                           << "01/02/2024"
                                           << "  " << t3 << "txtPrimo";
}

void TstAttiWindow::requiredFields() {
    QFETCH(QString, atto);
    QFETCH(QString, dataSti);
    QFETCH(QString, primo);
    QFETCH(QString, tail);
    QFETCH(QString, focus);
    edit("txtAtto")->setText(atto);
    edit("txtDataSti")->setText(dataSti);
    edit("txtPrimo")->setText(primo);
    // Focus is moved away first, so the later focus check proves the save moved it to the missing
    // field.
    edit("txtNote")->setFocus();
    click("cmdSalva");
    // Exactly one prompt: the save stops at the first missing field and does not go on to report
    // the others.
    QCOMPARE(m_prompter.count(), 1);
    QCOMPARE(lastKind(), QStringLiteral("Warning"));
    QCOMPARE(m_prompter.last().text, kPrefix + tail);
    QCOMPARE(focused(), focus);
    // A failed save creates no archive file and sets no record position.
    QVERIFY(!QFile::exists(m_ctx.path("Atti.pro")));
    QCOMPARE(position(), QString());
}

void TstAttiWindow::flagBytes() {
    fillAll();
    click("cmdSalva");
    QCOMPARE(m_prompter.last().text, expected::kInserted);
    // The first record inserted takes position "1".
    QCOMPARE(position(), QStringLiteral("1"));
    QByteArray bytes = archive();
    QCOMPARE(bytes.size(), kRecordSize);
    // The flag field starts at byte 2268 of the record as a length byte of 2 followed by two text
    // bytes, which are the existing "Sì" comment's value when checked.
    QCOMPARE(bytes.mid(2268, 3), QByteArray("\x02\x53\xEC", 3));  // "Sì"
    // The first tax code starts at 773 as the length byte 0x10, that is 16, followed by its 16
    // characters.
    QCOMPARE(bytes.mid(773, 17), QByteArray("\x10RCCMNL83S18D969H"));

    // Saving the shown record again updates it in place. The file stays one record long and only
    // the flag bytes change to "No".
    flag()->setChecked(false);
    click("cmdSalva");
    QCOMPARE(m_prompter.last().text, expected::kUpdated);
    bytes = archive();
    QCOMPARE(bytes.size(), kRecordSize);
    QCOMPARE(bytes.mid(2268, 3), QByteArray("\x02\x4E\x6F", 3));  // "No"
}

void TstAttiWindow::duplicateOfNewRecordOnlyWarns() {
    fillAll();
    const QStringList before = snapshot();
    click("cmdDuplica");
    QCOMPARE(m_prompter.count(), 1);
    QCOMPARE(lastKind(), QStringLiteral("Warning"));
    QCOMPARE(m_prompter.last().text, expected::kDuplicateNeedsStored);
    // The warning leaves every field, the flag, the slots and the position exactly as they were.
    QCOMPARE(snapshot(), before);
    QVERIFY(!QFile::exists(m_ctx.path("Atti.pro")));
}

void TstAttiWindow::duplicateOfStoredRecord() {
    fillAll();
    click("cmdSalva");
    // Keeps the single stored record so the file after the second save can be compared with it
    // byte for byte.
    const QByteArray original = archive();
    QCOMPARE(original.size(), kRecordSize);
    QStringList fields;
    for (const QString& e : kRecordEdits) fields << edit(e)->text();

    // Focus is moved to the notes first, so the focus check below proves that duplication puts it
    // back on the deed name.
    edit("txtNote")->setFocus();
    click("cmdDuplica");
    QCOMPARE(lastKind(), QStringLiteral("Information"));
    QCOMPARE(m_prompter.last().text, expected::kDuplicated);
    QStringList kept;
    for (const QString& e : kRecordEdits) kept << edit(e)->text();
    // The 25 record edits are carried over unchanged.
    QCOMPARE(kept, fields);
    // Copy path, flag, slots and position are cleared, so the duplicate counts as a new record
    // that is not yet stored.
    QCOMPARE(edit("txtCopia")->text(), QString());
    QVERIFY(!flag()->isChecked());
    for (const QString& l : kSlots) QCOMPARE(get<QLabel>(l)->text(), QString());
    QCOMPARE(position(), QString());
    QCOMPARE(focused(), QStringLiteral("txtAtto"));
    // With the copy path cleared, the open button is disabled again.
    QVERIFY(!get("btnApri")->isEnabled());

    click("cmdSalva");
    QCOMPARE(m_prompter.last().text, expected::kInserted);
    // Saving the duplicate appends it as record 2 instead of overwriting record 1.
    QCOMPARE(position(), QStringLiteral("2"));
    const QByteArray both = archive();
    QCOMPARE(both.size(), 2 * kRecordSize);
    // The first record's bytes are untouched by the append.
    QCOMPARE(both.left(kRecordSize), original);
    // The copy keeps fields 1 to 25 and stores an empty copy path, "No" and empty slots.
    QCOMPARE(both.mid(kRecordSize, 2017), original.left(2017));
    // The copy path field starts at 2017 and runs 251 bytes to the flag at 2268. Its zero first
    // byte stores an empty path.
    QCOMPARE(both.at(kRecordSize + 2017), char(0));
    QCOMPARE(both.mid(kRecordSize + 2268, 3), QByteArray("\x02\x4E\x6F", 3));
    // Six slot fields of 251 bytes each, starting right after the 3-byte flag (2268 + 3 = 2271).
    // Each begins with a zero byte for empty.
    for (int offset : {2271, 2522, 2773, 3024, 3275, 3526}) QCOMPARE(both.at(kRecordSize + offset), char(0));
}

void TstAttiWindow::newRecordAndShowingStartBlank() {
    fillAll();
    edit("txtNote")->setFocus();
    click("cmdNuovo");
    QStringList blank;
    // 26 empty texts for the 25 edits plus the copy path, then "clear" for the flag, then 7 empty
    // texts for the six slots and the position. This matches snapshot's order.
    for (int i = 0; i < 26; ++i) blank << QString();
    blank << "clear";
    for (int i = 0; i < 7; ++i) blank << QString();
    QCOMPARE(snapshot(), blank);
    QCOMPARE(focused(), QStringLiteral("txtAtto"));
    // Starting a new record asks nothing, even though the shown record was filled and never saved.
    QCOMPARE(m_prompter.count(), 0);

    // Hiding and showing the window again also blanks everything that fillAll set.
    fillAll();
    m_window->hide();
    m_window->show();
    QCOMPARE(snapshot(), blank);
}

void TstAttiWindow::enterRuns_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("shift");
    // Return moves focus to the next field within a run. The last field of each run is not a
    // source: the three date fields open the date picker and txtCopia opens the file picker, as
    // the two tests after this one check.
    const QStringList runs[] = {
        {"txtAtto", "txtTipologia", "txtLuogo", "txtDataSti"},
        {"txtUfficio", "txtDataReg"},
        {"txtCodice", "txtDurata", "txtDataSca"},
        {"txtOggetto", "txtPrimo", "txtDataNasc01", "txtLuogoNasc01", "txtCodFisc01", "txtSecondo", "txtDataNasc02",
         "txtLuogoNasc02", "txtCodFisc02", "txtSoggetti", "txtImporto", "txtCauzione", "txtModalita", "txtPagine",
         "txtAllegati", "txtNote", "txtCopia"},
    };
    int links = 0;
    for (const QStringList& run : runs)
        for (int i = 0; i + 1 < run.size(); ++i, ++links)
            QTest::newRow(qPrintable(run.at(i))) << run.at(i) << run.at(i + 1) << false;
    // Run sizes 4, 2, 3 and 17 give 3 + 1 + 2 + 16 = 22 links. The check catches a field added to
    // or dropped from a run.
    QCOMPARE(links, 22);
    // Shift+Return on the deed name still moves forward to the type field.
    QTest::newRow("shift with Return") << "txtAtto"
                                       << "txtTipologia" << true;
}

void TstAttiWindow::enterRuns() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, shift);
    edit(from)->setFocus();
    // A text is set so the test can prove Return leaves it unchanged.
    edit(from)->setText("X");
    QTest::keyClick(edit(from), Qt::Key_Return, shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(focused(), to);
    QCOMPARE(edit(from)->text(), QStringLiteral("X"));
    QCOMPARE(m_prompter.count(), 0);
}

void TstAttiWindow::returnInDateFieldOpensPicker_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("tag");
    QTest::newRow("signing") << "txtDataSti"
                             << "datasti";
    QTest::newRow("registration") << "txtDataReg"
                                  << "datareg_atto";
    QTest::newRow("expiry") << "txtDataSca"
                            << "datasca_atto";
}

void TstAttiWindow::returnInDateFieldOpensPicker() {
    QFETCH(QString, field);
    QFETCH(QString, tag);
    // The field just before each date in its Return run, so Return there lands on the date field
    // without opening anything.
    const QString before = field == "txtDataSti" ? "txtLuogo" : field == "txtDataReg" ? "txtUfficio" : "txtDurata";
    edit(before)->setFocus();
    QTest::keyClick(edit(before), Qt::Key_Return);
    QCOMPARE(focused(), field);

    QString picker, pickerTag;
    ModalDriver driver;
    // The callback receives the modal picker. It records its class and its lblMemory text, then
    // presses Annulla if there is one, and closes the window only if it is still visible.
    driver.onNext([&](QWidget* modal) {
        picker = QString::fromLatin1(modal->metaObject()->className());
        if (auto* memory = modal->findChild<QLabel*>("lblMemory")) pickerTag = memory->text();
        if (auto* annulla = modal->findChild<QPushButton*>("btnAnnulla")) annulla->click();
        if (modal->isVisible()) support::closeWindow(modal);
    });
    // Return in a date field opens the picker as a modal window.
    QTest::keyClick(edit(field), Qt::Key_Return);
    QCOMPARE(picker, QStringLiteral("TfrmCalendario"));
    QCOMPARE(pickerTag, tag);
    // The run ends here; the window's focus stays in the field (the modal
    // picker took the activation away, so ask the window, not the application).
    QCOMPARE(m_window->focusWidget()->objectName(), field);
    // The picker was cancelled, so the date field stays empty.
    QCOMPARE(edit(field)->text(), QString());
}

void TstAttiWindow::returnInCopiaOpensFilePicker() {
    // The fake prompter answers the next file-picker request with this queued choice, so no real
    // dialog opens.
    m_prompter.files.enqueue({FileChoice::Chosen, "/tmp/scansione atto.pdf"});
    edit("txtNote")->setFocus();
    QTest::keyClick(edit("txtNote"), Qt::Key_Return);
    QCOMPARE(focused(), QStringLiteral("txtCopia"));
    QTest::keyClick(edit("txtCopia"), Qt::Key_Return);
    QCOMPARE(lastKind(), QStringLiteral("FilePicker"));
    // The recorded prompt text joins the picker's caption and its filter with "|".
    QCOMPARE(m_prompter.last().text, QStringLiteral("Selezionare il file da allegare:|Tutti i file (*.*)"));
    QCOMPARE(edit("txtCopia")->text(), QStringLiteral("/tmp/scansione atto.pdf"));
    // Setting a copy path enables the open button.
    QVERIFY(get("btnApri")->isEnabled());
}

// Keys typed into a tax-code field: "<" stands for Left.
void TstAttiWindow::taxCodeKeyRelease_data() {
    // Typed a–z letters come out upper case, and leading and trailing blanks go. In "ab< " the
    // Left key puts the cursor between a and b before the blank is typed, giving "a b" and then "A
    // B", so inner blanks stay. è is kept as typed, and the signs next to the letters ("@[`{") are
    // unchanged.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("shown");
    for (const char* field : {"txtCodFisc01", "txtCodFisc02"}) {
        const QString f(field);
        QTest::addRow("%s lower case", field) << f << "rssmra"
                                              << "RSSMRA";
        QTest::addRow("%s trailing blank", field) << f << "ab "
                                                  << "AB";
        QTest::addRow("%s leading blank", field) << f << " ab"
                                                 << "AB";
        QTest::addRow("%s inner blank", field) << f << "ab< "
                                               << "A B";
        QTest::addRow("%s accented letter", field) << f << "a\u00e8b"
                                                   << "A\u00e8B";
        QTest::addRow("%s a to z and the signs beside them", field) << f << "az@[`{AZ"
                                                                    << "AZ@[`{AZ";
        QTest::addRow("%s digits", field) << f << "00743110157"
                                          << "00743110157";
    }
}

void TstAttiWindow::taxCodeKeyRelease() {
    QFETCH(QString, field);
    QFETCH(QString, script);
    QFETCH(QString, shown);
    QLineEdit* e = edit(field);
    e->setFocus();
    for (QChar c : script) {
        // Left is sent as a key. Every other character goes through typeText, which sends
        // non-ASCII letters as a press and release carrying the letter.
        if (c == '<')
            QTest::keyClick(e, Qt::Key_Left);
        else
            typeText(e, QString(c));
    }
    QCOMPARE(e->text(), shown);
}

void TstAttiWindow::pastedTaxCodeKeptUntilNextKey() {
    QLineEdit* e = edit("txtCodFisc01");
    e->setFocus();
    // insert changes the text without any key event, so the rule that runs when a key is released
    // does not run yet.
    e->insert(" rss mra ");  // as a paste with the mouse: no key involved
    QCOMPARE(e->text(), QStringLiteral(" rss mra "));
    // The release of End applies the rule to the whole text: " rss mra " is trimmed and raised to
    // "RSS MRA", and the inner blank is kept.
    QTest::keyClick(e, Qt::Key_End);
    QCOMPARE(e->text(), QStringLiteral("RSS MRA"));
}

void TstAttiWindow::checkButtonsChooseChecker_data() {
    // Ten or eleven digits, even with blanks around them, open TfrmPartitaIva with the trimmed
    // digits. Anything else, including lower case, a blank inside, or an empty field, opens
    // TfrmCodFisc with the text exactly as it stands in the field.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("checker");
    QTest::addColumn<QString>("handed");
    QTest::newRow("eleven digits") << "btnCodFisc01"
                                   << "txtCodFisc01"
                                   << "00743110157"
                                   << "TfrmPartitaIva"
                                   << "00743110157";
    QTest::newRow("ten digits") << "btnCodFisc02"
                                << "txtCodFisc02"
                                << "0074311015"
                                << "TfrmPartitaIva"
                                << "0074311015";
    QTest::newRow("digits with blanks around") << "btnCodFisc01"
                                               << "txtCodFisc01"
                                               << " 00743110157 "
                                               << "TfrmPartitaIva"
                                               << "00743110157";
    QTest::newRow("every digit") << "btnCodFisc01"
                                 << "txtCodFisc01"
                                 << "01234567899"
                                 << "TfrmPartitaIva"
                                 << "01234567899";
    QTest::newRow("tax code") << "btnCodFisc02"
                              << "txtCodFisc02"
                              << "RCCMNL83S18D969H"
                              << "TfrmCodFisc"
                              << "RCCMNL83S18D969H";
    QTest::newRow("lower case handed as it is") << "btnCodFisc01"
                                                << "txtCodFisc01"
                                                << "rccmnl"
                                                << "TfrmCodFisc"
                                                << "rccmnl";
    QTest::newRow("blank inside") << "btnCodFisc01"
                                  << "txtCodFisc01"
                                  << "0074 3110157"
                                  << "TfrmCodFisc"
                                  << "0074 3110157";
    QTest::newRow("empty") << "btnCodFisc02"
                           << "txtCodFisc02"
                           << ""
                           << "TfrmCodFisc"
                           << "";
}

void TstAttiWindow::checkButtonsChooseChecker() {
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, checker);
    QFETCH(QString, handed);
    // Every field is filled first, so the unchanged snapshot checks the whole window and not just
    // an empty form.
    fillAll();
    edit(field)->setText(value);
    const QStringList before = snapshot();
    QString opened, text;
    bool ownedModal = false;
    ModalDriver driver;
    driver.onNext([&](QWidget* modal) {
        opened = QString::fromLatin1(modal->metaObject()->className());
        // The checker must be modal and have the deeds window as its parent.
        ownedModal = modal->isModal() && modal->parentWidget() == m_window.get();
        // The name of the checker's own edit depends on which checker opened. Its text shows what
        // the deeds window handed over.
        const char* editName = opened == "TfrmCodFisc" ? "txtCodFisc" : "txtPartitaIva";
        if (auto* e = modal->findChild<QLineEdit*>(editName)) text = e->text();
        if (auto* chiudi = modal->findChild<QPushButton*>("btnChiudi")) QTest::mouseClick(chiudi, Qt::LeftButton);
        // Closes the checker directly if pressing Chiudi did not hide it, so no window is left
        // open.
        if (modal->isVisible()) support::closeWindow(modal);
    });
    click(button);
    QCOMPARE(opened, checker);
    QVERIFY(ownedModal);
    QCOMPARE(text, handed);
    QCOMPARE(snapshot(), before);
    QCOMPARE(m_prompter.count(), 0);
    // No CheckerWindow remains as a child of the deeds window after the checker closes.
    QVERIFY(m_window->findChildren<CheckerWindow*>().isEmpty());
}

// A verdict reached in the checker leaves the deeds window as it was.
void TstAttiWindow::checkerVerdictThroughDeedsWindow() {
    fillAll();
    // Eleven digits, so by the rule tested above this button opens the VAT-number checker.
    edit("txtCodFisc02")->setText("00000000968");
    const QStringList before = snapshot();
    // Controlla is pressed only in the VAT-number checker; any other window is named and closed.
    QString opened;
    bool isVatChecker = false;
    ModalDriver driver;
    driver.onNext([&](QWidget* modal) {
        opened = support::describeWindow(modal);
        isVatChecker = modal->metaObject()->className() == QByteArray("TfrmPartitaIva");
        // Pressing Controlla makes the checker report its verdict through the shared prompter.
        // That report is the single prompt counted below.
        if (isVatChecker) QTest::mouseClick(child<QPushButton>(modal, "btnControlla"), Qt::LeftButton);
        if (modal->isVisible()) support::closeWindow(modal);
    });
    click("btnCodFisc02");
    QVERIFY2(isVatChecker, qPrintable(opened));
    QCOMPARE(m_prompter.count(), 1);
    QCOMPARE(lastKind(), QStringLiteral("Information"));
    QCOMPARE(m_prompter.last().text,
             QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                            "E' stato rilasciato dall'Ufficio IVA del Comune di Monza (Milano 2)."));
    // The verdict does not write back into any field of the deeds window.
    QCOMPARE(snapshot(), before);
}

void TstAttiWindow::styleBackgroundLook() {
    const QColor yellow(0xFF, 0xFF, 0x00), aliceBlue(0xF0, 0xF8, 0xFF), skyBlue(0x87, 0xCE, 0xEB);
    // inside samples 4 pixels from the right edge at mid height, away from the text at the left.
    // border samples column 0, where the frame is drawn.
    auto inside = [](QLineEdit* e) { return e->grab().toImage().pixelColor(e->width() - 4, e->height() / 2); };
    auto border = [](QLineEdit* e) { return e->grab().toImage().pixelColor(0, e->height() / 2); };

    // A mouse click gives focus even to a read-only date field, and that field then takes the
    // focused yellow.
    QTest::mouseClick(edit("txtDataSti"), Qt::LeftButton);  // a read-only date field has the look too
    QCOMPARE(focused(), QStringLiteral("txtDataSti"));
    QCOMPARE(inside(edit("txtDataSti")), yellow);
    QCOMPARE(inside(edit("txtAtto")), aliceBlue);
    QCOMPARE(border(edit("txtAtto")), skyBlue);
    QCOMPARE(border(edit("txtDataSti")), skyBlue);

    edit("txtCodFisc02")->setFocus();
    // When focus moves on, the date field goes back to the unfocused colour.
    QCOMPARE(inside(edit("txtDataSti")), aliceBlue);
    QCOMPARE(inside(edit("txtCodFisc02")), yellow);

    edit("txtCopia")->setFocus();
    QCOMPARE(focused(), QStringLiteral("txtCopia"));
    // The copy field has its own look: when focused it is neither the focus yellow nor the
    // ordinary background.
    QVERIFY(inside(edit("txtCopia")) != yellow);
    QVERIFY(inside(edit("txtCopia")) != aliceBlue);
    QCOMPARE(inside(edit("txtCodFisc02")), aliceBlue);
}

void TstAttiWindow::hints_data() {
    QTest::addColumn<QString>("component");
    QTest::addColumn<QPoint>("at");     // inside the panel; a null point means the component's centre
    QTest::addColumn<QString>("hint");  // "<kept>" when the line stays as it was
    const QString kept = "<kept>";
    const QString picker = expected::kDatePickerHint;
    const QString check = "Controlla il codice fiscale.";
    // A null point stands for the component's own centre. The hint column holds the expected
    // info-line text, where "" means the line is cleared.
    auto row = [](const char* name, const QString& hint, QPoint at = QPoint()) {
        QTest::newRow(name) << QString(name) << at << hint;
    };
    row("cmdNuovo", "Predisponi la schermata per l'inserimento di una nuova scheda.");
    row("cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.");
    row("cmdSalva", "Salva la scheda corrente in archivio.");
    row("cmdTrova", "Trova una scheda in archivio.");
    row("cmdFile", "Allega file alla scheda corrente.");
    row("cmdStampa", "Stampa la scheda corrente.");
    row("cmdPrimo", "Visualizza la prima scheda in archivio.");
    row("cmdIndietro", "Visualizza la scheda precedente in archivio.");
    row("cmdAvanti", "Visualizza la scheda successiva in archivio.");
    row("cmdUltimo", "Visualizza l'ultima scheda in archivio.");
    row("cmdEsporta", "Esporta tutte le schede in archivio in un file di Microsoft Excel.");
    row("cmdDaRegistrare", "Visualizza il riepilogo degli atti non ancora registrati.");
    row("cmdGuida", "Visualizza la guida in linea.");
    row("cmdEsci", "Esci da questa schermata di lavoro.");
    row("txtDataSti", picker);
    row("txtDataReg", picker);
    row("txtDataSca", picker);
    row("btnCodFisc01", check);
    row("btnCodFisc02", check);
    row("chkDaRegistrare", "Spunta questa casella per indicare che l'atto non \u00e8 stato ancora registrato.");
    row("btnCancella", "Cancella il percorso del file allegato alla scheda corrente.");
    row("btnSfoglia", "Seleziona il file da allegare alla scheda corrente.");
    // With no copy path the open button is disabled. A move over it must still clear the info line
    // instead of showing its hint.
    row("btnApri disabled", "", QPoint(927, 608));  // the strip beneath it
    row("btnApri", "Apri il file allegato alla scheda corrente.");  // enabled by a digital copy
    row("shpBody", "", QPoint(20, 100));
    row("caption", "", QPoint(240, 98));  // "Atto o scrittura:" over the body
    row("shpNuovo", "", QPoint(20, 16));
    row("shpEsci", "", QPoint(975, 70));
    row("bkgCopia", "", QPoint(18, 600));
    row("icoCopia", "");
    row("icoDaRegistrare", "");
    row("lblPosizione", "", QPoint(569, 44));
    row("txtAtto", kept);
    row("txtCopia", kept);
    row("icoDiploma", kept);
    row("shpInfo", kept, QPoint(600, 646));
    row("panInfo", kept, QPoint(30, 655));
}

void TstAttiWindow::hints() {
    QFETCH(QString, component);
    QFETCH(QPoint, at);
    QFETCH(QString, hint);
    QWidget* panel = get("panContainer");
    // The centre comes from geometry, which is in the parent's coordinates. That matches panel
    // coordinates for the direct children of panContainer.
    if (at.isNull()) at = get(component)->geometry().center();
    if (component == "btnApri") {
        // A copy path enables the open button, so the row named btnApri probes the enabled button.
        edit("txtCopia")->setText("/tmp/copia atto.pdf");
        QVERIFY(get("btnApri")->isEnabled());
    }
    QLabel* info = get<QLabel>("panInfo");
    // A sentinel text: "<kept>" rows must leave it in place, and every other row must replace it
    // with the row's hint, including "" for the rows that clear it.
    info->setText("before");
    // The event goes straight to the widget under the point: the offscreen
    // screen is smaller than the panel, and a real move would be cut at its edge.
    QWidget* receiver = panel->childAt(at) ? panel->childAt(at) : panel;
    QMouseEvent move(QEvent::MouseMove, receiver->mapFrom(panel, at), panel->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(receiver, &move);
    // Sending the event directly skips the cursor and window system, so the hint must change
    // during sendEvent itself.
    QCOMPARE(info->text(), hint == "<kept>" ? QStringLiteral("before") : hint);
}

void TstAttiWindow::toolsOpenTheirWindows_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("window");
    QTest::newRow("search") << "cmdTrova"
                            << "TfrmTrovaAtti";
    QTest::newRow("sheet") << "cmdStampa"
                           << "TfrmStampaAtto";
    QTest::newRow("export") << "cmdEsporta"
                            << "TfrmExpAtti";
    QTest::newRow("to register") << "cmdDaRegistrare"
                                 << "TfrmDaRegistrare";
    QTest::newRow("help") << "cmdGuida"
                          << "TfrmGuida";
    QTest::newRow("attachments") << "cmdFile"
                                 << "TfrmAllegaCartella";
}

void TstAttiWindow::toolsOpenTheirWindows() {
    QFETCH(QString, tool);
    QFETCH(QString, window);
    QString opened, memory;
    bool owned = false;
    ModalDriver driver;
    driver.onNext([&](QWidget* modal) {
        opened = QString::fromLatin1(modal->metaObject()->className());
        // Each tool's window must have the deeds window as its parent.
        owned = modal->parentWidget() == m_window.get();
        if (auto* l = modal->findChild<QLabel*>("lblMemory")) memory = l->text();
        // Closed without pressing its buttons, so the test does not depend on each window's own
        // controls.
        support::closeWindow(modal);
    });
    click(tool);
    QCOMPARE(opened, window);
    QVERIFY(owned);
    // The help topic shown is read with the other topics (shell/dialogs/tst_helptopics).
    if (window == "TfrmAllegaCartella" || window == "TfrmTrovaAtti") QCOMPARE(memory, QStringLiteral("atti"));
}

TESSARIN_TEST_MAIN(TstAttiWindow)
#include "tst_attiwindow.moc"
