// The deeds export window: its grid columns and the header row of Atti.xls.
#include <QtTest>

#include <QTableView>

#include "common/RecordGridModel.h"
#include "common/ui/AppContext.h"
#include "common/ui/PictureButton.h"
#include "deeds/TfrmExpAtti.h"
#include "support/ExportFixtures.h"
#include "support/FakePrompter.h"

class DeedsExportTest : public QObject {
    Q_OBJECT
private slots:
    void exportsTheDeedsColumns();
};

void DeedsExportTest::exportsTheDeedsColumns() {
    QTemporaryDir dir;
    FakePrompter prompter;
    AppContext ctx;
    ctx.prompter = &prompter;
    ctx.programFolder = dir.path();
    fixtures::appendRecords(ctx.path(QStringLiteral("Atti.pro")), deedsRegister(),
                            {{{"Atto", "Contratto di locazione"},
                              {"Pagine", "12"},
                              {"Note", "<i>nota</i>"},
                              {"DaRegistrare", QStringLiteral("S\u00ec")}}});

    TfrmExpAtti w(ctx);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral(" Esporta archivio atti e scritture in Microsoft Excel"));
    RecordGridModel* grid = w.grid();
    QCOMPARE(grid->columnCount(), 26);
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(grid->headerData(23, Qt::Horizontal).toString(), QStringLiteral("N. pagine"));
    QCOMPARE(grid->headerData(23, Qt::Horizontal, RecordGridModel::kNameRole).toString(), QStringLiteral("colPagine"));
    QCOMPARE(grid->headerData(0, Qt::Horizontal, RecordGridModel::kNameRole).toString(), QStringLiteral("colNum"));
    auto* view = w.findChild<QTableView*>(QStringLiteral("grdRecords"));
    QCOMPARE(view->columnWidth(0), 60);
    QCOMPARE(view->columnWidth(10), 350);
    QVERIFY(grid->flags(grid->index(0, 15)) & Qt::ItemIsEditable);     // colSecondo
    QVERIFY(!(grid->flags(grid->index(0, 14)) & Qt::ItemIsEditable));  // colCodFisc01

    QTest::mouseClick(w.findChild<PictureButton*>(QStringLiteral("cmdEsporta")), Qt::LeftButton);
    QCOMPARE(prompter.opened, QStringList{ctx.path(QStringLiteral("Atti.xls"))});
    const QByteArray file = fixtures::readFile(ctx.path(QStringLiteral("Atti.xls")));
    QVERIFY(file.contains("<x:Name>Rere z Adiriridu</x:Name>"));
    const QByteArray header = file.mid(file.indexOf("<tr>"), file.indexOf("</tr>") - file.indexOf("<tr>"));
    QCOMPARE(header.count("<td "), 25);
    QVERIFY(
        header.startsWith("<tr><td style=\"text-align: left; font-weight: bold;\" width=300>Atto o scrittura</td>"));
    QVERIFY(
        header.contains("width=250>Modalit\xe0 di pagamento</td>"
                        "<td style=\"text-align: left; font-weight: bold;\" width=200>Pagine</td>"));
    QVERIFY(header.endsWith("<td style=\"text-align: left; font-weight: bold;\" width=300>Note</td>"));
    QVERIFY(file.endsWith("sdnum=\"1040;0;@\">&lt;i&gt;nota&lt;/i&gt;</td></tr></table></body></html>"));
    QVERIFY(!file.contains("S\xec"));  // the to-register flag is not exported
}

QTEST_MAIN(DeedsExportTest)
#include "tst_deedsexport.moc"
