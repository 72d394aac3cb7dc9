#pragma once
#include <QString>
#include <QVector>

// The VAT offices by the three-digit code that digits 8 to 10 of a VAT
// number carry.
namespace vatoffices {

struct Office {
    QString code;  // "001"
    QString name;  // "Torino"
};

// Every office in table order: 001 to 102, then 120 and 121.
const QVector<Office>& table();

// The office's town, or the empty text for a code the table does not hold.
QString name(const QString& code);

}  // namespace vatoffices
