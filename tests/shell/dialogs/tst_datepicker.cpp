// The date picker and the fields bound to it, the file picker and the
// digital-copy field, with stand-in register windows as the targets.
#include <QtTest>
#include <QtWidgets>

#include "support/Child.h"
#include "support/Typing.h"
#include "common/Clock.h"
#include "common/ui/AppContext.h"
#include "common/ui/PictureButton.h"
#include "shell/dialogs/DatePicker.h"
#include "shell/dialogs/Dialogs.h"
#include "shell/dialogs/FieldKeys.h"
#include "support/EnterKeys.h"
#include "support/FakePrompter.h"
#include "support/FixedDay.h"
#include "support/ModalDriver.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/WindowGuard.h"

namespace {

// Three windows with date fields, every field starting at "01/01/2000", so a snapshot shows
// exactly which one a picker wrote; frmProtocollo and frmAtti both have a txtDataReg, which only
// the tag tells apart.
struct Registers {
    QTemporaryDir dir;
    FakePrompter fake;
    AppContext ctx;
    // Owns the windows; ctx.windows is given only their raw pointers.
    std::vector<std::unique_ptr<QWidget>> windows;

    Registers() {
        ctx.programFolder = dir.path();
        ctx.prompter = &fake;
        ctx.dialogs = &shellDialogs();
        addWindow(QStringLiteral("frmProtocollo"), {QStringLiteral("txtDataReg")});
        addWindow(QStringLiteral("frmAtti"),
                  {QStringLiteral("txtDataSti"), QStringLiteral("txtDataReg"), QStringLiteral("txtDataSca")});
        addWindow(QStringLiteral("frmAltri"), {QStringLiteral("txtDataPro"), QStringLiteral("txtDataDes")});
    }
    // Creates one QLineEdit per field name, then registers the window under its name; w.get() is
    // read before the move empties w.
    void addWindow(const QString& name, const QStringList& fields) {
        auto w = std::make_unique<QWidget>();
        w->setObjectName(name);
        for (const QString& f : fields) {
            auto* edit = new QLineEdit(QStringLiteral("01/01/2000"), w.get());
            edit->setObjectName(f);
        }
        ctx.windows.add(name, w.get());
        windows.push_back(std::move(w));
    }
    QLineEdit* field(const QString& window, const QString& name) {
        return child<QLineEdit>(ctx.windows.window(window), name);
    }
    // Every date field as "window.field=text", to see what changed.
    QStringList snapshot() {
        QStringList out;
        // Order follows window creation, then findChildren, so snapshots of unchanged windows
        // compare equal line by line.
        for (auto& w : windows)
            for (QLineEdit* e : w->findChildren<QLineEdit*>())
                out << w->objectName() + QLatin1Char('.') + e->objectName() + QLatin1Char('=') + e->text();
        return out;
    }
};

// before is taken by value and returned changed. The '=' in the prefix makes the match exact: for
// frmAtti, txtDataReg and "24/12/2023", only "frmAtti.txtDataReg=01/01/2000" becomes
// "frmAtti.txtDataReg=24/12/2023", and frmProtocollo's field of the same name stays.
QStringList expectedAfter(QStringList before, const QString& window, const QString& field, const QString& text) {
    for (QString& line : before)
        if (line.startsWith(window + QLatin1Char('.') + field + QLatin1Char('=')))
            line = window + QLatin1Char('.') + field + QLatin1Char('=') + text;
    return before;
}

}  // namespace

class DatePickerTest : public QObject {
    Q_OBJECT
private slots:
    // Fixes today for the whole run: pickers open on 5 March 2024, as design and boundFieldKeys
    // check; releaseDay undoes it after the last case.
    void initTestCase() { support::fixDay(); }
    void cleanupTestCase() { support::releaseDay(); }

    void design();
    void importFillsTheTaggedField_data();
    void importFillsTheTaggedField();
    void unknownTagKeepsThePickerOpen_data();
    void unknownTagKeepsThePickerOpen();
    void annullaLeavesTheField();
    void localeSeparatorIsUsed();
    void boundFieldKeys();
    void keysThatLeaveTheFieldAlone_data();
    void keysThatLeaveTheFieldAlone();
    void filePicker_data();
    void filePicker();
    void digitalCopyField_data();
    void digitalCopyField();
};

