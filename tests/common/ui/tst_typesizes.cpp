// The type sizes of the list windows (search windows and to-do lists) and of
// the record-print windows: in points, as in every other window, so that the
// texts come out as large as the record windows' texts; the list lines in a
// fixed pitch, so that their columns stand one under the other. In every
// window of the program, every caption shows its whole text.
#include <QtTest>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QToolButton>
#include <memory>

#include "common/Clock.h"
#include "deeds/TfrmCodFisc.h"
#include "deeds/TfrmDaRegistrare.h"
#include "deeds/TfrmPartitaIva.h"
#include "deeds/TfrmStampaAtto.h"
#include "deeds/TfrmTrovaAtti.h"
#include "mail/TfrmNumerazione.h"
#include "mail/TfrmRiepProtocollo.h"
#include "mail/TfrmStampaProtocollo.h"
#include "mail/TfrmTrovaProtocollo.h"
#include "otherdocs/TfrmDaCompletare.h"
#include "otherdocs/TfrmStampaAltri.h"
#include "otherdocs/TfrmTrovaAltri.h"
#include "platform/Fonts.h"
#include "shell/LoginWindow.h"
#include "shell/PasswordChangeWindow.h"
#include "shell/Startup.h"
#include "shell/dialogs/Attachments.h"
#include "shell/dialogs/HelpViewer.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/CaptionWhole.h"
#include "support/ListFixture.h"
#include "support/WindowGuard.h"

