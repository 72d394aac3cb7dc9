/*
 * Builds the table view over a RecordGridModel and exports the model's rows to a spreadsheet file.
 * makeRecordGrid sizes view column 0 itself and takes every later width from the model's register
 * description, shifted by one. exportRecordGrid asks, writes through spreadsheet::Writer and then
 * offers to open the written file, all through the context's prompter.
 */
#include "common/ui/RecordGrid.h"

#include <QHeaderView>
#include <QTableView>

#include "common/Messages.h"
#include "common/RecordGridModel.h"
#include "common/SpreadsheetWriter.h"
#include "common/ui/AppContext.h"

QTableView* makeRecordGrid(RecordGridModel* model, QWidget* parent) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(QStringLiteral("grdRecords"));
    grid->setModel(model);
    grid->setAlternatingRowColors(true);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    // These triggers only decide how an edit starts; whether a cell can be edited at all is still
    // up to the model's item flags.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    grid->setWordWrap(false);
    grid->verticalHeader()->hide();
    // Fixed row heights keep a grid of a hundred thousand rows quick.
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(21);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->setColumnWidth(0, 60);
    const RegisterDescription& reg = model->description();
    // Register column c is view column c + 1, because view column 0 is the row-number column; a
    // register of three columns sets the widths of view columns 1, 2 and 3.
    for (int c = 0; c < reg.columns.size(); ++c) grid->setColumnWidth(c + 1, reg.columns.at(c).width);
    return grid;
}

void exportRecordGrid(AppContext& ctx, const RecordGridModel& grid, const QString& fileName, const QString& sheetName) {
    // Only an explicit No stops the export before anything is written.
    if (ctx.prompter->question(msg::kExportAsk) == Answer::No) return;
    const QString path = ctx.path(fileName);
    const spreadsheet::Writer writer(sheetName, grid.exportColumns());
    if (!writer.writeFile(path, grid.rowCount(), grid.exportEncodedCells(), spreadsheet::rowThreads())) {
        ctx.prompter->notice(msg::kExportFailed);
        return;
    }
    // Any answer but No opens the file, so an answer other than Yes or No also opens it.
    if (ctx.prompter->question(msg::kExportDone) != Answer::No) ctx.prompter->open(path);
}
