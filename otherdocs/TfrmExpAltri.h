#pragma once
#include "common/ui/ExportWindow.h"

// The export window of the other-documents archive Altri_Documenti.pro.
class TfrmExpAltri : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpAltri(AppContext& ctx, QWidget* owner = nullptr);
    // Creates the window owned by `owner`, shows it modally and destroys it.
    static void open(AppContext& ctx, QWidget* owner);
};
