#pragma once
#include <QDialog>
#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
struct AppContext;

// The frame the tax-code and VAT-number checkers share: an instruction, the
// code edit, "Controlla" and "Chiudi". Fixed size, no title-bar buttons,
// centred on the screen; Return in the edit moves the focus to "Controlla"
// without pressing it. Closed only by "Chiudi" or after a verdict.
class CheckerWindow : public QDialog {
    Q_OBJECT
public:
    CheckerWindow(AppContext& ctx, QWidget* owner, const QString& caption, const QString& instruction,
                  const QString& editName, int maxLength);

    QLineEdit* field() const { return m_field; }

    virtual void btnControllaClick() = 0;
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent* e) override;
    // The field's text upper-cased when it has the field's full length;
    // otherwise warns with `wrongLength`, gives the field the focus and
    // gives nothing.
    std::optional<QString> fullLengthCode(const QString& wrongLength);
    // Shows a verdict and closes the window once it is dismissed.
    void verdict(bool valid, const QString& validText, const QString& wrongText);

    AppContext& m_ctx;
    QLabel* m_lblTitolo = nullptr;
    QLineEdit* m_field = nullptr;
    QPushButton* m_btnControlla = nullptr;
    QPushButton* m_btnChiudi = nullptr;
};
