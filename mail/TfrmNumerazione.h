#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct AppContext;

// The numbering settings (instance frmNumerazione): the start number of the
// protocol numbering and whether new numbers carry the year, kept in the
// settings file for the mail register ("protocollo") that opens it.
class TfrmNumerazione : public QDialog {
    Q_OBJECT
public:
    TfrmNumerazione(AppContext& ctx, QWidget* owner = nullptr);

    void setCallerTag(const QString& tag);  // lblMemory

    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void formShow();
    bool servesMail() const;

    AppContext& m_ctx;
    QLineEdit* m_txtInizio = nullptr;
    QCheckBox* m_chkTipo = nullptr;
    QPushButton* m_btnApplica = nullptr;
    QLabel* m_lblMemory = nullptr;
};
