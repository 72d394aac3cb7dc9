// The date picker and the attachments dialog used more than once on the same
// record window, as a user does: each opening is a new dialog that starts
// from its design and from what the record window holds now, and each use
// changes only what it was opened for; "Annulla" after a change leaves what
// the earlier uses wrote.
#include <QtTest>
#include <QtWidgets>

#include "common/Clock.h"
#include "common/ui/AppContext.h"
#include "common/ui/PictureButton.h"
#include "shell/dialogs/Dialogs.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/AttachmentSlots.h"
#include "support/Child.h"
#include "support/FakePrompter.h"
#include "support/FixedDay.h"
#include "support/ModalDriver.h"
#include "support/WindowGuard.h"

namespace {

const char* const kLabels[] = {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"};

// A stand-in deeds record window: its three picker-bound date fields and its
// six hidden attachment labels.
struct DeedsWindow {
    QTemporaryDir dir;
    FakePrompter fake;
    AppContext ctx;
    QWidget window;

    DeedsWindow() {
        ctx.programFolder = dir.path();
        ctx.prompter = &fake;
        ctx.dialogs = &shellDialogs();
        window.setObjectName(QStringLiteral("frmAtti"));
        window.setGeometry(60, 80, 700, 500);
        auto* column = new QVBoxLayout(&window);
        const struct {
            const char* name;
            const char* tag;
        } fields[] = {{"txtDataSti", "datasti"}, {"txtDataReg", "datareg_atto"}, {"txtDataSca", "datasca_atto"}};
        for (const auto& [name, tag] : fields) {
            auto* e = new QLineEdit(&window);
            e->setObjectName(QLatin1String(name));
            column->addWidget(e);
            ctx.dialogs->bindDateField(ctx, e, QLatin1String(tag), &window);
        }
        for (const char* label : kLabels) {
            auto* l = new QLabel(&window);
            l->setObjectName(QLatin1String(label));
            l->hide();
        }
        ctx.windows.add(QStringLiteral("frmAtti"), &window);
    }
    QLineEdit* field(const char* name) { return child<QLineEdit>(&window, name); }
    QStringList dates() {
        return {field("txtDataSti")->text(), field("txtDataReg")->text(), field("txtDataSca")->text()};
    }
    QStringList labels() {
        QStringList out;
        for (const char* l : kLabels) out << child<QLabel>(&window, l)->text();
        return out;
    }
};

QList<bool> apriEnabled(QWidget* d) {
    QList<bool> out;
    for (int n = 1; n <= 3; ++n) out << child<QPushButton>(d, QStringLiteral("btnApri0%1").arg(n))->isEnabled();
    return out;
}

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

}  // namespace

class DialogsAgainTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { support::fixDay(); }
    void cleanupTestCase() { support::releaseDay(); }
    void datePickerUsedAgain();
    void attachmentsAppliedTwice();
};

// One field picked twice, then another field, then the first once more and
// cancelled: every picker is new, opens on today with the calendar focused,
// and fills only the field whose key opened it.
void DialogsAgainTest::datePickerUsedAgain() {
    DeedsWindow w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    const struct {
        const char* field;
        QDate pick;
        bool import;
        QStringList after;
    } uses[] = {
        {"txtDataSti", QDate(2023, 12, 24), true, {"24/12/2023", "", ""}},
        {"txtDataSti", QDate(2021, 6, 1), true, {"01/06/2021", "", ""}},
        {"txtDataSca", QDate(2030, 1, 31), true, {"01/06/2021", "", "31/01/2030"}},
        {"txtDataSti", QDate(1999, 9, 9), false, {"01/06/2021", "", "31/01/2030"}},
    };
    QList<QPointer<QDialog>> pickers;
    for (const auto& [field, pick, import, after] : uses) {
        QLineEdit* e = w.field(field);
        click(e);
        ModalDriver driver;
        QDate opensOn;
        QString caption, tag;
        bool calendarFocused = false;
        driver.onNext([&](QDialog* d) {
            pickers << d;
            caption = d->windowTitle();
            tag = child<QLabel>(d, "lblMemory")->text();
            auto* cal = child<QCalendarWidget>(d, "calAppuntamenti");
            QTRY_VERIFY(QApplication::activeWindow() == d);
            calendarFocused = QApplication::focusWidget() &&
                              (QApplication::focusWidget() == cal || cal->isAncestorOf(QApplication::focusWidget()));
            opensOn = cal->selectedDate();
            cal->setSelectedDate(pick);
            click(child<QPushButton>(d, import ? "btnImportaData" : "btnAnnulla"));
        });
        QTest::keyClick(e, Qt::Key_Return);
        QVERIFY(driver.ran() && !driver.leftOpen());
        QCOMPARE(caption, QStringLiteral(" Importazione data"));
        QCOMPARE(opensOn, QDate(2024, 3, 5));
        QVERIFY(calendarFocused);
        QCOMPARE(tag, QLatin1String(field) == QLatin1String("txtDataSti") ? QStringLiteral("datasti")
                                                                          : QStringLiteral("datasca_atto"));
        QCOMPARE(w.dates(), after);
    }
    for (const QPointer<QDialog>& p : pickers) QTRY_VERIFY(!p);  // none outlives its showing
    QCOMPARE(w.fake.count(), 0);
}

