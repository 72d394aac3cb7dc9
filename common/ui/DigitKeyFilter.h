#pragma once
#include <QObject>
#include <QPointer>

class QLineEdit;
class QWidget;

// The key rule of the digit-only edits (the year, the start number and the
// VAT number): Return moves the focus to the window's button without
// pressing it; Backspace, Delete, Left, Right and the digits reach the edit;
// every other key, Tab and Shift+Tab included, is swallowed, so that it
// neither types nor acts.
class DigitKeyFilter : public QObject {
    Q_OBJECT
public:
    DigitKeyFilter(QLineEdit* edit, QWidget* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_button;
};
