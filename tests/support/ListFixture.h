#pragma once
// A program folder for the search windows and to-do lists of one register,
// with archives written by the program's own storage code, and the helpers
// that drive a list window through its widgets.
#include <QListView>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "common/RegisterDescription.h"
#include "common/ui/AppContext.h"
#include "support/ArchiveRecords.h"
#include "support/Child.h"
#include "support/FakePrompter.h"
#include "support/FakeRecordWindow.h"
#include "shell/dialogs/ShellDialogs.h"

namespace lists {

using fixtures::appendRecord;
using fixtures::Fields;

// A temporary program folder, a recording prompter and a stand-in record
// window registered under the register's instance name. A register without a
// fixed archive file (the mail register) works on the year archive 2024.prt,
// which the stand-in names in its hidden label lblFile.
struct ListFixture {
    QTemporaryDir dir;
    FakePrompter prompter;
    AppContext ctx;
    FakeRecordWindow recordWindow;
    const RegisterDescription& reg;

    explicit ListFixture(const RegisterDescription& r) : reg(r) {
        ctx.programFolder = dir.path();
        ctx.prompter = &prompter;
        ctx.dialogs = &shellDialogs();
        ctx.windows.add(reg.recordWindow, &recordWindow);
        if (reg.archiveFile.isEmpty()) recordWindow.lblFile()->setText(archive());
    }
    QString archive() const {
        return dir.filePath(reg.archiveFile.isEmpty() ? QStringLiteral("2024.prt") : reg.archiveFile);
    }
    void append(const Fields& values) const { appendRecord(archive(), reg, values); }
};

inline void showAndActivate(QWidget* w) {
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

inline QStringList rows(QListView* list) {
    QStringList out;
    for (int i = 0; i < list->model()->rowCount(); ++i) out << list->model()->index(i, 0).data().toString();
    return out;
}

inline int selectedRow(QListView* list) {
    const QModelIndexList s = list->selectionModel()->selectedIndexes();
    return s.isEmpty() ? -1 : s.first().row();
}

// A real double click presses first, which selects the line.
inline void doubleClickRow(QListView* list, int row) {
    const QPoint at(20, list->visualRect(list->model()->index(row, 0)).center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace lists