// Applied once, applied again from what the first wrote (a path cleared, a
// description changed, a path chosen), then changed and cancelled: each
// opening shows what the record window holds then, with "Apri" enabled by
// it, and the focus on the first path.
void DialogsAgainTest::attachmentsAppliedTwice() {
    DeedsWindow w;
    w.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QList<QPointer<QDialog>> dialogs;
    auto open = [&](const std::function<void(QDialog*)>& act, QStringList* seen, QList<bool>* apri) {
        ModalDriver driver;
        driver.onNext([&](QDialog* d) {
            dialogs << d;
            *seen = dialogSlots(d);
            *apri = apriEnabled(d);
            QCOMPARE(d->windowTitle(), QStringLiteral(" Allega file"));
            QTRY_VERIFY(QApplication::activeWindow() == d);
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(d, "txtFile01"));
            act(d);
        });
        w.ctx.dialogs->showAttachments(w.ctx, &w.window, QStringLiteral("atti"), {});
        QVERIFY(driver.ran() && !driver.leftOpen());
    };
    QStringList seen;
    QList<bool> apri;

    // First: two files chosen, one described.
    open(
        [&](QDialog* d) {
            w.fake.files.enqueue({FileChoice::Chosen, QStringLiteral("/doc/uno.pdf")});
            click(child<QPushButton>(d, "btnSfoglia01"));
            w.fake.files.enqueue({FileChoice::Chosen, QStringLiteral("/doc/due.pdf")});
            click(child<QPushButton>(d, "btnSfoglia02"));
            auto* desc = child<QLineEdit>(d, "txtDesc02");
            click(desc);
            QTest::keyClicks(desc, QStringLiteral(" seconda "));
            click(child<QPushButton>(d, "btnApplica"));
        },
        &seen, &apri);
    QCOMPARE(seen, QStringList(6, QString()));
    QCOMPARE(apri, (QList<bool>{false, false, false}));
    const QStringList first = {"/doc/uno.pdf", "", "/doc/due.pdf", "seconda", "", ""};
    QCOMPARE(w.labels(), first);

    // Second: the first path cleared, the description replaced, a third file.
    open(
        [&](QDialog* d) {
            click(child<PictureButton>(d, "imgCancella01"));
            auto* desc = child<QLineEdit>(d, "txtDesc02");
            desc->selectAll();
            click(desc);
            desc->selectAll();
            QTest::keyClicks(desc, QStringLiteral("nuova"));
            w.fake.files.enqueue({FileChoice::Chosen, QStringLiteral("/doc/tre.pdf")});
            click(child<QPushButton>(d, "btnSfoglia03"));
            click(child<QPushButton>(d, "btnApplica"));
        },
        &seen, &apri);
    QCOMPARE(seen, first);
    QCOMPARE(apri, (QList<bool>{true, true, false}));
    const QStringList second = {"", "", "/doc/due.pdf", "nuova", "/doc/tre.pdf", ""};
    QCOMPARE(w.labels(), second);

    // Third: everything changed, then "Annulla": the second stays.
    open(
        [&](QDialog* d) {
            w.fake.files.enqueue({FileChoice::Chosen, QStringLiteral("/doc/altro.pdf")});
            click(child<QPushButton>(d, "btnSfoglia01"));
            click(child<PictureButton>(d, "imgCancella02"));
            child<QLineEdit>(d, "txtDesc03")->setText(QStringLiteral("mai scritta"));
            click(child<QPushButton>(d, "btnAnnulla"));
        },
        &seen, &apri);
    QCOMPARE(seen, second);
    QCOMPARE(apri, (QList<bool>{false, true, true}));
    QCOMPARE(w.labels(), second);

    // Once more: the dialog shows the second again, nothing of the cancelled one.
    open([&](QDialog* d) { click(child<QPushButton>(d, "btnAnnulla")); }, &seen, &apri);
    QCOMPARE(seen, second);
    for (const QPointer<QDialog>& p : dialogs) QTRY_VERIFY(!p);
}

TESSARIN_TEST_MAIN(DialogsAgainTest)
#include "tst_dialogsagain.moc"
