#pragma once
#include "common/ui/RecordListWindow.h"

// The mail search window: searches the year archive open in the mail record
// window, whose path that window keeps in its hidden label lblFile.
class TfrmTrovaProtocollo : public RecordListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaProtocollo(AppContext& ctx, QWidget* parent = nullptr);
    // Opens a new search window owned by `owner` with the tag "protocollo",
    // shows it modally and destroys it.
    static void open(AppContext& ctx, QWidget* owner);
};
