// What the three record windows share, driven through the real windows: the
// digital-copy path kept whole on screen and cut only by the save, the hint
// line deaf while a modal window is open over it, and the load-back of equal
// list lines filling the window from each record in turn.
#include <QtTest>
#include <QtWidgets>
#include <memory>

#include "common/Archive.h"
#include "common/Record.h"
#include "common/RecordForm.h"
#include "deeds/TfrmAtti.h"
#include "mail/TfrmProtocollo.h"
#include "otherdocs/TfrmAltri.h"
#include "platform/Fonts.h"
#include "common/ui/AppContext.h"
#include "support/ArchiveRecords.h"
#include "support/FakePrompter.h"
#include "support/ListFixture.h"
#include "support/ModalDriver.h"

namespace {

const QString kYes = QStringLiteral("S\u00ec");

// The three record windows over a temporary program folder; the mail window
// works on the year archive 2024.prt.
struct Rig {
    QTemporaryDir dir;
    FakePrompter prompter;
    AppContext ctx;
    QWidget launcher;
    std::unique_ptr<TfrmProtocollo> mail;
    std::unique_ptr<TfrmAtti> deeds;
    std::unique_ptr<TfrmAltri> other;

    Rig() {
        ctx.programFolder = dir.path();
        ctx.prompter = &prompter;
        ctx.windows.add(QStringLiteral("frmAvvio"), &launcher);
        mail = std::make_unique<TfrmProtocollo>(ctx);
        deeds = std::make_unique<TfrmAtti>(ctx);
        other = std::make_unique<TfrmAltri>(ctx);
        const std::pair<QString, RecordWindow*> windows[] = {
            {"frmProtocollo", mail.get()}, {"frmAtti", deeds.get()}, {"frmAltri", other.get()}};
        for (const auto& [name, w] : windows) {
            w->setObjectName(name);
            ctx.windows.add(name, w);
        }
    }

    RecordWindow* window(const QString& name) const { return dynamic_cast<RecordWindow*>(ctx.windows.window(name)); }
    // Shows the window as the launcher does; the mail window gets its year.
    RecordWindow* show(const QString& name) const {
        RecordWindow* w = window(name);
        w->show();
        if (w == mail.get()) w->setText(QStringLiteral("lblFile"), archive(w->description()));
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w)) qWarning("%s not active", qPrintable(name));
        return w;
    }
    QString archive(const RegisterDescription& reg) const {
        return dir.filePath(reg.archiveFile.isEmpty() ? QStringLiteral("2024.prt") : reg.archiveFile);
    }
};

template <typename T = QWidget>
T* child(QWidget* w, const QString& name) {
    T* c = w->findChild<T*>(name);
    if (!c) qFatal("missing component %s", qPrintable(name));
    return c;
}

// A path of 309 characters.
QString longPath() {
    QString path = QStringLiteral("/srv/archivio");
    while (path.size() < 300) path += QStringLiteral("/cartella");
    path = path.left(300) + QStringLiteral("/doc1.pdf");
    return path;
}

}  // namespace

class RecordWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { fonts::installSubstitutions(); }
    void longDigitalCopyPathStaysWhole_data();
    void longDigitalCopyPathStaysWhole();
    void noHintsUnderModalWindow_data();
    void noHintsUnderModalWindow();
    void loadBackFillsFromEachEqualRecord_data();
    void loadBackFillsFromEachEqualRecord();

private:
    static void registers();
};

void RecordWindowsTest::registers() {
    QTest::addColumn<QString>("window");
    QTest::newRow("mail") << "frmProtocollo";
    QTest::newRow("deeds") << "frmAtti";
    QTest::newRow("other documents") << "frmAltri";
}

void RecordWindowsTest::longDigitalCopyPathStaysWhole_data() {
    registers();
}

