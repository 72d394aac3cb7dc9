#pragma once
#include <QDialog>

#include "common/RegisterDescription.h"
#include "platform/Report.h"

struct AppContext;

// The record-print window shared by the three registers: it prints the
// record on screen in the register's record window as a one-page sheet and
// closes, or closes through "Annulla" without printing.
class RecordPrintWindow : public QDialog {
    Q_OBJECT
public:
    RecordPrintWindow(AppContext& ctx, const RegisterDescription& reg, QWidget* owner);

    // The stored sheet design, repDocumento.
    const Report& repDocumento() const { return m_design; }

    void btnStampaClick();
    void btnAnnullaClick();

private:
    void formCreate();
    QString editText(const QString& edit) const;

    AppContext& m_ctx;
    const RegisterDescription& m_reg;
    Report m_design;
};
