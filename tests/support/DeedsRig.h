#pragma once
// The deeds register as the user meets it: the launcher and the single deeds
// record window frmAtti, over a temporary program folder, the messages going to
// a recording prompter and the printed sheets to a PDF file. The helpers drive
// the windows through their widgets: the launcher's picture, the tool bar's
// pictures, keys typed one by one, the date picker.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "common/ui/AppContext.h"
#include "common/ui/PictureButton.h"
#include "deeds/TfrmAtti.h"
#include "shell/Launcher.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/Child.h"
#include "support/FakePrompter.h"
#include "support/ModalDriver.h"
#include "support/PdfReportPrinter.h"

namespace deeds {

constexpr int kRecordSize = 3777;

// Where a field of a stored deed begins (its length byte), from the deeds
// record layout.
enum Offset : int {
    kAtto = 0,
    kDataSti = 223,
    kPrimo = 660,
    kCodFisc01 = 773,
    kSecondo = 790,
    kCodFisc02 = 903,
    kNote = 1766,
    kCopia = 2017,
    kDaRegistrare = 2268,
    kFile01 = 2271,
    kFile02 = 2522,
    kDesc01 = 3024,
    kDesc02 = 3275,
};

struct Rig {
    QTemporaryDir dir;
    FakePrompter prompter;
    std::unique_ptr<PdfReportPrinter> printer;
    AppContext ctx;
    std::unique_ptr<TfrmAtti> deeds;
    std::unique_ptr<TfrmAvvio> launcher;

    Rig() {
        ctx.programFolder = dir.path();
        ctx.prompter = &prompter;
        ctx.dialogs = &shellDialogs();
        printer = std::make_unique<PdfReportPrinter>(dir.filePath(QStringLiteral("printed.pdf")));
        ctx.printer = printer.get();
        deeds = std::make_unique<TfrmAtti>(ctx);
        deeds->setObjectName(QStringLiteral("frmAtti"));
        ctx.windows.add(QStringLiteral("frmAtti"), deeds.get());
        launcher = std::make_unique<TfrmAvvio>(ctx);
        ctx.windows.add(QStringLiteral("frmAvvio"), launcher.get());
        launcher->show();
    }
    ~Rig() {
        // Closing the launcher would end the program; hiding it is enough.
        launcher->hide();
        deeds.reset();
        launcher.reset();
    }

    // The deeds window opened from the launcher's picture, and active.
    bool open() {
        QWidget* picture = launcher->findChild<PictureButton*>(QStringLiteral("imgAtti"));
        if (!picture) return false;
        QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
        if (!deeds->isVisible()) return false;
        QApplication::setActiveWindow(deeds.get());
        return QTest::qWaitForWindowActive(deeds.get());
    }

    template <typename T = QWidget>
    T* get(const QString& name) const {
        return child<T>(deeds.get(), name);
    }
    QLineEdit* edit(const QString& name) const { return get<QLineEdit>(name); }
    QString text(const QString& name) const {
        if (auto* e = deeds->findChild<QLineEdit*>(name)) return e->text();
        return get<QLabel>(name)->text();
    }
    QString position() const { return get<QLabel>(QStringLiteral("lblPosizione"))->text(); }
    QString focused() const {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QStringLiteral("<none>");
    }
    // A click on a component; a modal window it opened has closed when it
    // returns, and the deeds window, still shown, is given the activation
    // back as the window system gives it.
    void click(const QString& name) const {
        QWidget* w = get(name);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        reactivate();
    }
    void reactivate() const {
        if (!deeds->isVisible() || deeds->isActiveWindow()) return;
        QApplication::setActiveWindow(deeds.get());
        (void)QTest::qWaitForWindowActive(deeds.get());
    }

    // Clicks into an edit and types `keys` one key at a time.
    void type(const QString& name, const QString& keys) const {
        QLineEdit* e = edit(name);
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() - 4, e->height() / 2));
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClicks(e, keys);
    }

    // Today's date taken into a picker-bound date field: a key in the field,
    // then "Importa" in the picker.
    void pickDate(const QString& name) const {
        ModalDriver picker;
        picker.onNext([](QDialog* d) { QTest::mouseClick(child<QPushButton>(d, "btnImportaData"), Qt::LeftButton); });
        QLineEdit* e = edit(name);
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_Space);
        reactivate();
    }

    // The three fields a save needs.
    void typeRequired(const QString& deed, const QString& signatory) const {
        type(QStringLiteral("txtAtto"), deed);
        pickDate(QStringLiteral("txtDataSti"));
        type(QStringLiteral("txtPrimo"), signatory);
    }

    // The colour inside an edit, by its right end: yellow while it has the
    // focus, alice blue otherwise.
    QColor inside(const QString& name) const {
        QLineEdit* e = edit(name);
        return e->grab().toImage().pixelColor(e->width() - 4, e->height() / 2);
    }

    QByteArray archive() const {
        QFile f(ctx.path(QStringLiteral("Atti.pro")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A field of stored deed `n` (from 1), read from its length byte.
    QString stored(int n, int offset) const {
        const QByteArray bytes = archive();
        const qsizetype at = qsizetype(n - 1) * kRecordSize + offset;
        if (at >= bytes.size()) return QStringLiteral("<no record %1>").arg(n);
        return QString::fromLatin1(bytes.mid(at + 1, quint8(bytes.at(at))));
    }
    int records() const { return int(archive().size() / kRecordSize); }
};

}  // namespace deeds
