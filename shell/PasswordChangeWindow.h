#pragma once
#include <QWidget>

class EnterChain;
class QLabel;
class QLineEdit;
class QPushButton;
struct AppContext;

// The password-change window, shown in place of the login window. The
// password file is written only by a change that succeeds; closing the
// window shows the login window again.
class TfrmCambiaPassword : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(AppContext& ctx, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateOK();
    void cmdOKClick();

    AppContext& m_ctx;
    QLineEdit* txtPasswordOld;
    QLineEdit* txtPasswordNew;
    QLineEdit* txtConferma;
    QPushButton* cmdOK;
    QPushButton* cmdEsci;
    QLabel* lblMemory;
};
