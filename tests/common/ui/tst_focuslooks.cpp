// The two focus looks as the user sees them, read from each window's own
// pixels. Every glow rectangle (the mail record window, the three search
// windows, the login, the password change and the numbering window): the
// edit's area grown by 4 on every side, right beneath the edit, filled yellow
// with an outline running from yellow at the top to white at the bottom,
// shown only while its edit has the focus. Every edit with the coloured look
// (the deeds and the other-documents record windows): a one-wide sky-blue
// outline, alice blue inside at rest and yellow while the edit has the
// focus; their digital-copy field keeps the toolkit's own look, its path in
// grey.
#include <QtTest>
#include <QtWidgets>

#include "common/ui/AppContext.h"
#include "mail/TfrmNumerazione.h"
#include "platform/Fonts.h"
#include "shell/Startup.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/Child.h"
#include "support/FakePrompter.h"
#include "support/Pixels.h"
#include "support/ProgramWindows.h"
#include "support/WindowGuard.h"

namespace {

const QRgb kYellow = 0xFFFFFF00;
const QRgb kAliceBlue = 0xFFF0F8FF;
const QRgb kSkyBlue = 0xFF87CEEB;

QString rgb(QRgb c) {
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// The window's own picture of a region around a component; pixels are asked
// for at points of the window.
struct Picture {
    QRect region;
    QImage image;
    Picture(QWidget* window, const QRect& around)
        : region(around.adjusted(-3, -3, 3, 3)),
          image(window->grab(region).toImage().convertToFormat(QImage::Format_ARGB32)) {}
    QRgb at(const QPoint& p) const {
        if (!region.contains(p)) qFatal("(%d, %d) outside the picture", p.x(), p.y());
        return image.pixel(p - region.topLeft()) | 0xFF000000;
    }
};

// The edit's area in window coordinates.
QRect inWindow(QWidget* window, QWidget* w) {
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

}  // namespace

class FocusLooksTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void glow_data();
    void glow();
    void styleBackground_data();
    void styleBackground();

private:
    QWidget* active(const QString& name);

    QTemporaryDir m_dir;
    FakePrompter m_prompter;
    AppContext m_ctx;
    QPointer<QWidget> m_shown;
};

void FocusLooksTest::initTestCase() {
    fonts::installSubstitutions();
    createProgramWindows(m_ctx, m_dir.path(), &m_prompter);
    QWidget* login = m_ctx.windows.window(QStringLiteral("frmPassword"));
    login->hide();
}

void FocusLooksTest::cleanupTestCase() {
    deleteProgramWindows(m_ctx);
}

// The window shown by itself and active, so that its edits take the focus.
QWidget* FocusLooksTest::active(const QString& name) {
    QWidget* w = m_ctx.windows.window(name);
    if (!w) qFatal("no window %s", qPrintable(name));
    if (auto* numbering = qobject_cast<TfrmNumerazione*>(w)) numbering->setCallerTag(QStringLiteral("protocollo"));
    if (m_shown && m_shown != w) m_shown->hide();  // one window at a time
    m_shown = w;
    if (w->windowState() & Qt::WindowMaximized) {
        // The offscreen screen is smaller than a record window's central
        // panel: the window is given the panel's whole size.
        w->setWindowState(Qt::WindowNoState);
        w->setGeometry(0, 0, 995, 692);
    }
    w->show();
    w->raise();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) qWarning("%s not active", qPrintable(name));
    return w;
}

void FocusLooksTest::glow_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("edit");
    const QList<QPair<const char*, QStringList>> windows = {
        {"frmProtocollo",
         {"txtNumero", "txtDataReg", "txtUfficio", "txtOperatore", "txtCategoria", "txtCollocazione", "txtOggetto",
          "txtDataSpe", "txtDataRic", "txtFormato", "txtPagine", "txtRiferimenti", "txtNote", "txtMittente",
          "txtRecapitoMit", "txtDestinatario", "txtRecapitoDes", "txtCopia"}},
        {"frmTrovaProtocollo",
         {"txtNumero", "txtTipologia", "txtDataReg", "txtOperatore", "txtCategoria", "txtOggetto", "txtMittente",
          "txtDestinatario", "txtRiferimenti", "txtNote"}},
        {"frmTrovaAtti",
         {"txtAtto", "txtDataSti", "txtTipologia", "txtCodice", "txtPrimo", "txtCodFisc01", "txtSecondo",
          "txtCodFisc02", "txtOggetto", "txtNote"}},
        {"frmTrovaAltri",
         {"txtDocumento", "txtProtocollo", "txtProduttore", "txtDataPro", "txtDestinatario", "txtOggetto", "txtTipo",
          "txtClassificazione", "txtRiferimenti", "txtNote"}},
        {"frmPassword", {"txtPassword"}},
        {"frmCambiaPassword", {"txtPasswordOld", "txtPasswordNew", "txtConferma"}},
        {"frmNumerazione", {"txtInizio"}},
    };
    for (const auto& [window, edits] : windows)
        for (const QString& e : edits) QTest::addRow("%s %s", window, qPrintable(e)) << QString(window) << e;
}