void DatePickerTest::design() {
    Registers r;
    TfrmCalendario picker(r.ctx);
    QCOMPARE(picker.windowTitle(), QStringLiteral(" Importazione data"));
    QCOMPARE(picker.size(), QSize(253, 294));
    QCOMPARE(child<QLabel>(&picker, QStringLiteral("lblCampo001"))->text(), QStringLiteral("Importare una data:"));
    QCOMPARE(child<QLabel>(&picker, QStringLiteral("lblCampo001"))->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(child<QPushButton>(&picker, QStringLiteral("btnImportaData"))->text(), QStringLiteral("Importa"));
    QCOMPARE(child<QPushButton>(&picker, QStringLiteral("btnAnnulla"))->text(), QStringLiteral("Annulla"));
    QVERIFY(picker.findChild<QWidget*>(QStringLiteral("bkgCalendario")));
    // The tag label exists but stays hidden.
    QVERIFY(child<QLabel>(&picker, QStringLiteral("lblMemory"))->isHidden());
    auto* cal = child<QCalendarWidget>(&picker, QStringLiteral("calAppuntamenti"));
    // The calendar opens on the fixed day.
    QCOMPARE(cal->selectedDate(), QDate(2024, 3, 5));
    // Without a close button the picker can only be closed through its own buttons.
    QVERIFY(!(picker.windowFlags() & Qt::WindowCloseButtonHint));

    // The calendar's frame: filled 0xFFD6DCE1, with a white outline.
    QWidget* frame = child<QWidget>(&picker, QStringLiteral("bkgCalendario"));
    const QImage framePixels = frame->grab().toImage();
    // The outline is checked at three edges: the top-left corner, the middle of the right edge and
    // the middle of the bottom edge.
    QCOMPARE(framePixels.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(framePixels.pixelColor(frame->width() - 1, frame->height() / 2), QColor(Qt::white));
    QCOMPARE(framePixels.pixelColor(frame->width() / 2, frame->height() - 1), QColor(Qt::white));
    // One pixel in, past the outline, the fill colour must show.
    QCOMPARE(framePixels.pixelColor(1, 1), QColor::fromRgba(0xFFD6DCE1));
    // The frame is the calendar's: the calendar stands inside it.
    QVERIFY(frame->geometry().contains(cal->geometry()));

    // Opened, the calendar has the keyboard; Tab goes on to "Importa", then to "Annulla".
    picker.show();
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    QWidget* focus = QApplication::focusWidget();
    // The focus may sit on a child inside the calendar, so either counts.
    QVERIFY(focus == cal || cal->isAncestorOf(focus));
    auto* importa = child<QPushButton>(&picker, QStringLiteral("btnImportaData"));
    auto* annulla = child<QPushButton>(&picker, QStringLiteral("btnAnnulla"));
    QTest::keyClick(focus, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), importa);
    QTest::keyClick(importa, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), annulla);
    picker.close();

    // The calendar speaks Italian whatever the system's language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TfrmCalendario english(r.ctx);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    auto* month = child<QToolButton>(&english, QStringLiteral("qt_calendar_monthbutton"));
    // qt_calendar_monthbutton is an object name inside Qt's own calendar; this fails with a clear
    // message if Qt drops it.
    QVERIFY2(month, "Qt's calendar has no month button \"qt_calendar_monthbutton\"");
    QCOMPARE(month->text(), QStringLiteral("marzo"));
}

// Each tag names one field in one window; "datareg" and "datareg_atto" reach fields of the same
// name in different windows.
void DatePickerTest::importFillsTheTaggedField_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::newRow("datareg") << "datareg" << "frmProtocollo" << "txtDataReg";
    QTest::newRow("datasti") << "datasti" << "frmAtti" << "txtDataSti";
    QTest::newRow("datareg_atto") << "datareg_atto" << "frmAtti" << "txtDataReg";
    QTest::newRow("datasca_atto") << "datasca_atto" << "frmAtti" << "txtDataSca";
    QTest::newRow("datapro") << "datapro" << "frmAltri" << "txtDataPro";
    QTest::newRow("datades") << "datades" << "frmAltri" << "txtDataDes";
}

