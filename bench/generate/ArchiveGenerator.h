#pragma once
#include <QString>
#include <QStringList>

#include "common/RegisterDescription.h"

// Archives for the benchmarks: records that look like a real office's
// (Italian texts of realistic lengths, dates over one year, about one record
// in twenty flagged, mixed mail kinds), written through Record and Archive.
// The same seed gives the same archive.
namespace benchgen {

enum class Register { Mail, Deeds, OtherDocs };

const RegisterDescription& description(Register r);
QString name(Register r);                       // "mail", "deeds", "otherdocs"
bool parseRegister(const QString& text, Register* r);
// The archive's file name in a program folder (the mail one is a year archive).
QString archiveFileName(Register r);

inline constexpr int kYear = 2024;

// Writes `count` records into a new archive at `path`. The archive is built
// beside the path and renamed into place when complete, so a stopped run
// never leaves a short archive under the final name.
void generate(Register r, qint64 count, const QString& path, quint64 seed = 20240101);

// Criteria texts, one per criterion of the register in its order, that
// together match about one record in a hundred: three criteria, one
// holding a value of ten (10%), one of five (20%) and one of about half the
// records (50%).
QStringList onePercentCriteria(Register r);

}  // namespace benchgen
