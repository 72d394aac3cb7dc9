#pragma once
#include "common/ui/RecordListWindow.h"

// The documents still to be completed: every record of Altri_Documenti.pro
// whose flag DaCompletare reads "Sì", listed when the window is created.
class TfrmDaCompletare : public RecordListWindow {
    Q_OBJECT
public:
    explicit TfrmDaCompletare(AppContext& ctx, QWidget* parent = nullptr, Creation creation = Creation::BuildList);
    // Opens a new list owned by `owner`, shows it modally and destroys it.
    static void open(AppContext& ctx, QWidget* owner);
};
