// The other-documents export window: the flag column and an empty archive.
#include <QtTest>

#include "common/RecordGridModel.h"
#include "common/ui/AppContext.h"
#include "common/ui/PictureButton.h"
#include "otherdocs/TfrmExpAltri.h"
#include "support/ExportFixtures.h"
#include "support/FakePrompter.h"

namespace {
const QByteArray kCellOpen = "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";
}

class OtherDocsExportTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void flagIsExported();
    void emptyArchive();

private:
    void exportNow(TfrmExpAltri& w) {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.findChild<PictureButton*>(QStringLiteral("cmdEsporta")), Qt::LeftButton);
    }
    QByteArray exported() const { return fixtures::readFile(m_ctx.path(QStringLiteral("Altri_Documenti.xls"))); }

    std::unique_ptr<QTemporaryDir> m_dir;
    FakePrompter m_prompter;
    AppContext m_ctx;
};

void OtherDocsExportTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_ctx.prompter = &m_prompter;
    m_ctx.programFolder = m_dir->path();
    m_prompter.clear();
}

void OtherDocsExportTest::flagIsExported() {
    fixtures::appendRecords(m_ctx.path(QStringLiteral("Altri_Documenti.pro")), otherDocsRegister(),
                            {{{"Documento", "Verbale"}, {"DaCompletare", QStringLiteral("S\u00ec")}},
                             {{"Documento", "Lettera"}, {"DaCompletare", "No"}}});
    TfrmExpAltri w(m_ctx);
    exportNow(w);
    QCOMPARE(w.grid()->columnCount(), 23);
    const QByteArray file = exported();
    QVERIFY(file.contains("<x:Name>Diror Ozizizeve</x:Name>"));
    QVERIFY(file.contains("<td style=\"text-align: left; font-weight: bold;\" width=120>Da completare</td></tr>"));
    QVERIFY(file.contains(kCellOpen + "S\xec</td></tr><tr>" + kCellOpen + "Lettera</td>"));
    QVERIFY(file.endsWith(kCellOpen + "No</td></tr></table></body></html>"));
}

void OtherDocsExportTest::emptyArchive() {
    TfrmExpAltri w(m_ctx);
    exportNow(w);
    QVERIFY(QFile::exists(m_ctx.path(QStringLiteral("Altri_Documenti.pro"))));
    QCOMPARE(w.grid()->rowCount(), 10);
    const QByteArray file = exported();
    const QByteArray rows = file.mid(file.indexOf("</tr>") + 5);
    QByteArray emptyRow = "<tr>";
    for (int c = 0; c < 22; ++c) emptyRow += kCellOpen + "</td>";
    emptyRow += "</tr>";
    QCOMPARE(rows, emptyRow.repeated(10) + "</table></body></html>");
}

QTEST_MAIN(OtherDocsExportTest)
#include "tst_otherdocsexport.moc"
