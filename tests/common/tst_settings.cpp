// The settings object: the byte layout it writes back, the loading rules and
// a release that cannot write.
#include <QtTest>

#include "common/Settings.h"

namespace {

// A file that cannot be opened yields a marker text rather than an empty array, so it can never
// compare equal to an expected content.
QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
    return f.readAll();
}

// A failed check here records the failure and returns from this helper only; the calling test
// carries on.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// This is the UTF-8 byte-order mark. A settings file written as UTF-8 starts with it.
const QByteArray kBom("\xEF\xBB\xBF");

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function. All tests share one temporary folder, so removing the file
    // gives each test a fresh start with no settings file present. `QFile::remove` cannot delete a
    // directory, which is why the directory tests remove their own.
    void init() { QVERIFY(m_dir.isValid()); m_path = m_dir.filePath(QStringLiteral("Brenvale.ini")); QFile::remove(m_path); }

    void newFolderExample();
    void noSectionWritesOnlyTheBom();
    void loadingRules();
    void readingIgnoresCaseOfNames();
    void writingReplacesInPlaceOrAppends();
    void writingIgnoresCaseOfNames_data();
    void writingIgnoresCaseOfNames();
    void encodingIsKept_data();
    void encodingIsKept();
    void withoutBomReadsUtf8WritesBom();
    void notUtf8IsRefusedAndKept();
    void directoryCannotBeLoaded();
    void releaseOntoDirectoryFailsAndLeavesIt();

private:
    // Lives as long as the test object; the folder and its contents are deleted when the object is
    // destroyed.
    QTemporaryDir m_dir;
    QString m_path;
};

// Three separate load-and-release sessions run against one file, as the program would run them.
// Each release rewrites the whole file from what was loaded plus the values set in that session.
void SettingsTest::newFolderExample() {
    {
        Settings s(m_path);  // the record window shown: reads, releases
        // A missing file loads as an empty image: any lookup gives a null string and nothing is
        // thrown.
        QCOMPARE(s.value(QStringLiteral("Ormanza"), QStringLiteral("Ufficio")), QString());
        s.release();
    }
    // Releasing an empty image still creates the file, containing only the byte-order mark.
    QCOMPARE(readAll(m_path), kBom);
    {
        Settings s(m_path);  // closed with an office and an operator
        s.setValue(QStringLiteral("Ormanza"), QStringLiteral("Ufficio"), QStringLiteral("Segreteria"));
        s.setValue(QStringLiteral("Ormanza"), QStringLiteral("Operatore"), QStringLiteral("Rossi"));
        s.release();
    }
    {
        Settings s(m_path);  // numbering applied: start 5 with the year suffix
        s.setValue(QStringLiteral("Numerazione Protocollo"), QStringLiteral("Inizio"), QStringLiteral("5"));
        s.setValue(QStringLiteral("Numerazione Protocollo"), QStringLiteral("Indicazione Anno Solare"),
                   QStringLiteral("S\u00ec"));
        s.release();
    }
    const QByteArray expected = kBom +
                                "[Ormanza]\n"
                                "Ufficio=Segreteria\n"
                                "Operatore=Rossi\n"
                                "\n"
                                "[Numerazione Protocollo]\n"
                                "Inizio=5\n"
                                "Indicazione Anno Solare=S\xC3\xAC\n"
                                "\n";
    QCOMPARE(readAll(m_path), expected);
    QCOMPARE(expected.count('\n'), 8);
    QVERIFY(!expected.contains('\r'));
}

void SettingsTest::noSectionWritesOnlyTheBom() {
    // Lines before the first section are not kept: the image has no section.
    writeAll(m_path, kBom + "orphan=1\n; note\n\n");
    Settings s(m_path);
    QVERIFY(!s.hasSection(QString()));
    s.release();
    QCOMPARE(readAll(m_path), kBom);
}

