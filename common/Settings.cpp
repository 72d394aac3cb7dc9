/*
 * Holds an INI file in memory as a list of sections, each a list of key=value and plain lines, and
 * writes it back whole. The constructor picks the encoding from a byte order mark, decodes the
 * bytes and parses them. value() and setValue() look up sections and keys ignoring case and act on
 * the first match. serialize() rebuilds the text in the encoding that was read, and release()
 * writes it through QSaveFile.
 */
#include "common/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include "common/Text.h"

QString Settings::decodeUtf8(const QByteArray& bytes) const {
    // Bytes that are not UTF-8 would come back as replacement characters and
    // be written over the user's file at the next release: such a file is
    // reported as unreadable and left alone.
    QStringDecoder dec(QStringDecoder::Utf8,
                       QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = dec(bytes);
    if (dec.hasError()) throw SettingsError(m_path + ": not UTF-8 text");
    return text;
}

Settings::Settings(QString path) : m_path(std::move(path)) {
    QFileInfo info(m_path);
    // A missing file leaves no sections and the UTF-8 encoding, so release() creates it as UTF-8.
    if (!info.exists()) return;
    if (info.isDir()) throw SettingsError(m_path + ": is a directory");
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) throw SettingsError(m_path + ": " + file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) throw SettingsError(m_path + ": " + file.errorString());

    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        text = decodeUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        m_encoding = Encoding::Utf16LE;
        QStringDecoder dec(QStringDecoder::Utf16LE);
        text = dec(bytes.mid(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        m_encoding = Encoding::Utf16BE;
        QStringDecoder dec(QStringDecoder::Utf16BE);
        text = dec(bytes.mid(2));
    } else {
        // A file without a byte order mark is read as UTF-8 but is written back by serializeText()
        // with a UTF-8 mark in front.
        text = decodeUtf8(bytes);
    }
    parse(text);
}

void Settings::parse(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    Section* current = nullptr;
    for (const QString& raw : lines) {
        const QString line = text::trim(raw);
        // Blank lines and lines starting with ';' are not stored, so they are gone from the file
        // after release().
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = text::trim(line.mid(1, line.size() - 2));
            // A repeated header reopens the earlier section: "[A]" then "[a]" puts both sets of
            // lines under "A", the first spelling.
            current = find(name);
            if (!current) {
                m_sections.append({name, {}});
                // current points into m_sections and is reset right after each append, the only
                // step that can move the sections.
                current = &m_sections.last();
            }
            continue;
        }
        if (!current) continue;  // lines before the first section are dropped
        // The first '=' splits the line: "a=b=c" gives key "a" and value "b=c". A line without '='
        // is kept whole as a plain line.
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0)
            current->lines.append({text::trim(line.left(eq)), text::trim(line.mid(eq + 1)), true});
        else
            current->lines.append({QString(), line, false});
    }
}

Settings::Section* Settings::find(const QString& name) {
    for (Section& s : m_sections)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

const Settings::Section* Settings::find(const QString& name) const {
    for (const Section& s : m_sections)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

bool Settings::hasSection(const QString& section) const { return find(section) != nullptr; }

// Only key=value lines are matched; a missing section or key gives an empty QString.
QString Settings::value(const QString& section, const QString& key) const {
    if (const Section* s = find(section))
        for (const Line& l : s->lines)
            if (l.isPair && l.key.compare(key, Qt::CaseInsensitive) == 0) return l.value;
    return QString();
}

void Settings::setValue(const QString& section, const QString& key, const QString& value) {
    Section* s = find(section);
    if (!s) {
        m_sections.append({section, {}});
        s = &m_sections.last();
    }
    // The whole line is replaced: the key as this call names it, then the value.
    for (Line& l : s->lines)
        if (l.isPair && l.key.compare(key, Qt::CaseInsensitive) == 0) {
            // Only the first matching key changes; later duplicates stay, and value() keeps
            // returning this one.
            l = {key, value, true};
            return;
        }
    // A new section or key keeps the caller's spelling and goes at the end.
    s->lines.append({key, value, true});
}

QByteArray Settings::serializeText(const QString& text, Encoding enc) {
    switch (enc) {
    case Encoding::Utf16LE: {
        QStringEncoder e(QStringEncoder::Utf16LE);
        return QByteArray("\xFF\xFE", 2) + QByteArray(e(text));
    }
    case Encoding::Utf16BE: {
        QStringEncoder e(QStringEncoder::Utf16BE);
        return QByteArray("\xFE\xFF", 2) + QByteArray(e(text));
    }
    case Encoding::Utf8:
        break;
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray Settings::serialize() const {
    QString text;
    for (const Section& s : m_sections) {
        // Each section is written as its header, its lines, then a blank line.
        text += QLatin1Char('[') + s.name + QLatin1String("]\n");
        for (const Line& l : s.lines)
            text += (l.isPair ? l.key + QLatin1Char('=') + l.value : l.value) + QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    return serializeText(text, m_encoding);
}

void Settings::release() {
    QFileInfo info(m_path);
    // A file that could not be written in place is a failure even where the
    // folder would allow the rename; the old file stays intact.
    if (info.isDir()) throw SettingsError(m_path + ": is a directory");
    if (info.exists() && !info.isWritable()) throw SettingsError(m_path + ": not writable");
    QSaveFile file(m_path);
    // Without a direct write fallback, a folder where the temporary file cannot be made raises an
    // error instead of writing the file in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) throw SettingsError(m_path + ": " + file.errorString());
    const QByteArray bytes = serialize();
    if (file.write(bytes) != bytes.size()) {
        // Discarding the temporary file leaves the old file untouched.
        file.cancelWriting();
        throw SettingsError(m_path + ": " + file.errorString());
    }
    // commit() puts the temporary file in place of the old one; a failure there also leaves the
    // old file.
    if (!file.commit()) throw SettingsError(m_path + ": " + file.errorString());
}
