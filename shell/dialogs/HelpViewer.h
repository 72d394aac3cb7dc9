#pragma once
#include "shell/dialogs/FixedDialog.h"

class LinkText;
class QLabel;
class QPlainTextEdit;
struct AppContext;

// The help viewer: a topic title, its text and a link to the PDF guide in the
// program folder. Callers use showHelpTopic (shell/dialogs/Dialogs.h).
class TfrmGuida : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmGuida(AppContext& ctx, QWidget* parent = nullptr);

    void setTitle(const QString& title);  // lblTitolo, sized to its text
    void setText(const QString& text);    // txtGuida

private:
    void lnkWebClick();

    AppContext& m_ctx;
    QLabel* lblTitolo;
    QPlainTextEdit* txtGuida;
    LinkText* lnkWeb;
};