void DatePickerTest::importFillsTheTaggedField() {
    QFETCH(QString, tag);
    QFETCH(QString, window);
    QFETCH(QString, field);
    Registers r;
    const QStringList before = r.snapshot();
    TfrmCalendario picker(r.ctx);
    picker.setTag(tag);
    picker.show();
    child<QCalendarWidget>(&picker, QStringLiteral("calAppuntamenti"))->setSelectedDate(QDate(2023, 12, 24));
    QTest::mouseClick(child<QPushButton>(&picker, QStringLiteral("btnImportaData")), Qt::LeftButton);
    QVERIFY(!picker.isVisible());
    QCOMPARE(picker.result(), int(QDialog::Accepted));
    // Written as day/month/year with the default '/' separator, while every other field keeps
    // 01/01/2000.
    QCOMPARE(r.snapshot(), expectedAfter(before, window, field, QStringLiteral("24/12/2023")));
    // Importing shows no prompt.
    QCOMPARE(r.fake.count(), 0);
}

void DatePickerTest::unknownTagKeepsThePickerOpen_data() {
    // Tag matching is exact: a change of case, a blank on either side, a register tag and the
    // empty tag all miss.
    QTest::addColumn<QString>("tag");
    QTest::newRow("upper case") << "DATAREG";
    QTest::newRow("leading blank") << " datareg";
    QTest::newRow("trailing blank") << "datareg ";
    QTest::newRow("register tag") << "protocollo";
    QTest::newRow("empty") << "";
}

void DatePickerTest::unknownTagKeepsThePickerOpen() {
    QFETCH(QString, tag);
    Registers r;
    const QStringList before = r.snapshot();
    TfrmCalendario picker(r.ctx);
    picker.setTag(tag);
    picker.show();
    QTest::mouseClick(child<QPushButton>(&picker, QStringLiteral("btnImportaData")), Qt::LeftButton);
    // An unknown tag leaves the picker open and no field changed.
    QVERIFY(picker.isVisible());
    QCOMPARE(r.snapshot(), before);
    QTest::keyClick(&picker, Qt::Key_Escape);  // only "Annulla" closes it
    QVERIFY(picker.isVisible());
    QTest::mouseClick(child<QPushButton>(&picker, QStringLiteral("btnAnnulla")), Qt::LeftButton);
    QVERIFY(!picker.isVisible());
    // "Annulla" closes it as rejected.
    QCOMPARE(picker.result(), int(QDialog::Rejected));
    QCOMPARE(r.snapshot(), before);
}

void DatePickerTest::annullaLeavesTheField() {
    Registers r;
    const QStringList before = r.snapshot();
    TfrmCalendario picker(r.ctx);
    picker.setTag(QStringLiteral("datasti"));
    picker.show();
    // A date is chosen first, so the unchanged snapshot shows that "Annulla" discards it.
    child<QCalendarWidget>(&picker, QStringLiteral("calAppuntamenti"))->setSelectedDate(QDate(2022, 1, 2));
    QTest::mouseClick(child<QPushButton>(&picker, QStringLiteral("btnAnnulla")), Qt::LeftButton);
    QVERIFY(!picker.isVisible());
    QCOMPARE(r.snapshot(), before);
}

void DatePickerTest::localeSeparatorIsUsed() {
    Registers r;
    // The separator is set before the picker is built.
    formats::setDateSeparator(QLatin1Char('.'));
    TfrmCalendario picker(r.ctx);
    picker.setTag(QStringLiteral("datapro"));
    // The picker is never shown; "Importa" works on the hidden dialog too.
    child<QCalendarWidget>(&picker, QStringLiteral("calAppuntamenti"))->setSelectedDate(QDate(2025, 7, 9));
    QTest::mouseClick(child<QPushButton>(&picker, QStringLiteral("btnImportaData")), Qt::LeftButton);
    // Set back to '/' before the QCOMPARE: a failing QCOMPARE returns at once, and '.' would
    // otherwise stay for later cases.
    formats::setDateSeparator(QLatin1Char('/'));
    // Day and month keep their leading zero: 9 July 2025 gives "09.07.2025".
    QCOMPARE(r.field(QStringLiteral("frmAltri"), QStringLiteral("txtDataPro"))->text(), QStringLiteral("09.07.2025"));
}

