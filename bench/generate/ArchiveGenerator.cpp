/*
 * Writes benchmark archives of invented but realistic records for the mail, deeds and
 * other-documents registers, and maps each register to its description, name, file name and search
 * criteria. generate() drives a RecordFactory, which draws every field of a record from the word
 * pools through one seeded Random. Each field is set by name on a fresh Record, whose bytes are
 * appended to an archive written under a temporary name and renamed into place at the end. Because
 * every value comes from that one generator in a fixed order of draws, the same register, count
 * and seed give the same field texts. onePercentCriteria() returns search texts built on pool
 * values whose drawing odds multiply to one record in a hundred.
 */
#include "bench/generate/ArchiveGenerator.h"

#include <QDate>
#include <QFile>
#include <stdexcept>

#include "common/Archive.h"
#include "common/Record.h"

namespace benchgen {
namespace {

// splitmix64: small, fast and the same on every platform.
class Random {
public:
    // The state starts as the seed, and every next() advances it by a fixed step before mixing, so
    // a seed fixes the whole sequence.
    explicit Random(quint64 seed) : m_state(seed) {}
    quint64 next() {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // n must be positive. The result is the draw modulo n: below(366) gives 0 to 365.
    int below(int n) { return int(next() % quint64(n)); }
    // Both ends inclusive: between(1, 180) is 1 + below(180), so 1 to 180.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // True for `percent` of the 100 values of below(100): chance(35) holds for 0 to 34.
    bool chance(int percent) { return below(100) < percent; }
    // A uniform pick; the list must not be empty.
    const QString& pick(const QStringList& list) { return list.at(below(int(list.size()))); }

private:
    quint64 m_state;
};

// Word pools. Criteria of the one-percent search are built on the values
// marked below; no other value of the same field contains those words.
const QStringList kSurnames = {
    "Rossi", "Russo", "Bianchi", "Romano", "Colombo", "Bruno", "Ricci", "Marino", "Greco", "Gallo",
    "Conti", "De Luca", "Mancini", "Costa", "Giordano", "Rizzo", "Lombardi", "Moretti", "Barbieri", "Fontana",
    "Santoro", "Mariani", "Rinaldi", "Caruso", "Fabbri", "Galli", "Martinelli", "Leone", "Longo", "Gentile",
    "Serra", "Villa", "Conte", "Ferraro", "Cattaneo", "Pellegrini", "D'Amico", "Sartori", "Zanetti", "Benedetti"};
const QStringList kNames = {
    "Maria", "Giuseppe", "Anna", "Giovanni", "Francesca", "Antonio", "Lucia", "Marco", "Giulia", "Luca",
    "Chiara", "Andrea", "Sara", "Paolo", "Elena", "Stefano", "Federica", "Alessandro", "Silvia", "Nicolò",
    "Martina", "Matteo", "Valentina", "Davide", "Ilaria", "Simone", "Roberta", "Fabio", "Noemi", "Raffaele"};
const QStringList kCities = {
    "Verona", "Padova", "Vicenza", "Treviso", "Venezia", "Rovigo", "Belluno", "Mantova", "Brescia", "Trento",
    "Bologna", "Milano", "Bergamo", "Udine", "Ferrara", "Modena", "Parma", "Cremona", "Bolzano", "Pordenone"};
// Listed in the same order as kCities; address() uses one index into both, so each city comes with
// its own code.
const QStringList kProvinces = {"VR", "PD", "VI", "TV", "VE", "RO", "BL", "MN", "BS", "TN",
                                "BO", "MI", "BG", "UD", "FE", "MO", "PR", "CR", "BZ", "PN"};
const QStringList kStreets = {
    "Via Roma", "Via Garibaldi", "Corso Cavour", "Via Mazzini", "Piazza della Libertà", "Via XX Settembre",
    "Viale Trieste", "Via Verdi", "Largo San Marco", "Via Dante Alighieri", "Via dell'Artigianato",
    "Stradone Porta Palio", "Via Nazionale", "Vicolo San Zeno", "Via dei Mille"};
const QStringList kEntities = {
    "Comune di %1", "Agenzia delle Entrate - Direzione Provinciale di %1", "Provincia di %1",
    "Camera di Commercio di %1", "INPS - Sede di %1", "Tribunale di %1 - Cancelleria civile",
    "Studio Legale Associato %2 & %3", "%2 Costruzioni S.r.l.", "Banca Popolare di %1 - Filiale di %1",
    "Azienda ULSS di %1", "Istituto Comprensivo \"%2\" di %1", "Condominio \"%2\" di %1",
    "Dott. Commercialista %2 %3", "Ing. %3 %2", "Avv. %3 %2"};
const QStringList kMailKinds = {"In entrata", "In uscita", "Interna"};
const QStringList kOffices = {"Segreteria generale", "Ufficio tecnico", "Ragioneria", "Ufficio personale",
                              "Protocollo", "Servizi demografici"};
// Operatore: one of five; the one-percent search asks for "ferrari".
const QStringList kOperators = {"Ferrari Giulia", "Rossi Maria", "Bianchi Luca", "Esposito Marco", "Colombo Anna"};
// Categoria: one of ten; the one-percent search asks for "tributi".
const QStringList kCategories = {"Amministrazione", "Contabilità e bilancio", "Personale", "Lavori pubblici",
                                 "Urbanistica", "Tributi locali", "Servizi sociali", "Istruzione", "Ambiente",
                                 "Affari legali e contenzioso"};
const QStringList kMailSubjects = {
    "Richiesta di certificato di residenza per %1 %2",
    "Trasmissione della documentazione relativa alla pratica edilizia n. %4",
    "Sollecito di pagamento della fattura n. %4 del %5",
    "Convocazione della commissione consiliare per il giorno %5",
    "Comunicazione di avvio del procedimento amministrativo ai sensi della legge 241/1990",
    "Invio del verbale di sopralluogo presso l'immobile di %6",
    "Domanda di partecipazione al concorso pubblico per esami - %1 %2",
    "Riscontro alla Vs. nota prot. n. %4 del %5 in merito alla richiesta di accesso agli atti",
    "Autorizzazione all'occupazione temporanea di suolo pubblico in %6",
    "Notifica di avviso di accertamento IMU anno d'imposta 2022",
    "Parere tecnico sul progetto di riqualificazione energetica dell'edificio scolastico",
    "Richiesta di rimborso spese di missione",
    "Trasmissione del rendiconto trimestrale e della relazione del revisore",
    "Ordinanza di chiusura temporanea della strada comunale per lavori di manutenzione",
    "Esposto relativo a rumori molesti provenienti dall'esercizio pubblico di %6"};
const QStringList kFormats = {"Cartaceo A4", "PDF firmato digitalmente", "Raccomandata A/R", "PEC", "Email",
                              "Fax", "Consegna a mano"};
const QStringList kNotes = {"Da inoltrare al responsabile del procedimento.", "Già evasa per le vie brevi.",
                            "In attesa di integrazione documentale entro 30 giorni.",
                            "Copia conforme trasmessa all'ufficio ragioneria; originale in archivio.",
                            "Urgente", "Vedi anche pratica collegata dell'anno precedente.",
                            "Il richiedente sarà ricontattato telefonicamente."};
// Tipologia dell'atto: one of ten; the one-percent search asks for "comodato".
const QStringList kDeedTypes = {"Locazione abitativa", "Locazione commerciale", "Compravendita immobiliare",
                                "Comodato d'uso gratuito", "Contratto d'appalto", "Scrittura privata",
                                "Procura speciale", "Mutuo ipotecario", "Donazione", "Cessione di credito"};
// Codice: one of five series; the one-percent search asks for "tkp".
const QStringList kCodeSeries = {"TJN", "TKP", "TRX", "TZA", "TWM"};
const QStringList kDurations = {"4 anni + 4", "3 anni + 2", "6 anni + 6", "12 mesi", "Indeterminata", "24 mesi",
                                "Fino al completamento dei lavori"};
const QStringList kPayments = {"Bonifico bancario entro il giorno 5 di ogni mese",
                               "Rimessa diretta alla firma", "Assegno circolare non trasferibile",
                               "Rate trimestrali anticipate", "Addebito diretto SEPA sul conto del conduttore"};
// Oggetto dell'atto: half of them speak of an "immobile".
const QStringList kDeedSubjectsImmobile = {
    "Concessione in godimento dell'immobile sito in %6, piano terra, con cantina e posto auto",
    "Trasferimento della proprietà dell'immobile censito al catasto fabbricati, foglio %4",
    "Uso gratuito dell'immobile per attività associative senza scopo di lucro",
    "Ristrutturazione dell'immobile con rifacimento della copertura e degli impianti"};
const QStringList kDeedSubjectsOther = {
    "Fornitura e posa in opera di serramenti in alluminio a taglio termico",
    "Cessione del credito derivante dalla fattura n. %4 del %5",
    "Mandato a rappresentare il sottoscritto presso gli uffici dell'amministrazione finanziaria",
    "Prestito di somma di denaro con restituzione rateale e interessi al tasso legale"};
// Tipo documento: one of ten; the one-percent search asks for "verbale".
const QStringList kDocTypes = {"Lettera", "Circolare", "Verbale di riunione", "Relazione tecnica", "Fattura",
                               "Certificato", "Delibera", "Preventivo", "Estratto conto", "Planimetria"};
// Classificazione: one of five; the one-percent search asks for "riservato".
const QStringList kClasses = {"Pubblico", "Uso interno", "Riservato", "Confidenziale", "Personale"};
// Oggetto del documento: half of them are a "richiesta".
const QStringList kDocSubjectsRequest = {
    "Richiesta di preventivo per la manutenzione ordinaria della caldaia",
    "Richiesta di documentazione integrativa relativa alla pratica n. %4",
    "Richiesta di rimborso della quota versata in eccesso per l'anno 2023",
    "Richiesta di appuntamento per la firma del contratto presso lo studio %2"};
const QStringList kDocSubjectsOther = {
    "Resoconto dell'assemblea ordinaria dei soci del %5",
    "Comunicazione delle nuove coordinate bancarie per i pagamenti",
    "Esito delle analisi periodiche dell'acqua dell'impianto di %6",
    "Aggiornamento del piano di sicurezza e coordinamento del cantiere"};
const QStringList kLevels = {"Basso", "Medio", "Alto"};
const QStringList kSoftware = {"Microsoft Word", "LibreOffice Writer", "Adobe Acrobat", "Microsoft Excel",
                               "Scanner di rete"};
const QStringList kShelves = {"Archivio corrente, armadio %7, faldone %8", "Scaffale %7, ripiano %8",
                              "Archivio di deposito, cassettiera %7", "Ufficio del responsabile, faldone %8"};

class RecordFactory {
public:
    // Every record drawn by this factory comes from the one Random seeded here.
    RecordFactory(Register r, qint64 count, quint64 seed) : m_register(r), m_count(count), m_random(seed) {}

