// The report layer: objects found by name, bands laid out on pages and
// painted into a PDF that pdftotext reads back.
#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

#include "common/Clock.h"
#include "platform/Fonts.h"
#include "platform/QtReportPrinter.h"
#include "platform/Report.h"
#include "platform/ReportRenderer.h"
#include "support/Child.h"
#include "support/ModalDriver.h"
#include "support/PdfReportPrinter.h"
#include "support/WindowGuard.h"

namespace {

// A landscape list: title, one memo of fixed-pitch lines that may split,
// footer with the date.
Report listDesign(const QStringList& lines) {
    // The design is in millimetres: the title band is 8 high, and its memo is 273 wide at x 2.
    // Only the data band and its memo are sized in report units, through setHeightUnits.
    Report r(QStringLiteral("Prova"));
    r.page.orientation = QPageLayout::Landscape;
    ReportBand& title = r.addBand(ReportBand::Type::Title, QStringLiteral("ReportTitle"), 8);
    ReportObject& t = title.addMemo(QStringLiteral("txtTitolo"), QRectF(2, 1, 273, 5));
    t.setText(QStringLiteral("Titolo della prova"));
    t.alignment = Qt::AlignHCenter | Qt::AlignTop;
    t.fill = QColor(0xFF708090);
    ReportBand& data = r.addBand(ReportBand::Type::Data, QStringLiteral("MasterData"), 28);
    data.allowSplit = true;
    ReportObject& m = data.addMemo(QStringLiteral("txtRiepilogo"), QRectF(3, 0, 273, 27));
    m.fontFamily = QStringLiteral("Courier New");
    m.fontSize = 8;
    m.wordWrap = false;
    // Each memo line is 12.822 units, which is about 3.392 mm. This value fixes how many lines a
    // page holds in the pagination rows.
    m.lineHeight = report::unitsToMm(12.822);
    m.lines = lines;
    // The memo grows by 12.822 units per line. For example, 50 lines give 641.1 units, which is
    // about 169.6 mm. With no lines the memo height is zero.
    m.setHeightUnits(lines.size() * 12.822);
    // The band is 10 units (about 2.646 mm) taller than its memo. With 50 lines it is about 172.25
    // mm, and with an empty list it is just the 10 units.
    data.setHeightUnits(lines.size() * 12.822 + 10);
    ReportBand& footer = r.addBand(ReportBand::Type::Footer, QStringLiteral("Footer"), 8);
    ReportObject& end = footer.addMemo(QStringLiteral("txtPagina"), QRectF(3, 2, 272, 5));
    end.setText(QStringLiteral("Fine [DATE]"));
    // With the clock and date separator set in initTestCase, the footer prints as "Fine
    // 05/03/2024", which is the text pagination counts.
    end.expandsDate = true;
    return r;
}

QStringList numbered(int n) {
    QStringList lines;
    // The number is zero-padded to four digits, so 7 becomes "Riga 0007 di prova" and every line
    // has the same width in the fixed-pitch memo.
    for (int i = 1; i <= n; ++i) lines << QStringLiteral("Riga %1 di prova").arg(i, 4, 10, QLatin1Char('0'));
    return lines;
}

}  // namespace

