/*
 * Drives the two checker windows, TfrmCodFisc and TfrmPartitaIva, through Qt Test: their layout,
 * the verdict each check reports, how keys edit their fields, and the modal open path. Each test
 * builds a fresh window with shown(), against one AppContext that init() rewires before every test
 * function to a temporary program folder, the FakePrompter and the shell dialogs. Verdicts are
 * read back from the prompter's record (count, kind name and exact text) instead of real message
 * boxes, so the prompter must be cleared first for counts to start at zero. For modal openings a
 * ModalDriver callback works the window while open() blocks, and the assertions run once open()
 * returns.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "common/ui/AppContext.h"
#include "deeds/TfrmCodFisc.h"
#include "deeds/TfrmPartitaIva.h"
#include "support/CaptionWhole.h"
#include "support/Child.h"
#include "support/FakePrompter.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/ModalDriver.h"
#include "support/Typing.h"
#include "support/WindowGuard.h"

namespace {
// Separator between the two paragraphs of the VAT messages; expected texts are compared exactly,
// so these CR LF pairs must match the ones the windows build.
const QString kCrLfCrLf = QStringLiteral("\r\n\r\n");
const QString kCfLength =
    QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kCfValid = QStringLiteral("Il codice fiscale digitato \u00e8 VALIDO.");
const QString kCfWrong = QStringLiteral("Attenzione: il codice fiscale digitato \u00e8 ERRATO.");
const QString kIvaLength = QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
const QString kIvaWrong = QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!") + kCrLfCrLf +
                          QStringLiteral(
                              "Non \u00e8 quindi possibile fornire informazioni relative all'Ufficio IVA "
                              "che lo ha rilasciato.");
// Builds the valid VAT message around an office name; an empty office gives "...del Comune di ."
// with nothing before the full stop, as the eleven-zeros row expects.
QString ivaValid(const QString& office) {
    return QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.") + kCrLfCrLf +
           QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di ") + office + QStringLiteral(".");
}
}  // namespace

// Each slot paired with a _data slot runs once per row of the table that slot fills.
class TstCheckers : public QObject {
    Q_OBJECT
private slots:
    // Run before every test function and before every data row, so each row starts from the same
    // context.
    void init();
    void frames_data();
    void frames();
    void taxCodeVerdicts_data();
    void taxCodeVerdicts();
    void taxCodeKeyRelease_data();
    void taxCodeKeyRelease();
    void handedTextVerdicts_data();
    void handedTextVerdicts();
    void vatVerdicts_data();
    void vatVerdicts();
    void vatKeyFilter_data();
    void vatKeyFilter();
    void returnMovesToControllaThenPresses_data();
    void returnMovesToControllaThenPresses();
    void chiudiClosesWithoutMessage();
    void escapeDoesNotClose();
    void openShowsHandedTextModally();

private:
    // Creates W against the shared context, shows it and makes it active, waiting until the window
    // system agrees so that focus and key events reach it. A failed wait only warns; the focus
    // checks then report the failure. The caller owns the window and it is destroyed when the
    // pointer goes out of scope.
    template <typename W>
    std::unique_ptr<W> shown() {
        auto w = std::make_unique<W>(m_ctx);
        w->show();
        QApplication::setActiveWindow(w.get());
        if (!QTest::qWaitForWindowActive(w.get())) qWarning("checker window not active");
        return w;
    }
    // Any class name other than "TfrmCodFisc" gives the VAT-number window; both convert to a
    // CheckerWindow pointer.
    std::unique_ptr<CheckerWindow> shownByName(const QString& cls) {
        if (cls == QLatin1String("TfrmCodFisc")) return shown<TfrmCodFisc>();
        return shown<TfrmPartitaIva>();
    }

    // Removed together with the test object; its path serves as the program folder for every
    // window.
    QTemporaryDir m_dir;
    FakePrompter m_prompter;
    // Members persist across test functions, which is why init() sets the context's fields again
    // each time rather than relying on construction.
    AppContext m_ctx;
};

void TstCheckers::init() {
    // Without this, records from an earlier row would make every count() check fail.
    m_prompter.clear();
    m_ctx.programFolder = m_dir.path();
    m_ctx.prompter = &m_prompter;
    m_ctx.dialogs = &shellDialogs();
}

// One row per window: class name, title (note the leading blank), instruction text, the field's
// object name and its maximum length (16 for the tax code, 11 for the VAT number).
void TstCheckers::frames_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<QString>("editName");
    QTest::addColumn<int>("maxLength");
    QTest::newRow("tax code") << "TfrmCodFisc"
                              << " Controllo codice fiscale"
                              << "Immettere il codice fiscale e premere il pulsante di controllo."
                              << "txtCodFisc" << 16;
    QTest::newRow("VAT number") << "TfrmPartitaIva"
                                << " Controllo partita IVA"
                                << "Immettere il numero di partita IVA e premere il pulsante di controllo."
                                << "txtPartitaIva" << 11;
}

// Checks the static frame of a checker: title, instruction, field length limit, the two buttons,
// fixed size, initial focus, tab order and centring.
void TstCheckers::frames() {
    QFETCH(QString, cls);
    QFETCH(QString, caption);
    QFETCH(QString, instruction);
    QFETCH(QString, editName);
    QFETCH(int, maxLength);
    auto w = shownByName(cls);
    QCOMPARE(w->windowTitle(), caption);
    auto* lblTitolo = child<QLabel>(w, "lblTitolo");
    QCOMPARE(lblTitolo->text(), instruction);
    // The instruction shows whole, inside the window.
    QVERIFY2(captions::cut(lblTitolo).isEmpty(), qPrintable(captions::cut(lblTitolo)));
    QVERIFY(w->rect().contains(lblTitolo->geometry()));
    auto* field = child<QLineEdit>(w, editName);
    QVERIFY(field);
    QCOMPARE(field->maxLength(), maxLength);
    // The two buttons with their captions shown whole, inside the window,
    // side by side with Controlla first, after the field.
    auto* controlla = child<QPushButton>(w, "btnControlla");
    auto* chiudi = child<QPushButton>(w, "btnChiudi");
    QVERIFY(controlla && chiudi);
    QCOMPARE(controlla->text(), QStringLiteral("Controlla"));
    QCOMPARE(chiudi->text(), QStringLiteral("Chiudi"));
    for (QPushButton* b : {controlla, chiudi}) {
        QVERIFY2(b->isVisible(), qPrintable(b->objectName()));
        QVERIFY2(captions::cut(b).isEmpty(), qPrintable(captions::cut(b)));
        QVERIFY2(w->rect().contains(b->geometry()), qPrintable(b->objectName()));
        // The button's top must not lie above the field's bottom edge, which puts both buttons
        // below the field.
        QVERIFY2(b->geometry().top() >= field->geometry().bottom(), qPrintable(b->objectName()));
    }
    // Strictly less than: Controlla's right edge ends before Chiudi starts, so they cannot
    // overlap.
    QVERIFY(controlla->geometry().right() < chiudi->geometry().left());
    QVERIFY(w->rect().contains(field->geometry()));
    QVERIFY(field->geometry().top() >= lblTitolo->geometry().bottom());
    // Fixed size, no title-bar buttons; the focus starts in the field.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(w->windowFlags() & Qt::CustomizeWindowHint);
    QVERIFY(!(w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(QApplication::focusWidget(), field);
    // Tab order: the field, Controlla, Chiudi (read from Controlla both ways:
    // the VAT-number field swallows Tab with every other non-digit key).
    controlla->setFocus();
    QTest::keyClick(controlla, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), field);
    controlla->setFocus();
    QTest::keyClick(controlla, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), chiudi);
    // Centred on the screen.
    const QRect screen = w->screen()->availableGeometry();
    QVERIFY2(qAbs(w->frameGeometry().center().x() - screen.center().x()) <= 2 &&
                 qAbs(w->frameGeometry().center().y() - screen.center().y()) <= 2,
             qPrintable(QStringLiteral("window centre %1,%2 screen centre %3,%4")
                            .arg(w->frameGeometry().center().x())
                            .arg(w->frameGeometry().center().y())
                            .arg(screen.center().x())
                            .arg(screen.center().y())));
}

// Tax-code rows: typed text, expected prompter kind, message and whether the window closes. Only a
// wrong length (15 characters or empty) keeps the window open; any 16-character input gets a VALID
// or ERRATO verdict and closes it. Lower-case rows are valid because typing upper-cases the
// letters; a colon or hyphen inside keeps the length at 16 but makes the code wrong.
void TstCheckers::taxCodeVerdicts_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("closes");
    QTest::newRow("fifteen A then I") << "AAAAAAAAAAAAAAAI"
                                      << "Information" << kCfValid << true;
    QTest::newRow("same in lower case") << "aaaaaaaaaaaaaaai"
                                        << "Information" << kCfValid << true;
    QTest::newRow("sixteen A") << "AAAAAAAAAAAAAAAA"
                               << "Warning" << kCfWrong << true;
    QTest::newRow("fifteen zeros then I") << "000000000000000I"
                                          << "Information" << kCfValid << true;
    QTest::newRow("published") << "RCCMNL83S18D969H"
                               << "Information" << kCfValid << true;
    QTest::newRow("omocode") << "rssmra45c12f20rx"
                             << "Information" << kCfValid << true;
    QTest::newRow("z in lower case") << "zzzzzzzzzzzzzzzv"
                                     << "Information" << kCfValid << true;
    QTest::newRow("a and z in lower case") << "azazazazazazazab"
                                           << "Information" << kCfValid << true;
    QTest::newRow("Z and 9") << "ZZZAAA99Z99Z999X"
                             << "Information" << kCfValid << true;
    QTest::newRow("z in lower case, wrong check") << "zzzzzzzzzzzzzzzz"
                                                  << "Warning" << kCfWrong << true;
    QTest::newRow("colon") << "AAAAAAAAAAAAAA:I"
                           << "Warning" << kCfWrong << true;
    QTest::newRow("hyphen") << "RCCMNL83-18D969H"
                            << "Warning" << kCfWrong << true;
    QTest::newRow("fifteen") << "RCCMNL83S18D969"
                             << "Warning" << kCfLength << false;
    QTest::newRow("empty") << ""
                           << "Warning" << kCfLength << false;
}

// Typed through key events, so the field's key handling has already tidied the text before the
// check runs; one click must produce exactly one message.
void TstCheckers::taxCodeVerdicts() {
    QFETCH(QString, typed);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(bool, closes);
    auto w = shown<TfrmCodFisc>();
    auto* field = child<QLineEdit>(w, "txtCodFisc");
    QTest::keyClicks(field, typed);
    QTest::mouseClick(child<QPushButton>(w, "btnControlla"), Qt::LeftButton);
    QCOMPARE(m_prompter.count(), 1);
    // kindName gives the kind's name, compared as Latin-1 text with "Information" or "Warning".
    QCOMPARE(QString::fromLatin1(kindName(m_prompter.last().kind)), kind);
    QCOMPARE(m_prompter.last().text, message);
    QCOMPARE(w->isVisible(), !closes);
    if (!closes) {
        // Checked only when the window stays open; a closed window's field is not examined.
        QCOMPARE(field->text(), typed);  // the text stays for another attempt
        QCOMPARE(QApplication::focusWidget(), field);
    }
}

// Keys released in the tax-code field: "pasted" is put in first as a paste
// with the mouse would (no key involved); in "script" "<" stands for Left and
// "{" for Shift+Left, every other character is typed.
void TstCheckers::taxCodeKeyRelease_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("shown");
    // Traces: "ab<cd" types A and B, Left puts the cursor between them, C and D go in there,
    // giving "ACDB", so upper-casing keeps the cursor where it was. "  ab" pasted, then Left and
    // x, gives "AXB": the blanks at both ends are trimmed. "abc{{x" selects BC with two Shift+Left
    // and x replaces the selection, giving "AX". Accented letters and the signs next to a and z
    // stay as they are: only a to z are upper-cased.
    QTest::newRow("lower case") << ""
                                << "rss"
                                << "RSS";
    QTest::newRow("blanks around") << ""
                                   << " rss "
                                   << "RSS";
    QTest::newRow("accented letters stay") << ""
                                           << "r\u00e8s\u00e0\u00ff"
                                           << "R\u00e8S\u00e0\u00ff";
    QTest::newRow("a and z, both ends of the alphabet") << ""
                                                        << "azAZ"
                                                        << "AZAZ";
    QTest::newRow("signs next to the letters stay") << ""
                                                    << "@`a[z`"
                                                    << "@`A[Z`";
    QTest::newRow("typed in the middle") << ""
                                         << "ab<cd"
                                         << "ACDB";
    QTest::newRow("pasted, then Left and a key") << "  ab"
                                                 << "<x"
                                                 << "AXB";
    QTest::newRow("pasted lower case, any key tidies") << " zz a "
                                                       << "<"
                                                       << "ZZ A";
    QTest::newRow("keyboard selection replaced") << ""
                                                 << "abc{{x"
                                                 << "AX";
}

// this->shown is needed because QFETCH declares a local QString called shown, which hides the
// member template.
void TstCheckers::taxCodeKeyRelease() {
    QFETCH(QString, pasted);
    QFETCH(QString, script);
    QFETCH(QString, shown);
    auto w = this->shown<TfrmCodFisc>();
    auto* field = child<QLineEdit>(w, "txtCodFisc");
    // insert() puts the text in with no key events, and the comparison confirms nothing has tidied
    // it before the script's first key.
    field->insert(pasted);
    QCOMPARE(field->text(), pasted);
    for (QChar c : script) {
        if (c == QLatin1Char('<'))
            QTest::keyClick(field, Qt::Key_Left);
        else if (c == QLatin1Char('{'))
            QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
        else
            typeText(field, QString(c));
    }
    QCOMPARE(field->text(), shown);
}

// Text handed to a checker from outside (by the deeds window, or pasted with
// the mouse) reaches it with no key released: the check upper-cases a to z
// itself and trims nothing. The field keeps the text as it was handed.
void TstCheckers::handedTextVerdicts_data() {
    // Handed text is checked as it is: letters a to z are upper-cased but blanks are not trimmed,
    // so they count toward the length. Hence "RCCMNL83S18D969 " is 16 long and gets the wrong
    // verdict, not the length warning, and a VAT number with a trailing blank is 11 long and
    // wrong. The VAT rows share the same path through open().
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("handed");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("closes");
    const QString cf = QStringLiteral("TfrmCodFisc"), iva = QStringLiteral("TfrmPartitaIva");
    QTest::newRow("lower case") << cf << "aaaaaaaaaaaaaaai"
                                << "Information" << kCfValid << true;
    QTest::newRow("z in lower case") << cf << "zzzzzzzzzzzzzzzv"
                                     << "Information" << kCfValid << true;
    QTest::newRow("a and z in lower case") << cf << "azazazazazazazab"
                                           << "Information" << kCfValid << true;
    QTest::newRow("mixed case") << cf << "RccMnL83s18D969h"
                                << "Information" << kCfValid << true;
    QTest::newRow("lower case, wrong check") << cf << "zzzzzzzzzzzzzzzz"
                                             << "Warning" << kCfWrong << true;
    QTest::newRow("blank at the end, 16 long") << cf << "AAAAAAAAAAAAAAI "
                                               << "Warning" << kCfWrong << true;
    QTest::newRow("blank at the start, 16 long") << cf << " aaaaaaaaaaaaaai"
                                                 << "Warning" << kCfWrong << true;
    QTest::newRow("blank inside") << cf << "rccmnl83 18d969h"
                                  << "Warning" << kCfWrong << true;
    QTest::newRow("backquote, a small a's neighbour") << cf << "aaaaaaaaaaaaaa`i"
                                                      << "Warning" << kCfWrong << true;
    QTest::newRow("accented letter") << cf << QStringLiteral("aaaaaaaaaaaaaa\u00e0i") << "Warning" << kCfWrong << true;
    QTest::newRow("fifteen, lower case") << cf << "aaaaaaaaaaaaaaa"
                                         << "Warning" << kCfLength << false;
    QTest::newRow("fifteen and a blank") << cf << "RCCMNL83S18D969 "
                                         << "Warning" << kCfWrong << true;
    QTest::newRow("tax code empty") << cf << ""
                                    << "Warning" << kCfLength << false;
    QTest::newRow("VAT number") << iva << "00743110157"
                                << "Information" << ivaValid("Milano 1") << true;
    QTest::newRow("VAT number with a blank at the end") << iva << "0074311015 "
                                                        << "Warning" << kIvaWrong << true;
    QTest::newRow("VAT number with a letter") << iva << "0074311015a"
                                              << "Warning" << kIvaWrong << true;
    QTest::newRow("VAT number, ten digits") << iva << "0074311015"
                                            << "Warning" << kIvaLength << false;
}

// open() blocks while the checker is modal, so the clicks and readings happen inside the driver's
// callback. It records the field text before and after Controlla and, if the window is still up (a
// length warning), presses Chiudi so that open() can return and the assertions run.
void TstCheckers::handedTextVerdicts() {
    QFETCH(QString, cls);
    QFETCH(QString, handed);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(bool, closes);
    // Local owner, never shown, passed as the parent to open().
    QWidget owner;
    QString shownAtFirst, shownAfter;
    bool openAfter = false;
    ModalDriver driver;
    driver.onNext([&](QWidget* w) {
        auto* field = child<QLineEdit>(w, cls == QLatin1String("TfrmCodFisc") ? "txtCodFisc" : "txtPartitaIva");
        shownAtFirst = field->text();
        QTest::mouseClick(child<QPushButton>(w, "btnControlla"), Qt::LeftButton);
        openAfter = w->isVisible();
        shownAfter = field->text();
        if (openAfter) QTest::mouseClick(child<QPushButton>(w, "btnChiudi"), Qt::LeftButton);
    });
    // Returns only after the window has closed, by a verdict or by Chiudi in the callback.
    if (cls == QLatin1String("TfrmCodFisc"))
        TfrmCodFisc::open(m_ctx, &owner, handed);
    else
        TfrmPartitaIva::open(m_ctx, &owner, handed);
    QCOMPARE(shownAtFirst, handed);
    QCOMPARE(m_prompter.count(), 1);
    QCOMPARE(QString::fromLatin1(kindName(m_prompter.last().kind)), kind);
    QCOMPARE(m_prompter.last().text, message);
    QCOMPARE(openAfter, !closes);
    if (!closes) QCOMPARE(shownAfter, handed);  // the text stays for another attempt
}

// VAT rows: a valid number names its issuing office in the message. "00000000968" and
// "00000000960" differ only in the last digit, which alone turns the verdict from valid to wrong.
// Eleven zeros count as valid with an empty office name. Ten digits or none give the length
// warning and keep the window open.
void TstCheckers::vatVerdicts_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("closes");
    QTest::newRow("published 1") << "00743110157"
                                 << "Information" << ivaValid("Milano 1") << true;
    QTest::newRow("published 2") << "03189950961"
                                 << "Information" << ivaValid("Monza (Milano 2)") << true;
    QTest::newRow("wrong check digit") << "00743110158"
                                       << "Warning" << kIvaWrong << true;
    QTest::newRow("office 096") << "00000000968"
                                << "Information" << ivaValid("Monza (Milano 2)") << true;
    QTest::newRow("office 096, last 0") << "00000000960"
                                        << "Warning" << kIvaWrong << true;
    QTest::newRow("office 120") << "00000001206"
                                << "Information" << ivaValid("Bologna 2") << true;
    QTest::newRow("eleven zeros, no office") << "00000000000"
                                             << "Information" << ivaValid("") << true;
    QTest::newRow("ten digits") << "0074311015"
                                << "Warning" << kIvaLength << false;
    QTest::newRow("empty") << ""
                           << "Warning" << kIvaLength << false;
}

// Typed through key events; the first comparison confirms the key filter lets digits through
// unchanged before Controlla is clicked.
void TstCheckers::vatVerdicts() {
    QFETCH(QString, typed);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(bool, closes);
    auto w = shown<TfrmPartitaIva>();
    auto* field = child<QLineEdit>(w, "txtPartitaIva");
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), typed);
    QTest::mouseClick(child<QPushButton>(w, "btnControlla"), Qt::LeftButton);
    QCOMPARE(m_prompter.count(), 1);
    QCOMPARE(QString::fromLatin1(kindName(m_prompter.last().kind)), kind);
    QCOMPARE(m_prompter.last().text, message);
    QCOMPARE(w->isVisible(), !closes);
    // An open window keeps the focus in the field for another attempt.
    if (!closes) QCOMPARE(QApplication::focusWidget(), field);
}

// Keys typed into the VAT-number field, some of them editing keys.
void TstCheckers::vatKeyFilter_data() {
    // Characters typed, except "<" Left, ">" Right, "H" Home, "E" End, "B" Backspace and "D" Delete.
    QTest::addColumn<QString>("script");
    // Traces: "123<<D>4" types 123, moves left twice to sit between 1 and 2, Delete removes 2
    // leaving "13", Right moves past 3 and 4 is appended, giving "134". In "12H3E4" Home and End
    // are swallowed, so 3 and 4 follow 2. The twelfth digit is refused by the 11-character limit.
    QTest::addColumn<QString>("shown");
    QTest::newRow("letters, blanks and signs swallowed") << "1a2 b-3+.,x"
                                                         << "123";
    QTest::newRow("backspace") << "123B"
                               << "12";
    QTest::newRow("left then digit") << "12<3"
                                     << "132";
    QTest::newRow("left, delete, right") << "123<<D>4"
                                         << "134";
    QTest::newRow("home and end do nothing") << "12H3E4"
                                             << "1234";
    QTest::newRow("twelfth digit refused") << "123456789012"
                                           << "12345678901";
}

// this->shown again, because of the local QString of the same name.
void TstCheckers::vatKeyFilter() {
    QFETCH(QString, script);
    QFETCH(QString, shown);
    auto w = this->shown<TfrmPartitaIva>();
    auto* field = child<QLineEdit>(w, "txtPartitaIva");
    for (QChar c : script) {
        // Only upper-case H, E, B and D are commands; lower-case letters such as the b in the
        // first row are typed and then swallowed by the field.
        switch (c.unicode()) {
            case '<':
                QTest::keyClick(field, Qt::Key_Left);
                break;
            case '>':
                QTest::keyClick(field, Qt::Key_Right);
                break;
            case 'H':
                QTest::keyClick(field, Qt::Key_Home);
                break;
            case 'E':
                QTest::keyClick(field, Qt::Key_End);
                break;
            case 'B':
                QTest::keyClick(field, Qt::Key_Backspace);
                break;
            case 'D':
                QTest::keyClick(field, Qt::Key_Delete);
                break;
            default:
                QTest::keyClicks(field, QString(c));
                break;
        }
    }
    QCOMPARE(field->text(), shown);
}

// One valid value per window, so the second Return ends in an Information verdict.
void TstCheckers::returnMovesToControllaThenPresses_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("editName");
    QTest::addColumn<QString>("typed");
    QTest::newRow("tax code") << "TfrmCodFisc"
                              << "txtCodFisc"
                              << "AAAAAAAAAAAAAAAI";
    QTest::newRow("VAT number") << "TfrmPartitaIva"
                                << "txtPartitaIva"
                                << "00743110157";
}

// The first Return in the field only moves focus to Controlla: no message is shown, the text is
// unchanged and the window stays open. Only a Return on the focused button runs the check.
void TstCheckers::returnMovesToControllaThenPresses() {
    QFETCH(QString, cls);
    QFETCH(QString, editName);
    QFETCH(QString, typed);
    auto w = shownByName(cls);
    auto* field = child<QLineEdit>(w, editName);
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
    auto* controlla = child<QPushButton>(w, "btnControlla");
    QCOMPARE(QApplication::focusWidget(), controlla);
    QCOMPARE(field->text(), typed);
    QCOMPARE(m_prompter.count(), 0);
    QVERIFY(w->isVisible());
    // A second Return presses the focused button: the valid code is reported
    // and the window closes.
    QTest::keyClick(controlla, Qt::Key_Return);
    QCOMPARE(m_prompter.count(), 1);
    QCOMPARE(m_prompter.last().kind, FakePrompter::Kind::Information);
    QVERIFY(!w->isVisible());
}

// Chiudi closes even with a valid code in the field, and no check runs, so no message is recorded.
void TstCheckers::chiudiClosesWithoutMessage() {
    auto w = shown<TfrmCodFisc>();
    QTest::keyClicks(child<QLineEdit>(w, "txtCodFisc"), QStringLiteral("AAAAAAAAAAAAAAAI"));
    QTest::mouseClick(child<QPushButton>(w, "btnChiudi"), Qt::LeftButton);
    QVERIFY(!w->isVisible());
    QCOMPARE(m_prompter.count(), 0);
}

// Escape in the field neither closes the window nor shows a message.
void TstCheckers::escapeDoesNotClose() {
    auto w = shown<TfrmCodFisc>();
    QTest::keyClick(child<QLineEdit>(w, "txtCodFisc"), Qt::Key_Escape);
    QVERIFY(w->isVisible());
    // Closing from code still closes; the window system's close request is
    // ignored (the fixed windows' own test).
    QVERIFY(w->close());
    QVERIFY(!w->isVisible());
}

// The opener's way: a new modal checker with the handed-over text, which a
// wrong length keeps open and a verdict closes.
void TstCheckers::openShowsHandedTextModally() {
    // Placed near the top-left corner, so a window centred on its owner would fail the
    // screen-centre check.
    QWidget owner;  // away from the screen's centre
    owner.setGeometry(10, 10, 200, 100);
    owner.show();
    QString seen;
    bool owned = false;
    // Starts far off centre, so the centring check fails if the callback never runs.
    QPoint offCentre(-1000, -1000);
    ModalDriver driver;
    driver.onNext([&](QWidget* w) {  // found only while a modal window is up
        owned = w->parentWidget() == &owner;
        offCentre = w->frameGeometry().center() - w->screen()->availableGeometry().center();
        auto* field = child<QLineEdit>(w, "txtCodFisc");
        seen = field->text();
        QTest::mouseClick(child<QPushButton>(w, "btnControlla"), Qt::LeftButton);  // 15 characters
        // End then h makes the text 16 characters long; the second click gives the valid verdict,
        // which closes the window and lets open() return.
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClicks(field, QStringLiteral("h"));
        QTest::mouseClick(child<QPushButton>(w, "btnControlla"), Qt::LeftButton);
    });
    TfrmCodFisc::open(m_ctx, &owner, QStringLiteral("RCCMNL83S18D969"));
    QVERIFY(owned);
    // Centred on the screen, not on its owner.
    QVERIFY2(qAbs(offCentre.x()) <= 2 && qAbs(offCentre.y()) <= 2,
             qPrintable(QStringLiteral("%1,%2 off the screen's centre").arg(offCentre.x()).arg(offCentre.y())));
    QCOMPARE(seen, QStringLiteral("RCCMNL83S18D969"));
    // Two messages in order: the length warning from the first click, then the valid verdict from
    // the second.
    QCOMPARE(m_prompter.count(), 2);
    QCOMPARE(m_prompter.shown.at(0).text, kCfLength);
    QCOMPARE(m_prompter.shown.at(1).text, kCfValid);
    // No CheckerWindow remains under the owner once open() has returned, so the modal checker does
    // not outlive its verdict.
    QVERIFY(owner.findChildren<CheckerWindow*>().isEmpty());  // destroyed
}

TESSARIN_TEST_MAIN(TstCheckers)
#include "tst_checkers.moc"
