#pragma once
#include <QDateTime>
#include <QString>
#include <functional>

#include "platform/Report.h"

struct RegisterDescription;

// The one-page record sheet of a register: a title band, one framed row per
// entry of the register's row table (label and value), a rule between labels
// and values and a gold footer with the date and time of printing.
namespace recordsheet {

inline const QString kFooterMemo = QStringLiteral("txtCalce");
inline const QString kTitleMemo = QStringLiteral("titArcataSup");

// The design as stored, before any value is set.
Report design(const RegisterDescription& reg);

// Sets every value memo from the edits of the record window (`editText`
// gives an edit's text by name) and the footer from `now`; nothing else of
// the design changes.
void fill(Report& sheet, const RegisterDescription& reg, const std::function<QString(const QString&)>& editText,
          const QDateTime& now);

}  // namespace recordsheet
