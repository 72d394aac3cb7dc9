#pragma once
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "common/RegisterDescription.h"
#include "support/ArchiveRecords.h"

// Archives and a stand-in record window for the export, summary and
// record-sheet tests.
namespace fixtures {

// A window with one QLineEdit per edit of the register's record window,
// named like it, and the hidden label lblFile of the mail record window.
inline QWidget* recordForm(const RegisterDescription& reg) {
    auto* form = new QWidget;
    form->setObjectName(reg.recordWindow);
    for (const FieldDef& f : reg.fields) {
        if (f.role != FieldRole::Edit) continue;
        auto* edit = new QLineEdit(form);
        edit->setObjectName(f.component);
    }
    auto* lblFile = new QLabel(form);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblFile->hide();
    return form;
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace fixtures
