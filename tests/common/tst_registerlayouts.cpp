// The three record layouts against their published field tables: names,
// capacities, offsets and the window component of every field.
#include <QtTest>

#include "common/RegisterDescription.h"

// Checks each of the three register descriptions against the tables in `layout_data`, in field
// order, so a field added, dropped or moved anywhere in a layout fails here.
class RegisterLayoutsTest : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
};

void RegisterLayoutsTest::layout_data() {
    QTest::addColumn<QString>("reg");
    QTest::addColumn<int>("size");
    // Each entry is `name:capacity:offset`, separated by single spaces. In every table each field
    // starts one byte past the end of the one before: `Numero:16:0` is followed by `Tipologia` at
    // 0 + 16 + 1 = 17. The record size is the last offset plus its capacity plus one; for mail
    // that is 3152 + 250 + 1 = 3403.
    QTest::addColumn<QString>("offsets");  // field:capacity:offset, in order

    QTest::newRow("TSchedaProtocollo") << "mail" << 3403
        << "Numero:16:0 Tipologia:20:17 DataReg:10:38 Ufficio:50:49 Operatore:50:100 Categoria:50:151 "
           "Collocazione:120:202 Oggetto:250:323 DataSpe:10:574 DataRic:10:585 Formato:50:596 Pagine:12:647 "
           "Riferimenti:250:660 Note:250:911 Mittente:120:1162 RecapitoMit:120:1283 Destinatario:120:1404 "
           "RecapitoDes:120:1525 Copia:250:1646 File01:250:1897 File02:250:2148 File03:250:2399 Desc01:250:2650 "
           "Desc02:250:2901 Desc03:250:3152";
    QTest::newRow("TSchedaAtti") << "deeds" << 3777
        << "Atto:120:0 Tipologia:50:121 Luogo:50:172 DataSti:10:223 Ufficio:50:234 DataReg:10:285 Codice:50:296 "
           "Durata:50:347 DataSca:10:398 Oggetto:250:409 Primo:50:660 DataNasc01:10:711 LuogoNasc01:50:722 "
           "CodFisc01:16:773 Secondo:50:790 DataNasc02:10:841 LuogoNasc02:50:852 CodFisc02:16:903 "
           "Soggetti:250:920 Importo:30:1171 Cauzione:30:1202 Modalita:250:1233 Pagine:30:1484 Allegati:250:1515 "
           "Note:250:1766 Copia:250:2017 DaRegistrare:2:2268 File01:250:2271 File02:250:2522 File03:250:2773 "
           "Desc01:250:3024 Desc02:250:3275 Desc03:250:3526";
    QTest::newRow("TSchedaAltri") << "otherdocs" << 3991
        << "Documento:120:0 Protocollo:30:121 Produttore:50:152 IndirizzoPro:120:203 DataPro:10:324 "
           "Destinatario:50:335 IndirizzoDes:120:386 DataDes:10:507 Oggetto:250:518 Tipo:50:769 "
           "Classificazione:50:820 Fascicolo:120:871 Formato:50:992 Pagine:30:1043 Allegati:250:1074 "
           "Riferimenti:250:1325 Livello:50:1576 Software:50:1627 Luogo:50:1678 Soggetti:250:1729 Note:250:1980 "
           "Copia:250:2231 DaCompletare:2:2482 File01:250:2485 File02:250:2736 File03:250:2987 Desc01:250:3238 "
           "Desc02:250:3489 Desc03:250:3740";
}

void RegisterLayoutsTest::layout() {
    QFETCH(QString, reg);
    QFETCH(int, size);
    QFETCH(QString, offsets);
    // Any name other than `mail` or `deeds` selects the other-documents register.
    const RegisterDescription& r = reg == "mail" ? mailRegister() : reg == "deeds" ? deedsRegister() : otherDocsRegister();
    QCOMPARE(r.recordSize, size);
    const QStringList expected = offsets.split(' ');
    // On a failed count `QCOMPARE` returns from the test, so the loop below never indexes past the
    // end of `r.fields`.
    QCOMPARE(r.fields.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const QStringList parts = expected[i].split(':');
        QCOMPARE(r.fields[i].name, parts[0]);
        QCOMPARE(r.fields[i].capacity, parts[1].toInt());
        QCOMPARE(r.fields[i].offset, parts[2].toInt());
        // The window component showing each field: the edit named after it, the
        // hidden label of an attachment slot, the check box of the yes/no flag;
        // the mail kind is the radio group.
        const QString name = parts[0];
        // The later checks override the earlier ones. `File01` gives `lblFile01`, `DaRegistrare`
        // gives `chkDaRegistrare`, and `Tipologia` gives `txtTipologia` in deeds but an empty
        // component in mail.
        QString component = QStringLiteral("txt") + name;
        if (name.startsWith(QLatin1String("File")) || name.startsWith(QLatin1String("Desc")))
            component = QStringLiteral("lbl") + name;
        if (name == QLatin1String("DaRegistrare") || name == QLatin1String("DaCompletare"))
            component = QStringLiteral("chk") + name;
        if (reg == "mail" && name == QLatin1String("Tipologia")) component.clear();
        QCOMPARE(r.fields[i].component, component);
    }
}

// Runs the tests with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(RegisterLayoutsTest)
#include "tst_registerlayouts.moc"
