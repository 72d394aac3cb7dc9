// The other-documents record window's input behaviour: Enter chain, date
// pickers, digital-copy picker, hint line and style-background look.

// Mouse moves go through the window as the windowing system sends them, so
// they reach whatever lies under the pointer, also beyond the small screen
// of the offscreen platform.
#define QTEST_QPA_MOUSE_HANDLING
#include <QDialog>
#include <QPushButton>
#include <QtTest>

#include "otherdocs/AltriWindowFixture.h"
#include "support/Child.h"
#include "support/EnterKeys.h"
#include "support/ModalDriver.h"
#include "support/WindowGuard.h"

using Kind = FakePrompter::Kind;

namespace {
// Fill that the record fields show while they do not have focus.
const QColor kAliceBlue(0xF0, 0xF8, 0xFF);
// Fill that the focused record field shows, for both key and mouse focus.
const QColor kYellow(0xFF, 0xFF, 0x00);

// These 21 fields take the two-colour look; txtCopia is left out because
// copyFieldKeepsPlatformLook checks that it keeps the platform fill.
const QStringList kLookEdits = {
    "txtDocumento",    "txtProtocollo", "txtProduttore", "txtIndirizzoPro", "txtDataPro",         "txtDestinatario",
    "txtIndirizzoDes", "txtDataDes",    "txtOggetto",    "txtTipo",         "txtClassificazione", "txtFascicolo",
    "txtFormato",      "txtPagine",     "txtAllegati",   "txtRiferimenti",  "txtLivello",         "txtSoftware",
    "txtLuogo",        "txtSoggetti",   "txtNote"};

const QString kSalvaHint = QStringLiteral("Salva la scheda corrente in archivio.");
}  // namespace

// Each test builds its own AltriWindowFixture, so no window, prompter or focus state carries from
// one test to the next.
class TestAltriInput : public QObject {
    Q_OBJECT
private slots:
    void enterChain_data();
    void enterChain();
    void returnInDateFieldOpensPicker_data();
    void returnInDateFieldOpensPicker();
    void returnInCopyOpensFilePicker();
    void tabOrderPlacesCheckBoxBeforeNotes();
    void statusTextStartsReadyAndFollowsHints();
    void disabledOpenButtonClearsThroughTheStrip();
    void styleBackgroundLook();
    void clickingIntoDateFieldColoursIt();
    void thousandFocusChangesKeepTheLook();
    void copyFieldKeepsPlatformLook();
};

void TestAltriInput::enterChain_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<EnterKey>("enter");
    // In each run, Return moves focus to the next name. Consecutive pairs within a run become
    // rows, but no row crosses from one run to the next, so the step from txtDataPro to
    // txtDestinatario is not tested here.
    const QStringList runs[] = {
        {"txtDocumento", "txtProtocollo", "txtProduttore", "txtIndirizzoPro", "txtDataPro"},
        {"txtDestinatario", "txtIndirizzoDes", "txtDataDes"},
        {"txtOggetto", "txtTipo", "txtClassificazione", "txtFascicolo", "txtFormato", "txtPagine", "txtAllegati",
         "txtRiferimenti", "txtLivello", "txtSoftware", "txtLuogo", "txtSoggetti", "txtNote", "txtCopia"},
    };
    // A run of n names gives n-1 rows: the runs of 5, 3 and 14 give 4 + 2 + 13 = 19 rows, named
    // after their source field, before the four special rows below.
    for (const QStringList& run : runs)
        for (int i = 0; i + 1 < run.size(); ++i)
            QTest::addRow("%s", qPrintable(run.at(i)))
                << run.at(i) << run.at(i + 1) << Qt::KeyboardModifiers() << EnterKey::Return;
    // Shift must not reverse the chain or change where it goes.
    QTest::newRow("shift+return") << "txtDocumento"
                                  << "txtProtocollo" << Qt::KeyboardModifiers(Qt::ShiftModifier) << EnterKey::Return;
    QTest::newRow("keypad Enter") << "txtDocumento"
                                  << "txtProtocollo" << Qt::KeyboardModifiers() << EnterKey::KeypadEnter;
    // Stepping into a date field by Enter must only move focus. The picker opens only on an Enter
    // pressed inside the field, as returnInDateFieldOpensPicker shows.
    QTest::newRow("keypad Enter into a date field") << "txtIndirizzoDes"
                                                    << "txtDataDes" << Qt::KeyboardModifiers() << EnterKey::KeypadEnter;
    QTest::newRow("keypad Enter into the copy field") << "txtNote"
                                                      << "txtCopia" << Qt::KeyboardModifiers() << EnterKey::KeypadEnter;
}