void DatePickerTest::boundFieldKeys() {
    Registers r;
    QWidget* atti = r.ctx.windows.window(QStringLiteral("frmAtti"));
    QLineEdit* sca = r.field(QStringLiteral("frmAtti"), QStringLiteral("txtDataSca"));
    // Bound as the record windows bind it, through the shared dialogs.
    r.ctx.dialogs->bindDateField(r.ctx, sca, QStringLiteral("datasca_atto"), atti);
    // Binding makes the field read-only, so text reaches it only through the picker or the
    // clearing keys.
    QVERIFY(sca->isReadOnly());
    atti->show();
    QVERIFY(QTest::qWaitForWindowActive(atti));
    sca->setFocus();

    // Backspace and Delete each empty the field without opening a picker.
    QTest::keyClick(sca, Qt::Key_Backspace);
    QCOMPARE(sca->text(), QString());
    sca->setText(QStringLiteral("01/01/2000"));
    QTest::keyClick(sca, Qt::Key_Delete);
    QCOMPARE(sca->text(), QString());

    // Any other key, Return and the keypad's Enter included, opens a picker
    // on today for this field.
    const struct {
        Qt::Key key;
        QString text;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier},
                {Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier},
                {Qt::Key_5, QStringLiteral("5"), Qt::NoModifier},
                {Qt::Key_A, QStringLiteral("a"), Qt::NoModifier}};
    for (const auto& [key, text, modifiers] : keys) {
        // The field holds a date other than today, so startSeen shows the picker starts on today
        // rather than on the field's value.
        sca->setText(QStringLiteral("15/08/1999"));
        ModalDriver driver;
        QString tagSeen;
        QDate startSeen;
        QWidget* ownerSeen = nullptr;
        driver.onNext([&](QDialog* d) {
            tagSeen = child<QLabel>(d, QStringLiteral("lblMemory"))->text();
            auto* cal = child<QCalendarWidget>(d, QStringLiteral("calAppuntamenti"));
            startSeen = cal->selectedDate();
            // The picker's parent must be the window passed to bindDateField.
            ownerSeen = d->parentWidget();
            // A leap day is chosen; "Importa" must write it as 29/02/2024.
            cal->setSelectedDate(QDate(2024, 2, 29));
            QTest::mouseClick(child<QPushButton>(d, QStringLiteral("btnImportaData")), Qt::LeftButton);
        });
        // The key is sent with its text and modifiers, so keypad Enter arrives as Key_Enter with
        // the keypad modifier, distinct from Return.
        QTest::sendKeyEvent(QTest::Click, sca, key, text, modifiers);
        // The key's text labels the failure, telling which key did not open a picker.
        QVERIFY2(driver.ran(), qPrintable(text));
        QVERIFY(!driver.leftOpen());
        QCOMPARE(tagSeen, QStringLiteral("datasca_atto"));
        QCOMPARE(startSeen, QDate(2024, 3, 5));
        QCOMPARE(ownerSeen, atti);
        QCOMPARE(sca->text(), QStringLiteral("29/02/2024"));  // nothing typed reached the field
    }
    // Tab still leaves the field.
    sca->setFocus();
    QTest::keyClick(sca, Qt::Key_Tab);
    QVERIFY(!sca->hasFocus());
    // Nothing in this case goes through the prompter.
    QCOMPARE(r.fake.count(), 0);
}

void DatePickerTest::keysThatLeaveTheFieldAlone_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("focusTo");  // where the focus goes; blank: it stays
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << "after";
    // Shift+Tab reaches a widget as Key_Backtab with Shift held.
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "before";
    // Each modifier key is sent with its own modifier flag set, as when it is held down; the two
    // lock keys carry none.
    QTest::newRow("Shift") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "";
    QTest::newRow("Control") << int(Qt::Key_Control) << int(Qt::ControlModifier) << "";
    QTest::newRow("Alt") << int(Qt::Key_Alt) << int(Qt::AltModifier) << "";
    QTest::newRow("AltGr") << int(Qt::Key_AltGr) << int(Qt::GroupSwitchModifier) << "";
    QTest::newRow("Meta") << int(Qt::Key_Meta) << int(Qt::MetaModifier) << "";
    QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << int(Qt::NoModifier) << "";
    QTest::newRow("Num Lock") << int(Qt::Key_NumLock) << int(Qt::NoModifier) << "";
}

