#pragma once
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <memory>
#include <type_traits>

#include "common/ui/PictureButton.h"
#include "shell/dialogs/LinkText.h"

// A component of a window found by its name: the one way a test looks one up.
// A missing one fails the running test function, naming the component and the
// window, and the caller gets a stand-in of the same type (hidden, owned by
// no window) to go on with: the program goes on to its next function and
// prints its totals. (An exception would not do: Qt Test ends the program on
// one escaping a test function.)
namespace support {

// Records the failure; returns the hidden widget the stand-ins belong to.
QWidget* missingComponent(const QWidget* window, const QString& name, const char* type, const char* file, int line);

// A stand-in for a missing component of type T. A type with no (parent)
// constructor, or an abstract one, says here what stands in for it.
template <typename T>
struct StandIn {
    static_assert(std::is_constructible_v<T, QWidget*>, "add a StandIn<T> for this component type");
    static T* make(QWidget* parent) { return new T(parent); }
};
template <>
struct StandIn<QAbstractButton> {
    static QAbstractButton* make(QWidget* parent) { return new QPushButton(parent); }
};
template <>
struct StandIn<QAbstractItemView> {
    static QAbstractItemView* make(QWidget* parent) { return new QListView(parent); }
};
template <>
struct StandIn<PictureButton> {
    static PictureButton* make(QWidget* parent) { return new PictureButton(QPixmap(), parent); }
};
template <>
struct StandIn<LinkText> {
    static LinkText* make(QWidget* parent) { return new LinkText(QString(), parent); }
};

}  // namespace support

// `file` and `line` default to the caller's, so that a failure points at it.
template <typename T = QWidget>
T* child(const QWidget* w, const QString& name, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    if (T* c = w ? w->findChild<T*>(name) : nullptr) return c;
    return support::StandIn<T>::make(support::missingComponent(w, name, T::staticMetaObject.className(), file, line));
}

template <typename T = QWidget>
T* child(const QWidget* w, const char* name, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    return child<T>(w, QString::fromLatin1(name), file, line);
}

// The same for a window a test owns through a unique_ptr.
template <typename T = QWidget, typename W, typename Name>
T* child(const std::unique_ptr<W>& w, const Name& name, const char* file = __builtin_FILE(),
         int line = __builtin_LINE()) {
    return child<T>(w.get(), name, file, line);
}
