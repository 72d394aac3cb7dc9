#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

class QLineEdit;
class QPushButton;
class QWidget;
struct AppContext;

// The services the record windows share: the date picker fields, the
// digital-copy field, the attachments dialog and the help viewer.

// A picker-bound date field: read-only; Backspace or Delete empties it, any
// other key (Return included) opens a new date picker with the field's tag,
// owned by `owner`.
void installDatePickerField(AppContext& ctx, QLineEdit* field, const QString& tag, QWidget* owner);

// The digital-copy field txtCopia, kept in a record field of `capacity`
// characters: Backspace or Delete empties it, any other key or the browse
// button runs the file picker into it, the clear button empties it; the open
// button is enabled exactly while the trimmed text is not empty and opens it
// with the desktop's opener.
void installDigitalCopyField(AppContext& ctx, QLineEdit* txtCopia, int capacity, QWidget* btnSfoglia,
                             QPushButton* btnApri, QWidget* clearButton);

// Runs the file picker into a field: a chosen path replaces the text, a
// cancelled picker leaves it, a failing one empties it. A chosen path longer
// than `capacity`, the record field that will keep it, stays whole on screen
// and the user is warned that only its first `capacity` characters will be
// stored.
void pickFileInto(AppContext& ctx, QLineEdit* target, int capacity);

// Opens the attachments dialog for the record window `owner` with the caller
// tag ("protocollo", "atti", "altri"), handing it the trimmed slots and the
// capacities of the record fields that keep the three paths (none given: no
// limit).
void openAttachments(AppContext& ctx, QWidget* owner, const QString& tag, const QVector<int>& pathCapacities = {});

// Shows a help topic in a new help viewer owned by `owner`; the paragraphs
// are joined by CR LF CR LF.
void showHelpTopic(AppContext& ctx, QWidget* owner, const QString& title, const QStringList& paragraphs);
