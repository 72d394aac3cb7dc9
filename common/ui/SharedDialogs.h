#pragma once
#include <QString>
#include <QStringList>

class QLineEdit;
class QPushButton;
class QWidget;
struct AppContext;

// The shell's dialogs the record windows share, reached through the context
// they are given. The shell installs its dialogs when the program starts
// (shell/dialogs/ShellDialogs.cpp); every context begins with them. How each
// behaves is told beside the shell's functions (shell/dialogs/Dialogs.h).
class SharedDialogs {
public:
    virtual ~SharedDialogs() = default;

    // Binds a date field to the date picker, with the field's caller tag.
    virtual void bindDateField(AppContext& ctx, QLineEdit* field, const QString& tag, QWidget* owner) = 0;
    // Binds the digital-copy field txtCopia to the file picker and the opener.
    virtual void bindDigitalCopyField(AppContext& ctx, QLineEdit* txtCopia, QWidget* btnSfoglia, QPushButton* btnApri,
                                      QWidget* clearButton) = 0;
    // Opens the attachments dialog for the record window `owner`.
    virtual void showAttachments(AppContext& ctx, QWidget* owner, const QString& tag) = 0;
    // Shows a help topic in a new help viewer owned by `owner`.
    virtual void showHelp(AppContext& ctx, QWidget* owner, const QString& title, const QStringList& paragraphs) = 0;

    // The dialogs a new context starts with; none until the shell installs its own.
    static SharedDialogs* installed();
    static void install(SharedDialogs* dialogs);
};
