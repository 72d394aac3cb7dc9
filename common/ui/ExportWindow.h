#pragma once
#include <QDialog>

#include "common/RegisterDescription.h"

class HintLine;
class QLabel;
class QTableView;
class RecordGridModel;
struct AppContext;

// The export window shared by the three registers: a grid of the whole
// archive, filled when the window is shown, and the three pictures to
// export it, show the export help topic and close the window.
class ExportWindow : public QDialog {
    Q_OBJECT
public:
    ExportWindow(AppContext& ctx, const RegisterDescription& reg, QWidget* owner);
    ~ExportWindow() override;

    RecordGridModel* grid() const { return m_model; }

    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    // The archive the grid shows: the register's fixed archive file in the
    // program folder; a register without one overrides it.
    virtual QString archivePath() const;
    void showEvent(QShowEvent* e) override;

    AppContext& m_ctx;
    const RegisterDescription& m_reg;

private:
    void formShow();

    RecordGridModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    QLabel* m_panInfo = nullptr;
    HintLine* m_hints = nullptr;
    bool m_filled = false;
};
