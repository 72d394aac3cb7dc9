#pragma once
#include <QByteArray>
#include <QString>

#include "common/RegisterDescription.h"

// A register record: fixed-capacity text fields back to back. Each field is a
// length byte followed by up to `capacity` Windows-1252 characters.
namespace field {

// Stores V trimmed, converted and cut to the capacity; the bytes after the
// text are written as zeros so no record carries text of another.
void store(char* fieldStart, int capacity, const QString& value);
// Reads the length byte (never past the capacity), decodes and trims.
QString read(const char* fieldStart, int capacity);
// The characters V takes once trimmed and converted, before any cut: a
// field keeps V whole exactly when this is at most its capacity.
int storedLength(const QString& value);

inline const QString kYes = QStringLiteral("S\u00ec");  // "Sì"
inline const QString kNo = QStringLiteral("No");

}  // namespace field

class Record {
public:
    explicit Record(const RegisterDescription& reg);
    Record(const RegisterDescription& reg, QByteArray bytes);

    const RegisterDescription& description() const { return *m_reg; }
    const QByteArray& bytes() const { return m_bytes; }

    QString text(const QString& fieldName) const;
    QString text(const FieldDef& f) const;
    void setText(const QString& fieldName, const QString& value);
    void setText(const FieldDef& f, const QString& value);

private:
    const RegisterDescription* m_reg;
    QByteArray m_bytes;
};
