#include "common/ui/ExportFrame.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include "common/ui/AppContext.h"
#include "common/ui/ExportPictures.h"
#include "common/ui/FixedWindow.h"
#include "common/ui/Guard.h"
#include "common/ui/HintLine.h"
#include "common/ui/PictureButton.h"
#include "common/ui/RecordGrid.h"
#include "common/ui/ShapeWidget.h"
#include "common/ui/ToolIcons.h"

namespace {
const QString kHintEsporta = QStringLiteral("Esporta l'archivio in formato Microsoft Excel.");
const QString kHintGuida = QStringLiteral("Visualizza la pagina della guida sensibile al contesto.");
const QString kHintEsci = QStringLiteral("Esci da questo ambiente di lavoro.");

constexpr int kMargin = 8;
constexpr int kPicture = 48;
constexpr int kPictureStep = 56;

PictureButton* picture(const QString& name, const QString& icon, QWidget* parent, int x) {
    auto* b = new PictureButton(toolicons::icon(icon, kPicture), parent);
    b->setObjectName(name);
    b->setGeometry(x, kMargin, kPicture, kPicture);
    return b;
}
}  // namespace

// Builds the shared export frame in three calls that must come in order: the constructor, then
// finish, then onPictures, which reads the picture pointers that finish sets. The constructor
// fixes the dialog's size and grey background and makes the centred panel and the white strip.
// Between the constructor and finish, the window adds its own pieces to the strip. Every widget is
// parented to the dialog or its children, so the ExportFrame object itself may be a short-lived
// local.
ExportFrame::ExportFrame(QDialog* dialog, const ExportFrameLayout& layout) : m_dialog(dialog), m_layout(layout) {
    makeFixedWindow(dialog, layout.client.width(), layout.client.height(), Placement::OnScreen);
    // Without auto-fill the palette's Window colour would not be painted behind the children.
    dialog->setAutoFillBackground(true);
    QPalette pal = dialog->palette();
    pal.setColor(QPalette::Window, QColor(0xEE, 0xED, 0xED));
    dialog->setPalette(pal);

    panContainer = new QWidget(dialog);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    // With client 862x560 and panel 837x533, the panel lands at (12, 13).
    panContainer->setGeometry((layout.client.width() - layout.panel.width()) / 2,
                              (layout.client.height() - layout.panel.height()) / 2, layout.panel.width(),
                              layout.panel.height());

    shpSfondo = new ShapeWidget(Qt::white, QColor(0xC8, 0xC8, 0xC8), panContainer);
    shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
    shpSfondo->setGeometry(kMargin, kMargin, layout.panel.width() - 2 * kMargin, 65);
}

void ExportFrame::finish(RecordGridModel* model, const QString& designText) {
    // The strip's inner width. With a panel of 837 this is 821, the same as the strip's width.
    const int width = m_layout.panel.width() - 2 * kMargin;

    // The hand points at the three pictures at the strip's right end.
    icoHand = new ShapeWidget(QColor(), QColor(), shpSfondo);
    icoHand->setObjectName(QStringLiteral("icoHand"));
    icoHand->setPicture(exportpictures::pointingHand(kPicture));
    // Pictures step by 56 (48 plus a gap of 8) from the right. With width 821 the hand lands at x
    // 597 and the three pictures at 653, 709 and 765. Esci then ends at 813, leaving the 8-pixel
    // margin to the strip's end.
    icoHand->setGeometry(width - 4 * kPictureStep, kMargin, kPicture, kPicture);
    cmdEsporta = picture(QStringLiteral("cmdEsporta"), QStringLiteral("esporta"), shpSfondo, width - 3 * kPictureStep);
    cmdGuida = picture(QStringLiteral("cmdGuida"), QStringLiteral("guida"), shpSfondo, width - 2 * kPictureStep);
    cmdEsci = picture(QStringLiteral("cmdEsci"), QStringLiteral("esci"), shpSfondo, width - kPictureStep);

    grid = makeRecordGrid(model, panContainer);
    grid->setGeometry(m_layout.grid);

    shpInfo = new ShapeWidget(QColor(0x6A, 0x5A, 0xCD), QColor(), panContainer);
    shpInfo->setObjectName(QStringLiteral("shpInfo"));
    // The status text sits 6 pixels inside the 32-high strip on the left and right.
    shpInfo->setGeometry(kMargin, m_layout.infoTop, width, 32);
    panInfo = new QLabel(designText, panContainer);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setFont(QFont(QStringLiteral("Tahoma"), 12));
    panInfo->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    panInfo->setWordWrap(false);
    panInfo->setGeometry(kMargin + 6, m_layout.textTop, width - 12, 22);

    hints = new HintLine(m_dialog, panInfo);
    hints->setHint(cmdEsporta, kHintEsporta);
    hints->setHint(cmdGuida, kHintGuida);
    hints->setHint(cmdEsci, kHintEsci);
    for (QWidget* w : {panContainer, static_cast<QWidget*>(shpSfondo), static_cast<QWidget*>(grid),
                       static_cast<QWidget*>(shpInfo), static_cast<QWidget*>(grid->horizontalHeader())})
        hints->setBackground(w);
    // The hand is registered as neither a hinted picture nor a background.
    hints->setNeither(icoHand);
}

void ExportFrame::onPictures(AppContext& ctx, std::function<void()> exportAction, std::function<void()> helpAction,
                             std::function<void()> exitAction) {
    // ctx is captured by reference, so it must outlive the dialog. The actions are copied into the
    // lambdas and do not depend on the frame object.
    QObject::connect(cmdEsporta, &PictureButton::clicked, m_dialog,
                     [&ctx, exportAction] { guarded(*ctx.prompter, exportAction); });
    QObject::connect(cmdGuida, &PictureButton::clicked, m_dialog,
                     [&ctx, helpAction] { guarded(*ctx.prompter, helpAction); });
    // Connected directly, without guarded, so an exception from the exit action is not caught by
    // the prompter.
    QObject::connect(cmdEsci, &PictureButton::clicked, m_dialog, exitAction);
}