namespace {

using lists::ListFixture;

const RegisterDescription& registerOf(const QString& window) {
    if (window.contains(QLatin1String("Protocollo"))) return mailRegister();
    if (window.contains(QLatin1String("Atti")) || window.contains(QLatin1String("Atto")) ||
        window == QLatin1String("TfrmDaRegistrare"))
        return deedsRegister();
    return otherDocsRegister();
}

std::unique_ptr<QWidget> windowNamed(const QString& window, AppContext& ctx) {
    if (window == "TfrmTrovaProtocollo") return std::make_unique<TfrmTrovaProtocollo>(ctx);
    if (window == "TfrmTrovaAtti") return std::make_unique<TfrmTrovaAtti>(ctx);
    if (window == "TfrmTrovaAltri") return std::make_unique<TfrmTrovaAltri>(ctx);
    if (window == "TfrmDaRegistrare") return std::make_unique<TfrmDaRegistrare>(ctx);
    if (window == "TfrmDaCompletare") return std::make_unique<TfrmDaCompletare>(ctx);
    if (window == "TfrmStampaProtocollo") return std::make_unique<TfrmStampaProtocollo>(ctx);
    if (window == "TfrmStampaAtto") return std::make_unique<TfrmStampaAtto>(ctx);
    if (window == "TfrmStampaAltri") return std::make_unique<TfrmStampaAltri>(ctx);
    if (window == "TfrmPassword") return std::make_unique<TfrmPassword>(ctx);
    if (window == "TfrmCambiaPassword") return std::make_unique<TfrmCambiaPassword>(ctx);
    if (window == "TfrmGuida") return std::make_unique<TfrmGuida>(ctx);
    if (window == "TfrmAllegaCartella") return std::make_unique<TfrmAllegaCartella>(ctx);
    if (window == "TfrmNumerazione") return std::make_unique<TfrmNumerazione>(ctx);
    if (window == "TfrmRiepProtocollo") return std::make_unique<TfrmRiepProtocollo>(ctx);
    if (window == "TfrmCodFisc") return std::make_unique<TfrmCodFisc>(ctx);
    if (window == "TfrmPartitaIva") return std::make_unique<TfrmPartitaIva>(ctx);
    qFatal("no window %s", qPrintable(window));
}

// A type as the window's table gives it: a size of 0 where the table gives
// the family and the weight alone, of -1 where it gives the family alone.
struct Type {
    QString family;
    int points = -1;
    bool bold = false;
};

const Type kVerdana{QStringLiteral("Verdana"), 12, false};
const Type kVerdanaBold{QStringLiteral("Verdana"), 12, true};

// The components of a window with their type, as the user sees them.
QList<QPair<QString, Type>> componentsOf(const QString& window) {
    QList<QPair<QString, Type>> out;
    auto add = [&out](const QStringList& names, const Type& type) {
        for (const QString& n : names) out.append({n, type});
    };
    const Type verdana{QStringLiteral("Verdana")};
    const Type verdanaBold14{QStringLiteral("Verdana"), 14, true};
    if (window == "TfrmPassword") {
        add({"lblRigo01", "lblRigo02"}, verdana);
        add({"lblRigo03", "lblRigo04", "lblRigo05"}, kVerdana);
        add({"txtPassword"}, verdanaBold14);
        return out;
    }
    if (window == "TfrmCambiaPassword") {
        add({"lblRigo01", "lblRigo02"}, verdana);
        add({"txtPasswordOld"}, verdanaBold14);
        return out;
    }
    if (window == "TfrmGuida") {
        add({"lblTitolo"}, {QStringLiteral("Arial"), 16, true});
        add({"txtGuida"}, kVerdanaBold);
        return out;
    }
    if (window == "TfrmAllegaCartella") {
        add({"txtFile01", "txtFile02", "txtFile03"}, {QStringLiteral("Verdana"), 0, true});
        add({"txtDesc01", "txtDesc02", "txtDesc03"}, kVerdanaBold);
        return out;
    }
    if (window == "TfrmNumerazione") {
        add({"txtInizio"}, kVerdanaBold);
        return out;
    }
    if (window == "TfrmRiepProtocollo") {
        add({"lblCampo001", "Label1"}, verdana);
        add({"txtDataInizio", "txtDataFine"}, kVerdanaBold);
        return out;
    }
    if (window == "TfrmCodFisc" || window == "TfrmPartitaIva") {
        add({window == "TfrmCodFisc" ? "txtCodFisc" : "txtPartitaIva"}, {QStringLiteral("Courier New"), 20, true});
        return out;
    }
    if (window.startsWith(QLatin1String("TfrmStampa"))) {
        add({"lblTitolo"}, {QStringLiteral("Verdana"), 16, true});
        add({"lblInfo01", "lblInfo02", "lblInfo03", "lblInfo04", "lblInfo05", "lblInfo06", "lblInfo07"}, kVerdana);
        return out;
    }
    add({"lblRigo01", "lblRigo02", "lblRigo03", "btnTrova", "btnStampa", "btnChiudi"}, kVerdana);
    add({"txtTrova"}, kVerdanaBold);
    add({"lstRecords"}, {QStringLiteral("Courier New"), 12, false});
    if (!window.startsWith(QLatin1String("TfrmTrova"))) return out;
    add({"lblRigo04", "lblRigo05", "lblRigo06", "lblAttendere", "lblTrovate", "btnCerca", "btnAnnulla"}, kVerdana);
    for (int i = 1; i <= 10; ++i) add({QStringLiteral("lblCampo%1").arg(i, 2, 10, QLatin1Char('0'))}, kVerdana);
    if (window == "TfrmTrovaProtocollo")
        add({"txtNumero", "txtTipologia", "txtDataReg", "txtOperatore", "txtCategoria", "txtOggetto", "txtMittente",
             "txtDestinatario", "txtRiferimenti", "txtNote"},
            kVerdanaBold);
    else if (window == "TfrmTrovaAtti")
        add({"txtAtto", "txtDataSti", "txtTipologia", "txtCodice", "txtPrimo", "txtCodFisc01", "txtSecondo",
             "txtCodFisc02", "txtOggetto", "txtNote"},
            kVerdanaBold);
    else
        add({"txtDocumento", "txtProtocollo", "txtProduttore", "txtDataPro", "txtDestinatario", "txtOggetto", "txtTipo",
             "txtClassificazione", "txtRiferimenti", "txtNote"},
            kVerdanaBold);
    return out;
}

const QStringList kWindows = {"TfrmTrovaProtocollo", "TfrmTrovaAtti",        "TfrmTrovaAltri", "TfrmDaRegistrare",
                              "TfrmDaCompletare",    "TfrmStampaProtocollo", "TfrmStampaAtto", "TfrmStampaAltri"};
// The other windows whose table gives a type.
const QStringList kOtherWindows = {"TfrmPassword",    "TfrmCambiaPassword", "TfrmGuida",   "TfrmAllegaCartella",
                                   "TfrmNumerazione", "TfrmRiepProtocollo", "TfrmCodFisc", "TfrmPartitaIva"};

}  // namespace

class TypeSizesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        fonts::installSubstitutions();
        clock_::setFixed(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    }
    void pointSizes_data();
    void pointSizes();
    void textsFitTheirBoxes_data() { pointSizes_data(); }
    void textsFitTheirBoxes();
    void listLinesKeepTheirColumns_data();
    void listLinesKeepTheirColumns();
    void captionsWhole_data();
    void captionsWhole();
};

void TypeSizesTest::pointSizes_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");
    for (const QString& window : kWindows + kOtherWindows)
        for (const auto& [component, type] : componentsOf(window))
            QTest::addRow("%s %s", qPrintable(window), qPrintable(component))
                << window << component << type.family << type.points << type.bold;
}

void TypeSizesTest::pointSizes() {
    QFETCH(QString, window);
    QFETCH(QString, component);
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(bool, bold);
    ListFixture f(registerOf(window));
    auto w = windowNamed(window, f.ctx);
    QWidget* c = child<QWidget>(w.get(), component);
    const QFont font = c->font();
    QCOMPARE(font.family(), family);
    if (points < 0) return;
    QCOMPARE(font.bold(), bold);
    if (points == 0) return;
    QCOMPARE(font.pointSizeF(), qreal(points));
    QCOMPARE(font.pixelSize(), -1);
    // On the screen the size is what the other windows' points give.
    QCOMPARE(QFontInfo(font).pixelSize(), QFontInfo(QFont(family, points)).pixelSize());
}

// Every text of the windows is whole on screen: a caption or a button text
// does not run out of its box, and no box runs out of its window. A search
// window's count text holds a five-digit count.
void TypeSizesTest::textsFitTheirBoxes() {
    QFETCH(QString, window);
    QFETCH(QString, component);
    ListFixture f(registerOf(window));
    auto w = windowNamed(window, f.ctx);
    QWidget* c = child<QWidget>(w.get(), component);
    const QRect box(c->mapTo(w.get(), QPoint(0, 0)), c->size());
    QVERIFY2(w->rect().contains(box), qPrintable(component));

    const QFontMetrics metrics(c->font());
    if (auto* label = qobject_cast<QLabel*>(c)) {
        if (component == "lblTrovate") label->setText(QStringLiteral("Il presente riepilogo contiene 99999 schede."));
        const QSize needed =
            label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width())) : label->sizeHint();
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                 qPrintable(QStringLiteral("%1 needs %2 x %3, has %4 x %5")
                                .arg(label->text())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(label->width())
                                .arg(label->height())));
    } else if (auto* button = qobject_cast<QPushButton*>(c)) {
        QVERIFY2(metrics.horizontalAdvance(button->text()) < button->width() - 8, qPrintable(button->text()));
        QVERIFY2(metrics.height() < button->height() - 4, qPrintable(button->text()));
    } else if (auto* edit = qobject_cast<QLineEdit*>(c)) {
        // The edits keep their height (22 in the record windows as here);
        // the type's ascent and descent lie inside the frame.
        QVERIFY2(metrics.ascent() + metrics.descent() <= edit->height() - 2, qPrintable(component));
    }
}

