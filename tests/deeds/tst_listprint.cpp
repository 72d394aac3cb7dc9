// The printed result list and to-register list, rendered to PDF and read
// back with pdftotext.
#include <QtTest>

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>

#include "common/Archive.h"
#include "common/Clock.h"
#include "common/Record.h"
#include "common/ui/AppContext.h"
#include "deeds/TfrmDaRegistrare.h"
#include "deeds/TfrmTrovaAtti.h"
#include "platform/Fonts.h"
#include "support/FakePrompter.h"
#include "support/PdfReportPrinter.h"

namespace {

const QString kYes = QStringLiteral("S\u00ec");
const QString kFooter = QStringLiteral("Stampa eseguita in data 05/03/2024");

struct Fixture {
    QTemporaryDir dir;
    FakePrompter prompter;
    PdfReportPrinter printer{dir.filePath(QStringLiteral("lista.pdf"))};
    AppContext ctx;

    Fixture() {
        ctx.programFolder = dir.path();
        ctx.prompter = &prompter;
        ctx.printer = &printer;
    }
    void appendDeeds(int count, const QString& flag) const {
        Archive a(dir.filePath(QStringLiteral("Atti.pro")), deedsRegister().recordSize);
        for (int i = 1; i <= count; ++i) {
            Record r(deedsRegister());
            r.setText(QStringLiteral("Atto"), QStringLiteral("Atto %1").arg(i, 4, 10, QLatin1Char('0')));
            r.setText(QStringLiteral("DataSti"), QStringLiteral("01/02/2023"));
            r.setText(QStringLiteral("Primo"), QStringLiteral("Firmatario %1").arg(i));
            r.setText(QStringLiteral("DataSca"), QStringLiteral("31/12/2030"));
            r.setText(QStringLiteral("DaRegistrare"), flag);
            a.seek(a.count());
            a.write(r.bytes());
        }
        a.close();
    }
};

QStringList listLines(QWidget* w) {
    auto* list = w->findChild<QListView*>(QStringLiteral("lstRecords"));
    QStringList out;
    for (int i = 0; i < list->model()->rowCount(); ++i) out << list->model()->index(i, 0).data().toString();
    return out;
}

// pdftotext lays fixed-pitch blanks out by position: compare with blanks
// run together.
QString flat(const QString& s) {
    return s.simplified();
}

}  // namespace

class ListPrintTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        fonts::installSubstitutions();
        clock_::setFixed(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        formats::setDateSeparator(QLatin1Char('/'));
    }
    void printedList_data();
    void printedList();
    void emptyListPrintsTitleAndFooter();
};

void ListPrintTest::printedList_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("minPages");
    QTest::newRow("short list") << 3 << 1;
    QTest::newRow("long list over pages") << 150 << 3;
}

void ListPrintTest::printedList() {
    QFETCH(int, records);
    QFETCH(int, minPages);
    Fixture f;
    f.appendDeeds(records, kYes);
    TfrmTrovaAtti w(f.ctx);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("btnCerca")), Qt::LeftButton);
    const QStringList lines = listLines(&w);
    QCOMPARE(lines.size(), records);
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("btnStampa")), Qt::LeftButton);
    QCOMPARE(f.printer.prints(), 1);
    QCOMPARE(f.prompter.count(), 0);

    const QString text = pdfText(f.printer.path());
    QVERIFY(!text.isEmpty());
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QVERIFY(f.printer.lastPageCount() >= minPages);
    QCOMPARE(pages.size(), f.printer.lastPageCount());
    QVERIFY(flat(pages.first()).startsWith(QStringLiteral("Riepilogo atti e scritture ")));
    QCOMPARE(text.count(QStringLiteral("Riepilogo atti e scritture")), 1);
    QCOMPARE(text.count(kFooter), 1);
    QVERIFY(pages.last().contains(kFooter));
    const QString all = flat(text);
    int at = 0;
    for (const QString& line : lines) {  // every line once, in list order
        const int found = all.indexOf(flat(line), at);
        QVERIFY2(found >= 0, qPrintable(line));
        QCOMPARE(all.count(flat(line)), 1);
        at = found;
    }
    QVERIFY(all.indexOf(kFooter) > at);
}

void ListPrintTest::emptyListPrintsTitleAndFooter() {
    Fixture f;
    f.appendDeeds(4, QStringLiteral("No"));
    TfrmDaRegistrare w(f.ctx);
    QVERIFY(listLines(&w).isEmpty());
    w.show();
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("btnStampa")), Qt::LeftButton);
    QCOMPARE(f.printer.prints(), 1);
    QCOMPARE(f.printer.lastPageCount(), 1);
    const QStringList words = flat(pdfText(f.printer.path())).split(QLatin1Char(' '));
    QCOMPARE(words.join(QLatin1Char(' ')), QStringLiteral("Riepilogo atti e scritture da registrare ") + kFooter);
}

QTEST_MAIN(ListPrintTest)
#include "tst_listprint.moc"
