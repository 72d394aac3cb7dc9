#pragma once
#include <QString>
#include <optional>

// Where the dialogs shared by the registers hand their result: the date
// picker fills one date field of a register window, the attachments dialog
// the attachment slots of a register window.
namespace callertags {

struct FieldTarget {
    QString window;  // instance name, e.g. "frmAtti"
    QString field;   // component name, e.g. "txtDataSti"
};

// The date picker compares its tag exactly as written: no trimming, case
// counts. Unknown tags give nothing.
std::optional<FieldTarget> datePickerTarget(const QString& tag);

// The attachments dialog compares its tag trimmed; an unknown tag gives the
// empty text.
QString attachmentsWindow(const QString& tag);

}  // namespace callertags
