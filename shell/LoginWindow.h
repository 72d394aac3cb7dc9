#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
struct AppContext;

// The login window, the program's first window: a correct password shows the
// launcher, "Cambia Password" the password-change window, "Esci" ends the
// program. It only reads the password file.
class TfrmPassword : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPassword(AppContext& ctx, QWidget* parent = nullptr);

    // What the password-change window does when it closes: an empty field,
    // the window shown again and the field focused.
    void returnFromPasswordChange();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void txtPasswordChange();
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

    AppContext& m_ctx;
    QLineEdit* txtPassword;
    QPushButton* cmdOK;
    QPushButton* cmdEsci;
    QPushButton* btnCambiaPassword;
    QLabel* lblMemory;
};
