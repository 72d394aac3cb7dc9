// The figures that grow, shown whole at their largest: the record position
// of the three record windows up to the million records of a real archive,
// the proposed protocol number with its year, the dates, tax codes and VAT
// numbers at their full length, the year, the numbering start and the
// search's count. Each value reaches its component as a user brings it
// there: browsing to the last record of an archive, "Nuovo", typing, a
// search. The archives of many records are sparse files: their blank records
// take no room on disk.
#include <QtTest>
#include <QtWidgets>

#include "common/Clock.h"
#include "common/RegisterDescription.h"
#include "common/ui/AppContext.h"
#include "common/ui/RecordWindow.h"
#include "platform/Fonts.h"
#include "support/ArchiveRecords.h"
#include "support/CaptionWhole.h"
#include "support/Child.h"
#include "support/FakePrompter.h"
#include "support/FieldWhole.h"
#include "support/ProgramWindows.h"
#include "support/WindowGuard.h"

namespace {

const QString kDate = QStringLiteral("28/08/2088");           // ten characters, the widest digits
const QString kTaxCode = QStringLiteral("RSSMRA80A01H501U");  // a tax code's sixteen characters

// Every window of the program over a temporary program folder, today fixed
// at 5 March 2024; the mail record window works on the year archive 2024.prt.
struct Program {
    QTemporaryDir dir;
    FakePrompter prompter;
    AppContext ctx;

    Program() {
        clock_::setFixed(QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
        formats::setDateSeparator(QLatin1Char('/'));
        createProgramWindows(ctx, dir.path(), &prompter);
    }
    ~Program() {
        deleteProgramWindows(ctx);
        clock_::setFixed(QDateTime());
        formats::setDateSeparator(QChar());
    }
    QWidget* window(const QString& name) const { return ctx.windows.window(name); }
    // The archive the window works on.
    QString archive(const RegisterDescription& reg) const {
        return dir.filePath(reg.archiveFile.isEmpty() ? QStringLiteral("2024.prt") : reg.archiveFile);
    }
    void write(const QString& name, const QByteArray& bytes) const {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

// An archive of `records` records: blank ones, taking no room on disk, then
// a last one holding `values` when there are any.
void writeArchive(const QString& path, const RegisterDescription& reg, qint64 records, const fixtures::Values& values) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.resize((values.isEmpty() ? records : records - 1) * reg.recordSize));
    f.close();
    if (!values.isEmpty()) fixtures::appendRecords(path, reg, {values});
}

void show(QWidget* w) {
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
}

}  // namespace

class GrowingFiguresTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutions(); }
    void showWhole_data();
    void showWhole();
};