void TestAltriInput::enterChain() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(EnterKey, enter);
    AltriWindowFixture f;
    QWidget* source = child<QLineEdit>(f.window, from);
    source->setFocus();
    QCOMPARE(QApplication::focusWidget(), source);
    // The first field's text is captured so that an Enter which also triggered some window action,
    // rather than only moving focus, would show up as a change.
    const QString before = f.edit("txtDocumento")->text();
    pressEnter(source, enter, modifiers);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
    QCOMPARE(f.prompter.count(), 0);  // no picker opens on the step into a picker field
    QCOMPARE(f.edit("txtDocumento")->text(), before);
}

void TestAltriInput::returnInDateFieldOpensPicker_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<EnterKey>("enter");
    // Each Enter key gives two rows, one per date field. The tag is the text the picker's
    // lblMemory label must carry for that field.
    for (EnterKey k : kEnterKeys) {
        QTest::addRow("production, %s", enterKeyName(k)) << "txtIndirizzoPro"
                                                         << "txtDataPro"
                                                         << "datapro" << k;
        QTest::addRow("receipt, %s", enterKeyName(k)) << "txtIndirizzoDes"
                                                      << "txtDataDes"
                                                      << "datades" << k;
    }
}

void TestAltriInput::returnInDateFieldOpensPicker() {
    QFETCH(QString, before);
    QFETCH(QString, field);
    QFETCH(QString, tag);
    QFETCH(EnterKey, enter);
    AltriWindowFixture f;
    QLineEdit* previous = child<QLineEdit>(f.window, before);
    QLineEdit* date = child<QLineEdit>(f.window, field);
    // A known date is set first, so that cancelling the picker can be seen to leave it untouched.
    date->setText(QStringLiteral("01/01/2020"));
    previous->setFocus();
    pressEnter(previous, enter);
    QCOMPARE(QApplication::focusWidget(), date);

    QString shownClass, shownTag;
    QPointer<QWidget> shown;
    ModalDriver driver;
    // The callback runs on the next modal dialog. It records the class and tag before cancelling,
    // because the dialog is gone once pressEnter returns.
    driver.onNext([&](QDialog* dialog) {
        shown = dialog;
        shownClass = QString::fromLatin1(shown->metaObject()->className());
        if (auto* memory = shown->findChild<QLabel*>(QStringLiteral("lblMemory"))) shownTag = memory->text();
        if (auto* cancel = shown->findChild<QPushButton*>(QStringLiteral("btnAnnulla")))
            QTest::mouseClick(cancel, Qt::LeftButton);
        // If there is no Annulla button, or the click did not close the dialog, it is rejected
        // here so that the modal run ends and the test cannot hang.
        if (shown && shown->isVisible()) dialog->reject();
    });
    pressEnter(date, enter);

    QCOMPARE(shownClass, QStringLiteral("TfrmCalendario"));
    QCOMPARE(shownTag, tag);
    // shown is a QPointer, so it reads null once the dialog object has been deleted.
    QVERIFY(!shown);                                       // the picker is destroyed when it closes
    QCOMPARE(date->text(), QStringLiteral("01/01/2020"));  // cancelled: nothing written
    QCOMPARE(f.window->focusWidget(), date);               // the chain ends in the date field
}

