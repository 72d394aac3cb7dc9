/*
 * Builds the help viewer at fixed coordinates: a heading picture, a crimson title label, a
 * read-only wrapping text area, a PDF icon with its link text and a close button. showHelpTopic
 * makes one on the stack, gives it the title and the joined paragraphs, then runs it modally. A
 * click on the link, or on the icon bound to it, opens Guida.pdf in the program folder through the
 * prompter, inside guarded.
 */
#include "shell/dialogs/HelpViewer.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/ui/AppContext.h"
#include "common/ui/EnterChain.h"
#include "common/ui/Guard.h"
#include "common/ui/PictureButton.h"
#include "common/ui/Pictures.h"
#include "common/ui/WindowLook.h"
#include "shell/core/HelpTopic.h"
#include "shell/dialogs/Dialogs.h"
#include "shell/dialogs/LinkText.h"

TfrmGuida::TfrmGuida(AppContext& ctx, QWidget* parent)
    : FixedDialog(parent, 670, 572, Placement::OnScreen), m_ctx(ctx) {
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
    look::paintVerticalGradient(this, Qt::white, QColor::fromRgba(0xFFBFD8EF));

    look::picture(this, QStringLiteral("imgLogo"),
                  pictures::heading(pictures::helpIcon(56), QStringLiteral("Guida all'utilizzo del software"),
                                    QSize(520, 60)),
                  22, 14);

    lblTitolo = look::label(this, QStringLiteral("lblTitolo"), QStringLiteral("Argomento della guida."),
                            look::font(QStringLiteral("Arial"), 16, true), 22, 88);
    QPalette pal = lblTitolo->palette();
    pal.setColor(QPalette::WindowText, look::kCrimson);
    lblTitolo->setPalette(pal);

    txtGuida = new QPlainTextEdit(this);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    txtGuida->setReadOnly(true);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida->setFont(look::font(QStringLiteral("Verdana"), 12, true));
    txtGuida->setGeometry(22, 128, 625, 350);

    auto* imgPDF = look::pictureButton(this, QStringLiteral("imgPDF"), pictures::pdfIcon(40), 22, 494);
    lnkWeb = new LinkText(QStringLiteral("Visualizza guida in formato PDF"), this);
    lnkWeb->setObjectName(QStringLiteral("lnkWeb"));
    lnkWeb->move(70, 502);
    // Once bound, a click on the icon emits the link's clicked signal, so the single connection
    // below serves both.
    lnkWeb->bindIcon(imgPDF);

    auto* btnChiudi = look::button(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), 547, 524, 100, 32);
    btnChiudi->setFont(look::font(QStringLiteral("Verdana"), 12));
    pressButtonsOnReturn(this);

    connect(lnkWeb, &LinkText::clicked, this, [this] { guarded(*m_ctx.prompter, [this] { lnkWebClick(); }); });
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmGuida::setTitle(const QString& title) {
    lblTitolo->setText(title);
    // The label is resized to each new title.
    lblTitolo->adjustSize();
}

void TfrmGuida::setText(const QString& text) { txtGuida->setPlainText(text); }

void TfrmGuida::lnkWebClick() {
    // Puts the link back to its idle colour before the opener runs.
    lnkWeb->setColor(LinkText::kIdle);
    // The guide is not checked: what a missing file shows is the opener's business.
    m_ctx.prompter->open(m_ctx.path(QStringLiteral("Guida.pdf")));
}

void showHelpTopic(AppContext& ctx, QWidget* owner, const QString& title, const QStringList& paragraphs) {
    // The viewer lives on the stack: exec blocks until it closes, and it is destroyed when this
    // function returns.
    TfrmGuida viewer(ctx, owner);
    viewer.setTitle(title);
    viewer.setText(help::joinParagraphs(paragraphs));
    viewer.exec();
}
