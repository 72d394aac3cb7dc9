#pragma once
class QApplication;

// The interface is Italian whatever the user's locale: Qt's own dialogs (the
// file picker, the print dialog, the message boxes' standard buttons) take
// Qt's Italian translation, where it is installed. Called once by the
// program's start-up, before any window is created.
void setUpLanguage(QApplication& app);