void RecordWindowsTest::longDigitalCopyPathStaysWhole() {
    QFETCH(QString, window);
    Rig rig;
    RecordWindow* w = rig.show(window);
    const QString path = longPath();
    QCOMPARE(path.size(), 309);

    rig.prompter.files.enqueue({FileChoice::Chosen, path});
    QTest::mouseClick(child(w, QStringLiteral("btnSfoglia")), Qt::LeftButton);
    auto* copia = child<QLineEdit>(w, QStringLiteral("txtCopia"));
    QCOMPARE(copia->text(), path);
    auto* apri = child<QPushButton>(w, QStringLiteral("btnApri"));
    QVERIFY(apri->isEnabled());
    QTest::mouseClick(apri, Qt::LeftButton);
    QCOMPARE(rig.prompter.opened, QStringList{path});

    // Every other field filled, so that the save stores the record.
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (e != copia) e->setText(QStringLiteral("1"));
    if (w == rig.mail.get()) QTest::mouseClick(child(w, QStringLiteral("optEntrata")), Qt::LeftButton);
    rig.prompter.clear();
    QTest::mouseClick(child(w, QStringLiteral("cmdSalva")), Qt::LeftButton);
    QCOMPARE(rig.prompter.last().text, QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio."));
    QCOMPARE(copia->text(), path);  // the save leaves the screen as it was

    const RegisterDescription& reg = w->description();
    Archive archive(rig.archive(reg), reg.recordSize);
    QCOMPARE(archive.count(), qint64(1));
    const Record stored(reg, archive.read());
    archive.close();
    QCOMPARE(stored.text(QStringLiteral("Copia")), path.left(250));

    QTest::mouseClick(child(w, QStringLiteral("cmdPrimo")), Qt::LeftButton);
    QCOMPARE(copia->text(), path.left(250));
}

void RecordWindowsTest::noHintsUnderModalWindow_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("beneath");
    QTest::addColumn<QString>("hint");
    QTest::newRow("mail, search over the save button") << "frmProtocollo"
                                                       << "cmdTrova"
                                                       << "cmdSalva"
                                                       << "Salva la scheda corrente in archivio.";
    QTest::newRow("deeds, to-register list over the first button") << "frmAtti"
                                                                   << "cmdDaRegistrare"
                                                                   << "cmdPrimo"
                                                                   << "Visualizza la prima scheda in archivio.";
    QTest::newRow("other documents, export over the new button")
        << "frmAltri"
        << "cmdEsporta"
        << "cmdNuovo"
        << "Predisponi la schermata per l'inserimento di una nuova scheda.";
}

