#pragma once
#include <QDate>
#include <QString>
#include <optional>

class RecordGridModel;

// The date-interval summary of a year archive: the checks of the two typed
// dates and the listing of the records registered within the interval.
namespace summary {

inline const QString kSheetName = QStringLiteral("Ormanza");

struct Refusal {
    bool warning = false;  // a warning dialog; otherwise a plain message box
    QString text;
    QString focus;  // component to focus; empty when the focus stays
};

// The checks in their order; the first that fails is returned.
std::optional<Refusal> check(const QString& start, const QString& end);

// Replaces the grid's rows with the records whose registration date lies
// from `from` to `to`, both included, numbered in the order listed. A record
// whose date does not convert is passed over. An empty archive, or one that
// cannot be opened, leaves the grid as it is.
void list(RecordGridModel& grid, const QString& archivePath, const QDate& from, const QDate& to);

}  // namespace summary
