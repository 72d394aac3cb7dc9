#pragma once
#include <QObject>
#include <QPointer>

class QLineEdit;
class QWidget;

// The key rule of the year and start-number edits: Return moves the focus
// to the window's button without pressing it; Backspace, Delete, Left, Right
// and the digits reach the edit; every other key is swallowed, so that it
// neither types nor acts. Tab still moves the focus between the controls.
class DigitKeyFilter : public QObject {
    Q_OBJECT
public:
    DigitKeyFilter(QLineEdit* edit, QWidget* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_button;
};