void FocusLooksTest::glow() {
    QFETCH(QString, window);
    QFETCH(QString, edit);
    QWidget* w = active(window);
    auto* field = child<QLineEdit>(w, edit);
    QWidget* glow = child(w, QStringLiteral("eff") + edit.mid(3));

    // A sibling of its edit, right beneath it.
    QCOMPARE(glow->parentWidget(), field->parentWidget());
    QWidgetList siblings;
    for (QObject* o : field->parentWidget()->children())
        if (auto* s = qobject_cast<QWidget*>(o)) siblings << s;
    QCOMPARE(siblings.indexOf(glow) + 1, siblings.indexOf(field));

    field->clearFocus();
    QVERIFY(!glow->isVisible());
    const QRect e = field->geometry();
    const QRect grown(e.left() - 4, e.top() - 4, e.width() + 8, e.height() + 8);
    const QRect around(field->parentWidget()->mapTo(w, grown.topLeft()), grown.size());
    const Picture before(w, around);
    field->setFocus();
    QVERIFY(field->hasFocus());
    QVERIFY(glow->isVisible());

    // The edit's area grown by 4 on every side: 8 wider and 8 higher, 30
    // high around an edit 22 high.
    QCOMPARE(glow->geometry(), grown);
    if (e.height() == 22) QCOMPARE(glow->height(), 30);

    const Picture after(w, around);
    const QRect g = inWindow(w, glow);
    const QRect f = inWindow(w, field);
    const int cx = g.center().x(), cy = g.center().y();
    // The yellow band inside the outline, all around the edit.
    for (const QPoint& p :
         {QPoint(g.left() + 2, cy), QPoint(g.right() - 2, cy), QPoint(cx, g.top() + 2), QPoint(cx, g.bottom() - 2),
          QPoint(g.left() + 2, g.top() + 2), QPoint(g.right() - 2, g.bottom() - 2)})
        QVERIFY2(after.at(p) == kYellow,
                 qPrintable(QStringLiteral("(%1, %2) is %3").arg(p.x()).arg(p.y()).arg(rgb(after.at(p)))));
    // The outline: yellow along the top, white along the bottom, halfway between on the sides.
    const QColor top = QColor(after.at(QPoint(cx, g.top()))), bottom = QColor(after.at(QPoint(cx, g.bottom())));
    const QColor side = QColor(after.at(QPoint(g.left(), cy))), right = QColor(after.at(QPoint(g.right(), cy)));
    for (const QColor& c : {top, bottom, side, right}) {
        QCOMPARE(c.red(), 255);
        QCOMPARE(c.green(), 255);
    }
    QVERIFY2(top.blue() <= 24, qPrintable(top.name()));
    QVERIFY2(bottom.blue() >= 230, qPrintable(bottom.name()));
    QVERIFY2(side.blue() >= 96 && side.blue() <= 160, qPrintable(side.name()));
    QCOMPARE(right.blue(), side.blue());
    // Nothing changes outside it, and the edit is drawn over it.
    for (const QPoint& p : {QPoint(g.left() - 1, cy), QPoint(g.right() + 1, cy), QPoint(cx, g.top() - 1),
                            QPoint(cx, g.bottom() + 1), QPoint(g.right() + 1, g.bottom() + 1)})
        QVERIFY2(after.at(p) == before.at(p),
                 qPrintable(QStringLiteral("(%1, %2) turned %3").arg(p.x()).arg(p.y()).arg(rgb(after.at(p)))));
    const QPoint inside(f.right() - 6, f.center().y());
    QVERIFY2(after.at(inside) != kYellow, qPrintable(rgb(after.at(inside))));

    // Leaving the edit hides it again.
    field->clearFocus();
    QVERIFY(!glow->isVisible());
    const Picture left(w, around);
    for (const QPoint& p : {QPoint(g.left() + 2, cy), QPoint(cx, g.bottom()), QPoint(g.right() - 2, cy)})
        QCOMPARE(rgb(left.at(p)), rgb(before.at(p)));
}

