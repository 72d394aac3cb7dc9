// The list windows of the three registers driven through their widgets: the
// ten criteria of each search window (the caption above each edit and the
// record field it searches), and the title each list window prints.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <memory>

#include "common/Clock.h"
#include "deeds/TfrmDaRegistrare.h"
#include "deeds/TfrmTrovaAtti.h"
#include "mail/TfrmTrovaProtocollo.h"
#include "otherdocs/TfrmDaCompletare.h"
#include "otherdocs/TfrmTrovaAltri.h"
#include "platform/Fonts.h"
#include "support/ListFixture.h"
#include "support/PdfReportPrinter.h"

namespace {

using namespace lists;

struct SearchField {  // one criterion of a search window
    const char* edit;
    const char* caption;
    const char* field;
};

// The criteria in their order, as the user sees them.
QList<SearchField> criteriaOf(const QString& reg) {
    if (reg == "mail")
        return {{"txtNumero", "N. protocollo:", "Numero"},
                {"txtTipologia", "Tipologia posta (in entrata, in uscita, interna):", "Tipologia"},
                {"txtDataReg", "Data registrazione (gg/mm/aaaa):", "DataReg"},
                {"txtOperatore", "Operatore:", "Operatore"},
                {"txtCategoria", "Categoria:", "Categoria"},
                {"txtOggetto", "Oggetto:", "Oggetto"},
                {"txtMittente", "Mittente:", "Mittente"},
                {"txtDestinatario", "Destinatario:", "Destinatario"},
                {"txtRiferimenti", "Riferimenti:", "Riferimenti"},
                {"txtNote", "Note:", "Note"}};
    if (reg == "deeds")
        return {{"txtAtto", "Atto o scrittura:", "Atto"},
                {"txtDataSti", "Data stipula (gg/mm/aaaa):", "DataSti"},
                {"txtTipologia", "Tipologia:", "Tipologia"},
                {"txtCodice", "Codice identificativo:", "Codice"},
                {"txtPrimo", "Primo firmatario:", "Primo"},
                {"txtCodFisc01", "Codice fiscale primo firmatario:", "CodFisc01"},
                {"txtSecondo", "Secondo firmatario:", "Secondo"},
                {"txtCodFisc02", "Codice fiscale secondo firmatario:", "CodFisc02"},
                {"txtOggetto", "Oggetto:", "Oggetto"},
                {"txtNote", "Note:", "Note"}};
    return {{"txtDocumento", "Documento:", "Documento"},
            {"txtProtocollo", "Protocollo n.", "Protocollo"},
            {"txtProduttore", "Produttore:", "Produttore"},
            {"txtDataPro", "Data produzione (gg/mm/aaaa):", "DataPro"},
            {"txtDestinatario", "Destinatario:", "Destinatario"},
            {"txtOggetto", "Oggetto:", "Oggetto"},
            {"txtTipo", "Tipo documento:", "Tipo"},
            {"txtClassificazione", "Classificazione:", "Classificazione"},
            {"txtRiferimenti", "Riferimenti:", "Riferimenti"},
            {"txtNote", "Note:", "Note"}};
}

const RegisterDescription& registerNamed(const QString& reg) {
    return reg == "mail" ? mailRegister() : reg == "deeds" ? deedsRegister() : otherDocsRegister();
}

std::unique_ptr<QWidget> searchWindow(const QString& reg, AppContext& ctx) {
    if (reg == "mail") return std::make_unique<TfrmTrovaProtocollo>(ctx);
    if (reg == "deeds") return std::make_unique<TfrmTrovaAtti>(ctx);
    return std::make_unique<TfrmTrovaAltri>(ctx);
}

// The field that names the record in its list line, and the text it holds.
QString nameField(const QString& reg) {
    return reg == "mail" ? "Numero" : reg == "deeds" ? "Atto" : "Documento";
}

}  // namespace

class ListWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        fonts::installSubstitutions();
        clock_::setFixed(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        formats::setDateSeparator(QLatin1Char('/'));
    }
    void criterion_data();
    void criterion();
    void printTitle_data();
    void printTitle();
};

