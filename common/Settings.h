#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <stdexcept>

class SettingsError : public std::runtime_error {
public:
    explicit SettingsError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// An INI file held in memory. Loading reads the whole file; release() writes
// it back whole (a new file in the same folder, then renamed over the old),
// in the encoding it was read with. Section and key names ignore case.
class Settings {
public:
    enum class Encoding { Utf8, Utf16LE, Utf16BE };

    // Loads the file; a missing file is an empty image. A file that exists
    // but cannot be read (a directory, no permission) or whose text is not
    // UTF-8 where UTF-8 is expected raises SettingsError.
    explicit Settings(QString path);

    QString value(const QString& section, const QString& key) const;  // "" when missing
    void setValue(const QString& section, const QString& key, const QString& value);
    bool hasSection(const QString& section) const;

    // Writes the whole image back; raises SettingsError on any failure, in
    // which case the old file stays as it was.
    void release();

    QByteArray serialize() const;
    static QByteArray serializeText(const QString& text, Encoding enc);

private:
    struct Line {
        QString key;   // empty for a line without "="
        QString value; // the value, or the whole line when key is empty
        bool isPair = false;
    };
    struct Section {
        QString name;
        QVector<Line> lines;
    };
    Section* find(const QString& name);
    const Section* find(const QString& name) const;
    void parse(const QString& text);
    QString decodeUtf8(const QByteArray& bytes) const;

    QString m_path;
    Encoding m_encoding = Encoding::Utf8;
    QVector<Section> m_sections;
};
