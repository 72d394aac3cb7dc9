/*
 * Holds the shared user-facing texts as inline constants, so every translation unit uses one
 * object for each. Several texts are two sentences joined by one of two blank-line separators. One
 * text is built per call from a field capacity.
 */
#pragma once
#include <QString>

// Texts the program shows in more than one place.
namespace msg {

// The two separators differ only in the order of their line-feed and carriage-return bytes. Each
// multi-part text uses one or the other, so swapping a text's separator changes its exact bytes.
inline const QString kLfCrLfCr = QStringLiteral("\n\r\n\r");
inline const QString kCrLfCrLf = QStringLiteral("\r\n\r\n");

// RecordCycle shows this whenever opening, reading or writing the archive throws ArchiveError.
inline const QString kArchiveAccess =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.") + kLfCrLfCr +
    QStringLiteral("Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

inline const QString kExportFailed = QStringLiteral("Attenzione: il sistema non permette di esportare i dati.") +
                                     kLfCrLfCr +
                                     QStringLiteral("Accertarsi che il file di Excel non sia gi\u00e0 aperto.");

// This text ends mid-sentence: save() appends the tail of the first missing required field to it.
inline const QString kRequiredPrefix = QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare ");
inline const QString kInserted = QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio.");
inline const QString kUpdated =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
inline const QString kEmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
// duplicate() shows this when the position label is empty, meaning the record on screen was never
// stored or loaded.
inline const QString kDuplicateNeedsStored = QStringLiteral(
    "Attenzione: la duplicazione di una scheda pu\u00f2 avvenire soltanto dopo che questa \u00e8 stata inserita in "
    "archivio.");
inline const QString kDuplicated =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.") + kLfCrLfCr +
    QStringLiteral("Al termine premere Salva per inserire la scheda in archivio.");

inline const QString kExportAsk =
    QStringLiteral("L'esportazione dei dati in Excel pu\u00f2 richiedere diversi minuti a seconda del numero di schede "
                   "presenti in archivio.") +
    kCrLfCrLf + QStringLiteral("Si vuole esportare i dati adesso?");
inline const QString kExportDone = QStringLiteral("Le schede in archivio sono state esportate con successo.") +
                                   kCrLfCrLf + QStringLiteral("Si vuole aprire il file di Excel?");

inline const QString kListEmpty = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

// The file picker chose a path that the record field keeping it cannot hold
// whole: the screen keeps it, the archive its first `capacity` characters.
inline QString pathLongerThanField(int capacity) {
    // The number is formatted once and used twice, so both mentions agree; a capacity of 60 puts
    // "60" in both places.
    const QString n = QString::number(capacity);
    return QStringLiteral("Attenzione: il percorso del file scelto \u00e8 pi\u00f9 lungo di ") + n +
           QStringLiteral(" caratteri.") + kLfCrLfCr +
           QStringLiteral("In archivio ne saranno memorizzati soltanto i primi ") + n + QStringLiteral(".");
}

inline const QString kFilePickerTitle = QStringLiteral("Selezionare il file da allegare:");
inline const QString kFilePickerFilter = QStringLiteral("Tutti i file (*.*)");

inline const QString kRecordStatusDesign = QStringLiteral("Pronto per archiviare una nuova scheda...");
inline const QString kDatePickerHint = QStringLiteral(
    "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario.");

}  // namespace msg
