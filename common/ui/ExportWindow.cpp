#include "common/ui/ExportWindow.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableView>

#include "common/RecordGridModel.h"
#include "common/ui/ExportPictures.h"
#include "common/ui/HintLine.h"
#include "common/ui/PictureButton.h"
#include "common/ui/RecordGrid.h"
#include "common/ui/ShapeWidget.h"
#include "common/ui/ToolIcons.h"
#include "shell/AppContext.h"
#include "shell/Dialogs.h"
#include "shell/Guard.h"

namespace {
const QString kDesignText = QStringLiteral("Esportazione archivio in Microsoft Excel.");
const QString kHintEsporta = QStringLiteral("Esporta l'archivio in formato Microsoft Excel.");
const QString kHintGuida = QStringLiteral("Visualizza la pagina della guida sensibile al contesto.");
const QString kHintEsci = QStringLiteral("Esci da questo ambiente di lavoro.");

PictureButton* picture(const QString& name, const QString& icon, QWidget* parent, int x) {
    auto* b = new PictureButton(toolicons::icon(icon, 48), parent);
    b->setObjectName(name);
    b->setGeometry(x, 8, 48, 48);
    return b;
}
}  // namespace

ExportWindow::ExportWindow(AppContext& ctx, const RegisterDescription& reg, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_ctx(ctx), m_reg(reg) {
    setWindowTitle(reg.exportCaption);
    setFixedSize(862, 560);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xEE, 0xED, 0xED));
    setPalette(pal);

    auto* panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    panContainer->setGeometry((862 - 837) / 2, (560 - 533) / 2, 837, 533);

    auto* shpSfondo = new ShapeWidget(Qt::white, QColor(0xC8, 0xC8, 0xC8), panContainer);
    shpSfondo->setObjectName(QStringLiteral("shpSfondo"));
    shpSfondo->setGeometry(8, 8, 821, 65);

    auto* imgLogo = new ShapeWidget(QColor(), QColor(), shpSfondo);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPicture(exportpictures::logo(reg.sheetName, 260, 49));
    imgLogo->setGeometry(8, 8, 260, 49);

    auto* icoHand = new ShapeWidget(QColor(), QColor(), shpSfondo);
    icoHand->setObjectName(QStringLiteral("icoHand"));
    icoHand->setPicture(exportpictures::pointingHand(48));
    icoHand->setGeometry(597, 8, 48, 48);

    PictureButton* cmdEsporta = picture(QStringLiteral("cmdEsporta"), QStringLiteral("esporta"), shpSfondo, 653);
    PictureButton* cmdGuida = picture(QStringLiteral("cmdGuida"), QStringLiteral("guida"), shpSfondo, 709);
    PictureButton* cmdEsci = picture(QStringLiteral("cmdEsci"), QStringLiteral("esci"), shpSfondo, 765);

    m_model = new RecordGridModel(reg, this);
    m_grid = makeRecordGrid(m_model, panContainer);
    m_grid->setGeometry(8, 78, 821, 409);

    auto* shpInfo = new ShapeWidget(QColor(0x6A, 0x5A, 0xCD), QColor(), panContainer);
    shpInfo->setObjectName(QStringLiteral("shpInfo"));
    shpInfo->setGeometry(8, 493, 821, 32);
    m_panInfo = new QLabel(kDesignText, panContainer);
    m_panInfo->setObjectName(QStringLiteral("panInfo"));
    m_panInfo->setFont(QFont(QStringLiteral("Tahoma"), 12));
    m_panInfo->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    m_panInfo->setWordWrap(false);
    m_panInfo->setGeometry(14, 499, 809, 22);

    m_hints = new HintLine(this, m_panInfo);
    m_hints->setHint(cmdEsporta, kHintEsporta);
    m_hints->setHint(cmdGuida, kHintGuida);
    m_hints->setHint(cmdEsci, kHintEsci);
    for (QWidget* w :
         {static_cast<QWidget*>(panContainer), static_cast<QWidget*>(shpSfondo), static_cast<QWidget*>(m_grid),
          static_cast<QWidget*>(shpInfo), static_cast<QWidget*>(m_grid->horizontalHeader())})
        m_hints->setBackground(w);
    m_hints->setNeither(imgLogo);
    m_hints->setNeither(icoHand);
    m_hints->install();

    connect(cmdEsporta, &PictureButton::clicked, this,
            [this] { guarded(*m_ctx.prompter, [this] { cmdEsportaClick(); }); });
    connect(cmdGuida, &PictureButton::clicked, this, [this] { guarded(*m_ctx.prompter, [this] { cmdGuidaClick(); }); });
    connect(cmdEsci, &PictureButton::clicked, this, [this] { cmdEsciClick(); });

    if (QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

ExportWindow::~ExportWindow() = default;

void ExportWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!m_filled) {
        m_filled = true;
        formShow();
    }
}

void ExportWindow::formShow() {
    // A failing fill is silent and leaves what was read.
    guarded(*m_ctx.prompter, [this] { m_model->fillFromArchive(archivePath()); });
}

void ExportWindow::cmdEsportaClick() {
    exportRecordGrid(m_ctx, *m_model, m_reg.exportFile, m_reg.sheetName);
}

void ExportWindow::cmdGuidaClick() {
    showHelpTopic(m_ctx, this, m_reg.exportHelpTitle, m_reg.exportHelp);
}

void ExportWindow::cmdEsciClick() {
    accept();
}

// Escape and the window system's close request would leave by reject();
// the window closes only through cmdEsci.
void ExportWindow::reject() {}