void ListWindowsTest::criterion_data() {
    QTest::addColumn<QString>("reg");
    QTest::addColumn<int>("order");
    for (const char* reg : {"mail", "deeds", "otherdocs"}) {
        const QList<SearchField> criteria = criteriaOf(QLatin1String(reg));
        for (int i = 0; i < criteria.size(); ++i)
            QTest::addRow("%s %s", reg, criteria[i].edit) << QString::fromLatin1(reg) << i + 1;
    }
}

// One record holds the word in the criterion's field alone, another in every
// other criterion's field: typed into that criterion, the word lists the
// first record only.
void ListWindowsTest::criterion() {
    QFETCH(QString, reg);
    QFETCH(int, order);
    const QList<SearchField> criteria = criteriaOf(reg);
    const SearchField& c = criteria[order - 1];
    const QString word = QStringLiteral("Xq7");
    ListFixture f(registerNamed(reg));
    const QString name = nameField(reg);
    Fields target{{name, QStringLiteral("Bersaglio")}, {QString::fromLatin1(c.field), word}};
    Fields decoy{{name, QStringLiteral("Esca")}};
    for (const SearchField& other : criteria)
        if (QLatin1String(other.field) != QLatin1String(c.field) && QLatin1String(other.field) != name)
            decoy.append({QString::fromLatin1(other.field), word});
    if (QLatin1String(c.field) == name) target = {{name, QStringLiteral("Bersaglio ") + word}};
    f.append(decoy);
    f.append(target);

    auto w = searchWindow(reg, f.ctx);
    const QString caption = QStringLiteral("lblCampo%1").arg(order, 2, 10, QLatin1Char('0'));
    QCOMPARE(w->findChild<QLabel*>(caption)->text(), QString::fromUtf8(c.caption));
    showAndActivate(w.get());
    QLineEdit* edit = child<QLineEdit>(w.get(), c.edit);
    edit->setFocus();
    QTest::keyClicks(edit, word.toLower());
    QTest::mouseClick(child<QPushButton>(w.get(), "btnCerca"), Qt::LeftButton);
    const QStringList lines = rows(child<QListView>(w.get(), "lstRecords"));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QStringLiteral("Bersaglio")), qPrintable(lines.first()));
    QCOMPARE(f.prompter.count(), 0);
}

void ListWindowsTest::printTitle_data() {
    QTest::addColumn<QString>("reg");
    QTest::addColumn<bool>("todo");
    QTest::addColumn<QString>("title");
    QTest::newRow("mail search") << "mail" << false << "Ormanza";
    QTest::newRow("deeds search") << "deeds" << false << "Riepilogo atti e scritture";
    QTest::newRow("other documents search") << "otherdocs" << false << "Riepilogo documenti";
    QTest::newRow("to register") << "deeds" << true << "Riepilogo atti e scritture da registrare";
    QTest::newRow("to complete") << "otherdocs" << true << "Riepilogo documenti da completare";
}

// An empty list prints its title bar and the footer, nothing else.
void ListWindowsTest::printTitle() {
    QFETCH(QString, reg);
    QFETCH(bool, todo);
    QFETCH(QString, title);
    ListFixture f(registerNamed(reg));
    PdfReportPrinter printer(f.dir.filePath(QStringLiteral("lista.pdf")));
    f.ctx.printer = &printer;
    std::unique_ptr<QWidget> w;
    if (!todo)
        w = searchWindow(reg, f.ctx);
    else if (reg == "deeds")
        w = std::make_unique<TfrmDaRegistrare>(f.ctx);
    else
        w = std::make_unique<TfrmDaCompletare>(f.ctx);
    showAndActivate(w.get());
    if (!todo) QTest::mouseClick(child<QPushButton>(w.get(), "btnCerca"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(w.get(), "btnStampa"), Qt::LeftButton);
    QCOMPARE(printer.prints(), 1);
    QCOMPARE(pdfText(printer.path()).simplified(), title + QStringLiteral(" Stampa eseguita in data 05/03/2024"));
}

QTEST_MAIN(ListWindowsTest)
#include "tst_listwindows.moc"
