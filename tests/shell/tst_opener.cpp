// The desktop opener hands its target to the system's opener program,
// xdg-open found on PATH, as one argument and never through a shell. A fake
// xdg-open first on PATH records what it received. No environment variable
// chooses another opener.
#include <QtTest>

#include "platform/Opener.h"

class OpenerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void oneArgumentNothingExecuted_data();
    void oneArgumentNothingExecuted();

private:
    QStringList received();

    QTemporaryDir m_dir;
    QString m_log;
    QString m_decoyMarker;
    QString m_previousDir;
    QByteArray m_previousPath;
};

void OpenerTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_log = m_dir.filePath(QStringLiteral("argv.log"));
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("bin")));
    const QString script = m_dir.filePath(QStringLiteral("bin/xdg-open"));
    QFile f(script);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Writes the count and each argument NUL-terminated, then publishes the
    // log by renaming it, so a reader never sees half of it.
    f.write(QStringLiteral("#!/bin/sh\n"
                           "printf '%s\\0' \"$#\" > '%1.part'\n"
                           "for a in \"$@\"; do printf '%s\\0' \"$a\" >> '%1.part'; done\n"
                           "mv '%1.part' '%1'\n")
                .arg(m_log)
                .toUtf8());
    f.close();
    QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_previousPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(m_dir.filePath(QStringLiteral("bin"))) + ':' + m_previousPath);

    // The variable through which earlier builds took another opener program
    // names a decoy that leaves a marker: it must never run.
    m_decoyMarker = m_dir.filePath(QStringLiteral("decoy-ran"));
    const QString decoy = m_dir.filePath(QStringLiteral("decoy-opener"));
    QFile d(decoy);
    QVERIFY(d.open(QIODevice::WriteOnly));
    d.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(m_decoyMarker).toUtf8());
    d.close();
    QVERIFY(d.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("TESSARIN_OPENER", QFile::encodeName(decoy));

    // Relative targets resolve here, and here a command that ran would leave its marker.
    m_previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void OpenerTest::cleanupTestCase() {
    QDir::setCurrent(m_previousDir);
    qputenv("PATH", m_previousPath);
    qunsetenv("TESSARIN_OPENER");
}

QStringList OpenerTest::received() {
    QFile f(m_log);
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<no log>")};
    QList<QByteArray> parts = f.readAll().split('\0');
    parts.removeLast();  // after the last terminator
    QStringList out;
    for (const QByteArray& p : parts) out << QString::fromUtf8(p);
    return out;
}

void OpenerTest::oneArgumentNothingExecuted_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");
    const QString nasty = QStringLiteral("-rf verbale \"finale\" 'bis' $(touch PWNED1); touch PWNED2 `touch PWNED3` & "
                                         "|| *.pdf");
    QTest::newRow("relative, leading dash") << nasty << m_dir.filePath(nasty);
    const QString absolute = m_dir.filePath(QStringLiteral("Atti e \"scritture\" $(touch PWNED4); x.pdf"));
    QTest::newRow("absolute with shell characters") << absolute << absolute;
    QTest::newRow("accented file name") << m_dir.filePath(QStringLiteral("citt\u00e0 n\u00b01.pdf"))
                                        << m_dir.filePath(QStringLiteral("citt\u00e0 n\u00b01.pdf"));
    QTest::newRow("web address") << "https://www.tessarin.example/" << "https://www.tessarin.example/";
    const QString mail = QStringLiteral("mailto:info@tessarin.example?subject=Software%20Tessarin&body=a%3B%20b");
    QTest::newRow("mail link") << mail << mail;
}

void OpenerTest::oneArgumentNothingExecuted() {
    QFETCH(QString, target);
    QFETCH(QString, expected);
    QFile::remove(m_log);
    opener::open(target);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_log) || QFileInfo::exists(m_decoyMarker), 20000);
    QVERIFY2(!QFileInfo::exists(m_decoyMarker), "an environment variable chose the opener");
    QCOMPARE(received(), (QStringList{QStringLiteral("1"), expected}));
    const QStringList markers = QDir(m_dir.path()).entryList({QStringLiteral("PWNED*")}, QDir::AllEntries);
    QVERIFY2(markers.isEmpty(), qPrintable(markers.join(QLatin1Char(' '))));
}

QTEST_GUILESS_MAIN(OpenerTest)
#include "tst_opener.moc"