    // m_index is set first, because orderedDate(), path() and the mail number all read it. A
    // register outside the three gives an empty field list.
    QVector<QPair<QString, QString>> next(qint64 index) {
        m_index = index;
        switch (m_register) {
        case Register::Mail: return mail();
        case Register::Deeds: return deeds();
        case Register::OtherDocs: return otherDocs();
        }
        return {};
    }

private:
    // Surname, then name, with one space between them.
    QString person() { return m_random.pick(kSurnames) + ' ' + m_random.pick(kNames); }
    QString address() {
        const int city = m_random.below(int(kCities.size()));
        // The house number runs from 1 to 180 and the postcode from 37000 to 39999.
        return QStringLiteral("%1 %2, %3 %4 (%5)")
            .arg(m_random.pick(kStreets))
            .arg(m_random.between(1, 180))
            .arg(37000 + m_random.below(3000))
            .arg(kCities.at(city), kProvinces.at(city));
    }
    QString entity() {
        // 35 draws in 100 give a person; the rest give a filled entity template.
        if (m_random.chance(35)) return person();
        return fill(m_random.pick(kEntities));
    }
    // Dates of the year spread over the records in order, as a register grows.
    QDate orderedDate() const { return QDate(kYear, 1, 1).addDays(int(m_index * 366 / qMax<qint64>(1, m_count))); }
    // Any day from 0 to 365 days after 1 January of kYear, with no order.
    QDate anyDate() { return QDate(kYear, 1, 1).addDays(m_random.below(366)); }
    static QString text(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
    QString path(const QString& folder, const QString& stem) {
        // "pdf" appears three times in six, so half the copies are PDFs.
        static const QStringList kinds = {"pdf", "pdf", "pdf", "docx", "jpg", "odt"};
        // The number is m_index + 1 padded to six digits: index 41 gives "..._000042.pdf" or
        // another kind.
        return QStringLiteral("C:\\Users\\Segreteria\\Documents\\%1\\%2\\%3_%4.%5")
            .arg(folder)
            .arg(kYear)
            .arg(stem)
            .arg(m_index + 1, 6, 10, QLatin1Char('0'))
            .arg(m_random.pick(kinds));
    }
    QString shelf() {
        return fill(m_random.pick(kShelves));
    }
    // Placeholders: %1 city, %2 surname, %3 name, %4 number, %5 date, %6 street, %7 and %8 small numbers.
    QString fill(QString t) {
        // QString::replace changes every occurrence, so a template that uses %1 twice gets the
        // same city twice. All eight values are drawn even when the template has no placeholder,
        // so each fill() uses the same number of draws.
        t.replace(QLatin1String("%1"), m_random.pick(kCities));
        t.replace(QLatin1String("%2"), m_random.pick(kSurnames));
        t.replace(QLatin1String("%3"), m_random.pick(kNames));
        t.replace(QLatin1String("%4"), QString::number(m_random.between(10, 9999)));
        t.replace(QLatin1String("%5"), text(anyDate()));
        t.replace(QLatin1String("%6"), m_random.pick(kStreets));
        t.replace(QLatin1String("%7"), QString::number(m_random.between(1, 12)));
        t.replace(QLatin1String("%8"), QString::number(m_random.between(1, 60)));
        return t;
    }
    // The value argument is evaluated before the call, so its draws happen even when the chance
    // fails and an empty text is returned.
    QString maybe(int percent, const QString& value) { return m_random.chance(percent) ? value : QString(); }
    // One draw in 20 is field::kYes, the other 19 are field::kNo.
    QString flag() { return m_random.below(20) == 0 ? field::kYes : field::kNo; }
    QString amount() {
        // Two draws, for example 1234 and 5, give the sign followed by "1234,05"; the cents are
        // padded to two digits.
        return QStringLiteral("\u20ac %1,%2").arg(m_random.between(100, 250000)).arg(m_random.below(100), 2, 10,
                                                                                       QLatin1Char('0'));
    }
    // Builds 16 characters: six letters, two digits from 40 to 99, one letter of the fixed set,
    // two digits from 01 to 71, a letter, three digits from 100 to 999 and a final letter.
    QString taxCode() {
        QString code;
        for (int i = 0; i < 6; ++i) code += QChar('A' + m_random.below(26));
        code += QString::number(m_random.between(40, 99));
        code += QChar("ABCDEHLMPRST"[m_random.below(12)]);
        code += QStringLiteral("%1").arg(m_random.between(1, 71), 2, 10, QLatin1Char('0'));
        code += QChar('A' + m_random.below(26));
        code += QStringLiteral("%1").arg(m_random.between(100, 999));
        code += QChar('A' + m_random.below(26));
        return code;
    }
    void attachments(QVector<QPair<QString, QString>>& r, const QString& folder) {
        static const QStringList descriptions = {"Allegato tecnico", "Ricevuta di consegna", "Documento d'identità",
                                                 "Planimetria catastale", "Fotografie del sopralluogo"};
        // 12 records in 100 get from one to three attachments, and the rest get none.
        const int files = m_random.chance(12) ? m_random.between(1, 3) : 0;
        for (int i = 1; i <= files; ++i) {
            // Each attachment adds a File0n and a Desc0n pair, so two files give File01, Desc01,
            // File02 and Desc02.
            r.append({QStringLiteral("File0%1").arg(i), path(folder, QStringLiteral("allegato%1").arg(i))});
            r.append({QStringLiteral("Desc0%1").arg(i), m_random.pick(descriptions)});
        }
    }

    QVector<QPair<QString, QString>> mail() {
        QVector<QPair<QString, QString>> r;
        // Dates rise with the index: with 1000 records, record 500 is dated 500 × 366 / 1000 = 183
        // days after 1 January.
        const QDate reg = orderedDate();
        // Half the mail comes in, a third goes out, the rest is internal.
        const int k = m_random.below(20);
        // Of the 20 values of k, 0 to 9 (10 of 20) pick "In entrata", 10 to 16 (7 of 20) the
        // second kind, and 17 to 19 (3 of 20) the third.
        const QString& kind = kMailKinds.at(k < 10 ? 0 : k < 17 ? 1 : 2);
        const QString office = m_random.pick(kOffices);
        // The first record is numbered "1/" followed by kYear.
        r.append({"Numero", QStringLiteral("%1/%2").arg(m_index + 1).arg(kYear)});
        r.append({"Tipologia", kind});
        r.append({"DataReg", text(reg)});
        r.append({"Ufficio", office});
        r.append({"Operatore", m_random.pick(kOperators)});
        r.append({"Categoria", m_random.pick(kCategories)});
        r.append({"Collocazione", shelf()});
        r.append({"Oggetto", fill(m_random.pick(kMailSubjects))});
        // When present, the sending date is 1 to 10 days before registration.
        r.append({"DataSpe", maybe(60, text(reg.addDays(-m_random.between(1, 10))))});
        r.append({"DataRic", maybe(50, text(reg))});
        r.append({"Formato", m_random.pick(kFormats)});
        r.append({"Pagine", QString::number(m_random.between(1, 24))});
        r.append({"Riferimenti", maybe(40, fill(QStringLiteral("Vs. prot. n. %4 del %5")))});
        r.append({"Note", maybe(30, m_random.pick(kNotes))});
        // `kind` is a reference into kMailKinds, so comparing addresses tells whether the first
        // kind was picked.
        const bool incoming = &kind == &kMailKinds.at(0);
        // Incoming mail has a drawn sender and the office as recipient; the other kinds have the
        // reverse.
        r.append({"Mittente", incoming ? entity() : QStringLiteral("Comune di Verona - ") + office});
        r.append({"RecapitoMit", address()});
        r.append({"Destinatario", incoming ? QStringLiteral("Comune di Verona - ") + office : entity()});
        r.append({"RecapitoDes", address()});
        r.append({"Copia", maybe(70, path(QStringLiteral("Protocollo"), QStringLiteral("prot")))});
        attachments(r, QStringLiteral("Protocollo"));
        return r;
    }

    QVector<QPair<QString, QString>> deeds() {
        QVector<QPair<QString, QString>> r;
        // Deeds and other documents use unordered dates, not the index-ordered ones of mail.
        const QDate signedOn = anyDate();
        const QString flagged = flag();
        const QString type = m_random.pick(kDeedTypes);
        const bool immobile = m_random.chance(50);
        r.append({"Atto", type + QStringLiteral(" - ") + m_random.pick(kStreets) + ' ' +
                              QString::number(m_random.between(1, 180)) + QStringLiteral(", ") +
                              m_random.pick(kCities)});
        r.append({"Tipologia", type});
        r.append({"Luogo", m_random.pick(kCities)});
        r.append({"DataSti", text(signedOn)});
        r.append({"Ufficio", fill(QStringLiteral("Agenzia delle Entrate - UT di %1"))});
        // A deed flagged as still to be registered (1 in 20) has no registration date. Otherwise
        // the date falls 5 to 30 days after signing.
        r.append({"DataReg", flagged == field::kYes ? QString() : text(signedOn.addDays(m_random.between(5, 30)))});
        // A series, the last two digits of kYear, a 'T' and six padded digits: 4217 becomes
        // "004217" after the series and year.
        r.append({"Codice", QStringLiteral("%1%2T%3")
                                .arg(m_random.pick(kCodeSeries))
                                .arg(kYear % 100)
                                .arg(m_random.below(1000000), 6, 10, QLatin1Char('0'))});
        r.append({"Durata", m_random.pick(kDurations)});
        // When present, the expiry date is 1 to 8 whole years after signing.
        r.append({"DataSca", maybe(70, text(signedOn.addYears(m_random.between(1, 8))))});
        r.append({"Oggetto", fill(m_random.pick(immobile ? kDeedSubjectsImmobile : kDeedSubjectsOther))});
        r.append({"Primo", person()});
        // The birth year runs from 1940 to 1999, plus 0 to 364 days.
        r.append({"DataNasc01", text(QDate(1940 + m_random.below(60), 1, 1).addDays(m_random.below(365)))});
        r.append({"LuogoNasc01", m_random.pick(kCities)});
        r.append({"CodFisc01", taxCode()});
        // 85 in 100 deeds have a second party. Without one, all four of its fields are empty and
        // none of their draws are made.
        const bool second = m_random.chance(85);
        r.append({"Secondo", second ? entity() : QString()});
        r.append({"DataNasc02", second ? text(QDate(1940 + m_random.below(60), 1, 1).addDays(m_random.below(365)))
                                       : QString()});
        r.append({"LuogoNasc02", second ? m_random.pick(kCities) : QString()});
        r.append({"CodFisc02", second ? taxCode() : QString()});
        // When present, a guarantor's name and address in one text.
        r.append({"Soggetti", maybe(25, QStringLiteral("Garante: ") + person() + QStringLiteral(", ") + address())});
        r.append({"Importo", maybe(80, amount())});
        r.append({"Cauzione", maybe(40, amount())});
        r.append({"Modalita", maybe(70, m_random.pick(kPayments))});
        r.append({"Pagine", QString::number(m_random.between(1, 40))});
        r.append({"Allegati", maybe(30, QStringLiteral("Planimetria, visura catastale, attestato di prestazione "
                                                       "energetica"))});
        r.append({"Note", maybe(30, m_random.pick(kNotes))});
        r.append({"Copia", maybe(70, path(QStringLiteral("Atti"), QStringLiteral("atto")))});
        r.append({"DaRegistrare", flagged});
        attachments(r, QStringLiteral("Atti"));
        return r;
    }

    QVector<QPair<QString, QString>> otherDocs() {
        QVector<QPair<QString, QString>> r;
        const QDate produced = anyDate();
        const QString type = m_random.pick(kDocTypes);
        const bool request = m_random.chance(50);
        // The document type followed by a number and a surname, such as "n. 123 - ..." filled by
        // fill().
        r.append({"Documento", type + QStringLiteral(" ") + fill(QStringLiteral("n. %4 - %2"))});
        // 60 in 100 documents get a protocol number from 1 to 5000, followed by kYear.
        r.append({"Protocollo", maybe(60, QStringLiteral("%1/%2").arg(m_random.between(1, 5000)).arg(kYear))});
        r.append({"Produttore", entity()});
        r.append({"IndirizzoPro", address()});
        r.append({"DataPro", text(produced)});
        r.append({"Destinatario", entity()});
        r.append({"IndirizzoDes", address()});
        r.append({"DataDes", maybe(50, text(produced.addDays(m_random.between(1, 15))))});
        r.append({"Oggetto", fill(m_random.pick(request ? kDocSubjectsRequest : kDocSubjectsOther))});
        r.append({"Tipo", type});
        r.append({"Classificazione", m_random.pick(kClasses)});
        r.append({"Fascicolo", fill(QStringLiteral("Fascicolo %4 - Pratiche %1"))});
        r.append({"Formato", m_random.pick(kFormats)});
        r.append({"Pagine", QString::number(m_random.between(1, 60))});
        r.append({"Allegati", maybe(30, QStringLiteral("Copia del documento d'identità del richiedente"))});
        r.append({"Riferimenti", maybe(40, fill(QStringLiteral("Rif. pratica n. %4 del %5")))});
        r.append({"Livello", m_random.pick(kLevels)});
        r.append({"Software", m_random.pick(kSoftware)});
        r.append({"Luogo", shelf()});
        r.append({"Soggetti", maybe(25, person() + QStringLiteral(", ") + person())});
        r.append({"Note", maybe(30, m_random.pick(kNotes))});
        r.append({"Copia", maybe(70, path(QStringLiteral("Documenti"), QStringLiteral("doc")))});
        // 1 in 20 documents is flagged as still to be completed.
        r.append({"DaCompletare", flag()});
        attachments(r, QStringLiteral("Documenti"));
        return r;
    }

    // Fixed at construction; next() switches on it for every record.
    Register m_register;
    // The record count, used only to spread orderedDate() over the year.
    qint64 m_count;
    // The index of the record being drawn, set by next().
    qint64 m_index = 0;
    Random m_random;
};

}  // namespace

// A value outside the three registers falls back to the mail description.
const RegisterDescription& description(Register r) {
    switch (r) {
    case Register::Mail: return mailRegister();
    case Register::Deeds: return deedsRegister();
    case Register::OtherDocs: return otherDocsRegister();
    }
    return mailRegister();
}

QString name(Register r) {
    switch (r) {
    case Register::Mail: return QStringLiteral("mail");
    case Register::Deeds: return QStringLiteral("deeds");
    case Register::OtherDocs: return QStringLiteral("otherdocs");
    }
    // A value outside the three registers has no name.
    return QString();
}

// An exact, case-sensitive match against name(); on failure *r is left unchanged.
bool parseRegister(const QString& text, Register* r) {
    for (Register candidate : {Register::Mail, Register::Deeds, Register::OtherDocs}) {
        if (name(candidate) == text) {
            *r = candidate;
            return true;
        }
    }
    return false;
}

// The mail archive is named after the year, kYear followed by ".prt"; the other registers take the
// file name from their description.
QString archiveFileName(Register r) {
    return r == Register::Mail ? QStringLiteral("%1.prt").arg(kYear) : description(r).archiveFile;
}

void generate(Register r, qint64 count, const QString& path, quint64 seed) {
    const RegisterDescription& reg = description(r);
    // Records are written under a temporary name, so a run that stops halfway leaves the real path
    // unchanged.
    const QString partial = path + QStringLiteral(".partial");
    // Removes what an earlier, interrupted run may have left, so the archive starts empty.
    QFile::remove(partial);
    {
        // Mixes the register into the seed, so for the same seed each register draws a different
        // sequence.
        RecordFactory factory(r, count, seed ^ quint64(int(r) + 1) * 0x100000001B3ull);
        Archive archive(partial, reg.recordSize);
        Record record(reg);
        for (qint64 i = 0; i < count; ++i) {
            // A fresh record each time: a field that this record leaves empty
            // must not keep the previous record's text.
            record = Record(reg);
            // Fields are set by name in the order the factory lists them.
            for (const auto& value : factory.next(i)) record.setText(value.first, value.second);
            archive.append(record.bytes());
        }
        // Closed inside the block, so the archive is finished and released before the rename
        // below.
        archive.close();
    }
    // QFile::rename does not overwrite an existing file, so any older archive at the path is
    // removed first.
    QFile::remove(path);
    if (!QFile::rename(partial, path)) throw std::runtime_error("cannot rename the generated archive into place");
}

QStringList onePercentCriteria(Register r) {
    const RegisterDescription& reg = description(r);
    // Empty for registers outside the three, which then gives one empty text per criterion.
    QHash<QString, QString> byField;
    switch (r) {
    case Register::Mail:
        // The drawing odds multiply to one in a hundred: "In entrata" 10 of 20, one operator in 5
        // and one category in 10 give 0.5 × 0.2 × 0.1 = 0.01. The deeds and other documents below
        // pair one in 10, one in 5 and one in 2 in the same way.
        byField = {{"Tipologia", "entrata"}, {"Operatore", "ferrari"}, {"Categoria", "tributi"}};
        break;
    case Register::Deeds:
        byField = {{"Tipologia", "comodato"}, {"Codice", "tkp"}, {"Oggetto", "immobile"}};
        break;
    case Register::OtherDocs:
        byField = {{"Tipo", "verbale"}, {"Classificazione", "riservato"}, {"Oggetto", "richiesta"}};
        break;
    }
    QStringList texts;
    // Texts follow the order of the register's criteria; a criterion whose field is not listed
    // above gets an empty text.
    for (const Criterion& c : reg.criteria) texts << byField.value(c.field);
    return texts;
}

}  // namespace benchgen
