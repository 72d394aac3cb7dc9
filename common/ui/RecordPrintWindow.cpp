/*
 * Shows a fixed dialog that prints the register's current record sheet from its record window. The
 * report design is built once from the register in the constructor and copied for each print. The
 * copy is filled from the record window's line edits, looked up by object name, and from the
 * current time. A print that returns closes the dialog with accept, and Annulla closes it with
 * accept too.
 */
#include "common/ui/RecordPrintWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Clock.h"
#include "common/ui/AppContext.h"
#include "common/ui/EnterChain.h"
#include "common/ui/ExportPictures.h"
#include "common/ui/FixedWindow.h"
#include "common/ui/Guard.h"
#include "common/ui/RecordSheet.h"
#include "common/ui/ShapeWidget.h"
#include "common/ui/ToolIcons.h"
#include "common/ui/WindowLook.h"

namespace {
QLabel* label(const QString& name, const QString& text, const QFont& font, const QRect& geometry, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    l->setGeometry(geometry);
    return l;
}

QPushButton* button(const QString& name, const QString& text, const QRect& geometry, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setGeometry(geometry);
    return b;
}
}  // namespace

RecordPrintWindow::RecordPrintWindow(AppContext& ctx, const RegisterDescription& reg, QWidget* owner)
    : QDialog(owner), m_ctx(ctx), m_reg(reg), m_design(recordsheet::design(reg)) {
    setWindowTitle(QStringLiteral(" Stampa scheda"));
    // Fixed client size of 364 × 287, placed relative to the owner window.
    makeFixedWindow(this, 364, 287, Placement::OnOwner);
    look::paintVerticalGradient(this, QColor(0x74, 0x94, 0xB3), Qt::white);

    const QFont title = look::font(QStringLiteral("Verdana"), 16, true);
    const QFont info = look::font(QStringLiteral("Verdana"), 12);

    QLabel* lblTitolo =
        label(QStringLiteral("lblTitolo"), QStringLiteral("Stampa scheda corrente"), title, {16, 10, 332, 26}, this);
    lblTitolo->setStyleSheet(QStringLiteral("color: brown;"));
    // Only the third line of the upper text comes from the register, so it can differ between
    // registers.
    const QStringList upper = {QStringLiteral("Questa operazione provveder\u00e0 a"),
                               QStringLiteral("stampare la scheda corrente su carta"), reg.sheetInfoLine3};
    for (int i = 0; i < upper.size(); ++i)
        label(QStringLiteral("lblInfo%1").arg(i + 1, 2, 10, QLatin1Char('0')), upper.at(i), info,
              {16, 44 + 20 * i, 332, 20}, this);
    const QStringList lower = {QStringLiteral("Premere il pulsante Stampa per"),
                               QStringLiteral("dare avvio alla stampa oppure"),
                               QStringLiteral("premere Annulla per annullare"), QStringLiteral("l'operazione.")};
    for (int i = 0; i < lower.size(); ++i)
        label(QStringLiteral("lblInfo%1").arg(i + 4, 2, 10, QLatin1Char('0')), lower.at(i), info,
              {90, 114 + 20 * i, 262, 20}, this);

    // Built with default, invalid colours and used only to hold a picture.
    auto* imgStampante = new ShapeWidget(QColor(), QColor(), this);
    imgStampante->setObjectName(QStringLiteral("imgStampante"));
    imgStampante->setPicture(toolicons::icon(QStringLiteral("stampa"), 64));
    imgStampante->setGeometry(16, 114, 64, 64);
    auto* imgLogo01 = new ShapeWidget(QColor(), QColor(), this);
    imgLogo01->setObjectName(QStringLiteral("imgLogo01"));
    imgLogo01->setPicture(exportpictures::logo(reg.sheetName, 150, 36));
    imgLogo01->setGeometry(16, 236, 150, 36);

    QPushButton* btnAnnulla = button(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), {182, 240, 80, 30}, this);
    QPushButton* btnStampa = button(QStringLiteral("btnStampa"), QStringLiteral("Stampa"), {268, 240, 80, 30}, this);
    pressButtonsOnReturn(this);
    connect(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });

    formCreate();
}

void RecordPrintWindow::formCreate() {
    formats::apply();
}

// The record window is looked up through the context's window registry each time. A missing window
// or a missing edit of that name yields an empty string rather than a failure.
QString RecordPrintWindow::editText(const QString& edit) const {
    QWidget* window = m_ctx.windows.window(m_reg.recordWindow);
    auto* field = window ? window->findChild<QLineEdit*>(edit) : nullptr;
    return field ? field->text() : QString();
}

void RecordPrintWindow::btnStampaClick() {
    // A failure while printing is reported and leaves the window open.
    guarded(*m_ctx.prompter, [this] {
        // The design is copied so that m_design stays unfilled for the next print.
        Report sheet = m_design;
        recordsheet::fill(
            sheet, m_reg, [this](const QString& edit) { return editText(edit); }, clock_::now());
        m_ctx.printer->print(sheet, this);
        // Reached only when fill and print return without throwing, so a failure keeps the dialog
        // open.
        accept();
    });
}

void RecordPrintWindow::btnAnnullaClick() {
    // Cancelling also closes the dialog with accept rather than reject, so a caller cannot tell
    // the two outcomes apart from the dialog's result.
    accept();
}
