// The printed result list and to-register list, rendered to PDF and read
// back with pdftotext.
#include <QtTest>

#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QListView>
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
#include "support/Child.h"
#include "support/FakePrompter.h"
#include "support/PdfReportPrinter.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/WindowGuard.h"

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
        ctx.dialogs = &shellDialogs();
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
    auto* list = child<QListView>(w, QStringLiteral("lstRecords"));
    QStringList out;
    for (int i = 0; i < list->model()->rowCount(); ++i) out << list->model()->index(i, 0).data().toString();
    return out;
}

// Millimetres from the top of the page, in points.
double pt(double mm) {
    return mmToPt(mm);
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
    QTest::mouseClick(child<QPushButton>(&w, QStringLiteral("btnCerca")), Qt::LeftButton);
    const QStringList lines = listLines(&w);
    QCOMPARE(lines.size(), records);
    QTest::mouseClick(child<QPushButton>(&w, QStringLiteral("btnStampa")), Qt::LeftButton);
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
    QTest::mouseClick(child<QPushButton>(&w, QStringLiteral("btnStampa")), Qt::LeftButton);
    QCOMPARE(f.printer.prints(), 1);
    QCOMPARE(f.printer.lastPageCount(), 1);
    const QStringList words = flat(pdfText(f.printer.path())).split(QLatin1Char(' '));
    QCOMPARE(words.join(QLatin1Char(' ')), QStringLiteral("Riepilogo atti e scritture da registrare ") + kFooter);
}

