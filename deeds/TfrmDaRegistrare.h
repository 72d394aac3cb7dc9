#pragma once
#include "common/ui/RecordListWindow.h"

// The deeds still to be registered: every deed of Atti.pro whose flag
// DaRegistrare reads "Sì", listed when the window is created.
class TfrmDaRegistrare : public RecordListWindow {
    Q_OBJECT
public:
    explicit TfrmDaRegistrare(AppContext& ctx, QWidget* parent = nullptr, Creation creation = Creation::BuildList);
    // Opens a new list owned by `owner`, shows it modally and destroys it.
    static void open(AppContext& ctx, QWidget* owner);
};
