// The numbering settings window: reading and writing its two settings for
// the mail register only, the start number normalised on leaving the field,
// Return and failures; Rounder itself.
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>

#include "MailRig.h"
#include "mail/TfrmNumerazione.h"
#include "mail/core/Rounder.h"
#include "support/Child.h"
#include "support/Pixels.h"
#include "support/WindowGuard.h"

// Qt Test runs each private slot as one test, and each slot ending in _data feeds its rows to the
// slot of the same name without that suffix, which reads them back through QFETCH.
class NumerazioneTest : public QObject {
    Q_OBJECT
private slots:
    void design();
    void look();
    void rounder_data();
    void rounder();
    void normalisedOnLeaving_data();
    void normalisedOnLeaving();
    void missingSectionCancelAndApply();
    void lowerCaseYesLeavesBoxUnchecked();
    void namesInOtherCaseReadAndReplacedInPlace_data();
    void namesInOtherCaseReadAndReplacedInPlace();
    void unknownTagReadsAndWritesNothing();
    void returnFocusesApplicaWithoutPressing();
    void unwritableSettingsKeepsWindowOpen();
};

namespace {
// Owns the numbering window through a unique_ptr, so the window is destroyed when the Dialog goes
// out of scope; each block scope in the tests below therefore closes one window before the next
// one is built on the same settings file.
struct Dialog {
    std::unique_ptr<TfrmNumerazione> w;
    Dialog(MailRig& rig, const QString& tag) : w(std::make_unique<TfrmNumerazione>(rig.ctx, rig.record.get())) {
        // The caller tag is set before show(), so the window is already bound to its register when
        // it first appears and reads its settings.
        w->setCallerTag(tag);
        w->show();
    }
    // Each accessor looks its widget up by object name on every call, so a renamed widget in the
    // window breaks these helpers rather than the test bodies.
    QLineEdit* start() const { return child<QLineEdit>(w, "txtInizio"); }
    QCheckBox* box() const { return child<QCheckBox>(w, "chkTipo"); }
    // mouseClick with no position presses at the centre of the button, so the button's clicked
    // signal fires as it would for a user.
    void click(const char* name) { QTest::mouseClick(child<QPushButton>(w, name), Qt::LeftButton); }
};
}  // namespace

