#pragma once
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class HintLine;
class PictureButton;
class QDialog;
class QLabel;
class QTableView;
class QWidget;
class RecordGridModel;
class ShapeWidget;
struct AppContext;

// Where the frame's parts lie; the strip on top spans the panel less a
// margin of 8 on each side.
struct ExportFrameLayout {
    QSize client;  // the dialog's fixed size
    QSize panel;   // panContainer, centred in the dialog
    QRect grid;    // the grid inside the panel
    int infoTop;   // top of the status strip inside the panel
    int textTop;   // top of its status text panInfo
};

// The frame the export window and the mail summary share: a fixed-size grey
// dialog with a centred panel, a white strip on top ending in the pointing
// hand and the export, help and exit pictures, the grid of records and the
// status line beneath it. Made in two steps, so that the window's own
// pictures and fields on the strip come before the grid in the tab order.
class ExportFrame {
public:
    // Gives the dialog its look and makes the panel and the white strip.
    ExportFrame(QDialog* dialog, const ExportFrameLayout& layout);

    // Ends the strip with the hand and the three pictures, makes the grid over
    // `model` and the status line showing `designText`, and the hint line with
    // the pictures' hints and the frame's backgrounds; the window adds its
    // own hints and then installs it. Centres the dialog on its owner's screen.
    void finish(RecordGridModel* model, const QString& designText);

    // The export and help pictures run their actions under the error guard;
    // the exit picture runs its own as it is.
    void onPictures(AppContext& ctx, std::function<void()> exportAction, std::function<void()> helpAction,
                    std::function<void()> exitAction);

    QWidget* panContainer = nullptr;
    ShapeWidget* shpSfondo = nullptr;
    ShapeWidget* icoHand = nullptr;
    PictureButton* cmdEsporta = nullptr;
    PictureButton* cmdGuida = nullptr;
    PictureButton* cmdEsci = nullptr;
    QTableView* grid = nullptr;
    ShapeWidget* shpInfo = nullptr;
    QLabel* panInfo = nullptr;
    HintLine* hints = nullptr;

private:
    QDialog* m_dialog;
    ExportFrameLayout m_layout;
};
