#include "common/ui/ExportWindow.h"

#include "common/RecordGridModel.h"
#include "common/ui/AppContext.h"
#include "common/ui/ExportFrame.h"
#include "common/ui/ExportPictures.h"
#include "common/ui/Guard.h"
#include "common/ui/HintLine.h"
#include "common/ui/RecordGrid.h"
#include "common/ui/ShapeWidget.h"

namespace {
const QString kDesignText = QStringLiteral("Esportazione archivio in Microsoft Excel.");
const ExportFrameLayout kLayout{QSize(862, 560), QSize(837, 533), QRect(8, 78, 821, 409), 493, 499};
}  // namespace

// Builds the export dialog around a local ExportFrame. The logo is placed on the strip before
// finish, so it comes before the grid in the tab order. The model is filled from the archive on
// the first show, not here. Because archivePath is virtual and read only then, a subclass's
// override takes effect, which it could not do during construction.
ExportWindow::ExportWindow(AppContext& ctx, const RegisterDescription& reg, QWidget* owner)
    : QDialog(owner), m_ctx(ctx), m_reg(reg) {
    setWindowTitle(reg.exportCaption);
    ExportFrame frame(this, kLayout);

    auto* imgLogo = new ShapeWidget(QColor(), QColor(), frame.shpSfondo);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPicture(exportpictures::logo(reg.sheetName, 260, 49));
    imgLogo->setGeometry(8, 8, 260, 49);

    m_model = new RecordGridModel(reg, this);
    frame.finish(m_model, kDesignText);
    m_grid = frame.grid;
    m_panInfo = frame.panInfo;
    m_hints = frame.hints;
    // The logo is marked like the hand, then the hint line is installed once every widget is
    // known.
    m_hints->setNeither(imgLogo);
    m_hints->install();
    frame.onPictures(
        ctx, [this] { cmdEsportaClick(); }, [this] { cmdGuidaClick(); }, [this] { cmdEsciClick(); });
}

ExportWindow::~ExportWindow() = default;

void ExportWindow::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The m_filled flag keeps a later show from code from reloading the grid.
    if (!m_filled) {
        m_filled = true;
        formShow();
    }
}

QString ExportWindow::archivePath() const {
    return m_ctx.path(m_reg.archiveFile);
}

void ExportWindow::formShow() {
    // A failing fill is silent and leaves what was read.
    guarded(*m_ctx.prompter, [this] { m_model->fillFromArchive(archivePath()); });
}

void ExportWindow::cmdEsportaClick() {
    exportRecordGrid(m_ctx, *m_model, m_reg.exportFile, m_reg.sheetName);
}

void ExportWindow::cmdGuidaClick() {
    m_ctx.dialogs->showHelp(m_ctx, this, m_reg.exportHelpTitle, m_reg.exportHelp);
}

void ExportWindow::cmdEsciClick() {
    // Closes the dialog with the Accepted result.
    accept();
}