// What the window says, word for word.
void NumerazioneTest::design() {
    MailRig rig;
    Dialog d(rig, QStringLiteral("protocollo"));
    QCOMPARE(d.w->windowTitle(), QStringLiteral(" Impostazione inizio numerazione"));
    const QStringList lines = {"Utilizzare la presente funzione se si vuole",
                               "far partire la numerazione automatica del",
                               QStringLiteral("protocollo da un numero superiore a 1."),
                               "Attenzione: per sfruttare la numerazione",
                               "automatica bisogna premere il pulsante",
                               "Nuovo prima di compilare la scheda."};
    QLabel* above = nullptr;
    for (int i = 0; i < lines.size(); ++i) {
        // arg(i + 1, 2, 10, '0') pads the number to two digits: i = 0 gives lblRigo01 and i = 5
        // gives lblRigo06.
        const QString name = QStringLiteral("lblRigo%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        auto* label = child<QLabel>(d.w, name);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->text(), lines[i]);
        if (above) {  // the lines read down the window, one under the other
            // Half the upper label's height is the overlap allowed: a label whose top lies in the
            // lower half of the one above still counts as under it, while two labels at the same
            // height fail.
            QVERIFY2(label->y() >= above->y() + above->height() / 2, qPrintable(name));
            QCOMPARE(label->x(), above->x());
        }
        above = label;
    }
    auto* group = child<QGroupBox>(d.w, "grpNumerazione");
    QCOMPARE(group->title(), QStringLiteral(" Inizia numerazione da: "));
    QVERIFY(group->isAncestorOf(d.start()));  // the start number stands in its box, below the title
    // A QGroupBox draws its title in its top band, so the edit must start at least one font line
    // down to lie clear of the title.
    QVERIFY(d.start()->y() >= group->fontMetrics().height());
    QVERIFY(group->rect().contains(d.start()->geometry()));
    // After the loop above points to lblRigo06, so the group must lie below all six lines.
    QVERIFY(group->y() > above->y());
    // lblMemory exists but stays hidden; elsewhere its text is read as the caller tag.
    QVERIFY(child<QLabel>(d.w, "lblMemory")->isHidden());
    QCOMPARE(d.box()->text(), QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"));
    QCOMPARE(child<QPushButton>(d.w, "btnAnnulla")->text(), QStringLiteral("Annulla"));
    QCOMPARE(child<QPushButton>(d.w, "btnApplica")->text(), QStringLiteral("Applica e chiudi"));
    // Five characters at most, so 99999 is the longest start number that can be typed.
    QCOMPARE(d.start()->maxLength(), 5);
}

// Counts the pixels of a widget painted exactly in `rgb`.
static int pixelsOf(QWidget* w, QRgb rgb) {
    // grab() renders the widget into a pixmap; Format_RGB32 stores every pixel as 0xFFRRGGBB, so
    // OR-ing 0xFF000000 makes the wanted colour opaque too and an exact match possible whatever
    // alpha the caller's value carries.
    return pixels::countOf(w->grab().toImage().convertToFormat(QImage::Format_RGB32), rgb | 0xFF000000u);
}

// The window's size, the start number centred, and the
// three warning lines, and only they, in firebrick.
void NumerazioneTest::look() {
    MailRig rig;
    Dialog d(rig, QStringLiteral("protocollo"));
    // Waiting for exposure lets the window lay itself out and paint before sizes are read and
    // labels grabbed.
    QVERIFY(QTest::qWaitForWindowExposed(d.w.get()));
    QCOMPARE(d.w->size(), QSize(420, 373));
    // Equal minimum and maximum sizes mean the window cannot be resized away from 420 by 373.
    QCOMPARE(d.w->minimumSize(), d.w->maximumSize());
    QCOMPARE(d.start()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QRgb firebrick = qRgb(0xB2, 0x22, 0x22);
    for (int i = 1; i <= 6; ++i) {
        auto* label = child<QLabel>(d.w, QStringLiteral("lblRigo%1").arg(i, 2, 10, QLatin1Char('0')));
        QVERIFY(label);
        const int painted = pixelsOf(label, firebrick);
        if (i >= 4)
            QVERIFY2(painted > 20, qPrintable(label->objectName()));
        else
            QVERIFY2(painted == 0, qPrintable(label->objectName()));
    }
}

// Each row gives a value x, a count d of decimals and the result Rounder must return, covering
// halves, values just below them, negative values and a negative decimal count.
void NumerazioneTest::rounder_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("d");
    QTest::addColumn<double>("expected");
    QTest::newRow("half up") << 2.5 << 0 << 3.0;
    QTest::newRow("below half") << 2.49 << 0 << 2.0;
    QTest::newRow("negative half goes up") << -2.5 << 0 << -2.0;
    QTest::newRow("negative whole") << -5.0 << 0 << -4.0;
    QTest::newRow("two decimals") << 1.234 << 2 << 1.23;
    // A decimal count of -2 behaves as 0: 7.6 rounds to 8 as with no decimals.
    QTest::newRow("negative decimals count as none") << 7.6 << -2 << 8.0;
}

void NumerazioneTest::rounder() {
    QFETCH(double, x);
    QFETCH(int, d);
    QFETCH(double, expected);
    // QCOMPARE on doubles compares fuzzily, so 1.23 matches the rounded result without needing
    // exact binary equality.
    QCOMPARE(Rounder(x, d), expected);
}

// The field reads a comma as the decimal mark and rounds as Rounder does: "2,5" gives 3 and "2,49"
// gives 2, like the rows above. Anything it cannot read as a number, the decimal point included,
// falls back to 1.
void NumerazioneTest::normalisedOnLeaving_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    QTest::newRow("leading zeros") << "007"
                                   << "7";
    QTest::newRow("zeros") << "00000"
                           << "0";
    QTest::newRow("decimal comma") << "2,5"
                                   << "3";
    QTest::newRow("decimal comma below half") << "2,49"
                                              << "2";
    QTest::newRow("emptied") << ""
                             << "1";
    QTest::newRow("blanks") << "   "
                            << "1";
    QTest::newRow("letters") << "abc"
                             << "1";
    QTest::newRow("decimal point is no number") << "2.5"
                                                << "1";
    QTest::newRow("plain") << "12"
                           << "12";
    QTest::newRow("pasted with blanks around") << " 42 "
                                               << "42";
    QTest::newRow("pasted negative whole number") << "-3"
                                                  << "-2";
    QTest::newRow("pasted negative below half") << "-2,4"
                                                << "-1";
    QTest::newRow("a comma alone") << ","
                                   << "1";
    QTest::newRow("a sign alone") << "-"
                                  << "1";
    // ",4" reads as 0.4 and rounds to 0, while a comma alone, with no digits, falls back to 1.
    QTest::newRow("a fraction alone") << ",4"
                                      << "0";
}

void NumerazioneTest::normalisedOnLeaving() {
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    MailRig rig;
    Dialog dlg(rig, "protocollo");
    // Without an active window QApplication::focusWidget() is null, so the window is activated and
    // waited for before the focus is checked.
    dlg.w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dlg.w.get()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.start()));
    // effInizio is visible while the start field holds the focus and is hidden once the focus
    // leaves it.
    QVERIFY(child<QWidget>(dlg.w, "effInizio")->isVisible());
    // setText puts the whole row value in at once, with no key events, as a paste would.
    dlg.start()->setText(pasted);
    QTest::keyClick(dlg.start(), Qt::Key_Return);  // the field takes no Tab: Return leaves it
    QVERIFY(!dlg.start()->hasFocus());
    QVERIFY(!child<QWidget>(dlg.w, "effInizio")->isVisible());
    QCOMPARE(dlg.start()->text(), expected);
}