void TestAltriInput::returnInCopyOpensFilePicker() {
    AltriWindowFixture f;
    QLineEdit* copy = f.edit("txtCopia");
    f.edit("txtNote")->setFocus();
    QTest::keyClick(f.edit("txtNote"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), copy);
    QCOMPARE(f.prompter.count(), 0);

    // Blanks and double quotes in the path check that the chosen file reaches the field verbatim.
    const QString path = QStringLiteral("/archivio/copia \"scansione\" 1.pdf");
    // The queued answer is what the fake file picker returns on its next call.
    f.prompter.files.enqueue({FileChoice::Chosen, path});
    QTest::keyClick(copy, Qt::Key_Return);
    QCOMPARE(f.prompter.count(), 1);
    QCOMPARE(f.prompter.last().kind, Kind::FilePicker);
    QCOMPARE(f.prompter.last().text, QStringLiteral("Selezionare il file da allegare:|Tutti i file (*.*)"));
    QCOMPARE(copy->text(), path);
    // Giving the copy field a path is enough to enable the open button.
    QVERIFY(f.get("btnApri")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), copy);
}

void TestAltriInput::tabOrderPlacesCheckBoxBeforeNotes() {
    AltriWindowFixture f;
    QStringList expected = kLookEdits;
    // The checkbox sits in the chain just before txtNote, and the copy field with its two buttons
    // closes the chain.
    expected.insert(expected.indexOf("txtNote"), "chkDaCompletare");
    expected << "txtCopia"
             << "btnSfoglia"
             << "btnApri";
    // The focus chain as Tab walks it, without pressing keys in the fields.
    QStringList visited;
    QWidget* w = f.edit("txtDocumento");
    // Widgets without Tab focus are skipped. The walk stops once it has collected as many names as
    // expected, so a shorter or cycling chain still ends and shows up as a mismatch.
    while (visited.size() < expected.size()) {
        if (w->focusPolicy() & Qt::TabFocus) visited << w->objectName();
        w = w->nextInFocusChain();
    }
    QCOMPARE(visited, expected);
}

