/*
 * Builds the dialog frame that the code checkers share, and gives subclasses the two steps of a
 * check. The constructor first sizes the frame from the instruction label, then places every
 * widget at fixed coordinates derived from that width. "Controlla" runs the subclass's
 * btnControllaClick through guarded with the context's prompter, while "Chiudi" rejects straight
 * away. A subclass check calls fullLengthCode and, when a code comes back, calls verdict, which
 * reports the outcome and ends the modal loop.
 */
#include "deeds/CheckerWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Clock.h"
#include "common/Text.h"
#include "common/ui/AppContext.h"
#include "common/ui/EnterChain.h"
#include "common/ui/FixedWindow.h"
#include "common/ui/Guard.h"
#include "common/ui/WindowLook.h"

namespace {
// The narrowest frame; a longer instruction widens the window, so that the
// line is never cut.
constexpr int kWidth = 520;
constexpr int kHeight = 190;
constexpr int kMargin = 20;
}  // namespace

CheckerWindow::CheckerWindow(AppContext& ctx, QWidget* owner, const QString& caption, const QString& instruction,
                             const QString& editName, int maxLength)
    : QDialog(owner), m_ctx(ctx) {
    formats::apply();
    setWindowTitle(caption);
    m_lblTitolo = new QLabel(instruction, this);
    m_lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    QFont verdana(QStringLiteral("Verdana"), 10);
    verdana.setBold(true);
    m_lblTitolo->setFont(verdana);
    // Example: a label whose size hint is 600 gives max(520, 640) = 640, while a hint of 300 keeps
    // the frame at 520.
    const int width = qMax(kWidth, m_lblTitolo->sizeHint().width() + 2 * kMargin);
    m_lblTitolo->setGeometry(kMargin, 18, width - 2 * kMargin, 24);
    // Called only once the width is known, because the label can widen the frame.
    makeFixedWindow(this, width, kHeight, Placement::OnScreen);
    look::paintVerticalGradient(this, Qt::white, QColor(0xBF, 0xD8, 0xEF));

    m_field = new QLineEdit(this);
    m_field->setObjectName(editName);
    QFont courier(QStringLiteral("Courier New"), 20);
    courier.setBold(true);
    m_field->setFont(courier);
    m_field->setMaxLength(maxLength);
    m_field->setGeometry(kMargin, 56, width - 2 * kMargin, 44);

    m_btnControlla = new QPushButton(QStringLiteral("Controlla"), this);
    m_btnControlla->setObjectName(QStringLiteral("btnControlla"));
    // With width 520, "Controlla" starts at 270 and "Chiudi" at 390, which leaves 10 pixels
    // between them and ends both at the 20-pixel right margin.
    m_btnControlla->setGeometry(width - kMargin - 2 * 110 - 10, 130, 110, 32);
    m_btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    m_btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    m_btnChiudi->setGeometry(width - kMargin - 110, 130, 110, 32);
    pressButtonsOnReturn(this);

    auto* chain = new EnterChain(this);
    chain->link(m_field, m_btnControlla);

    // "Chiudi" is connected without guarded, so only the check runs inside it.
    connect(m_btnControlla, &QPushButton::clicked, this,
            [this] { guarded(*m_ctx.prompter, [this] { btnControllaClick(); }); });
    connect(m_btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
}

void CheckerWindow::btnChiudiClick() {
    done(QDialog::Rejected);
}

void CheckerWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Runs after the base handler, so the edit gets the focus every time the dialog appears,
    // including when open has just put text in it.
    m_field->setFocus(Qt::OtherFocusReason);
}

std::optional<QString> CheckerWindow::fullLengthCode(const QString& wrongLength) {
    const QString code = text::upperAZ(m_field->text());
    // The edit never holds more than its maxLength, so only a shorter text, an empty one included,
    // reaches the warning.
    if (code.size() == m_field->maxLength()) return code;
    m_ctx.prompter->message(MessageKind::Warning, wrongLength);
    m_field->setFocus(Qt::OtherFocusReason);
    return std::nullopt;
}

void CheckerWindow::verdict(bool valid, const QString& validText, const QString& wrongText) {
    m_ctx.prompter->message(valid ? MessageKind::Information : MessageKind::Warning, valid ? validText : wrongText);
    done(valid ? QDialog::Accepted : QDialog::Rejected);
}
