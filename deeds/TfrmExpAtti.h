#pragma once
#include "common/ui/ExportWindow.h"

// The export window of the deeds archive Atti.pro.
class TfrmExpAtti : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpAtti(AppContext& ctx, QWidget* owner = nullptr);
    // Creates the window owned by `owner`, shows it modally and destroys it.
    static void open(AppContext& ctx, QWidget* owner);
};