// Without the numbering section the window shows 1 and an unchecked box;
// "Annulla" leaves the section missing, "Applica e chiudi" adds it.
void NumerazioneTest::missingSectionCancelAndApply() {
    MailRig rig;
    // The file begins with the byte-order mark and holds only the office section, with no
    // numbering section.
    const QByteArray office = kBom + "[Ormanza]\nUfficio=Segreteria\nOperatore=Rossi\n\n";
    rig.write("Brenvale.ini", office);
    {
        Dialog dlg(rig, "protocollo");
        QCOMPARE(dlg.start()->text(), QStringLiteral("1"));
        QVERIFY(!dlg.box()->isChecked());
        dlg.click("btnAnnulla");
        QVERIFY(!dlg.w->isVisible());
        QCOMPARE(dlg.w->result(), int(QDialog::Rejected));
        // "Annulla" leaves the settings file byte for byte as it was before the window opened.
        QCOMPARE(rig.bytes("Brenvale.ini"), office);
    }
    {
        // A tag with blanks around it still reaches the protocollo register, so the tag is trimmed
        // before it is used.
        Dialog dlg(rig, " protocollo ");
        dlg.click("btnApplica");
        QVERIFY(!dlg.w->isVisible());
        // "Applica e chiudi" appends the section after the existing one with the shown defaults,
        // Inizio=1 and No, and ends it with a blank line.
        QCOMPARE(rig.bytes("Brenvale.ini"),
                 office + "[Numerazione Protocollo]\nInizio=1\nIndicazione Anno Solare=No\n\n");
    }
    {
        Dialog dlg(rig, "protocollo");
        QCOMPARE(dlg.start()->text(), QStringLiteral("1"));
        dlg.box()->setChecked(true);
        // Blanks around the typed number are not stored: " 42 " is written as 42.
        dlg.start()->setText(QStringLiteral(" 42 "));
        dlg.click("btnApplica");
        QCOMPARE(rig.bytes("Brenvale.ini"),
                 office + "[Numerazione Protocollo]\nInizio=42\nIndicazione Anno Solare=S\xC3\xAC\n\n");
    }
    // A new window on the same file reads back both applied values.
    Dialog again(rig, "protocollo");
    QCOMPARE(again.start()->text(), QStringLiteral("42"));
    QVERIFY(again.box()->isChecked());
    // No message is shown anywhere in the sequence.
    QCOMPARE(rig.prompter.count(), 0);
}

void NumerazioneTest::lowerCaseYesLeavesBoxUnchecked() {
    MailRig rig;
    // Only the exact "Sì" checks the box; the lower-case spelling reads as unset, while Inizio is
    // still read as 9.
    rig.write("Brenvale.ini", kBom + "[Numerazione Protocollo]\nInizio=9\nIndicazione Anno Solare=s\xC3\xAC\n");
    Dialog dlg(rig, "protocollo");
    QCOMPARE(dlg.start()->text(), QStringLiteral("9"));
    QVERIFY(!dlg.box()->isChecked());
}

// A settings file edited by hand may name the section and its keys in any
// case: the window shows what they hold, and "Applica e chiudi" writes each
// value in place of its line, so that the next "Nuovo" proposes what the
// user applied.
void NumerazioneTest::namesInOtherCaseReadAndReplacedInPlace_data() {
    QTest::addColumn<QByteArray>("before");  // after the byte-order mark
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("shownChecked");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QString>("proposed");  // by "Nuovo" on an empty year archive
    // Section and keys in capitals are still read; Apply rewrites each key line in the program's
    // spelling where it stands, keeps the section header and the unrelated Nota line, and adds a
    // closing blank line. The click checks the box, so the proposal is 5 followed by the year.
    QTest::newRow("capitals")
        << QByteArray("[Ormanza]\nUfficio=Posta\n\n[NUMERAZIONE PROTOCOLLO]\nINIZIO=12\nINDICAZIONE ANNO SOLARE=No\n"
                      "Nota=a mano\n")
        << "12" << false << "5"
        << QByteArray("[Ormanza]\nUfficio=Posta\n\n[NUMERAZIONE PROTOCOLLO]\nInizio=5\nIndicazione Anno Solare=S\xC3\xAC\n"
                      "Nota=a mano\n\n")
        << "5/2024";
    // The keys come in reverse order with a line that is no key between them; "  inizio = 7 "
    // reads as 7 once trimmed, and the Inizio of [Altro] is neither read nor changed. The click
    // unchecks the box, so the proposal is 30 alone.
    QTest::newRow("small letters, suffix first, a free line between")
        << QByteArray("[numerazione protocollo]\nindicazione anno solare=S\xC3\xAC\nriga libera\n  inizio = 7 \n"
                      "[Altro]\nInizio=9\n")
        << "7" << true << "30"
        << QByteArray("[numerazione protocollo]\nIndicazione Anno Solare=No\nriga libera\nInizio=30\n\n"
                      "[Altro]\nInizio=9\n\n")
        << "30";
}

