#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

class QLineEdit;
class QPushButton;
class QWidget;
struct AppContext;

// The shell's dialogs the record windows share, reached through the context
// they are given. Whoever makes the context fills it: the program at start-up
// and the tests with the shell's own dialogs (shell/dialogs/ShellDialogs.h).
// How each behaves is told beside the shell's functions.
class SharedDialogs {
public:
    virtual ~SharedDialogs() = default;

    // Binds a date field to the date picker, with the field's caller tag.
    virtual void bindDateField(AppContext& ctx, QLineEdit* field, const QString& tag, QWidget* owner) = 0;
    // Binds the digital-copy field txtCopia, kept in a record field of
    // `capacity` characters, to the file picker and the opener.
    virtual void bindDigitalCopyField(AppContext& ctx, QLineEdit* txtCopia, int capacity, QWidget* btnSfoglia,
                                      QPushButton* btnApri, QWidget* clearButton) = 0;
    // Opens the attachments dialog for the record window `owner`, whose
    // record fields keep the three paths in `pathCapacities` characters.
    virtual void showAttachments(AppContext& ctx, QWidget* owner, const QString& tag,
                                 const QVector<int>& pathCapacities) = 0;
    // Shows a help topic in a new help viewer owned by `owner`.
    virtual void showHelp(AppContext& ctx, QWidget* owner, const QString& title, const QStringList& paragraphs) = 0;
};
