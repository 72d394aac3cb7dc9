// The shell's dialogs behind the interface the record windows are given.
#include "shell/dialogs/ShellDialogs.h"

#include "shell/dialogs/Dialogs.h"

namespace {

// Each override forwards its arguments unchanged to the free function of the same purpose and adds
// nothing of its own.
class ShellDialogs final : public SharedDialogs {
public:
    void bindDateField(AppContext& ctx, QLineEdit* field, const QString& tag, QWidget* owner) override {
        installDatePickerField(ctx, field, tag, owner);
    }
    void bindDigitalCopyField(AppContext& ctx, QLineEdit* txtCopia, int capacity, QWidget* btnSfoglia,
                              QPushButton* btnApri, QWidget* clearButton) override {
        installDigitalCopyField(ctx, txtCopia, capacity, btnSfoglia, btnApri, clearButton);
    }
    void showAttachments(AppContext& ctx, QWidget* owner, const QString& tag,
                         const QVector<int>& pathCapacities) override {
        openAttachments(ctx, owner, tag, pathCapacities);
    }
    void showHelp(AppContext& ctx, QWidget* owner, const QString& title, const QStringList& paragraphs) override {
        showHelpTopic(ctx, owner, title, paragraphs);
    }
};

}  // namespace

// A function-local static, built on the first call; every caller gets the same object, which lives
// until the program exits.
SharedDialogs& shellDialogs() {
    static ShellDialogs dialogs;
    return dialogs;
}