void SettingsTest::loadingRules() {
    // The input uses CRLF line ends. It has padding around the brackets, the key and the value,
    // comment lines, one blank and one tab-only line, a line with no `=`, a value that itself
    // contains `=`, and a section with no lines.
    writeAll(m_path, kBom +
                         "key=before any section\r\n"
                         "; a comment\r\n"
                         "\r\n"
                         "  [  Ormanza  ]  \r\n"
                         "   Ufficio   =   Segreteria generale   \r\n"
                         ";Operatore=commented out\r\n"
                         "\t\r\n"
                         "a line without equals\r\n"
                         "Formula = a=b=c\r\n"
                         "[Vuota]\r\n");
    Settings s(m_path);
    QCOMPARE(s.value(QStringLiteral("Ormanza"), QStringLiteral("Ufficio")), QStringLiteral("Segreteria generale"));
    QCOMPARE(s.value(QStringLiteral("Ormanza"), QStringLiteral("Operatore")), QString());
    // The line is split at its first `=` only, so the rest of the line, `a=b=c`, is the value.
    QCOMPARE(s.value(QStringLiteral("Ormanza"), QStringLiteral("Formula")), QStringLiteral("a=b=c"));
    // A key placed before any section belongs to no section and is not found under `Ormanza`.
    QCOMPARE(s.value(QStringLiteral("Ormanza"), QStringLiteral("key")), QString());
    s.release();
    // The release writes LF line ends only. The header and the key/value lines lose their padding,
    // and the comment, blank and whitespace-only lines disappear. The line without `=` is kept as
    // it stands, in its place. A blank line is added after every section, including the empty
    // `[Vuota]`.
    QCOMPARE(readAll(m_path), kBom +
                                  "[Ormanza]\n"
                                  "Ufficio=Segreteria generale\n"
                                  "a line without equals\n"
                                  "Formula=a=b=c\n"
                                  "\n"
                                  "[Vuota]\n"
                                  "\n");
}

void SettingsTest::readingIgnoresCaseOfNames() {
    writeAll(m_path, kBom + "[Numerazione Protocollo]\nINIZIO=12\n");
    const Settings s(m_path);
    QCOMPARE(s.value(QStringLiteral("numerazione protocollo"), QStringLiteral("Inizio")), QStringLiteral("12"));
    QCOMPARE(s.value(QStringLiteral("NUMERAZIONE PROTOCOLLO"), QStringLiteral("inizio")), QStringLiteral("12"));
    // Only the whole section name matches; a section whose name merely begins with the requested
    // one is not found.
    QCOMPARE(s.value(QStringLiteral("Numerazione"), QStringLiteral("Inizio")), QString());
}

void SettingsTest::writingReplacesInPlaceOrAppends() {
    writeAll(m_path, kBom + "[Ormanza]\nUfficio=A\nOperatore=B\n\n[Altro]\nx=1\n\n");
    Settings s(m_path);
    // The header keeps its spelling from the file, `[Ormanza]`, even though the call uses
    // `ormanza`.
    s.setValue(QStringLiteral("ormanza"), QStringLiteral("Ufficio"), QStringLiteral("C"));   // in place
    // A new key goes after the last line of its section, ahead of the blank line that closes the
    // section.
    s.setValue(QStringLiteral("Ormanza"), QStringLiteral("Nuova"), QStringLiteral("D"));     // end of section
    s.setValue(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("E"));    // new section last
    s.release();
    QCOMPARE(readAll(m_path), kBom +
                                  "[Ormanza]\nUfficio=C\nOperatore=B\nNuova=D\n\n"
                                  "[Altro]\nx=1\n\n"
                                  "[Accesso]\nValore=E\n\n");
}

