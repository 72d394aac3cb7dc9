#pragma once
#include <QString>
#include <QStringList>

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

// The digital-copy field txtCopia: Backspace or Delete empties it, any other
// key or the browse button runs the file picker into it, the clear button
// empties it; the open button is enabled exactly while the trimmed text is
// not empty and opens it with the desktop's opener.
void installDigitalCopyField(AppContext& ctx, QLineEdit* txtCopia, QWidget* btnSfoglia, QPushButton* btnApri,
                             QWidget* clearButton);

// Runs the file picker into a field: a chosen path replaces the text, a
// cancelled picker leaves it, a failing one empties it.
void pickFileInto(AppContext& ctx, QLineEdit* target);

// Opens the attachments dialog for the record window `owner` with the caller
// tag ("protocollo", "atti", "altri"), handing it the trimmed slots.
void openAttachments(AppContext& ctx, QWidget* owner, const QString& tag);

// Shows a help topic in a new help viewer owned by `owner`; the paragraphs
// are joined by CR LF CR LF.
void showHelpTopic(AppContext& ctx, QWidget* owner, const QString& title, const QStringList& paragraphs);