void TypeSizesTest::listLinesKeepTheirColumns_data() {
    QTest::addColumn<QString>("window");
    for (const QString& window : kWindows)
        if (!window.startsWith(QLatin1String("TfrmStampa"))) QTest::newRow(qPrintable(window)) << window;
}

// Narrow and wide letters take the same width, so that each column of the
// list lines starts at the same place in every line.
void TypeSizesTest::listLinesKeepTheirColumns() {
    QFETCH(QString, window);
    ListFixture f(registerOf(window));
    auto w = windowNamed(window, f.ctx);
    auto* list = child<QListView>(w.get(), "lstRecords");
    QVERIFY(QFontInfo(list->font()).fixedPitch());
    const QFontMetrics metrics(list->font());
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("iiiiiiiiii")),
             metrics.horizontalAdvance(QStringLiteral("MMMMMMMMMM")));
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("          ")),
             metrics.horizontalAdvance(QStringLiteral("MMMMMMMMMM")));
}

void TypeSizesTest::captionsWhole_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("atLeast");
    // The captions each window shows when it opens: its labels, button texts,
    // check box, radio button and group box texts and its status text. The
    // launcher shows none: its names are pictures.
    const QHash<QString, int> shown = {
        {"frmPassword", 8},       {"frmAvvio", 0},          {"frmAllegaCartella", 17},
        {"frmAltri", 26},         {"frmAtti", 30},          {"frmCalendario", 3},
        {"frmCambiaPassword", 7}, {"frmCodFisc", 3},        {"frmDaCompletare", 6},
        {"frmDaRegistrare", 6},   {"frmExpAltri", 1},       {"frmExpAtti", 1},
        {"frmExpProtocollo", 1},  {"frmGuida", 3},          {"frmInfo", 2},
        {"frmMenuProtocollo", 4}, {"frmNumerazione", 10},   {"frmPartitaIva", 3},
        {"frmProtocollo", 24},    {"frmRiepProtocollo", 3}, {"frmSplash", 2},
        {"frmStampaAltri", 10},   {"frmStampaAtto", 10},    {"frmStampaProtocollo", 10},
        {"frmTrovaAltri", 15},    {"frmTrovaAtti", 15},     {"frmTrovaProtocollo", 15},
    };
    for (const WindowEntry& e : windowTable()) {
        QVERIFY2(shown.contains(e.instanceName), qPrintable(e.instanceName));
        QTest::newRow(qPrintable(e.instanceName)) << e.instanceName << shown.value(e.instanceName);
    }
    QCOMPARE(shown.size(), windowTable().size());
}

// Every caption a user reads shows whole, whatever the widget: a label of one
// line is at least as large as its text needs and one that wraps is high
// enough for its lines; a button's, check box's or radio button's text lies
// inside the room the style leaves it; a group box's title lies inside the
// box. Each window shows at least the captions it names.
void TypeSizesTest::captionsWhole() {
    QFETCH(QString, window);
    QFETCH(int, atLeast);
    QTemporaryDir dir;
    FakePrompter prompter;
    AppContext ctx;
    ctx.programFolder = dir.path();
    ctx.prompter = &prompter;
    ctx.dialogs = &shellDialogs();
    std::unique_ptr<QWidget> w;
    for (const WindowEntry& e : windowTable())
        if (e.instanceName == window) w.reset(e.create(ctx));
    QVERIFY(w);
    QStringList met;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(w.get()) || captions::textOf(c).isEmpty()) continue;
        met << c->objectName() + QLatin1Char(' ') + captions::textOf(c);
        const QString cut = captions::cut(c);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }
    QVERIFY2(
        met.size() >= atLeast,
        qPrintable(
            QStringLiteral("%1 of %2 captions: %3").arg(met.size()).arg(atLeast).arg(met.join(QLatin1String(", ")))));
}

TESSARIN_TEST_MAIN(TypeSizesTest)
#include "tst_typesizes.moc"
