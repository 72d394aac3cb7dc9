#pragma once
#include "common/ui/RecordListWindow.h"

// The deeds search window over Atti.pro.
class TfrmTrovaAtti : public RecordListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaAtti(AppContext& ctx, QWidget* parent = nullptr);
    // Opens a new search window owned by `owner` with the tag "atti", shows
    // it modally and destroys it.
    static void open(AppContext& ctx, QWidget* owner);
};
