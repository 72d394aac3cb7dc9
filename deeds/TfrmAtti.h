#pragma once
#include "common/ui/RecordWindow.h"

struct AppContext;

// The deeds record window (instance frmAtti): one TSchedaAtti record of
// Atti.pro at a time, with the yes/no flag "Da registrare" and the check
// buttons for the signatories' tax codes or VAT numbers.
class TfrmAtti : public RecordWindow {
    Q_OBJECT
public:
    explicit TfrmAtti(AppContext& ctx);

    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdDaRegistrareClick();
    void btnCodFisc01Click();
    void btnCodFisc02Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void checkCode(const QString& editName);
};
