#include "common/RecordSearch.h"

#include <algorithm>

#include "common/Archive.h"
#include "common/Text.h"

namespace search {

bool isActive(const QString& criterion) {
    return !text::trim(criterion).isEmpty();
}

bool occurs(const QString& criterion, const QString& fieldText) {
    return text::lowerAZ(fieldText).contains(text::lowerAZ(criterion));
}

Matcher::Matcher(const RegisterDescription& reg, const QStringList& texts) {
    for (int i = 0; i < reg.criteria.size() && i < texts.size(); ++i)
        if (isActive(texts[i])) m_tests.append({&reg.field(reg.criteria[i].field), text::lowerAZ(texts[i])});
}

bool Matcher::matches(const char* record) const {
    for (const Test& t : m_tests) {
        const QString value = field::read(record + t.field->offset, t.field->capacity);
        if (!text::lowerAZ(value).contains(t.lowered)) return false;
    }
    return true;
}

QString leftStr(const QString& s, quint16 n) {
    return s.left(n);
}

QString listLine(const RegisterDescription& reg, const char* record) {
    QString line;
    line.reserve(160);
    for (const ListColumn& c : reg.listLine) {
        const FieldDef& f = reg.field(c.field);
        const QString value = field::read(record + f.offset, f.capacity);
        line += c.prefix;
        if (c.width < 0) {
            line += value;
        } else {
            // The column is the value followed by as many blanks as the
            // width, cut to the width.
            line += leftStr(value + QString(c.width, QLatin1Char(' ')), quint16(c.width));
        }
    }
    return line;
}

bool lineLess(const QString& a, const QString& b) {
    return text::compareFoldedAZ(a, b) < 0;
}

void sortLines(QStringList& lines) {
    std::stable_sort(lines.begin(), lines.end(), lineLess);
}

void searchArchive(const RegisterDescription& reg, const QString& path, const Matcher& matcher, QStringList& lines) {
    Archive archive(path, reg.recordSize);
    archive.scan([&](qint64, const char* record) {
        if (matcher.matches(record)) lines.append(listLine(reg, record));
        return true;
    });
    archive.close();
}

void todoArchive(const RegisterDescription& reg, const QString& path, const QString& flagField, QStringList& lines) {
    const FieldDef& flag = reg.field(flagField);
    Archive archive(path, reg.recordSize);
    archive.scan([&](qint64, const char* record) {
        if (field::read(record + flag.offset, flag.capacity) == field::kYes) lines.append(listLine(reg, record));
        return true;
    });
    archive.close();
}

void findLoadBack(const RegisterDescription& reg, const QString& path, const QString& chosenLine,
                  std::optional<Found>& found) {
    const QString wanted = text::trim(chosenLine);
    Archive archive(path, reg.recordSize);
    archive.scan([&](qint64 index, const char* record) {
        if (text::trim(listLine(reg, record)) == wanted)
            found = Found{Record(reg, QByteArray(record, reg.recordSize)), index + 1};
        return true;
    });
    archive.close();
}

FindResult findInList(const QStringList& lines, int selected, const QString& typed, QString& remembered) {
    const int n = lines.size();
    if (n == 0) return {-1, false};
    if (selected < 0 || selected >= n) selected = 0;
    const QString s = text::lowerAZ(typed);
    auto contains = [&](int i) { return !s.isEmpty() && text::lowerAZ(lines[i]).contains(s); };

    int hit = -1;
    int start;
    if (s != remembered) {
        start = 0;
        if (contains(0)) hit = 0;
    } else {
        start = selected;
    }
    if (hit < 0) {
        int i = start;
        do {
            i = (i + 1) % n;
            if (contains(i)) {
                hit = i;
                break;
            }
        } while (i != start);
    }
    remembered = s;
    return hit >= 0 ? FindResult{hit, true} : FindResult{selected, false};
}

}  // namespace search
