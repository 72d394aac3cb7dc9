/*
 * Looks up fields of a register's record layout by name, by record window component or by flag
 * role, and gives a field table consecutive byte offsets. Each lookup scans the fields in order
 * and returns the first match.
 */
#include "common/RegisterDescription.h"

#include <stdexcept>

const FieldDef& RegisterDescription::field(const QString& name) const {
    for (const FieldDef& f : fields)
        if (f.name == name) return f;
    // Unlike the other lookups, which answer nullptr or -1, an unknown name here throws
    // std::logic_error.
    throw std::logic_error(("unknown record field " + name).toStdString());
}

const FieldDef* RegisterDescription::fieldForComponent(const QString& component) const {
    for (const FieldDef& f : fields)
        if (f.component == component) return &f;
    return nullptr;
}

int RegisterDescription::fieldIndex(const QString& name) const {
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name == name) return i;
    return -1;
}

const FieldDef* RegisterDescription::flagField() const {
    for (const FieldDef& f : fields)
        if (f.role == FieldRole::MailKind || f.role == FieldRole::YesNoFlag) return &f;
    return nullptr;
}

QVector<FieldDef> layoutFields(const QVector<FieldDef>& in, int* recordSize) {
    QVector<FieldDef> out = in;
    int offset = 0;
    for (FieldDef& f : out) {
        f.offset = offset;
        // Each field takes capacity plus one bytes: capacities 10 and 5 give offsets 0 and 11 and
        // a record size of 17.
        offset += f.capacity + 1;
    }
    if (recordSize) *recordSize = offset;
    return out;
}