void NumerazioneTest::namesInOtherCaseReadAndReplacedInPlace() {
    QFETCH(QByteArray, before);
    QFETCH(QString, shown);
    QFETCH(bool, shownChecked);
    QFETCH(QString, typed);
    QFETCH(QByteArray, after);
    QFETCH(QString, proposed);
    MailRig rig;
    rig.write("Brenvale.ini", kBom + before);
    {
        Dialog dlg(rig, "protocollo");
        QCOMPARE(dlg.start()->text(), shown);
        QCOMPARE(dlg.box()->isChecked(), shownChecked);
        // Selecting everything first makes the typed keys replace the shown number rather than add
        // to it.
        dlg.start()->selectAll();
        QTest::keyClicks(dlg.start(), typed);
        // A click toggles the box, so after it the box holds the opposite of shownChecked.
        QTest::mouseClick(dlg.box(), Qt::LeftButton);
        dlg.click("btnApplica");
        QVERIFY(!dlg.w->isVisible());
    }
    // The whole file is compared, byte-order mark included, so any extra or reordered line fails
    // the test.
    QCOMPARE(rig.bytes("Brenvale.ini"), kBom + after);
    // The year archive has no records yet, so "Nuovo" proposes the applied start plus zero.
    rig.openYear("2024");
    rig.click("cmdNuovo");
    QCOMPARE(rig.text("txtNumero"), proposed);
    QCOMPARE(rig.prompter.count(), 0);
}

void NumerazioneTest::unknownTagReadsAndWritesNothing() {
    MailRig rig;
    const QByteArray settings = kBom + "[Numerazione Protocollo]\nInizio=9\nIndicazione Anno Solare=S\xC3\xAC\n\n";
    rig.write("Brenvale.ini", settings);
    // An unknown tag shows the defaults 1 and unchecked although the file holds 9 and "Sì" for
    // protocollo; "Applica e chiudi" still closes the window but leaves the file as it was.
    Dialog dlg(rig, "atti");
    QCOMPARE(dlg.start()->text(), QStringLiteral("1"));
    QVERIFY(!dlg.box()->isChecked());
    dlg.start()->setText("3");
    dlg.click("btnApplica");
    QVERIFY(!dlg.w->isVisible());
    QCOMPARE(rig.bytes("Brenvale.ini"), settings);
}

void NumerazioneTest::returnFocusesApplicaWithoutPressing() {
    MailRig rig;
    Dialog dlg(rig, "protocollo");
    dlg.start()->setText("8");
    QTest::keyClick(dlg.start(), Qt::Key_Return);
    // Return in the start field moves the focus on to btnApplica; the window stays open, so the
    // button was not pressed.
    QCOMPARE(dlg.w->focusWidget(), child<QWidget>(dlg.w, "btnApplica"));
    QVERIFY(dlg.w->isVisible());
    QTest::keyClick(dlg.w.get(), Qt::Key_Escape);  // only the window's own buttons close it
    QVERIFY(dlg.w->isVisible());
    QCOMPARE(rig.bytes("Brenvale.ini"), kBom);  // written back by the showing only
}

void NumerazioneTest::unwritableSettingsKeepsWindowOpen() {
    MailRig rig;
    // A directory in place of the settings file makes it impossible to write as a file.
    QVERIFY(QDir(rig.dir.path()).mkdir("Brenvale.ini"));
    Dialog dlg(rig, "protocollo");
    // Showing the window already reports the failure once, as an error report.
    QCOMPARE(rig.prompter.count(), 1);
    QCOMPARE(rig.prompter.last().kind, FakePrompter::Kind::ErrorReport);
    dlg.click("btnApplica");
    // Applying reports a second time and the window stays open, so nothing is lost silently.
    QCOMPARE(rig.prompter.count(), 2);
    QCOMPARE(rig.prompter.last().kind, FakePrompter::Kind::ErrorReport);
    QVERIFY(dlg.w->isVisible());
}

TESSARIN_TEST_MAIN(NumerazioneTest)
#include "tst_numerazione.moc"
