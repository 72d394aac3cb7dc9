// Records, fields and archives of the three registers read from arbitrary
// bytes: a damaged or foreign file must never make a reader run past a field
// or a record, and whatever is read must store back to the same texts.
#include <QFileInfo>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "common/Archive.h"
#include "common/Record.h"
#include "common/RegisterDescription.h"
#include "common/Text.h"

namespace {

const RegisterDescription& registerFor(uint8_t selector) {
    switch (selector % 3) {
    case 0: return mailRegister();
    case 1: return deedsRegister();
    default: return otherDocsRegister();
    }
}

// A field buffer of exactly capacity + 1 bytes, so that the address sanitizer
// sees any access past the field.
std::unique_ptr<char[]> fieldBuffer(int capacity, const QByteArray& content) {
    std::unique_ptr<char[]> b(new char[size_t(capacity) + 1]);
    for (int i = 0; i <= capacity; ++i) b[size_t(i)] = i < content.size() ? content[i] : '\0';
    return b;
}

void checkReadText(const QString& t, int capacity) {
    FUZZ_CHECK(t.size() <= capacity, "a read text fits its field");
    FUZZ_CHECK(t == text::trim(t), "a read text is trimmed");
}

void fieldsOnce(fuzz::Input& in) {
    const int capacity = 1 + in.byte() % 250;

    // Whatever a damaged file holds in a field reads as a text of the field...
    auto raw = fieldBuffer(capacity, in.bytes(size_t(capacity) + 1));
    const QString read = field::read(raw.get(), capacity);
    checkReadText(read, capacity);
    // ...that stores back and reads again unchanged.
    auto again = fieldBuffer(capacity, QByteArray());
    field::store(again.get(), capacity, read);
    FUZZ_CHECK(field::read(again.get(), capacity) == read, "a read text stores back unchanged");

    // Any value typed by the user: trimmed, converted, cut, never past the field.
    const QString value = in.text(700);
    auto stored = fieldBuffer(capacity, QByteArray());
    field::store(stored.get(), capacity, value);
    const int length = static_cast<unsigned char>(stored[0]);
    const QByteArray expected = text::toCp1252(text::trim(value)).left(capacity);
    FUZZ_CHECK(length == expected.size(), "the length byte is the cut stored text's length");
    FUZZ_CHECK(QByteArray(stored.get() + 1, length) == expected, "the stored characters are the cut text");
    checkReadText(field::read(stored.get(), capacity), capacity);
}

QStringList textsOf(const Record& r) {
    QStringList texts;
    for (const FieldDef& f : r.description().fields) {
        const QString t = r.text(f);
        checkReadText(t, f.capacity);
        texts << t;
    }
    return texts;
}

void archiveOnce(const RegisterDescription& reg, const QByteArray& content) {
    const int size = reg.recordSize;
    const QString path = fuzz::scratchPath(QStringLiteral("archive.pro"));
    fuzz::writeFile(path, content);

    // A record from a piece of any length: short pieces read as zeros.
    textsOf(Record(reg, content));

    Archive archive(path, size);
    const qint64 n = archive.count();
    FUZZ_CHECK(n == content.size() / size, "the count is whole records only");

    std::vector<QByteArray> scanned;
    archive.scan([&](qint64 index, const char* record) {
        FUZZ_CHECK(index == qint64(scanned.size()), "the scan visits records in order");
        scanned.emplace_back(record, size);
        return true;
    });
    FUZZ_CHECK(qint64(scanned.size()) == n, "the scan visits every whole record");

    for (qint64 k = 0; k < n; ++k) {
        archive.seek(k);
        const QByteArray r = archive.read();
        FUZZ_CHECK(r == scanned[size_t(k)], "seek and read give the scanned record");
        FUZZ_CHECK(r == content.mid(k * size, size), "a record is its slice of the file");
        FUZZ_CHECK(archive.position() == k + 1, "the position follows the read");
        textsOf(Record(reg, r));
    }

    // The trailing piece is no record.
    archive.seek(n);
    bool failed = false;
    try {
        archive.read();
    } catch (const ArchiveError&) {
        failed = true;
    }
    FUZZ_CHECK(failed, "reading past the whole records fails");

    failed = false;
    try {
        archive.seek(-1);
    } catch (const ArchiveError&) {
        failed = true;
    }
    FUZZ_CHECK(failed, "seeking before the first record fails");

    // The first record, copied field by field, appends over the trailing piece.
    Record copy(reg);
    const QStringList texts = n > 0 ? textsOf(Record(reg, scanned[0])) : QStringList();
    for (int i = 0; i < texts.size(); ++i) copy.setText(reg.fields[i], texts[i]);
    if (n > 0) FUZZ_CHECK(textsOf(copy) == texts, "a copied record reads as its original");
    archive.seek(n);
    FUZZ_CHECK(archive.write(copy.bytes()) == n, "an append takes the slot after the whole records");
    FUZZ_CHECK(archive.count() == n + 1, "an append adds one record");
    if (n > 0) {
        archive.seek(0);
        FUZZ_CHECK(archive.write(copy.bytes()) == 0, "an overwrite stays in place");
        FUZZ_CHECK(archive.count() == n + 1, "an overwrite adds nothing");
    }
    // An append after a seek anywhere still takes the slot after the last record.
    archive.seek(0);
    FUZZ_CHECK(archive.append(copy.bytes()) == n + 1, "an append goes after the last whole record");
    FUZZ_CHECK(archive.position() == n + 2, "the position follows the append");
    archive.close();
    FUZZ_CHECK(QFileInfo(path).size() == (n + 2) * size, "the file ends with the appended records");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const uint8_t mode = in.byte();
    if (mode & 0x80)
        fieldsOnce(in);
    else
        archiveOnce(registerFor(mode), in.rest());
    return 0;
}
