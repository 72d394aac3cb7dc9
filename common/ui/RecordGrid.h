#pragma once
#include <QString>

class QTableView;
class QWidget;
class RecordGridModel;
struct AppContext;

// The string grid `grdRecords` of the export and summary windows over its
// rows: the column "N." 60 wide, then the register's columns with their
// headers and widths, rows 21 high with alternating background. Cells of
// columns that are not read-only accept typing.
QTableView* makeRecordGrid(RecordGridModel* model, QWidget* parent);

// The spreadsheet export of what the grid holds: the first question, the
// file in the program folder, then the failure notice or the second question
// and the opening of the file. The window stays open in every case.
void exportRecordGrid(AppContext& ctx, const RecordGridModel& grid, const QString& fileName, const QString& sheetName);