// A name matches whatever the case of its letters, in the file or in the
// call: the written key takes the place of the line that held it, the rest
// of the file keeps its order, and the next load reads the value written.
void SettingsTest::writingIgnoresCaseOfNames_data() {
    // Every `after` value ends with one more line feed than `before`, because release closes the
    // last section with a blank line.
    QTest::addColumn<QByteArray>("before");  // the file's text, after the byte-order mark
    QTest::addColumn<QString>("section");    // as the call names them
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("key in capitals in the file")
        << QByteArray("[Numerazione Protocollo]\nINIZIO=12\nIndicazione Anno Solare=No\n")
        << "Numerazione Protocollo"
        << "Inizio" << QByteArray("[Numerazione Protocollo]\nInizio=5\nIndicazione Anno Solare=No\n\n");
    QTest::newRow("key in small letters, between other lines")
        << QByteArray("[Numerazione Protocollo]\nAltro=1\nriga libera\ninizio = 12\nIndicazione Anno Solare=S\xC3\xAC\n")
        << "Numerazione Protocollo"
        << "Inizio"
        << QByteArray(
               "[Numerazione Protocollo]\nAltro=1\nriga libera\nInizio=5\nIndicazione Anno Solare=S\xC3\xAC\n\n");
    QTest::newRow("section in capitals in the file, among others")
        << QByteArray("[Ormanza]\nUfficio=Posta\n\n[NUMERAZIONE PROTOCOLLO]\nInizio=12\n\n[Altro]\nInizio=9\n")
        << "Numerazione Protocollo"
        << "Inizio"
        << QByteArray("[Ormanza]\nUfficio=Posta\n\n[NUMERAZIONE PROTOCOLLO]\nInizio=5\n\n[Altro]\nInizio=9\n\n");
    QTest::newRow("both in small letters in the file")
        << QByteArray("[numerazione protocollo]\ninizio=12\n\n[Ormanza]\nUfficio=Posta\n")
        << "Numerazione Protocollo"
        << "Inizio" << QByteArray("[numerazione protocollo]\nInizio=5\n\n[Ormanza]\nUfficio=Posta\n\n");
    // The rewritten line takes the key's spelling from the call (`INIZIO`), while the header keeps
    // the file's spelling.
    QTest::newRow("the call in other letters than the file")
        << QByteArray("[Numerazione Protocollo]\nInizio=12\nNota=a mano\n")
        << "NUMERAZIONE protocollo"
        << "INIZIO" << QByteArray("[Numerazione Protocollo]\nINIZIO=5\nNota=a mano\n\n");
    // A same-named key in another section is left alone, so the key is appended to the requested
    // section.
    QTest::newRow("a key of another section with the same name stays")
        << QByteArray("[Ormanza]\nINIZIO=3\n\n[Numerazione Protocollo]\nIndicazione Anno Solare=No\n")
        << "numerazione protocollo"
        << "Inizio"
        << QByteArray("[Ormanza]\nINIZIO=3\n\n[Numerazione Protocollo]\nIndicazione Anno Solare=No\nInizio=5\n\n");
}

void SettingsTest::writingIgnoresCaseOfNames() {
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QByteArray, after);
    writeAll(m_path, kBom + before);
    {
        Settings s(m_path);
        s.setValue(section, key, QStringLiteral("5"));
        s.release();
    }
    QCOMPARE(readAll(m_path), kBom + after);
    // A second, separate load checks the text on disk, not the first object's memory, in two
    // spellings of both names.
    const Settings again(m_path);
    QCOMPARE(again.value(QStringLiteral("Numerazione Protocollo"), QStringLiteral("Inizio")), QStringLiteral("5"));
    QCOMPARE(again.value(QStringLiteral("NUMERAZIONE PROTOCOLLO"), QStringLiteral("inizio")), QStringLiteral("5"));
}

void SettingsTest::encodingIsKept_data() {
    QTest::addColumn<QByteArray>("bom");
    QTest::addColumn<QString>("codec");
    // The standard UTF-16 byte-order marks: `FF FE` for little-endian, `FE FF` for big-endian.
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE") << "UTF-16LE";
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF") << "UTF-16BE";
}

