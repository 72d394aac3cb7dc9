#pragma once
// The mail register's windows over a program folder, with the
// recording prompter, today fixed at 5 March 2024 and "/" as date separator.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "common/Clock.h"
#include "common/ui/AppContext.h"
#include "mail/TfrmMenuProtocollo.h"
#include "mail/TfrmProtocollo.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/ArchiveRecords.h"
#include "support/Child.h"
#include "support/FakePrompter.h"

struct MailRig {
    QTemporaryDir dir;
    FakePrompter prompter;
    AppContext ctx;
    QWidget launcher;
    std::unique_ptr<TfrmProtocollo> record;
    std::unique_ptr<TfrmMenuProtocollo> year;

    // The program folder is a fresh temporary one unless `folder` names one
    // that several rigs share.
    explicit MailRig(const QString& folder = QString()) {
        clock_::setFixed(QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
        formats::setDateSeparator(QLatin1Char('/'));
        ctx.programFolder = folder.isEmpty() ? dir.path() : folder;
        ctx.prompter = &prompter;
        ctx.dialogs = &shellDialogs();
        launcher.setObjectName(QStringLiteral("frmAvvio"));
        ctx.windows.add(QStringLiteral("frmAvvio"), &launcher);
        record = std::make_unique<TfrmProtocollo>(ctx);
        record->setObjectName(QStringLiteral("frmProtocollo"));
        ctx.windows.add(QStringLiteral("frmProtocollo"), record.get());
        year = std::make_unique<TfrmMenuProtocollo>(ctx);
        year->setObjectName(QStringLiteral("frmMenuProtocollo"));
        ctx.windows.add(QStringLiteral("frmMenuProtocollo"), year.get());
    }
    ~MailRig() { clock_::setFixed(QDateTime()); }

    template <typename T = QWidget>
    T* rec(const char* name) const {
        return child<T>(record.get(), name);
    }
    template <typename T = QWidget>
    T* yr(const char* name) const {
        return child<T>(year.get(), name);
    }
    QString text(const char* name) const { return record->text(QLatin1String(name)); }

    // The year window opens the year as the user does: the year typed
    // over the preset one, then "Apri".
    void openYear(const QString& y) {
        year->show();
        yr<QLineEdit>("txtAnnoPreventivi")->setText(y);
        QTest::mouseClick(yr("btnApriPreventivi"), Qt::LeftButton);
    }
    void click(const char* tool) { QTest::mouseClick(rec(tool), Qt::LeftButton); }
    void type(const char* edit, const QString& s) {
        QLineEdit* e = rec<QLineEdit>(edit);
        e->setFocus();
        e->selectAll();
        for (QChar c : s) {  // key by key; letters beyond ASCII as their typed text
            if (c.unicode() < 128)
                QTest::keyClick(e, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    QString path(const QString& name) const { return ctx.path(name); }
    QByteArray bytes(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void write(const QString& name, const QByteArray& content) const {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    // Appends records built from field values (record field -> text).
    void appendRecords(const QString& name, const QList<QHash<QString, QString>>& records) const {
        fixtures::appendRecords(path(name), mailRegister(), records);
    }
};

inline const QByteArray kBom("\xEF\xBB\xBF");

// Types over what an edit holds: the edit focused, its text selected and
// deleted, then the keys.
inline void typeOver(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Shows a window, or a dialog already shown, as the active window.
inline void activate(QWidget* w) {
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}
