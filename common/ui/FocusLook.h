#pragma once
#include <QString>
#include <QWidget>

class QLineEdit;

// The two focus looks of the windows in which the user types.
namespace focuslook {

// The glow rectangle: a sibling shape named "eff" + the edit's name without
// "txt", directly beneath the edit, 4 units larger on every side, opaque
// yellow with a yellow-to-white outline, shown exactly while the edit has
// the focus (gained by mouse, Tab, Return or code).
QWidget* attachGlow(QLineEdit* edit);

// The style-background look: the edit's whole frame drawn with a sky-blue
// outline, alice blue at rest and yellow while the edit has the focus, the
// text drawn over it.
void applyStyleBackground(QLineEdit* edit);

QString effNameFor(const QString& editName);  // "txtNumero" -> "effNumero"

}  // namespace focuslook

// The glow rectangle itself; it takes no mouse input and has no handlers.
class GlowRectangle : public QWidget {
    Q_OBJECT
public:
    explicit GlowRectangle(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};
