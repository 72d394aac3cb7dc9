// The shell's dialogs behind the interface the record windows are given,
// installed when the program starts, before any context is made.
#include "common/ui/SharedDialogs.h"
#include "shell/dialogs/Dialogs.h"

namespace {

class ShellDialogs final : public SharedDialogs {
public:
    void bindDateField(AppContext& ctx, QLineEdit* field, const QString& tag, QWidget* owner) override {
        installDatePickerField(ctx, field, tag, owner);
    }
    void bindDigitalCopyField(AppContext& ctx, QLineEdit* txtCopia, QWidget* btnSfoglia, QPushButton* btnApri,
                              QWidget* clearButton) override {
        installDigitalCopyField(ctx, txtCopia, btnSfoglia, btnApri, clearButton);
    }
    void showAttachments(AppContext& ctx, QWidget* owner, const QString& tag) override {
        openAttachments(ctx, owner, tag);
    }
    void showHelp(AppContext& ctx, QWidget* owner, const QString& title, const QStringList& paragraphs) override {
        showHelpTopic(ctx, owner, title, paragraphs);
    }
};

ShellDialogs g_shellDialogs;
[[maybe_unused]] const bool g_installed = (SharedDialogs::install(&g_shellDialogs), true);

}  // namespace