// Every slot uses the fixed clock and '/' separator from initTestCase. Each *_data slot feeds its
// rows to the slot of the same name, which runs once per row.
class ReportLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        fonts::installSubstitutions();
        // This fixes the day to 5 March 2024, so any date-expanding footer has a known text.
        clock_::setFixed(QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
        formats::setDateSeparator(QLatin1Char('/'));
    }

    void findByName() {
        Report r = listDesign({});
        QVERIFY(r.find(QStringLiteral("txtTitolo")));
        QCOMPARE(r.find(QStringLiteral("txtTitolo"))->text(), QStringLiteral("Titolo della prova"));
        QVERIFY(r.findBand(QStringLiteral("MasterData")));
        // Objects and bands are looked up separately: a band's name is not found by find, and a
        // memo's name is not found by findBand.
        QVERIFY(!r.find(QStringLiteral("MasterData")));
        QVERIFY(!r.find(QStringLiteral("txtNessuno")));
        QVERIFY(!r.findBand(QStringLiteral("txtTitolo")));
        r.find(QStringLiteral("txtTitolo"))->setText(QStringLiteral("Altro"));
        // setText replaces the memo's lines with a single entry holding the new text.
        QCOMPARE(r.find(QStringLiteral("txtTitolo"))->lines, QStringList{QStringLiteral("Altro")});
    }

    void unitsAreNinetySixthsOfAnInch() {
        // 96 units make one inch, or 25.4 mm. So 12.822 units are 12.822 × 25.4 / 96 ≈ 3.3925 mm,
        // and 10 units are ≈ 2.6458 mm.
        QCOMPARE(report::unitsToMm(96), 25.4);
        QVERIFY(qAbs(report::unitsToMm(12.822) - 3.392) < 0.001);
        QVERIFY(qAbs(report::unitsToMm(10) - 2.646) < 0.001);
    }

    void pagination_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("footerPage");  // 0-based
        // 190 mm of printable height: the title takes 8, then 53 lines of
        // 3.392 mm on the first page and 56 on each further page.
        QTest::newRow("empty") << 0 << 1 << 0;
        QTest::newRow("one") << 1 << 1 << 0;
        // The title (8) plus 50 × 3.392 + 2.646 (≈ 172.25) plus the footer (8) comes to about
        // 188.25 mm, which is within 190.
        QTest::newRow("50 lines and footer fit") << 50 << 1 << 0;
        // With 52 lines, 8 + 179.03 = 187.03 mm fits the page, but adding the 8 mm footer would
        // reach 195 mm.
        QTest::newRow("52 lines fit, the footer moves on") << 52 << 2 << 1;
        // With 53 lines, 8 + 179.78 + 2.646 ≈ 190.4 mm is over 190, so the band must split across
        // pages.
        QTest::newRow("53 lines split the band") << 53 << 2 << 1;
        QTest::newRow("three pages") << 120 << 3 << 2;
    }

    void pagination() {
        QFETCH(int, lines);
        QFETCH(int, pages);
        QFETCH(int, footerPage);
        QTemporaryDir dir;
        PdfReportPrinter printer(dir.filePath(QStringLiteral("r.pdf")));
        const QStringList content = numbered(lines);
        printer.print(listDesign(content), nullptr);
        QCOMPARE(printer.lastPageCount(), pages);
        const QStringList pageTexts = pdfText(printer.path()).split(QLatin1Char('\f'));
        QCOMPARE(pageTexts.size(), pages + 1);  // a form feed ends every page
        QCOMPARE(pageTexts.join(QString()).count(QStringLiteral("Titolo della prova")), 1);
        QVERIFY(pageTexts[0].contains(QStringLiteral("Titolo della prova")));
        QCOMPARE(pageTexts.join(QString()).count(QStringLiteral("Fine 05/03/2024")), 1);
        QVERIFY(pageTexts[footerPage].contains(QStringLiteral("Fine 05/03/2024")));
        // Each line is counted over all pages, so a split that duplicated or dropped a line would
        // fail here.
        for (const QString& line : content) QCOMPARE(pageTexts.join(QString()).count(line), 1);
        // 53 lines fill the first page, 56 the second.
        if (lines >= 53) QVERIFY(pageTexts[0].contains(content[52]));
        if (lines > 53) {
            QVERIFY(pageTexts[1].startsWith(content[53]) || pageTexts[1].trimmed().startsWith(content[53]));
            // Indices 53 to 108 are the 56 lines of page 2. Only the 120-line row reaches this
            // branch, so indices 108 and 109 exist.
            QVERIFY(pageTexts[1].contains(content[108]));
            QVERIFY(pageTexts[2].contains(content[109]));
        }
    }

    // The pages chosen in the print dialog: only those print, in order, and
    // the laid-out report still counts all its pages.
    void pageRange_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("printed");  // 1-based pages of the whole report
        QTest::newRow("all") << 0 << 0 << QList<int>{1, 2, 3};
        QTest::newRow("first") << 1 << 1 << QList<int>{1};
        QTest::newRow("second") << 2 << 2 << QList<int>{2};
        QTest::newRow("second on") << 2 << 3 << QList<int>{2, 3};
        QTest::newRow("past the end") << 3 << 9 << QList<int>{3};
    }

    void pageRange() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, printed);
        const QStringList content = numbered(120);  // 53 lines on page 1, 56 on page 2, 11 on page 3
        // These are the first lines of the three pages of a 120-line list: 0, then 0 + 53, then 53
        // + 56.
        const QHash<int, QString> firstLineOf = {{1, content[0]}, {2, content[53]}, {3, content[109]}};
        QTemporaryDir dir;
        QPdfWriter writer(dir.filePath(QStringLiteral("p.pdf")));
        writer.setResolution(600);
        // The returned count is the whole layout's page count, 3 in every row, whatever range was
        // chosen.
        QCOMPARE(renderReport(listDesign(content), writer, from, to), 3);
        QStringList pageTexts = pdfText(dir.filePath(QStringLiteral("p.pdf"))).split(QLatin1Char('\f'));
        // The last piece is the empty text after the final form feed.
        pageTexts.removeLast();  // after the last form feed
        QCOMPARE(pageTexts.size(), printed.size());
        for (int i = 0; i < printed.size(); ++i) {
            QVERIFY2(pageTexts[i].contains(firstLineOf.value(printed[i])), qPrintable(pageTexts[i].left(200)));
            // Each printed page must also lack the other pages' first lines, so a shifted or wrong
            // page fails here even if the count matches.
            for (int other : {1, 2, 3})
                if (other != printed[i]) QVERIFY(!pageTexts[i].contains(firstLineOf.value(other)));
        }
    }

    // The program's print dialog: it offers the design's page, and prints
    // the pages chosen in it under the report's name; a cancelled dialog
    // prints nothing. Driven through the dialog's own widgets, printing to a
    // file.
    void printDialog_data() {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("printed");
        QTest::newRow("cancelled") << false << 0 << 0 << QList<int>{};
        QTest::newRow("all pages") << true << 0 << 0 << QList<int>{1, 2, 3};
        QTest::newRow("second page") << true << 2 << 2 << QList<int>{2};
        QTest::newRow("second on") << true << 2 << 3 << QList<int>{2, 3};
    }

    void printDialog() {
        QFETCH(bool, accepted);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, printed);
        const QStringList content = numbered(120);
        const QHash<int, QString> firstLineOf = {{1, content[0]}, {2, content[53]}, {3, content[109]}};
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("stampa.pdf"));
        QPageLayout::Orientation offered = QPageLayout::Portrait;
        ModalDriver driver;
        // The callback gets the next modal dialog the program opens. It runs while
        // QtReportPrinter::print is still blocked in that dialog.
        driver.onNext([&](QDialog* dialog) {
            auto* printDialog = qobject_cast<QPrintDialog*>(dialog);
            QVERIFY(printDialog);
            offered = printDialog->printer()->pageLayout().orientation();
            if (!accepted) {  // even with a printer at hand, nothing prints
                printDialog->printer()->setOutputFileName(pdf);
                return printDialog->reject();
            }
            auto* printers = child<QComboBox>(printDialog, QStringLiteral("printers"));
            QVERIFY2(printers, "Qt's print dialog has no printer combo box \"printers\"");
            // This picks the first printer entry whose text contains "PDF", which is the
            // print-to-file entry that the filename field applies to.
            const int toFile = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
            QVERIFY(toFile >= 0);
            printers->setCurrentIndex(toFile);
            auto* fileName = child<QLineEdit>(printDialog, QStringLiteral("filename"));
            QVERIFY2(fileName, "Qt's print dialog has no file name field \"filename\"");
            fileName->setText(pdf);
            // A from of 0 leaves the dialog's default choice, and the all-pages row expects pages
            // 1 to 3.
            if (from > 0) {
                auto* range = child<QRadioButton>(printDialog, QStringLiteral("printRange"));
                auto* first = child<QSpinBox>(printDialog, QStringLiteral("from"));
                auto* last = child<QSpinBox>(printDialog, QStringLiteral("to"));
                QVERIFY2(range && first && last,
                         "Qt's print dialog has no page range \"printRange\", \"from\", \"to\"");
                range->setChecked(true);
                first->setValue(from);
                last->setValue(to);
            }
            printDialog->accept();
        });
        Report report = listDesign(content);
        // The call returns only after the dialog closes. ran() and leftOpen() then confirm that
        // the callback ran and that no dialog was left open.
        QtReportPrinter().print(report, nullptr);
        QVERIFY(driver.ran());
        QVERIFY(!driver.leftOpen());
        QCOMPARE(offered, QPageLayout::Landscape);
        QCOMPARE(QFile::exists(pdf), accepted);
        if (!accepted) return;
        QProcess info;
        // pdfinfo must show the report's name "Prova" (from listDesign) as the document title.
        info.start(QStringLiteral("pdfinfo"), {pdf});
        // This waits up to 60 s for pdfinfo to finish.
        QVERIFY(info.waitForFinished(60000));
        QVERIFY2(QString::fromUtf8(info.readAllStandardOutput())
                     .contains(QRegularExpression(QStringLiteral("Title: +Prova\n"))),
                 "the report's name");
        QStringList pageTexts = pdfText(pdf).split(QLatin1Char('\f'));
        pageTexts.removeLast();
        QCOMPARE(pageTexts.size(), printed.size());
        for (int i = 0; i < printed.size(); ++i)
            QVERIFY2(pageTexts[i].contains(firstLineOf.value(printed[i])), qPrintable(pageTexts[i].left(200)));
    }

    void bandThatDoesNotSplitMovesToNextPage() {
        Report r(QStringLiteral("Scheda"));
        // No orientation is set, so this report keeps the Report's default page.
        r.addBand(ReportBand::Type::Title, QStringLiteral("Alto"), 200)
            .addMemo(QStringLiteral("a"), QRectF(0, 0, 100, 5))
            .setText(QStringLiteral("Prima banda"));
        ReportObject& rect = r.addBand(ReportBand::Type::Data, QStringLiteral("Dati"), 150)
                                 .add(ReportObject::Kind::Rectangle, QStringLiteral("shp"), QRectF(1, 1, 50, 50));
        rect.frameColor = Qt::black;
        // add returned the rectangle, not the band, so the band is looked up again to hold the
        // second memo.
        r.findBand(QStringLiteral("Dati"))
            ->addMemo(QStringLiteral("b"), QRectF(0, 60, 100, 5))
            .setText(QStringLiteral("Seconda banda"));
        QTemporaryDir dir;
        PdfReportPrinter printer(dir.filePath(QStringLiteral("s.pdf")));
        printer.print(r, nullptr);
        QCOMPARE(printer.lastPageCount(), 2);
        const QStringList pageTexts = pdfText(printer.path()).split(QLatin1Char('\f'));
        QVERIFY(pageTexts[0].contains(QStringLiteral("Prima banda")));
        QVERIFY(pageTexts[1].contains(QStringLiteral("Seconda banda")));
    }

    void wordWrapBreaksLongTextInsideTheMemo() {
        Report r(QStringLiteral("Scheda"));
        // wordWrap is left as the memo's default here, unlike the list design. The 40-wide memo
        // must then break the sentence over several rows.
        ReportObject& m = r.addBand(ReportBand::Type::Data, QStringLiteral("Dati"), 50)
                              .addMemo(QStringLiteral("txtNote"), QRectF(0, 0, 40, 40));
        m.setText(QStringLiteral("alfa beta gamma delta epsilon zeta eta theta iota kappa"));
        QTemporaryDir dir;
        PdfReportPrinter printer(dir.filePath(QStringLiteral("w.pdf")));
        printer.print(r, nullptr);
        // pdftotext puts each wrapped row on its own line, and SkipEmptyParts drops blank lines
        // between rows.
        const QStringList rows = pdfText(printer.path()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(rows.size() >= 3);
        // Joining the rows back must give the exact sentence, so no word was cut, dropped or
        // moved.
        QCOMPARE(rows.join(QLatin1Char(' ')).simplified().remove(QLatin1Char('\f')),
                 QStringLiteral("alfa beta gamma delta epsilon zeta eta theta iota kappa"));
    }
};

TESSARIN_TEST_MAIN(ReportLayoutTest)
#include "tst_reportlayout.moc"
