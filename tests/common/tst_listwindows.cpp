// The list windows of the three registers driven through their widgets: the
// frame every one of them shares (texts, places, colours, the list as it is
// shown), the ten criteria of each search window (the caption above each edit
// and the record field it searches), and the title each list window prints.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <memory>

#include "common/Clock.h"
#include "deeds/TfrmDaRegistrare.h"
#include "deeds/TfrmTrovaAtti.h"
#include "mail/TfrmTrovaProtocollo.h"
#include "otherdocs/TfrmDaCompletare.h"
#include "otherdocs/TfrmTrovaAltri.h"
#include "platform/Fonts.h"
#include "support/Child.h"
#include "support/ListFixture.h"
#include "support/PdfReportPrinter.h"
#include "support/Pixels.h"
#include "support/WindowGuard.h"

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

// A search window, or the register's to-do list.
std::unique_ptr<QWidget> listWindow(const QString& reg, bool todo, AppContext& ctx) {
    if (!todo) return searchWindow(reg, ctx);
    if (reg == "deeds") return std::make_unique<TfrmDaRegistrare>(ctx);
    return std::make_unique<TfrmDaCompletare>(ctx);
}

// Whether the widget, as drawn on the screen, shows a pixel of this colour:
// the strokes of a text written in it are drawn in that colour.
bool showsColour(QWidget* w, QRgb colour) {
    return pixels::countOf(w->grab().toImage().convertToFormat(QImage::Format_RGB32), colour | 0xFF000000u) > 0;
}

// A panel of 833 x 529 centred in the client area of 862 x 560.
bool centredPanel(QWidget* p) {
    return p->size() == QSize(833, 529) && qAbs(2 * p->x() + 833 - 862) <= 1 && qAbs(2 * p->y() + 529 - 560) <= 1;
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
    void frame_data();
    void frame();
    void criterion_data();
    void criterion();
    void printTitle_data();
    void printTitle();
};

void ListWindowsTest::frame_data() {
    QTest::addColumn<QString>("reg");
    QTest::addColumn<bool>("todo");
    QTest::newRow("mail search") << "mail" << false;
    QTest::newRow("deeds search") << "deeds" << false;
    QTest::newRow("other documents search") << "otherdocs" << false;
    QTest::newRow("to register") << "deeds" << true;
    QTest::newRow("to complete") << "otherdocs" << true;
}