// Where the lines stand on an A4 landscape page: one line every 12.822
// report units (1/96 inch), the first under the 8 mm title band inside the
// 10 mm margin, and the footer bar 2 mm below a list band 10 units taller than
// its lines. Across the page: the title centred on its bar (273 mm wide, 2 mm
// in), the footer centred on its own (272 mm, 3 mm in), both in white bold
// Verdana on slate grey (9 and 8 points); the lines 3 mm in, in black Courier
// New 8, so that every column starts at the same place. Read back from the
// PDF by word position in points, and from the page drawn at 10 dots a
// millimetre.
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
    QTest::mouseClick(child<QPushButton>(&w, QStringLiteral("btnStampa")), Qt::LeftButton);
    QCOMPARE(f.printer.lastPageCount(), 1);
    QList<QSizeF> pages;
    const QList<PdfWord> words = pdfWords(f.printer.path(), &pages);
    QVERIFY(!words.isEmpty());
    auto first = [&](const QString& text) {
        for (const PdfWord& word : words)
            if (word.text == text) return word;
        return PdfWord{-1, text, -1000, -1000, -1000, -1000};
    };
    const double unit = 25.4 / 96;  // millimetres
    const double pitch = pt(12.822 * unit);
    // Title bar: 1 mm into the title band, 5 mm high; the text centred in it.
    QVERIFY2(qAbs(first(QStringLiteral("Riepilogo")).middle() - pt(10 + 1 + 2.5)) < 1.0,
             qPrintable(QString::number(first(QStringLiteral("Riepilogo")).middle())));
    // Line k in its own box of one pitch, from 18 mm down.
    QList<double> middles;
    for (int k = 1; k <= records; ++k) {
        const PdfWord number = first(QStringLiteral("%1").arg(k, 4, 10, QLatin1Char('0')));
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

    QCOMPARE(pages.size(), 1);
    QVERIFY2(qAbs(pages[0].width() - pt(297)) < 0.5 && qAbs(pages[0].height() - pt(210)) < 0.5,
             qPrintable(QStringLiteral("page %1 x %2 pt").arg(pages[0].width()).arg(pages[0].height())));
    // A bar's words: the page's words at the height of one of them.
    auto barWords = [&](const QString& firstWord) {
        QList<PdfWord> line;
        const double middle = first(firstWord).middle();
        for (const PdfWord& word : words)
            if (qAbs(word.middle() - middle) < 1) line << word;
        return line;
    };
    const QString verdana = QStringLiteral("Verdana");
    const QList<PdfWord> title = barWords(QStringLiteral("Riepilogo"));
    QCOMPARE(title.size(), 6);
    const double titleWidth = textWidthPt(QStringLiteral("Riepilogo atti e scritture da registrare"), verdana, 9, true);
    QVERIFY(nearPt((title.first().left + title.last().right) / 2, pt(10 + 2 + 273 / 2.0), 0.6, "title centre"));
    QVERIFY(nearPt(title.last().right - title.first().left, titleWidth, 0.02 * titleWidth, "title width"));
    const QList<PdfWord> end = barWords(QStringLiteral("Stampa"));
    QCOMPARE(end.size(), 5);
    const double endWidth = textWidthPt(kFooter, verdana, 8, true);
    QVERIFY(nearPt((end.first().left + end.last().right) / 2, pt(10 + 3 + 272 / 2.0), 0.6, "footer centre"));
    QVERIFY(nearPt(end.last().right - end.first().left, endWidth, 0.02 * endWidth, "footer width"));
    // Columns of fixed-pitch characters: the deed from 13 mm, the signing
    // date's caption after 42 characters, the date after 48, the first
    // signatory's caption after 60.
    const double pitchPt = textWidthPt(QStringLiteral("M"), QStringLiteral("Courier New"), 8, false);
    QVERIFY2(qAbs(pitchPt - 0.6 * 8) < 0.1, qPrintable(QString::number(pitchPt)));
    QList<PdfWord> deeds;
    for (const PdfWord& word : words)
        if (word.text == QLatin1String("Atto")) deeds << word;
    QCOMPARE(deeds.size(), records);
    const QList<QPair<QString, int>> starts = {
        {QStringLiteral("Data:"), 42}, {QStringLiteral("01/02/2023"), 48}, {QStringLiteral("Firma"), 60}};
    for (const PdfWord& deed : deeds) {
        QVERIFY(nearPt(deed.left, pt(13), 0.6, "deed"));
        for (const auto& [text, column] : starts) {
            double leftmost = 1e9;  // the first word of its line with this text
            for (const PdfWord& word : words)
                if (word.text == text && qAbs(word.middle() - deed.middle()) < 1) leftmost = qMin(leftmost, word.left);
            QVERIFY(nearPt(leftmost - deed.left, column * pitchPt, 0.015 * column * pitchPt, text));
        }
    }

    // The bars and the colours of their texts, 10 pixels a millimetre.
    const PdfPagePicture page(f.printer.path(), 1);
    QVERIFY(!page.isNull());
    // The lightest and the darkest grey over the box a text's words take.
    auto greys = [&](const QList<PdfWord>& line) {
        int lightest = 0, darkest = 255;
        const double mmPerPt = 25.4 / 72;
        for (int x = qRound(line.first().left * mmPerPt * 10); x <= qRound(line.last().right * mmPerPt * 10); ++x)
            for (int y = qRound(line.first().top * mmPerPt * 10); y <= qRound(line.first().bottom * mmPerPt * 10);
                 ++y) {
                lightest = qMax(lightest, qGray(page.image.pixel(x, y)));
                darkest = qMin(darkest, qGray(page.image.pixel(x, y)));
            }
        return qMakePair(lightest, darkest);
    };
    const QRgb white = 0xFFFFFF, slateGrey = 0x708090;
    const double footerTop = 18 + (records * 12.822 + 10) * unit + 2;
    for (const auto& bar : {qMakePair(12.0, 11.0), qMakePair(13.0, footerTop)}) {
        const double left = bar.first, top = bar.second, right = 285;
        QVERIFY(page.is(left + 0.4, top + 0.4, slateGrey, "bar"));
        QVERIFY(page.is(right - 0.4, top + 4.6, slateGrey, "bar"));
        QVERIFY(page.is(left - 0.4, top + 2.5, white, "left of a bar"));
        QVERIFY(page.is(right + 0.4, top + 2.5, white, "right of a bar"));
        QVERIFY(page.is(150, top - 0.4, white, "above a bar"));
        QVERIFY(page.is(150, top + 5.4, white, "below a bar"));
    }
    for (const QList<PdfWord>& bar : {title, end}) {  // white letters on grey
        const auto [lightest, darkest] = greys(bar);
        QVERIFY2(lightest > 240 && darkest >= qGray(slateGrey) - 8,
                 qPrintable(QStringLiteral("lightest %1, darkest %2").arg(lightest).arg(darkest)));
    }
    if (records > 0) {  // black letters on white
        const auto [lightest, darkest] = greys(barWords(QStringLiteral("0001")));
        QVERIFY2(lightest > 240 && darkest < 40,
                 qPrintable(QStringLiteral("lightest %1, darkest %2").arg(lightest).arg(darkest)));
    }
}

TESSARIN_TEST_MAIN(ListPrintTest)
#include "tst_listprint.moc"
