#pragma once
#include "common/ui/RecordWindow.h"

struct AppContext;

// The mail record window (instance frmProtocollo): one TSchedaProtocollo
// record of the year archive named by the hidden label lblFile, with the
// protocol numbering of "Nuovo" and the office and operator kept in the
// settings file between showings.
class TfrmProtocollo : public RecordWindow {
    Q_OBJECT
public:
    explicit TfrmProtocollo(AppContext& ctx);

    // The trimmed text of lblFile, set by the year window.
    QString archivePath() const override;

    void cmdNuovoClick();
    void cmdNumerazioneClick();

protected:
    void formShow() override;
    void formClose() override;

private:
    bool readNumberingSettings();
};