void FocusLooksTest::styleBackground_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("look");
    const QStringList deeds = {"txtAtto",       "txtTipologia",   "txtLuogo",       "txtDataSti",   "txtUfficio",
                               "txtDataReg",    "txtCodice",      "txtDurata",      "txtDataSca",   "txtOggetto",
                               "txtPrimo",      "txtDataNasc01",  "txtLuogoNasc01", "txtCodFisc01", "txtSecondo",
                               "txtDataNasc02", "txtLuogoNasc02", "txtCodFisc02",   "txtSoggetti",  "txtImporto",
                               "txtCauzione",   "txtModalita",    "txtPagine",      "txtAllegati",  "txtNote"};
    const QStringList others = {
        "txtDocumento",    "txtProtocollo", "txtProduttore", "txtIndirizzoPro", "txtDataPro",         "txtDestinatario",
        "txtIndirizzoDes", "txtDataDes",    "txtOggetto",    "txtTipo",         "txtClassificazione", "txtFascicolo",
        "txtFormato",      "txtPagine",     "txtAllegati",   "txtRiferimenti",  "txtLivello",         "txtSoftware",
        "txtLuogo",        "txtSoggetti",   "txtNote"};
    for (const QString& e : deeds) QTest::addRow("frmAtti %s", qPrintable(e)) << "frmAtti" << e << true;
    QTest::newRow("frmAtti txtCopia") << "frmAtti"
                                      << "txtCopia" << false;
    for (const QString& e : others) QTest::addRow("frmAltri %s", qPrintable(e)) << "frmAltri" << e << true;
    QTest::newRow("frmAltri txtCopia") << "frmAltri"
                                       << "txtCopia" << false;
}

void FocusLooksTest::styleBackground() {
    QFETCH(QString, window);
    QFETCH(QString, edit);
    QFETCH(bool, look);
    QWidget* w = active(window);
    auto* field = child<QLineEdit>(w, edit);
    field->clear();
    field->clearFocus();
    const QRect f = inWindow(w, field);
    const int cx = f.center().x(), cy = f.center().y();
    // The outline one wide on every side, the fill just inside it, away
    // from where the text and the caret go.
    const QList<QPoint> outline = {QPoint(f.left(), cy), QPoint(f.right(), cy), QPoint(f.right() - 10, f.top()),
                                   QPoint(f.right() - 10, f.bottom())};
    const QList<QPoint> fill = {QPoint(f.left() + 1, f.top() + 1), QPoint(f.right() - 1, cy),
                                QPoint(f.right() - 10, f.top() + 1), QPoint(f.right() - 10, f.bottom() - 1)};
    auto colours = [&](const Picture& p, const QList<QPoint>& points) {
        QStringList out;
        for (const QPoint& at : points) out << rgb(p.at(at));
        return out;
    };

    const Picture rest(w, f);
    field->setFocus();
    QVERIFY(field->hasFocus());
    const Picture focused(w, f);
    if (!look) {
        // The toolkit's own look: none of the look's colours, at rest or focused.
        for (const QString& c : colours(rest, fill) + colours(focused, fill))
            QVERIFY2(c != rgb(kAliceBlue) && c != rgb(kYellow), qPrintable(c));
        for (const QString& c : colours(rest, outline)) QVERIFY2(c != rgb(kSkyBlue), qPrintable(c));
        // Its path is written in grey: the darkest pixel of its first letters
        // is the grey itself.
        field->setText(QStringLiteral("/archivio/MMMM.pdf"));
        field->setCursorPosition(0);
        field->clearFocus();
        const Picture path(w, f);
        const QRect letters(f.left() + 3, f.top() + 3, 157, f.height() - 6);
        QCOMPARE(pixels::darkest(path.image, letters.translated(-path.region.topLeft())), QColor(0x80, 0x80, 0x80));
        field->clear();
        return;
    }
    const QStringList sky(outline.size(), rgb(kSkyBlue));
    QCOMPARE(colours(rest, outline), sky);
    QCOMPARE(colours(rest, fill), QStringList(fill.size(), rgb(kAliceBlue)));
    QCOMPARE(colours(focused, outline), sky);
    QCOMPARE(colours(focused, fill), QStringList(fill.size(), rgb(kYellow)));
    field->clearFocus();
    QCOMPARE(colours(Picture(w, f), fill), QStringList(fill.size(), rgb(kAliceBlue)));
}

TESSARIN_TEST_MAIN(FocusLooksTest)
#include "tst_focuslooks.moc"
