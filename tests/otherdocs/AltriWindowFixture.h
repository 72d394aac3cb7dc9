#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "common/Record.h"
#include "common/RegisterDescription.h"
#include "common/ui/AppContext.h"
#include "otherdocs/TfrmAltri.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/Child.h"
#include "support/FakePrompter.h"

// The fill inside an edit's frame, right of any text: alice blue at rest and
// yellow with the focus in the style-background look.
inline QColor fillOf(QWidget* edit) {
    const QImage image = edit->grab().toImage();
    return image.pixelColor(image.width() - 4 * int(image.devicePixelRatio()), image.height() / 2);
}

// The other-documents window over a temporary program folder, registered as
// frmAltri and shown active, answering its dialogs through a FakePrompter.
struct AltriWindowFixture {
    QTemporaryDir dir;
    FakePrompter prompter;
    AppContext ctx;
    std::unique_ptr<TfrmAltri> window;
    bool startedMaximised = false;

    AltriWindowFixture() {
        ctx.programFolder = dir.path();
        ctx.prompter = &prompter;
        ctx.dialogs = &shellDialogs();
        window = std::make_unique<TfrmAltri>(ctx);
        window->setObjectName(QStringLiteral("frmAltri"));
        ctx.windows.add(QStringLiteral("frmAltri"), window.get());
        startedMaximised = window->windowState().testFlag(Qt::WindowMaximized);
        // The offscreen screen is smaller than the panel: show the whole panel.
        window->setWindowState(Qt::WindowNoState);
        window->setGeometry(0, 0, 995, 692);
        window->show();
        QApplication::setActiveWindow(window.get());
        (void)QTest::qWaitForWindowActive(window.get());
    }

    QString archivePath() const { return ctx.path(QStringLiteral("Altri_Documenti.pro")); }

    QByteArray archiveBytes() const {
        QFile f(archivePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Writes records straight into the archive, one per list of field values.
    void writeArchive(const QVector<QHash<QString, QString>>& records) const {
        QFile f(archivePath());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write the archive");
        for (const auto& values : records) {
            Record r(otherDocsRegister());
            for (auto it = values.constBegin(); it != values.constEnd(); ++it) r.setText(it.key(), it.value());
            f.write(r.bytes());
        }
    }

    template <typename T = QWidget>
    T* get(const char* name) const {
        return child<T>(window.get(), name);
    }
    QLineEdit* edit(const char* name) const { return get<QLineEdit>(name); }
    QString position() const { return get<QLabel>("lblPosizione")->text(); }
    QString status() const { return get<QLabel>("panInfo")->text(); }
    bool flag() const { return get<QAbstractButton>("chkDaCompletare")->isChecked(); }

    void click(const char* name) const { QTest::mouseClick(get(name), Qt::LeftButton); }
    // Clicks the check box on its indicator.
    void clickFlag() const {
        QWidget* box = get("chkDaCompletare");
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
    void type(const char* name, const QString& text) const {
        QLineEdit* e = edit(name);
        e->setFocus();
        QTest::keyClicks(e, text);
    }
    // The three required fields; the production date only comes from the picker.
    void fillRequired(const QString& document = QStringLiteral("Lettera")) const {
        type("txtDocumento", document);
        type("txtProduttore", QStringLiteral("Comune di Brenvale"));
        window->setText(QStringLiteral("txtDataPro"), QStringLiteral("05/03/2024"));
    }
};
