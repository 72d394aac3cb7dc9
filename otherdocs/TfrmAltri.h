#pragma once
#include "common/ui/RecordWindow.h"

struct AppContext;

// The other-documents record window (instance frmAltri): one TSchedaAltri
// record of Altri_Documenti.pro at a time, with the yes/no flag "Da completare".
class TfrmAltri : public RecordWindow {
    Q_OBJECT
public:
    explicit TfrmAltri(AppContext& ctx);

    void cmdTrovaClick();
    void cmdDaCompletareClick();
    void cmdStampaClick();
    void cmdEsportaClick();
};