// In a field filled only through a picker, moving on with Tab or Shift+Tab
// and pressing a modifier key alone (on the way to a shortcut or a capital)
// neither open the picker nor touch the field.
void DatePickerTest::keysThatLeaveTheFieldAlone() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focusTo);
    // A plain form with a field on each side of the bound one, so Tab and Shift+Tab have somewhere
    // to go.
    QWidget form;
    auto* before = new QLineEdit(&form);
    before->setObjectName(QStringLiteral("before"));
    auto* field = new QLineEdit(QStringLiteral("05/03/2024"), &form);
    field->setObjectName(QStringLiteral("field"));
    auto* after = new QLineEdit(&form);
    after->setObjectName(QStringLiteral("after"));
    auto* layout = new QVBoxLayout(&form);
    for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(field), static_cast<QWidget*>(after)})
        layout->addWidget(w);
    int pickers = 0;
    // The key handler is installed with a counter as its picker action, so no dialog is involved.
    fieldkeys::install(field, [&] { ++pickers; });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    field->setFocus();
    // Press and release are sent apart, as a modifier held alone produces them; neither may run
    // the picker.
    QTest::sendKeyEvent(QTest::Press, field, Qt::Key(key), QString(), Qt::KeyboardModifiers(modifiers));
    QTest::sendKeyEvent(QTest::Release, field, Qt::Key(key), QString(), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(pickers, 0);
    QCOMPARE(field->text(), QStringLiteral("05/03/2024"));
    // Focus must land on "after" for Tab, on "before" for Shift+Tab, and stay on "field" where
    // focusTo is blank.
    QCOMPARE(QApplication::focusWidget()->objectName(), focusTo.isEmpty() ? QStringLiteral("field") : focusTo);
}

void DatePickerTest::filePicker_data() {
    // The outcome travels as an int and is cast back to FileChoice::Outcome below.
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("expected");
    QTest::newRow("chosen replaces") << int(FileChoice::Chosen) << "/home/u/scans/lettera 12.pdf"
                                     << "/home/u/scans/lettera 12.pdf";
    QTest::newRow("cancelled leaves") << int(FileChoice::Cancelled) << "" << "/old/path.pdf";
    QTest::newRow("failed empties") << int(FileChoice::Failed) << "" << "";
}

void DatePickerTest::filePicker() {
    QFETCH(int, outcome);
    QFETCH(QString, chosen);
    QFETCH(QString, expected);
    Registers r;
    // The field starts non-empty, so the cancelled and failed rows end differently.
    QLineEdit target(QStringLiteral("/old/path.pdf"));
    r.fake.files.enqueue({FileChoice::Outcome(outcome), chosen});
    pickFileInto(r.ctx, &target, 250);
    QCOMPARE(target.text(), expected);
    // Exactly one picker is shown per call.
    QCOMPARE(r.fake.count(), 1);
    QCOMPARE(r.fake.last().kind, FakePrompter::Kind::FilePicker);
    // The recorded text holds the picker's title and its filter, joined by '|'.
    QCOMPARE(r.fake.last().text, QStringLiteral("Selezionare il file da allegare:|Tutti i file (*.*)"));
}

void DatePickerTest::digitalCopyField_data() {
    // The clear control is either a plain button or a PictureButton; both must clear the path the
    // same way.
    QTest::addColumn<bool>("clearPicture");
    QTest::newRow("clear button (deeds, other documents)") << false;
    QTest::newRow("clear picture (mail)") << true;
}

