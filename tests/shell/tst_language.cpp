// Qt's own windows in the program's language. The language set-up that the
// program's start-up runs is run here, for a user whose desktop speaks
// English; then the file picker, the print dialog and the message boxes are
// opened through the program's own platform layer, and the date picker's
// calendar is shown, and their words are read as the user sees them: the
// title, the buttons, their tips, the labels, the group boxes, the month and
// day names. The words expected are Qt's Italian ones, written here by hand.
#include <QtTest>
#include <QtWidgets>

#include "common/Clock.h"
#include "common/ui/AppContext.h"
#include "platform/QtPrompter.h"
#include "platform/QtReportPrinter.h"
#include "platform/Report.h"
#include "shell/Language.h"
#include "shell/dialogs/DatePicker.h"
#include "support/FakePrompter.h"
#include "support/ModalDriver.h"
#include "support/WindowGuard.h"

namespace {

enum class Opens { FilePicker, PrintDialog, Question, Warning };

// Opens the window as the program does, with `owner` the active window.
void open(Opens what, QWidget* owner) {
    QtPrompter prompter;
    switch (what) {
        case Opens::FilePicker:
            prompter.chooseFile(QStringLiteral(" Seleziona il file"), QStringLiteral("Tutti i file (*.*)"));
            break;
        case Opens::PrintDialog: {
            QtReportPrinter printer;
            printer.print(Report(QStringLiteral("Scheda")), owner);
            break;
        }
        case Opens::Question:
            prompter.question(QStringLiteral("Continuare?"));
            break;
        case Opens::Warning:
            prompter.message(MessageKind::Warning, QStringLiteral("Attenzione."));
            break;
    }
}

// A caption as the user reads it: without the mark of its shortcut key.
QString read(QString caption) {
    return caption.remove(QRegularExpression(QStringLiteral("&(?=[^&])")))
        .replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// The words a window shows: its title, the captions and tips of its visible
// buttons, its visible labels and the titles of its visible group boxes.
QStringList wordsShown(QWidget* window) {
    QStringList out{window->windowTitle()};
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(window)) continue;
        out << read(b->text()) << b->toolTip();
    }
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->isVisibleTo(window)) out << read(l->text());
    for (QGroupBox* g : window->findChildren<QGroupBox*>())
        if (g->isVisibleTo(window)) out << read(g->title());
    out.removeAll(QString());
    return out;
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void toolkitWindow_data();
    void toolkitWindow();
    void calendarNames();

private:
    std::unique_ptr<QWidget> m_owner;
    ModalDriver m_driver;  // outlives a failed row, so that a poll still running finds it
};

// The user's desktop speaks English; the program sets up its language as at
// start-up, once.
void LanguageTest::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    setUpLanguage(*qApp);
    m_owner = std::make_unique<QWidget>();
    m_owner->setWindowTitle(QStringLiteral(" Finestra"));
    m_owner->setGeometry(40, 50, 420, 320);
    m_owner->show();
    m_owner->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_owner.get()));
}

void LanguageTest::cleanupTestCase() {
    m_owner.reset();
    clock_::setFixed(QDateTime());
}

void LanguageTest::toolkitWindow_data() {
    QTest::addColumn<int>("what");
    QTest::addColumn<QStringList>("words");  // every one of them shows
    QTest::addColumn<QString>("closeWith");  // the button the user closes it with

    QTest::newRow("file picker") << int(Opens::FilePicker)
                                 << QStringList{"Apri",
                                                "Annulla",
                                                "Cerca in:",
                                                "Nome del file:",
                                                "File di tipo:",
                                                "Indietro",
                                                "Cartella superiore",
                                                "Crea nuova cartella",
                                                "Vista dettagliata"}
                                 << "Annulla";
    QTest::newRow("print dialog") << int(Opens::PrintDialog)
                                  << QStringList{"Stampa",    "Annulla", "Propriet\u00e0", "Opzioni >>",
                                                 "Stampante", "Nome:",   "Posizione:",     "Tipo:"}
                                  << "Annulla";
    QTest::newRow("question") << int(Opens::Question) << QStringList{"S\u00ec", "No"} << "No";
    QTest::newRow("warning") << int(Opens::Warning) << QStringList{"OK", "Annulla"} << "Annulla";
}

void LanguageTest::toolkitWindow() {
    QFETCH(int, what);
    QFETCH(QStringList, words);
    QFETCH(QString, closeWith);

    QStringList shown;
    QString title;
    m_driver.onNext([&](QDialog* dialog) {
        shown = wordsShown(dialog);
        for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            if (b->isVisibleTo(dialog) && read(b->text()) == closeWith) {
                QTest::mouseClick(b, Qt::LeftButton);
                break;
            }
    });
    open(Opens(what), m_owner.get());
    QVERIFY(m_driver.ran());
    QVERIFY2(!m_driver.leftOpen(), qPrintable(QStringLiteral("\"%1\" left it open").arg(closeWith)));
    for (const QString& word : words)
        QVERIFY2(shown.contains(word), qPrintable(QStringLiteral("no \"%1\" among: %2").arg(word, shown.join(" | "))));
}

// The date picker's calendar names the months and the days of the week in
// Italian, the week from Monday.
void LanguageTest::calendarNames() {
    clock_::setFixed(QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
    FakePrompter prompter;
    AppContext ctx;
    ctx.prompter = &prompter;
    TfrmCalendario picker(ctx);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));

    auto* month = picker.findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    QVERIFY2(month && month->menu(), "Qt's calendar has no month button \"qt_calendar_monthbutton\" with a menu");
    QCOMPARE(month->text(), QStringLiteral("marzo"));
    QStringList months;
    for (QAction* a : month->menu()->actions()) months << a->text();
    QCOMPARE(months, (QStringList{"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto",
                                  "settembre", "ottobre", "novembre", "dicembre"}));

    // The first row of the month's table holds the days' names.
    auto* table = picker.findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY2(table && table->model(), "Qt's calendar has no table \"qt_calendar_calendarview\"");
    QStringList days;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        days << table->model()->index(0, column).data().toString();
    QCOMPARE(days, (QStringList{"lun", "mar", "mer", "gio", "ven", "sab", "dom"}));
}

TESSARIN_TEST_MAIN(LanguageTest)
#include "tst_language.moc"
