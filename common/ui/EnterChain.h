#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

// The Enter chain of a window: Return (with or without modifiers, also the
// keypad's Enter) in a linked widget moves the focus to its successor, a
// field or a button (which is focused, not pressed). The key is consumed, so
// no default button of a dialog ever presses.
class EnterChain : public QObject {
    Q_OBJECT
public:
    explicit EnterChain(QObject* parent = nullptr) : QObject(parent) {}
    void link(QWidget* from, QWidget* to);
    QWidget* successor(QWidget* from) const { return m_next.value(from); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<QWidget*, QPointer<QWidget>> m_next;
};

// The buttons' Return key, for every push button below w: a focused button
// presses on Return or Enter as it does on Space, and no button is ever a
// default button, so Return in an edit never presses one. (Qt ties both to
// auto-default, which a dialog turns on for its buttons.) A focused button
// shows the toolkit's keyboard-focus frame however it got the focus, so the
// user sees where a chain's Return went and that the next one presses.
void pressButtonsOnReturn(QWidget* w);
