#pragma once
#include "common/ui/ExportWindow.h"

// The export window of the year archive opened in the mail record window
// (Protocollo.xls, sheet "Corvamo").
class TfrmExpProtocollo : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpProtocollo(AppContext& ctx, QWidget* owner = nullptr);
    // Creates the window owned by `owner`, shows it modally and destroys it.
    static void open(AppContext& ctx, QWidget* owner);

protected:
    QString archivePath() const override;
};
