#pragma once
// Records appended to an archive with the program's own storage code.
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

#include "common/Archive.h"
#include "common/Record.h"
#include "common/RegisterDescription.h"

namespace fixtures {

using Fields = QList<QPair<QString, QString>>;  // record field -> text

// Appends one record holding `values` to the archive at `path`.
inline void appendRecord(const QString& path, const RegisterDescription& reg, const Fields& values) {
    Record r(reg);
    for (const auto& v : values) r.setText(v.first, v.second);
    Archive a(path, reg.recordSize);
    a.seek(a.count());
    a.write(r.bytes());
    a.close();
}

using Values = QHash<QString, QString>;  // record field -> text

// Appends one record for each entry of `records` to the archive at `path`.
inline void appendRecords(const QString& path, const RegisterDescription& reg, const QVector<Values>& records) {
    Archive archive(path, reg.recordSize);
    archive.seek(archive.count());
    for (const Values& values : records) {
        Record r(reg);
        for (auto it = values.begin(); it != values.end(); ++it) r.setText(it.key(), it.value());
        archive.write(r.bytes());
    }
    archive.close();
}

}  // namespace fixtures
