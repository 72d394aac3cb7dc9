#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
struct AppContext;

// The mail register's year window (instance frmMenuProtocollo): the user
// chooses the calendar year whose archive the mail record window works on.
// Its own caller tag in lblMemory decides where it goes when it closes:
// "avvio" back to the launcher, "protocollo" on to the record window.
class TfrmMenuProtocollo : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMenuProtocollo(AppContext& ctx);

    void btnApriPreventiviClick();
    void imgGuidaClick();
    void imgEsciClick();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void formShow();
    void formClose();

    AppContext& m_ctx;
    QWidget* m_panContainer = nullptr;
    QLineEdit* m_txtAnno = nullptr;
    QPushButton* m_btnApri = nullptr;
    QLabel* m_lblMemory = nullptr;
};
