#pragma once
#include "common/ui/RecordPrintWindow.h"

// Prints the record on screen in the mail record window frmProtocollo.
class TfrmStampaProtocollo : public RecordPrintWindow {
    Q_OBJECT
public:
    explicit TfrmStampaProtocollo(AppContext& ctx, QWidget* owner = nullptr);
    // Creates the window owned by `owner`, shows it modally and destroys it.
    static void open(AppContext& ctx, QWidget* owner);
};
