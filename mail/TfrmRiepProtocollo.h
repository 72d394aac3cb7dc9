#pragma once
#include <QDialog>

class HintLine;
class QLabel;
class QLineEdit;
class QTableView;
class RecordGridModel;
struct AppContext;

// The date-interval summary of the year archive opened in the mail record
// window: the records registered between two typed dates, in a grid that
// can be exported to Protocollo.xls under the sheet name "Ormanza".
class TfrmRiepProtocollo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRiepProtocollo(AppContext& ctx, QWidget* owner = nullptr);
    ~TfrmRiepProtocollo() override;
    // Creates the window owned by `owner`, shows it modally and destroys it.
    static void open(AppContext& ctx, QWidget* owner);

    RecordGridModel* grid() const { return m_model; }

    void cmdTrovaClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void formCreate();
    void formShow();

    AppContext& m_ctx;
    QLineEdit* m_txtDataInizio = nullptr;
    QLineEdit* m_txtDataFine = nullptr;
    RecordGridModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    QLabel* m_panInfo = nullptr;
    HintLine* m_hints = nullptr;
};