void SettingsTest::encodingIsKept() {
    QFETCH(QByteArray, bom);
    QFETCH(QString, codec);
    // `encode` builds the file's bytes: the mark, then the text encoded in the matching byte
    // order.
    auto encode = [&](const QString& text) {
        QStringEncoder enc(codec == QLatin1String("UTF-16LE") ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
        return bom + QByteArray(enc(text));
    };
    writeAll(m_path, encode(QStringLiteral("[Ormanza]\r\nUfficio = Citt\u00e0\r\n")));
    Settings s(m_path);
    QCOMPARE(s.value(QStringLiteral("Ormanza"), QStringLiteral("Ufficio")), QStringLiteral("Citt\u00e0"));
    s.setValue(QStringLiteral("Ormanza"), QStringLiteral("Operatore"), QStringLiteral("S\u00ec"));
    s.release();
    // The rewritten file keeps the UTF-16 mark and byte order it was loaded with. CRLF becomes LF
    // and the spaces around `=` are dropped, just as in UTF-8.
    QCOMPARE(readAll(m_path), encode(QStringLiteral("[Ormanza]\nUfficio=Citt\u00e0\nOperatore=S\u00ec\n\n")));
}

void SettingsTest::withoutBomReadsUtf8WritesBom() {
    writeAll(m_path, "[Ormanza]\nUfficio=Citt\xC3\xA0\n");
    Settings s(m_path);
    QCOMPARE(s.value(QStringLiteral("Ormanza"), QStringLiteral("Ufficio")), QStringLiteral("Citt\u00e0"));
    s.release();
    // The file is written back with the UTF-8 mark in front and a blank line after the section.
    QCOMPARE(readAll(m_path), kBom + "[Ormanza]\nUfficio=Citt\xC3\xA0\n\n");
}

// Bytes that are not UTF-8 (a file saved in Windows-1252 by hand) would read
// as replacement characters and overwrite the office at the next release:
// the file is refused and left as it is.
void SettingsTest::notUtf8IsRefusedAndKept() {
    const QByteArray latin = "[Ormanza]\nUfficio=Citt\xE0\n";
    writeAll(m_path, latin);
    // The braces build a temporary. With parentheses, the statement would declare a variable named
    // `m_path` and no constructor would run.
    QVERIFY_THROWS_EXCEPTION(SettingsError, Settings{m_path});
    QCOMPARE(readAll(m_path), latin);
    // The UTF-8 mark does not make invalid bytes acceptable; this file is refused and left
    // untouched as well.
    writeAll(m_path, kBom + latin);
    QVERIFY_THROWS_EXCEPTION(SettingsError, Settings{m_path});
    QCOMPARE(readAll(m_path), kBom + latin);
}

void SettingsTest::directoryCannotBeLoaded() {
    // A directory with the settings file's name makes loading throw `SettingsError`.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("Brenvale.ini")));
    QVERIFY_THROWS_EXCEPTION(SettingsError, Settings{m_path});
    // Removed here because `init` cannot delete a directory; left in place, it would break the
    // later tests.
    QVERIFY(QDir(m_dir.path()).rmdir(QStringLiteral("Brenvale.ini")));
}

void SettingsTest::releaseOntoDirectoryFailsAndLeavesIt() {
    // Loading succeeds because nothing exists at the path yet.
    Settings s(m_path);
    s.setValue(QStringLiteral("Ormanza"), QStringLiteral("Ufficio"), QStringLiteral("X"));
    // Something else takes the name between loading and releasing.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("Brenvale.ini")));
    writeAll(m_path + QStringLiteral("/inside.txt"), "kept");
    // The release throws, and the checks below require the directory to still stand with only its
    // one file inside (hidden entries included), its content unchanged.
    QVERIFY_THROWS_EXCEPTION(SettingsError, s.release());
    QVERIFY(QFileInfo(m_path).isDir());
    QCOMPARE(readAll(m_path + QStringLiteral("/inside.txt")), QByteArray("kept"));
    QCOMPARE(QDir(m_path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("inside.txt")});
    // Removing the whole tree lets the next test's `init` start from a missing file.
    QVERIFY(QDir(m_path).removeRecursively());
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
