/*
 * Converts QString values to and from fixed-capacity fields that start with a length byte and hold
 * Windows-1252 text. Record wraps one record's bytes so its fields can be read and written by
 * definition or by name through the register description.
 */
#include "common/Record.h"

#include <cstring>

#include "common/Text.h"

namespace field {

void store(char* fieldStart, int capacity, const QString& value) {
    QByteArray encoded = text::toCp1252(text::trim(value));
    // Text longer than the field is cut without notice; storedLength lets callers detect the cut
    // beforehand. With capacity 5, "Milano" encodes to 6 bytes and is stored as 5.
    const int length = qMin(int(encoded.size()), capacity);
    fieldStart[0] = static_cast<char>(length);
    std::memcpy(fieldStart + 1, encoded.constData(), size_t(length));
    std::memset(fieldStart + 1 + length, 0, size_t(capacity - length));
}

int storedLength(const QString& value) {
    return int(text::toCp1252(text::trim(value)).size());
}

QString read(const char* fieldStart, int capacity) {
    // A length byte above the capacity is clamped, so decoding never reads into the next field.
    const int length = qMin(int(static_cast<unsigned char>(fieldStart[0])), capacity);
    return text::trim(text::fromCp1252(fieldStart + 1, length));
}

}  // namespace field

Record::Record(const RegisterDescription& reg) : m_reg(&reg), m_bytes(reg.recordSize, '\0') {}

Record::Record(const RegisterDescription& reg, QByteArray bytes) : m_reg(&reg), m_bytes(std::move(bytes)) {
    // QByteArray::resize leaves added bytes uninitialised; a short record is padded with zeros.
    if (m_bytes.size() < reg.recordSize)
        m_bytes.append(QByteArray(reg.recordSize - m_bytes.size(), '\0'));
    else
        m_bytes.truncate(reg.recordSize);
}

QString Record::text(const FieldDef& f) const { return field::read(m_bytes.constData() + f.offset, f.capacity); }

QString Record::text(const QString& fieldName) const { return text(m_reg->field(fieldName)); }

void Record::setText(const FieldDef& f, const QString& value) { field::store(m_bytes.data() + f.offset, f.capacity, value); }

void Record::setText(const QString& fieldName, const QString& value) { setText(m_reg->field(fieldName), value); }
