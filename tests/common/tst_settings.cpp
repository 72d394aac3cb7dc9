// The settings object: the byte layout it writes back, the loading rules and
// a release that cannot write.
#include <QtTest>

#include "common/Settings.h"

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
    return f.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

const QByteArray kBom("\xEF\xBB\xBF");

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_dir.isValid()); m_path = m_dir.filePath(QStringLiteral("Brenvale.ini")); QFile::remove(m_path); }

    void newFolderExample();
    void noSectionWritesOnlyTheBom();
    void loadingRules();
    void readingIgnoresCaseOfNames();
    void writingReplacesInPlaceOrAppends();
    void encodingIsKept_data();
    void encodingIsKept();
    void withoutBomReadsUtf8WritesBom();
    void directoryCannotBeLoaded();
    void releaseOntoDirectoryFailsAndLeavesIt();

private:
    QTemporaryDir m_dir;
    QString m_path;
};

void SettingsTest::newFolderExample() {
    {
        Settings s(m_path);  // the record window shown: reads, releases
        QCOMPARE(s.value(QStringLiteral("Ormanza"), QStringLiteral("Ufficio")), QString());
        s.release();
    }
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
    QCOMPARE(s.value(QStringLiteral("Ormanza"), QStringLiteral("Formula")), QStringLiteral("a=b=c"));
    QCOMPARE(s.value(QStringLiteral("Ormanza"), QStringLiteral("key")), QString());
    s.release();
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
    QCOMPARE(s.value(QStringLiteral("Numerazione"), QStringLiteral("Inizio")), QString());
}

void SettingsTest::writingReplacesInPlaceOrAppends() {
    writeAll(m_path, kBom + "[Ormanza]\nUfficio=A\nOperatore=B\n\n[Altro]\nx=1\n\n");
    Settings s(m_path);
    s.setValue(QStringLiteral("ormanza"), QStringLiteral("Ufficio"), QStringLiteral("C"));   // in place
    s.setValue(QStringLiteral("Ormanza"), QStringLiteral("Nuova"), QStringLiteral("D"));     // end of section
    s.setValue(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("E"));    // new section last
    s.release();
    QCOMPARE(readAll(m_path), kBom +
                                  "[Ormanza]\nUfficio=C\nOperatore=B\nNuova=D\n\n"
                                  "[Altro]\nx=1\n\n"
                                  "[Accesso]\nValore=E\n\n");
}

void SettingsTest::encodingIsKept_data() {
    QTest::addColumn<QByteArray>("bom");
    QTest::addColumn<QString>("codec");
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE") << "UTF-16LE";
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF") << "UTF-16BE";
}

void SettingsTest::encodingIsKept() {
    QFETCH(QByteArray, bom);
    QFETCH(QString, codec);
    auto encode = [&](const QString& text) {
        QStringEncoder enc(codec == QLatin1String("UTF-16LE") ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
        return bom + QByteArray(enc(text));
    };
    writeAll(m_path, encode(QStringLiteral("[Ormanza]\r\nUfficio = Citt\u00e0\r\n")));
    Settings s(m_path);
    QCOMPARE(s.value(QStringLiteral("Ormanza"), QStringLiteral("Ufficio")), QStringLiteral("Citt\u00e0"));
    s.setValue(QStringLiteral("Ormanza"), QStringLiteral("Operatore"), QStringLiteral("S\u00ec"));
    s.release();
    QCOMPARE(readAll(m_path), encode(QStringLiteral("[Ormanza]\nUfficio=Citt\u00e0\nOperatore=S\u00ec\n\n")));
}

void SettingsTest::withoutBomReadsUtf8WritesBom() {
    writeAll(m_path, "[Ormanza]\nUfficio=Citt\xC3\xA0\n");
    Settings s(m_path);
    QCOMPARE(s.value(QStringLiteral("Ormanza"), QStringLiteral("Ufficio")), QStringLiteral("Citt\u00e0"));
    s.release();
    QCOMPARE(readAll(m_path), kBom + "[Ormanza]\nUfficio=Citt\xC3\xA0\n\n");
}

void SettingsTest::directoryCannotBeLoaded() {
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("Brenvale.ini")));
    QVERIFY_THROWS_EXCEPTION(SettingsError, Settings{m_path});
    QVERIFY(QDir(m_dir.path()).rmdir(QStringLiteral("Brenvale.ini")));
}

void SettingsTest::releaseOntoDirectoryFailsAndLeavesIt() {
    Settings s(m_path);
    s.setValue(QStringLiteral("Ormanza"), QStringLiteral("Ufficio"), QStringLiteral("X"));
    // Something else takes the name between loading and releasing.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("Brenvale.ini")));
    writeAll(m_path + QStringLiteral("/inside.txt"), "kept");
    QVERIFY_THROWS_EXCEPTION(SettingsError, s.release());
    QVERIFY(QFileInfo(m_path).isDir());
    QCOMPARE(readAll(m_path + QStringLiteral("/inside.txt")), QByteArray("kept"));
    QCOMPARE(QDir(m_path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("inside.txt")});
    QVERIFY(QDir(m_path).removeRecursively());
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
