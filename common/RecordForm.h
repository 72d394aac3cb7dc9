#pragma once
#include <QString>

// What the record window cycle needs of a record window: component texts by
// name, the check state of the kind control's buttons, and the focus.
// The real windows implement it over their widgets; tests use a small form.
class RecordForm {
public:
    virtual ~RecordForm() = default;
    virtual QString text(const QString& component) const = 0;  // edits and labels
    virtual void setText(const QString& component, const QString& value) = 0;
    virtual bool isChecked(const QString& component) const = 0;  // radio buttons, check box
    virtual void setChecked(const QString& component, bool checked) = 0;
    virtual void focus(const QString& component) = 0;
};
