#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

// The status hint line of the record, export and summary windows. Moving the
// mouse over a component with a hint writes the hint into panInfo, over a
// background component clears it, over anything else leaves it. Captions and
// disabled controls take no mouse input: the component beneath them counts.
class HintLine : public QObject {
    Q_OBJECT
public:
    HintLine(QWidget* window, QLabel* panInfo);

    void setHint(QWidget* component, const QString& hint);
    void setBackground(QWidget* component);
    void setNeither(QWidget* component);

    // Call once the window's widgets exist: turns on mouse tracking, makes
    // captions transparent to the mouse and watches every widget.
    void install();

    // The component that takes the mouse at a global position.
    QWidget* componentAt(const QPoint& globalPos) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Kind { Hint, Background, Neither };
    void watch(QWidget* w);
    bool takesHover(QObject* watched) const;
    void apply(const QPoint& globalPos);

    QWidget* m_window;
    QLabel* m_panInfo;
    QHash<QWidget*, Kind> m_kinds;
    QHash<QWidget*, QString> m_hints;
};