void RecordWindowsTest::noHintsUnderModalWindow() {
    QFETCH(QString, window);
    QFETCH(QString, opener);
    QFETCH(QString, beneath);
    QFETCH(QString, hint);
    Rig rig;
    RecordWindow* w = rig.show(window);
    QLabel* info = w->panInfo();
    QWidget* target = child(w, beneath);
    const QPoint global = target->mapToGlobal(target->rect().center());

    ModalDriver driver;
    QStringList seen;
    driver.onNext([&](QDialog* dialog) {
        // The dialog placed over the component beneath; the pointer moves
        // across it and stops above that component.
        dialog->move(global - QPoint(40, 40));
        QCoreApplication::processEvents();
        for (const QPoint& offset : {QPoint(-30, -30), QPoint(-10, 0), QPoint(0, 0)}) {
            const QPoint local = dialog->mapFromGlobal(global + offset);
            QVERIFY(dialog->rect().contains(local));
            QTest::mouseMove(dialog, local);
            QWidget* under = dialog->childAt(local) ? dialog->childAt(local) : dialog;
            QMouseEvent move(QEvent::MouseMove, under->mapFrom(dialog, local), global + offset, Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(under, &move);
            seen << info->text();
        }
        dialog->done(QDialog::Accepted);
    });
    QTest::mouseClick(child(w, opener), Qt::LeftButton);
    QVERIFY(driver.ran());
    const QString design = QStringLiteral("Pronto per archiviare una nuova scheda...");
    QCOMPARE(seen, (QStringList{design, design, design}));
    QCOMPARE(info->text(), design);

    // Once the modal window is gone the same point gives the hint.
    QMouseEvent move(QEvent::MouseMove, target->rect().center(), global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QCOMPARE(info->text(), hint);
}

void RecordWindowsTest::loadBackFillsFromEachEqualRecord_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QList<fixtures::Fields>>("records");
    QTest::addColumn<QString>("control");  // the kind control checked at the end
    QTest::addColumn<QString>("note");     // the edit txtNote at the end
    // The mail kind is cut to 10 in the list line: "In entrataX" lists as
    // "In entrata" and is no kind at all.
    QTest::newRow("mail search, unknown kind last") << "frmProtocollo"
                                                    << "cmdTrova"
                                                    << QList<fixtures::Fields>{{{"Numero", "7"},
                                                                                {"Tipologia", "In entrata"},
                                                                                {"Oggetto", "Affitto"},
                                                                                {"Note", "prima"}},
                                                                               {{"Numero", "7"},
                                                                                {"Tipologia", "In entrataX"},
                                                                                {"Oggetto", "Affitto"},
                                                                                {"Note", "seconda"}}}
                                                    << "optEntrata"
                                                    << "seconda";
    QTest::newRow("mail search, known kind last")
        << "frmProtocollo"
        << "cmdTrova"
        << QList<fixtures::Fields>{{{"Numero", "7"}, {"Tipologia", "In entrataX"}, {"Note", "prima"}},
                                   {{"Numero", "7"}, {"Tipologia", "In entrata"}, {"Note", "seconda"}}}
        << "optEntrata"
        << "seconda";
    QTest::newRow("deeds to-register list, empty flag last")
        << "frmAtti"
        << "cmdDaRegistrare"
        << QList<fixtures::Fields>{{{"Atto", "Comodato"}, {"DaRegistrare", kYes}, {"Note", "prima"}},
                                   {{"Atto", "Altro"}, {"Note", "altra"}},
                                   {{"Atto", "Comodato"}, {"Note", "seconda"}}}
        << "chkDaRegistrare"
        << "seconda";
    QTest::newRow("other documents search, odd flag last")
        << "frmAltri"
        << "cmdTrova"
        << QList<fixtures::Fields>{{{"Documento", "Circolare"}, {"DaCompletare", kYes}, {"Note", "prima"}},
                                   {{"Documento", "Circolare"}, {"DaCompletare", "si"}, {"Note", "seconda"}}}
        << "chkDaCompletare"
        << "seconda";
}

void RecordWindowsTest::loadBackFillsFromEachEqualRecord() {
    QFETCH(QString, window);
    QFETCH(QString, opener);
    QFETCH(QList<fixtures::Fields>, records);
    QFETCH(QString, control);
    QFETCH(QString, note);
    Rig rig;
    RecordWindow* w = rig.show(window);
    const RegisterDescription& reg = w->description();
    for (const fixtures::Fields& r : records) fixtures::appendRecord(rig.archive(reg), reg, r);
    QVERIFY(!child<QAbstractButton>(w, control)->isChecked());  // a new blank record

    ModalDriver driver;
    bool closed = false;
    driver.onNext([&](QDialog* dialog) {
        if (auto* cerca = dialog->findChild<QPushButton*>(QStringLiteral("btnCerca")); cerca && cerca->isVisible())
            QTest::mouseClick(cerca, Qt::LeftButton);
        auto* list = child<QListView>(dialog, QStringLiteral("lstRecords"));
        QVERIFY(list->model()->rowCount() >= 1);
        lists::doubleClickRow(list, 0);
        closed = !dialog->isVisible();
    });
    QTest::mouseClick(child(w, opener), Qt::LeftButton);
    QVERIFY(driver.ran());
    QVERIFY(closed);
    QVERIFY(child<QAbstractButton>(w, control)->isChecked());
    QCOMPARE(w->text(QStringLiteral("txtNote")), note);
    QCOMPARE(w->text(QStringLiteral("lblPosizione")), QString::number(records.size()));
    QCOMPARE(rig.prompter.count(), 0);
}

QTEST_MAIN(RecordWindowsTest)
#include "tst_recordwindows.moc"