void DatePickerTest::digitalCopyField() {
    QFETCH(bool, clearPicture);
    Registers r;
    QWidget form;
    auto* txtCopia = new QLineEdit(&form);
    auto* btnSfoglia = new QPushButton(QStringLiteral("Sfoglia..."), &form);
    auto* btnApri = new QPushButton(QStringLiteral("Apri"), &form);
    // Any pixmap will do for the picture; the red fill only gives it content.
    QPixmap cross(20, 20);
    cross.fill(Qt::red);
    QWidget* btnCancella = clearPicture ? static_cast<QWidget*>(new PictureButton(cross, &form))
                                        : static_cast<QWidget*>(new QPushButton(&form));
    // Bound as the record windows bind it, through the shared dialogs.
    r.ctx.dialogs->bindDigitalCopyField(r.ctx, txtCopia, 250, btnSfoglia, btnApri, btnCancella);
    // Binding makes the path read-only and disables "Apri" while the path is empty.
    QVERIFY(txtCopia->isReadOnly());
    QVERIFY(!btnApri->isEnabled());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    txtCopia->setFocus();

    r.fake.files.enqueue({FileChoice::Chosen, QStringLiteral("/scans/atto 1.pdf")});
    typeText(txtCopia, QStringLiteral("x"));  // a key runs the picker; the key itself is lost
    QCOMPARE(txtCopia->text(), QStringLiteral("/scans/atto 1.pdf"));
    // "Apri" follows the path: enabled once it holds one.
    QVERIFY(btnApri->isEnabled());

    for (EnterKey k : kEnterKeys) {  // each runs the picker; cancelled, it leaves the field as it was
        // Prompt count before each key; each Enter key must add exactly one file picker.
        const int shown = r.fake.count();
        pressEnter(txtCopia, k);
        QCOMPARE(r.fake.count(), shown + 1);
        QCOMPARE(r.fake.last().kind, FakePrompter::Kind::FilePicker);
        QCOMPARE(txtCopia->text(), QStringLiteral("/scans/atto 1.pdf"));
    }

    QTest::mouseClick(btnApri, Qt::LeftButton);
    QCOMPARE(r.fake.opened, QStringList{QStringLiteral("/scans/atto 1.pdf")});

    // Backspace empties the path and so disables "Apri".
    QTest::keyClick(txtCopia, Qt::Key_Backspace);
    QCOMPARE(txtCopia->text(), QString());
    QVERIFY(!btnApri->isEnabled());

    r.fake.files.enqueue({FileChoice::Chosen, QStringLiteral("/b.pdf")});
    QTest::mouseClick(btnSfoglia, Qt::LeftButton);
    QCOMPARE(txtCopia->text(), QStringLiteral("/b.pdf"));
    // The clear control empties the path whichever kind it is.
    QTest::mouseClick(btnCancella, Qt::LeftButton);
    QCOMPARE(txtCopia->text(), QString());

    // A path of blanks counts as empty for "Apri".
    txtCopia->setText(QStringLiteral("   "));
    QVERIFY(!btnApri->isEnabled());
    txtCopia->setText(QStringLiteral("  /c d.pdf  "));
    QVERIFY(btnApri->isEnabled());
    QTest::mouseClick(btnApri, Qt::LeftButton);
    // The path is handed to "Apri" trimmed.
    QCOMPARE(r.fake.opened.last(), QStringLiteral("/c d.pdf"));

    r.fake.files.enqueue({FileChoice::Failed, QString()});
    QTest::keyClick(txtCopia, Qt::Key_Delete);  // Delete only empties, no picker
    // The Failed outcome is still queued, showing that Delete ran no picker.
    QCOMPARE(r.fake.files.size(), 1);
    txtCopia->setText(QStringLiteral("/keep.pdf"));
    // F now runs the picker, which takes the queued Failed outcome and empties the field.
    QTest::keyClick(txtCopia, Qt::Key_F);  // failed picker empties
    QCOMPARE(txtCopia->text(), QString());
    int pickers = 0;
    // Only file-picker prompts are counted among everything the prompter showed.
    for (const auto& s : r.fake.shown) pickers += s.kind == FakePrompter::Kind::FilePicker;
    QCOMPARE(pickers, 5);  // "x", Return, keypad Enter, "Sfoglia...", F
}

TESSARIN_TEST_MAIN(DatePickerTest)
#include "tst_datepicker.moc"