// The ready text survives a hover over txtDocumento, so that field leaves the hint line alone. The
// body shape at (2, 2) empties it.
void TestAltriInput::statusTextStartsReadyAndFollowsHints() {
    AltriWindowFixture f;
    QCOMPARE(f.status(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    QTest::mouseMove(f.get("txtDocumento"));
    QCOMPARE(f.status(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    QTest::mouseMove(f.get("shpBody"), QPoint(2, 2));
    QCOMPARE(f.status(), QString());
    // A document name is set before hovering the save button.
    f.window->setText(QStringLiteral("txtDocumento"), QStringLiteral("Lettera"));
    QTest::mouseMove(f.get("cmdSalva"));
    QCOMPARE(f.status(), kSalvaHint);

    // Neither a new record nor hiding and showing the window resets it.
    f.window->subNuovoRecord();
    QCOMPARE(f.edit("txtDocumento")->text(), QString());
    QCOMPARE(f.status(), kSalvaHint);
    f.window->hide();
    f.window->show();
    QCOMPARE(f.status(), kSalvaHint);
    // The hint line is emptied before the second hide, to show that showing the window keeps an
    // empty text as well and does not bring back the save hint.
    QTest::mouseMove(f.get("shpBody"), QPoint(2, 2));
    f.window->hide();
    f.window->show();
    QCOMPARE(f.status(), QString());
}

void TestAltriInput::disabledOpenButtonClearsThroughTheStrip() {
    AltriWindowFixture f;
    QWidget* open = f.get("btnApri");
    QVERIFY(!open->isEnabled());
    QTest::mouseMove(f.get("cmdSalva"));
    // Moving from Salva onto the disabled button empties the hint line instead of leaving Salva's
    // hint.
    QTest::mouseMove(open);
    QCOMPARE(f.status(), QString());

    f.window->setText(QStringLiteral("txtCopia"), QStringLiteral("/archivio/scansione.pdf"));
    QVERIFY(open->isEnabled());
    // The pointer already sits at the button's centre from the earlier move. Shifting one pixel
    // makes this a real move, so the now-enabled button gets to set its hint.
    QTest::mouseMove(open, open->rect().center() + QPoint(1, 0));
    QCOMPARE(f.status(), QStringLiteral("Apri il file allegato alla scheda corrente."));
}

void TestAltriInput::styleBackgroundLook() {
    AltriWindowFixture f;
    QWidget* previous = nullptr;
    for (const QString& name : kLookEdits) {
        QWidget* e = child<QLineEdit>(f.window, name);
        e->setFocus();
        QCOMPARE(fillOf(e), kYellow);
        // Each newly focused field turns yellow, and the one before it returns to the resting
        // fill.
        if (previous) QCOMPARE(fillOf(previous), kAliceBlue);
        previous = e;
    }
    // With focus on the checkbox, no field is yellow any more.
    f.get("chkDaCompletare")->setFocus();
    for (const QString& name : kLookEdits) QCOMPARE(fillOf(child<QLineEdit>(f.window, name)), kAliceBlue);
}

// Focus gained by a click must give the same look as focus gained by key or code.
void TestAltriInput::clickingIntoDateFieldColoursIt() {
    AltriWindowFixture f;
    QLineEdit* date = f.edit("txtDataPro");
    QCOMPARE(fillOf(date), kAliceBlue);
    QTest::mouseClick(date, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), date);
    QCOMPARE(fillOf(date), kYellow);
    QTest::mouseClick(f.edit("txtOggetto"), Qt::LeftButton);
    QCOMPARE(fillOf(date), kAliceBlue);
    QCOMPARE(fillOf(f.edit("txtOggetto")), kYellow);
    QCOMPARE(f.prompter.count(), 0);  // a click is no key: no picker
}

void TestAltriInput::thousandFocusChangesKeepTheLook() {
    AltriWindowFixture f;
    QLineEdit* a = f.edit("txtTipo");
    QLineEdit* b = f.edit("txtDataDes");
    // The child count and the style sheet are recorded to show that repeated focus changes neither
    // pile up helper objects nor rewrite the sheet.
    const int childrenA = a->findChildren<QObject*>().size();
    const int childrenB = b->findChildren<QObject*>().size();
    const QString sheetA = a->styleSheet();
    // Even i focuses a and odd i focuses b. The last pass is i = 999, which is odd, so b ends with
    // focus.
    for (int i = 0; i < 1000; ++i) (i % 2 ? b : a)->setFocus();
    QCOMPARE(QApplication::focusWidget(), b);
    QCOMPARE(a->findChildren<QObject*>().size(), childrenA);
    QCOMPARE(b->findChildren<QObject*>().size(), childrenB);
    QCOMPARE(a->styleSheet(), sheetA);
    QCOMPARE(fillOf(a), kAliceBlue);
    QCOMPARE(fillOf(b), kYellow);
    a->setFocus();
    QCOMPARE(fillOf(a), kYellow);
    QCOMPARE(fillOf(b), kAliceBlue);
}

// The resting fill is measured with focus elsewhere; gaining focus must leave the copy field with
// exactly that fill.
void TestAltriInput::copyFieldKeepsPlatformLook() {
    AltriWindowFixture f;
    QLineEdit* copy = f.edit("txtCopia");
    f.edit("txtNote")->setFocus();
    const QColor atRest = fillOf(copy);
    QVERIFY(atRest != kAliceBlue && atRest != kYellow);
    copy->setFocus();
    QCOMPARE(QApplication::focusWidget(), copy);
    QCOMPARE(fillOf(copy), atRest);
}

TESSARIN_TEST_MAIN(TestAltriInput)
#include "tst_altriinput.moc"
