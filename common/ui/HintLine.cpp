#include "common/ui/HintLine.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

HintLine::HintLine(QWidget* window, QLabel* panInfo) : QObject(window), m_window(window), m_panInfo(panInfo) {
    m_kinds.insert(window, Kind::Background);
    m_kinds.insert(panInfo, Kind::Neither);
}

void HintLine::setHint(QWidget* c, const QString& hint) {
    m_kinds.insert(c, Kind::Hint);
    m_hints.insert(c, hint);
}

void HintLine::setBackground(QWidget* c) { m_kinds.insert(c, Kind::Background); }

void HintLine::setNeither(QWidget* c) { m_kinds.insert(c, Kind::Neither); }

void HintLine::watch(QWidget* w) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
    if (auto* label = qobject_cast<QLabel*>(w))
        if (!m_kinds.contains(label)) label->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HintLine::install() {
    watch(m_window);
    for (QWidget* w : m_window->findChildren<QWidget*>()) watch(w);
}

QWidget* HintLine::componentAt(const QPoint& globalPos) const {
    // The deepest visible, enabled widget under the point that takes the mouse.
    QWidget* current = m_window;
    for (;;) {
        QWidget* next = nullptr;
        const QObjectList& kids = current->children();
        for (int i = kids.size() - 1; i >= 0 && !next; --i) {
            auto* child = qobject_cast<QWidget*>(kids.at(i));
            if (!child || child->isWindow() || !child->isVisible() || !child->isEnabled() ||
                child->testAttribute(Qt::WA_TransparentForMouseEvents))
                continue;
            if (child->rect().contains(child->mapFromGlobal(globalPos))) next = child;
        }
        if (!next) return current;
        current = next;
    }
}

void HintLine::apply(const QPoint& globalPos) {
    for (QWidget* w = componentAt(globalPos); w; w = w->parentWidget()) {
        auto it = m_kinds.constFind(w);
        if (it != m_kinds.constEnd()) {
            if (*it == Kind::Hint) m_panInfo->setText(m_hints.value(w));
            else if (*it == Kind::Background) m_panInfo->setText(QString());
            m_panInfo->adjustSize();  // the status text is sized to its text
            return;
        }
        // An input control nobody listed is neither: it leaves the line.
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractScrollArea*>(w))
            return;
        if (w == m_window) return;
    }
}

bool HintLine::takesHover(QObject* watched) const {
    // Only moves inside the window count, not those over a dialog it owns,
    // and none while a modal window blocks it.
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != m_window) return false;
    QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == m_window;
}

bool HintLine::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (takesHover(watched)) apply(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    } else if (event->type() == QEvent::ChildAdded) {
        // A dialog the window owns is a window of its own: not watched.
        auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
        if (w && !w->isWindow()) watch(w);
    }
    return false;
}
