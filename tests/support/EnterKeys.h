#pragma once
// The two keys a window takes as Return: the main keyboard's Return and the
// keypad's Enter, each sent as the window system sends it (the keypad's with
// the keypad modifier; both with the text "\r").
#include <QtTest>

enum class EnterKey { Return, KeypadEnter };
Q_DECLARE_METATYPE(EnterKey)

inline const char* enterKeyName(EnterKey k) {
    return k == EnterKey::Return ? "Return" : "keypad Enter";
}

inline constexpr EnterKey kEnterKeys[] = {EnterKey::Return, EnterKey::KeypadEnter};

// Press and release of the key on `w`, with `modifiers` held as well.
inline void pressEnter(QWidget* w, EnterKey k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (k == EnterKey::Return)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_Return, QStringLiteral("\r"), modifiers);
    else
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_Enter, QStringLiteral("\r"), modifiers | Qt::KeypadModifier);
}
