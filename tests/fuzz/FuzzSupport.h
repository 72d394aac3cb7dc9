#pragma once
// Shared pieces of the fuzz programs: a scratch file per process, a few ways
// of turning the fuzzer's bytes into text, and a check that stops the run
// with a readable reason.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// Stops the run so libFuzzer keeps the input as a crash.
#define FUZZ_CHECK(condition, what)                                                    \
    do {                                                                               \
        if (!(condition)) {                                                            \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", what, __FILE__, __LINE__); \
            std::abort();                                                              \
        }                                                                              \
    } while (0)

// A folder of its own for each fuzz process; several jobs may run at once.
inline QString scratchFolder() {
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tessarin-fuzz-XXXXXX"));
    FUZZ_CHECK(dir.isValid(), "a scratch folder exists");
    return dir.path();
}

inline QString scratchPath(const QString& name) { return scratchFolder() + QLatin1Char('/') + name; }

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "scratch file opens");
    FUZZ_CHECK(f.write(bytes) == bytes.size(), "scratch file written");
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::ReadOnly), "scratch file reads");
    return f.readAll();
}

// Reads the fuzzer's bytes front to back; running out gives zeros.
class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    uint16_t word() { return uint16_t(byte() | (byte() << 8)); }
    size_t left() const { return m_size - m_pos; }
    QByteArray bytes(size_t n) {
        n = n < left() ? n : left();
        QByteArray b(reinterpret_cast<const char*>(m_data + m_pos), qsizetype(n));
        m_pos += n;
        return b;
    }
    QByteArray rest() { return bytes(left()); }

    // Text in one of the forms a user or a file can bring: UTF-8 (also
    // malformed), Latin-1 bytes, or raw UTF-16 code units (lone surrogates too).
    QString text(size_t maxBytes) {
        const uint8_t form = byte() % 3;
        const QByteArray b = bytes(maxBytes);
        if (form == 0) return QString::fromUtf8(b);
        if (form == 1) return QString::fromLatin1(b);
        QString s;
        for (qsizetype i = 0; i + 1 < b.size(); i += 2)
            s.append(QChar(char16_t(uint8_t(b[i]) | (uint8_t(b[i + 1]) << 8))));
        return s;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

}  // namespace fuzz
