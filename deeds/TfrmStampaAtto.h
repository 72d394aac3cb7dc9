#pragma once
#include "common/ui/RecordPrintWindow.h"

// Prints the record on screen in the deeds record window frmAtti.
class TfrmStampaAtto : public RecordPrintWindow {
    Q_OBJECT
public:
    explicit TfrmStampaAtto(AppContext& ctx, QWidget* owner = nullptr);
    // Creates the window owned by `owner`, shows it modally and destroys it.
    static void open(AppContext& ctx, QWidget* owner);
};
