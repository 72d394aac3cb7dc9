#pragma once
#include "common/ui/RecordListWindow.h"

// The other-documents search window over Altri_Documenti.pro.
class TfrmTrovaAltri : public RecordListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaAltri(AppContext& ctx, QWidget* parent = nullptr);
    // Opens a new search window owned by `owner` with the tag "altri", shows
    // it modally and destroys it.
    static void open(AppContext& ctx, QWidget* owner);
};