// What every list window shows: its fixed texts, its panels centred, the
// wait, count and double-click texts in their colours over the black-to-white
// background, and, once the list is built, the list panel with the focus in
// the find field, the list of 801 x 273 with both scroll bars and items 1600 wide, so that a line wider
// than the list can be scrolled into view to its end.
void ListWindowsTest::frame() {
    QFETCH(QString, reg);
    QFETCH(bool, todo);
    ListFixture f(registerNamed(reg));
    Fields record{{nameField(reg), QStringLiteral("12")}};
    if (todo) record.append({f.reg.todoFlagField, QStringLiteral("S\u00ec")});
    f.append(record);
    auto w = listWindow(reg, todo, f.ctx);
    QCOMPARE(w->size(), QSize(862, 560));

    QList<QPair<const char*, QString>> texts = {
        {"lblRigo01", QStringLiteral("Immettere una o pi\u00f9 parole consecutive presenti nella scheda in elenco da "
                                     "cercare e premere il pulsante Trova.")},
        {"lblRigo02", QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di ricerca, fare "
                                     "di nuovo clic su Trova.")},
        {"lblRigo03", QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic.")},
        {"btnTrova", QStringLiteral("Trova")},
        {"btnStampa", QStringLiteral("Stampa")},
        {"btnChiudi", QStringLiteral("Chiudi")}};
    if (!todo)
        texts += {{"lblRigo04", QStringLiteral("Immettere nei campi prescelti una o pi\u00f9 parole consecutive "
                                               "presenti nelle schede da trovare e premere il pulsante Cerca.")},
                  {"lblRigo05", QStringLiteral("Lasciare in bianco tutti gli altri campi.")},
                  {"lblRigo06", QStringLiteral("Per ogni ricerca \u00e8 possibile utilizzare uno o pi\u00f9 campi "
                                               "contemporaneamente.")},
                  {"lblAttendere", QStringLiteral("Ricerca schede in corso. Attendere...")},
                  {"btnCerca", QStringLiteral("Cerca")},
                  {"btnAnnulla", QStringLiteral("Chiudi")}};
    for (const auto& [name, text] : texts) {
        QWidget* c = child<QWidget>(w.get(), name);
        const QString shown =
            qobject_cast<QLabel*>(c) ? qobject_cast<QLabel*>(c)->text() : qobject_cast<QPushButton*>(c)->text();
        QVERIFY2(shown == text, name);
    }

    const QRgb darkCyan = 0xFF008B8B, crimson = 0xFFDC143C;
    QVERIFY(centredPanel(child<QWidget>(w.get(), "panContainer")));
    if (!todo) {
        QVERIFY(centredPanel(child<QWidget>(w.get(), "panAvvio")));
        QVERIFY(showsColour(child<QWidget>(w.get(), "lblAttendere"), darkCyan));
    }
    showAndActivate(w.get());
    const QImage window = w->grab().toImage();
    QVERIFY(qGray(window.pixel(3, 3)) < 16);                     // black at the top
    QVERIFY(qGray(window.pixel(3, window.height() - 4)) > 240);  // white at the bottom
    QVERIFY(qGray(window.pixel(window.width() - 4, 3)) < 16);

    if (!todo) QTest::mouseClick(child<QPushButton>(w.get(), "btnCerca"), Qt::LeftButton);
    if (!todo) QVERIFY(child<QWidget>(w.get(), "panAvvio")->isHidden());
    QVERIFY(child<QWidget>(w.get(), "panContainer")->isVisible());
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(w.get(), "txtTrova"));
    QVERIFY(showsColour(child<QWidget>(w.get(), "lblRigo03"), crimson));
    if (!todo) QVERIFY(showsColour(child<QWidget>(w.get(), "lblTrovate"), darkCyan));

    auto* list = child<QListView>(w.get(), "lstRecords");
    QCOMPARE(list->size(), QSize(801, 273));
    QCOMPARE(list->model()->rowCount(), 1);
    QVERIFY(list->horizontalScrollBar()->isVisible());
    QVERIFY(list->verticalScrollBar()->isVisible());
    QTRY_COMPARE(list->horizontalScrollBar()->maximum() + list->viewport()->width(), 1600);
    QCOMPARE(f.prompter.count(), 0);
}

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
    QCOMPARE(child<QLabel>(w, caption)->text(), QString::fromUtf8(c.caption));
    // The caption stands right above its edit, starting over it.
    QWidget* label = child<QWidget>(w.get(), qPrintable(caption));
    const QRect captionBox(label->mapTo(w.get(), QPoint(0, 0)), label->size());
    const QRect editBox(child<QWidget>(w.get(), c.edit)->mapTo(w.get(), QPoint(0, 0)),
                        child<QWidget>(w.get(), c.edit)->size());
    QVERIFY2(captionBox.bottom() < editBox.top() && editBox.top() - captionBox.bottom() <= editBox.height(),
             qPrintable(caption));
    QVERIFY2(captionBox.left() >= editBox.left() && captionBox.left() < editBox.left() + editBox.width() / 4,
             qPrintable(caption));
    showAndActivate(w.get());
    QLineEdit* edit = child<QLineEdit>(w.get(), c.edit);
    QCOMPARE(edit->maxLength(), 32767);  // no maximum length of its own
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
    auto w = listWindow(reg, todo, f.ctx);
    showAndActivate(w.get());
    if (!todo) QTest::mouseClick(child<QPushButton>(w.get(), "btnCerca"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(w.get(), "btnStampa"), Qt::LeftButton);
    QCOMPARE(printer.prints(), 1);
    QCOMPARE(pdfText(printer.path()).simplified(), title + QStringLiteral(" Stampa eseguita in data 05/03/2024"));
    QCOMPARE(pdfTitle(printer.path()), QStringLiteral("Riepilogo dati"));  // the name of the print job
}

TESSARIN_TEST_MAIN(ListWindowsTest)
#include "tst_listwindows.moc"
