// The printed result list and to-register list, rendered to PDF and read
// back with pdftotext.
#include <QtTest>

#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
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

// A printed word with its box in points from the top left of its page.
struct Word {
    int page;
    QString text;
    double top, bottom;
    double middle() const { return (top + bottom) / 2; }
};

// The words of a PDF as `pdftotext -bbox` places them.
QList<Word> pdfWords(const QString& pdfPath) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    QList<Word> words;
    int page = -1;
    static const QRegularExpression item(QStringLiteral(
        "<page |<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\" xMax=\"[^\"]*\" yMax=\"([^\"]*)\">([^<]*)</word>"));
    for (auto it = item.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page")))
            ++page;
        else
            words.append({page, m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return words;
}

// Millimetres from the top of the page, in points.
double pt(double mm) {
    return mm * 72 / 25.4;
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
    void lineGeometry_data();
    void lineGeometry();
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

// Where the lines stand on paper: one line every 12.822 report units (1/96
// inch), the first under the 8 mm title band inside the 10 mm margin, and the
// footer bar 2 mm below a list band 10 units taller than its lines. Read back
// from the PDF by word position, centres of words in points.
void ListPrintTest::lineGeometry_data() {
    QTest::addColumn<int>("records");
    QTest::newRow("no line") << 0;
    QTest::newRow("one line") << 1;
    QTest::newRow("twelve lines") << 12;
}

void ListPrintTest::lineGeometry() {
    QFETCH(int, records);
    Fixture f;
    f.appendDeeds(records, kYes);
    TfrmDaRegistrare w(f.ctx);
    QCOMPARE(listLines(&w).size(), records);
    w.show();
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("btnStampa")), Qt::LeftButton);
    QCOMPARE(f.printer.lastPageCount(), 1);
    const QList<Word> words = pdfWords(f.printer.path());
    QVERIFY(!words.isEmpty());
    auto first = [&](const QString& text) {
        for (const Word& word : words)
            if (word.text == text) return word;
        return Word{-1, text, -1000, -1000};
    };
    const double unit = 25.4 / 96;  // millimetres
    const double pitch = pt(12.822 * unit);
    // Title bar: 1 mm into the title band, 5 mm high; the text centred in it.
    QVERIFY2(qAbs(first(QStringLiteral("Riepilogo")).middle() - pt(10 + 1 + 2.5)) < 1.0,
             qPrintable(QString::number(first(QStringLiteral("Riepilogo")).middle())));
    // Line k in its own box of one pitch, from 18 mm down.
    QList<double> middles;
    for (int k = 1; k <= records; ++k) {
        const Word number = first(QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0')));
        QCOMPARE(number.page, 0);
        middles << number.middle();
    }
    for (int k = 1; k < middles.size(); ++k)
        QVERIFY2(
            qAbs(middles[k] - middles[k - 1] - pitch) < 0.05,
            qPrintable(
                QStringLiteral("line %1 at %2, line %3 at %4").arg(k).arg(middles[k - 1]).arg(k + 1).arg(middles[k])));
    if (!middles.isEmpty())
        QVERIFY2(qAbs(middles.first() - (pt(18) + pitch / 2)) < 1.0, qPrintable(QString::number(middles.first())));
    // Footer bar: 2 mm into the footer band, 5 mm high, after the list band.
    const double footer = pt(18 + (records * 12.822 + 10) * unit + 2 + 2.5);
    QVERIFY2(
        qAbs(first(QStringLiteral("Stampa")).middle() - footer) < 1.0,
        qPrintable(
            QStringLiteral("footer at %1, expected %2").arg(first(QStringLiteral("Stampa")).middle()).arg(footer)));
}

QTEST_MAIN(ListPrintTest)
#include "tst_listprint.moc"
