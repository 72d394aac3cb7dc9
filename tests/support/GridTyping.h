#pragma once
// Typing into a cell of a record grid as the user does: a click on the cell,
// then the keys at once, with no F2 before them, and Return.
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

namespace grids {

// Types `typed` (plain ASCII) into the cell; false when no editor opened.
inline bool typeIntoCell(QTableView* view, int row, int column, const QString& typed) {
    const QModelIndex index = view->model()->index(row, column);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    if (typed.isEmpty()) return false;
    QTest::keyClick(view, typed.at(0).toLatin1());  // the first key opens the editor and types itself
    auto* editor = view->viewport()->findChild<QLineEdit*>();
    if (!editor || !editor->isVisible()) return false;
    QTest::keyClicks(editor, typed.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    return true;
}

}  // namespace grids
