#pragma once
// One register's real record window over a program folder, reached the way the
// user reaches it: the mail window through its year window ("Apri" on 2024),
// the deeds and other-documents windows shown as the launcher shows them.
// Dialogs are answered by a FakePrompter; today is 5 March 2024 and dates are
// joined by "/".
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "common/Archive.h"
#include "common/Clock.h"
#include "common/Record.h"
#include "common/RegisterDescription.h"
#include "common/ui/AppContext.h"
#include "common/ui/RecordWindow.h"
#include "deeds/TfrmAtti.h"
#include "mail/TfrmMenuProtocollo.h"
#include "mail/TfrmProtocollo.h"
#include "otherdocs/TfrmAltri.h"
#include "support/Child.h"
#include "support/FakePrompter.h"
#include "support/ModalDriver.h"
#include "shell/dialogs/ShellDialogs.h"

namespace robust {

enum class Reg { Mail, Deeds, Other };

inline const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
inline const QString kExportFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia gi\u00e0 aperto.");
inline const QString kExportAsk = QStringLiteral(
    "L'esportazione dei dati in Excel pu\u00f2 richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
inline const QString kInserted = QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio.");

inline const RegisterDescription& describe(Reg reg) {
    switch (reg) {
        case Reg::Mail:
            return mailRegister();
        case Reg::Deeds:
            return deedsRegister();
        case Reg::Other:
            return otherDocsRegister();
    }
    return mailRegister();
}

inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Records of the register, each with its own texts: record i holds "<field> i"
// in every edit field, so any two records and their list lines differ.
inline QByteArray records(Reg reg, int count, int first = 1) {
    const RegisterDescription& d = describe(reg);
    QByteArray all;
    for (int i = first; i < first + count; ++i) {
        Record r(d);
        for (const FieldDef& f : d.fields)
            if (f.role == FieldRole::Edit) r.setText(f, QStringLiteral("%1 %2").arg(f.name).arg(i));
        if (reg == Reg::Mail)
            r.setText(QStringLiteral("Tipologia"), QStringLiteral("In uscita"));
        else
            r.setText(*d.flagField(), field::kNo);
        all += r.bytes();
    }
    return all;
}

// The kind of a dialog as a text, for comparisons with readable failures.
inline QString kindText(FakePrompter::Kind kind) {
    return QString::fromLatin1(kindName(kind));
}

inline void click(const QWidget* w, const QString& name) {
    QTest::mouseClick(child(w, name), Qt::LeftButton);
}

inline void typeInto(const QWidget* w, const QString& name, const QString& text) {
    QLineEdit* e = child<QLineEdit>(w, name);
    e->setFocus(Qt::OtherFocusReason);
    e->selectAll();  // typed over what the field held
    QTest::keyClicks(e, text);
}

// True when every cell of the grid's first ten rows is blank and there are
// exactly ten rows.
inline bool tenBlankRows(const QDialog* dialog) {
    const QAbstractItemModel* m = child<QTableView>(dialog, QStringLiteral("grdRecords"))->model();
    if (m->rowCount() != 10) return false;
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            if (!m->index(r, c).data().toString().trimmed().isEmpty()) return false;
    return true;
}

struct RegisterRig {
    Reg reg;
    std::unique_ptr<QTemporaryDir> temp;  // none when the folder is given
    QString folder;
    FakePrompter prompter;
    AppContext ctx;
    QWidget launcher;
    std::unique_ptr<RecordWindow> window;
    std::unique_ptr<TfrmMenuProtocollo> year;
    ModalDriver modal;

    explicit RegisterRig(Reg r, const QString& programFolder = QString()) : reg(r) {
        clock_::setFixed(QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
        formats::setDateSeparator(QLatin1Char('/'));
        if (programFolder.isEmpty()) {
            temp = std::make_unique<QTemporaryDir>();
            folder = temp->path();
        } else {
            folder = programFolder;
        }
        ctx.programFolder = folder;
        ctx.prompter = &prompter;
        ctx.dialogs = &shellDialogs();
        launcher.setObjectName(QStringLiteral("frmAvvio"));
        ctx.windows.add(QStringLiteral("frmAvvio"), &launcher);
        switch (reg) {
            case Reg::Mail:
                window = std::make_unique<TfrmProtocollo>(ctx);
                break;
            case Reg::Deeds:
                window = std::make_unique<TfrmAtti>(ctx);
                break;
            case Reg::Other:
                window = std::make_unique<TfrmAltri>(ctx);
                break;
        }
        window->setObjectName(description().recordWindow);
        ctx.windows.add(description().recordWindow, window.get());
        // The offscreen screen is smaller than the panel: show the whole panel.
        window->setWindowState(Qt::WindowNoState);
        window->setGeometry(0, 0, 995, 692);
        if (reg == Reg::Mail) {
            year = std::make_unique<TfrmMenuProtocollo>(ctx);
            year->setObjectName(QStringLiteral("frmMenuProtocollo"));
            ctx.windows.add(QStringLiteral("frmMenuProtocollo"), year.get());
        }
    }
    ~RegisterRig() {
        clock_::setFixed(QDateTime());
        formats::setDateSeparator(QChar());
    }

    const RegisterDescription& description() const { return describe(reg); }
    QString path(const QString& name) const { return QDir(folder).filePath(name); }
    QString archivePath() const {
        return path(reg == Reg::Mail ? QStringLiteral("2024.prt") : description().archiveFile);
    }
    QString exportPath() const { return path(description().exportFile); }
    QString position() const { return window->text(QStringLiteral("lblPosizione")); }

    // The window shown as the user gets it: the year 2024 opened in the year
    // window, or the window shown by the launcher.
    void open() {
        launcher.show();
        if (reg == Reg::Mail) {
            year->show();
            launcher.hide();
            child<QLineEdit>(year.get(), QStringLiteral("txtAnnoPreventivi"))->setText(QStringLiteral("2024"));
            robust::click(year.get(), QStringLiteral("btnApriPreventivi"));
        } else {
            window->show();
            launcher.hide();
        }
        QApplication::setActiveWindow(window.get());
    }

    void click(const QString& tool) const { robust::click(window.get(), tool); }
    void type(const QString& edit, const QString& text) const { typeInto(window.get(), edit, text); }

    // The register's required fields, typed where the user types them and
    // put into the picker-bound date fields as the date picker does.
    void fillRequired(const QString& tag = QStringLiteral("uno")) const {
        switch (reg) {
            case Reg::Mail:
                type(QStringLiteral("txtNumero"), QStringLiteral("7"));
                type(QStringLiteral("txtCategoria"), QStringLiteral("Lettere ") + tag);
                type(QStringLiteral("txtOggetto"), QStringLiteral("Richiesta ") + tag);
                QTest::mouseClick(child(window.get(), QStringLiteral("optEntrata")), Qt::LeftButton, {}, QPoint(8, 10));
                break;
            case Reg::Deeds:
                type(QStringLiteral("txtAtto"), QStringLiteral("Contratto ") + tag);
                window->setText(QStringLiteral("txtDataSti"), QStringLiteral("04/03/2024"));
                type(QStringLiteral("txtPrimo"), QStringLiteral("Rossi ") + tag);
                break;
            case Reg::Other:
                type(QStringLiteral("txtDocumento"), QStringLiteral("Lettera ") + tag);
                type(QStringLiteral("txtProduttore"), QStringLiteral("Comune ") + tag);
                window->setText(QStringLiteral("txtDataPro"), QStringLiteral("04/03/2024"));
                break;
        }
    }
    // The edit holding the first required text, and what fillRequired typed there.
    QString firstRequiredEdit() const {
        return reg == Reg::Mail    ? QStringLiteral("txtCategoria")
               : reg == Reg::Deeds ? QStringLiteral("txtAtto")
                                   : QStringLiteral("txtDocumento");
    }
    QString firstRequiredText(const QString& tag = QStringLiteral("uno")) const {
        return (reg == Reg::Mail    ? QStringLiteral("Lettere ")
                : reg == Reg::Deeds ? QStringLiteral("Contratto ")
                                    : QStringLiteral("Lettera ")) +
               tag;
    }

    // Everything the window shows of a record: the edits, the kind control,
    // the hidden attachment labels and the position.
    QMap<QString, QString> snapshot() const {
        QMap<QString, QString> shown;
        for (const QLineEdit* e : window->findChildren<QLineEdit*>())
            if (e->objectName().startsWith(QLatin1String("txt"))) shown.insert(e->objectName(), e->text());
        for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (b->isCheckable()) shown.insert(b->objectName(), b->isChecked() ? "checked" : "clear");
        for (const QLabel* l : window->findChildren<QLabel*>())
            if (l->objectName().startsWith(QLatin1String("lblFile")) ||
                l->objectName().startsWith(QLatin1String("lblDesc")) || l->objectName() == "lblPosizione")
                shown.insert(l->objectName(), l->text());
        return shown;
    }

    // The register's to-do list button, empty for the mail register.
    QString todoTool() const {
        return reg == Reg::Deeds   ? QStringLiteral("cmdDaRegistrare")
               : reg == Reg::Other ? QStringLiteral("cmdDaCompletare")
                                   : QString();
    }
};

}  // namespace robust

Q_DECLARE_METATYPE(robust::Reg)
