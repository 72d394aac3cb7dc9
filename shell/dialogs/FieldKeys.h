#pragma once
#include <functional>

class QLineEdit;

// The key rule of the fields filled only through a picker (the date fields
// bound to the date picker, the digital-copy field): the field is read-only,
// Backspace or Delete empty it, any other key - Return included - runs the
// picker and never reaches the field. Tab and lone modifier keys keep their
// usual meaning, so the keyboard can still leave the field.
namespace fieldkeys {
void install(QLineEdit* field, std::function<void()> openPicker);
}