void GrowingFiguresTest::showWhole_data() {
    QTest::addColumn<QString>("window");     // the program's instance
    QTest::addColumn<QString>("component");  // the label or edit
    QTest::addColumn<qint64>("records");     // in the window's archive; the last holds `shown`
    QTest::addColumn<QString>("action");     // the picture or button clicked, or "type" to type `shown`
    QTest::addColumn<QString>("shown");      // what the component shows, whole

    const QStringList records = {"frmProtocollo", "frmAtti", "frmAltri"};
    for (const QString& w : records)
        for (qint64 n : {2, 99, 999, 9999, 1000000})
            QTest::addRow("%s position %lld", qPrintable(w), n)
                << w << "lblPosizione" << n << "cmdUltimo" << QString::number(n);
    // Start 99999, the year after the number, a year of a million records.
    QTest::newRow("proposed number") << "frmProtocollo"
                                     << "txtNumero" << qint64(1000000) << "cmdNuovo"
                                     << "1099999/2024";
    // Stored values at their full length, browsed to.
    const QList<QPair<QString, QStringList>> stored = {
        {"frmProtocollo", {"txtDataReg", "txtDataSpe", "txtDataRic"}},
        {"frmAtti", {"txtDataSti", "txtDataReg", "txtDataSca", "txtDataNasc01", "txtDataNasc02"}},
        {"frmAltri", {"txtDataPro", "txtDataDes"}},
    };
    for (const auto& [w, edits] : stored)
        for (const QString& e : edits)
            QTest::addRow("%s %s", qPrintable(w), qPrintable(e)) << w << e << qint64(3) << "cmdUltimo" << kDate;
    for (const char* e : {"txtCodFisc01", "txtCodFisc02"})
        QTest::addRow("frmAtti %s", e) << "frmAtti" << e << qint64(3) << "cmdUltimo" << kTaxCode;
    // Typed at the most that the field takes.
    QTest::newRow("year") << "frmMenuProtocollo"
                          << "txtAnnoPreventivi" << qint64(0) << "type"
                          << "8888";
    QTest::newRow("numbering start") << "frmNumerazione"
                                     << "txtInizio" << qint64(0) << "type"
                                     << "99999";
    QTest::newRow("tax code checker") << "frmCodFisc"
                                      << "txtCodFisc" << qint64(0) << "type" << kTaxCode;
    QTest::newRow("VAT number checker") << "frmPartitaIva"
                                        << "txtPartitaIva" << qint64(0) << "type"
                                        << "88888888888";
    QTest::newRow("summary from") << "frmRiepProtocollo"
                                  << "txtDataInizio" << qint64(0) << "type" << kDate;
    QTest::newRow("summary to") << "frmRiepProtocollo"
                                << "txtDataFine" << qint64(0) << "type" << kDate;
    // The count of a search over every record.
    for (const char* w : {"frmTrovaProtocollo", "frmTrovaAtti", "frmTrovaAltri"})
        QTest::addRow("%s count", w) << w << "lblTrovate" << qint64(10000) << "btnCerca"
                                     << "Il presente riepilogo contiene 10000 schede.";
}

void GrowingFiguresTest::showWhole() {
    QFETCH(QString, window);
    QFETCH(QString, component);
    QFETCH(qint64, records);
    QFETCH(QString, action);
    QFETCH(QString, shown);
    Program p;
    QWidget* w = p.window(window);
    QVERIFY2(w, qPrintable(window));
    // The record window whose archive the window works on.
    auto* record = dynamic_cast<RecordWindow*>(w);
    if (!record && window.startsWith(QLatin1String("frmTrova")))
        record = dynamic_cast<RecordWindow*>(p.window(window.startsWith(QLatin1String("frmTrovaProtocollo"))
                                                          ? QStringLiteral("frmProtocollo")
                                                          : QStringLiteral("frm") + window.mid(8)));
    if (record) {
        const RegisterDescription& reg = record->description();
        record->setText(QStringLiteral("lblFile"), p.archive(reg));
        fixtures::Values last;
        if (component != QLatin1String("lblPosizione") && action == QLatin1String("cmdUltimo"))
            last.insert(component.mid(3), shown);
        if (records > 0) writeArchive(p.archive(reg), reg, records, last);
    }
    if (action == QLatin1String("cmdNuovo"))
        p.write(QStringLiteral("Brenvale.ini"),
                "\xEF\xBB\xBF[Numerazione Protocollo]\nInizio=99999\nIndicazione Anno Solare=S\xC3\xAC\n\n");
    show(w);
    QWidget* c = child<QWidget>(w, qPrintable(component));
    if (action == QLatin1String("type")) {
        auto* edit = qobject_cast<QLineEdit*>(c);
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, shown);
    } else {
        QTest::mouseClick(child<QWidget>(w, qPrintable(action)), Qt::LeftButton);
    }
    if (auto* label = qobject_cast<QLabel*>(c)) {
        QTRY_COMPARE(label->text().trimmed(), shown);
        const QString cut = captions::cut(label);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    } else {
        auto* edit = qobject_cast<QLineEdit*>(c);
        QVERIFY2(edit, qPrintable(component));
        QTRY_COMPARE(edit->text().trimmed(), shown);
        const QString cut = fields::cut(edit);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }
    QVERIFY2(p.prompter.shown.isEmpty(), qPrintable(p.prompter.last().text));
}

TESSARIN_TEST_MAIN(GrowingFiguresTest)
#include "tst_growingfigures.moc"
