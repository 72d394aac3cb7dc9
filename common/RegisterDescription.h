#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// What one register gives to the shared mechanics: its archive, record
// layout, record window values, search and list values, record sheet and
// spreadsheet export. A register adds data here, not code.

enum class FieldRole {
    Edit,          // an edit of the record window (txt...)
    HiddenLabel,   // an attachment slot label (lblFile01...)
    MailKind,      // the mail kind radio group
    YesNoFlag,     // the yes/no check box
};

struct FieldDef {
    QString name;       // record field, e.g. "Numero"
    int capacity = 0;   // characters; the field takes capacity + 1 bytes
    int offset = 0;     // bytes from the start of the record
    QString component;  // record window component, e.g. "txtNumero"
    FieldRole role = FieldRole::Edit;
};

struct KindOption {  // one radio button of the mail kind
    QString component;  // "optEntrata"
    QString text;       // "In entrata"
};

struct RequiredField {
    QString component;  // checked component ("txtNumero" or a kind control)
    QString tail;       // appended to the common warning prefix
    QString focus;      // component that receives the focus
};

struct ListColumn {
    QString prefix;  // fixed text before the column
    QString field;   // record field
    int width = -1;  // padded and cut to this width; -1 for the last column
};

struct Criterion {
    QString edit;     // criterion edit, e.g. "txtNumero"
    QString caption;  // its caption
    QString field;    // record field searched
};

struct SheetRow {
    QString label;         // printed label
    QString memo;          // value memo name, e.g. "txtOggetto"
    QStringList edits;     // record window edits giving the value
    QString joiner;        // text between two edits' values (mail format row)
};

struct GridColumn {
    QString name;         // grid column, e.g. "colNumero"
    QString header;       // grid header
    int width = 0;        // grid display width
    bool readOnly = false;
    QString field;        // record field
    QString exportHeader; // header written into the spreadsheet file
    int exportWidth = 0;  // width written into the spreadsheet file
};

struct RegisterDescription {
    // Archive and record
    QString tag;            // caller tag: "protocollo", "atti", "altri"
    QString recordType;     // "TSchedaProtocollo"
    int recordSize = 0;
    QString archiveFile;    // file in the program folder; empty for the mail register (per year)
    QVector<FieldDef> fields;

    // Record window
    QString recordWindow;   // global instance: "frmProtocollo"
    QVector<KindOption> kindOptions;  // mail kind radio group; empty for a yes/no flag
    QString flagComponent;            // "chkDaRegistrare"; empty for the mail register
    QVector<RequiredField> required;
    QStringList keptOnNew;            // edits a new blank record keeps
    QString dateOnNew;                // edit preset with today's date on a new record
    QString firstField;
    bool duplicates = false;
    // The edit in which a new record's number is proposed from the record
    // count, and the warning given when another workstation has added records
    // before that record was saved with the proposal; empty when the register
    // numbers nothing.
    QString numberedField;
    QString numberTakenWarning;

    // Search and lists
    QString searchWindow, searchCaption, searchPrintTitle;
    QVector<Criterion> criteria;
    QVector<ListColumn> listLine;
    QString todoWindow, todoCaption, todoPrintTitle, todoFlagField;

    // Record sheet
    QString sheetTitle, reportName, sheetInfoLine3;
    QVector<SheetRow> sheetRows;

    // Export
    QString exportWindow, exportCaption, exportFile, sheetName, exportHelpTitle;
    QStringList exportHelp;
    QVector<GridColumn> columns;

    const FieldDef& field(const QString& name) const;
    const FieldDef* fieldForComponent(const QString& component) const;
    int fieldIndex(const QString& name) const;
    const FieldDef* flagField() const;  // the yes/no or mail kind field, if any
};

// Builds a field table with offsets following one another; the register
// tables in the tests check them against the published layouts.
QVector<FieldDef> layoutFields(const QVector<FieldDef>& fieldsWithoutOffsets, int* recordSize);

// The three registers.
const RegisterDescription& mailRegister();
const RegisterDescription& deedsRegister();
const RegisterDescription& otherDocsRegister();
