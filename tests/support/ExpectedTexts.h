#pragma once
// The texts the user must see, written out here letter for letter, so that a
// test never compares a text of the program with itself.
#include <QString>

namespace expected {

// The two sentences here are split by \n\r\n\r, while the export question and result below use
// \r\n\r\n; each must stay as written or an exact comparison fails.
inline const QString kArchiveAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

inline const QString kExportAsk = QStringLiteral(
    "L'esportazione dei dati in Excel pu\u00f2 richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
inline const QString kExportDone =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
inline const QString kExportFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia gi\u00e0 aperto.");

// These two cover saving a record: one after a new record is inserted, the other after changes to
// a stored record are saved.
inline const QString kInserted = QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio.");
inline const QString kUpdated =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
inline const QString kDuplicateNeedsStored = QStringLiteral(
    "Attenzione: la duplicazione di una scheda pu\u00f2 avvenire soltanto dopo che questa \u00e8 stata inserita in "
    "archivio.");
inline const QString kDuplicated = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.");

inline const QString kNumberTaken = QStringLiteral(
    "Attenzione: nel frattempo il numero di protocollo proposto \u00e8 stato assegnato da un'altra postazione di "
    "lavoro.\n\r\n\r"
    "E' stato proposto un nuovo numero: premere Salva per inserire la scheda in archivio.");

inline const QString kDatePickerHint =
    QStringLiteral("Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario.");

// A file chosen whose path is longer than the 250 characters of the record
// field that keeps it.
inline const QString kPathLongerThan250 = QStringLiteral(
    "Attenzione: il percorso del file scelto \u00e8 pi\u00f9 lungo di 250 caratteri.\n\r\n\r"
    "In archivio ne saranno memorizzati soltanto i primi 250.");
// FakePrompter records a file picker as the title, a '|' and then the filter, so a test joins
// these two the same way to match that entry.
inline const QString kFilePickerTitle = QStringLiteral("Selezionare il file da allegare:");
inline const QString kFilePickerFilter = QStringLiteral("Tutti i file (*.*)");

// In the password messages, the read error and the change error differ only in the name of the
// step that failed.
inline const QString kPasswordWrong = QStringLiteral("Attenzione: password errata.");
inline const QString kPasswordReadError = QStringLiteral(
    "Attenzione: si \u00e8 verificato un errore durante la procedura di lettura della password. Si consiglia di "
    "reinstallare il software.");
inline const QString kOldPasswordWrong = QStringLiteral("Attenzione: vecchia password errata.");
inline const QString kNotConfirmed = QStringLiteral(
    "Attenzione: la nuova password non \u00e8 stata confermata correttamente. E' necessario reinserire entrambi i "
    "valori.");
inline const QString kChangeError = QStringLiteral(
    "Attenzione: si \u00e8 verificato un errore durante la procedura di modifica della password. Si consiglia di "
    "reinstallare il software.");

}  // namespace expected
