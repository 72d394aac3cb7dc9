#pragma once
#include "shell/dialogs/FixedDialog.h"

class QCalendarWidget;
class QLabel;
struct AppContext;

// The date picker: "Importa" writes the chosen date, in the short date
// format, into the register window's date field that the caller tag names.
class TfrmCalendario : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmCalendario(AppContext& ctx, QWidget* parent = nullptr);

    void setTag(const QString& tag);  // lblMemory

private:
    void btnImportaDataClick();

    AppContext& m_ctx;
    QCalendarWidget* calAppuntamenti;
    QLabel* lblMemory;
};
