#pragma once
#include <QColor>
#include <QHash>
#include <QPair>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

// What a register's record window declares: its layout, focus look, Enter
// chain, hints and tool bar. The shared window builds the rest from it.
struct RecordWindowPlan {
    enum class FocusLook { Glow, StyleBackground };

    struct Edit {
        QString name;     // "txtNumero"
        QString caption;  // caption text above the edit (or to its left when captionLeft)
        QRect geometry;   // inside panContainer: left, top, width, height
        bool centred = false;
        bool captionLeft = false;
        QString pickerTag;  // non-empty for a picker-bound date field
        bool focusLook = true;
    };
    struct Tool {
        QString name;  // "cmdNuovo"
        QString icon;  // toolicons name
        QString hint;
        QRect geometry;
    };
    struct Shape {  // decorative rectangle or picture of the background
        QString name;
        QRect geometry;
        QColor fill;
        QColor outline;
        bool background = true;  // clears the hint line; false: leaves it
        QString icon;            // draws this picture instead of a rectangle
    };

    QString caption;  // window caption
    QString helpTitle;
    QStringList helpParagraphs;
    FocusLook focusLook = FocusLook::Glow;
    QVector<Shape> shapes;                        // drawn in order, beneath everything else
    QVector<Edit> edits;                          // record edits (txtCopia included)
    QVector<QPair<QString, QString>> enterChain;  // from -> to
    QVector<Tool> tools;
    QRect positionLabel;            // lblPosizione
    QHash<QString, QString> hints;  // other components with a hint (txtDataReg, btnSfoglia...)
    QStringList neither;            // components that leave the hint line
    QString clearButton;            // "imgCancella01" or "btnCancella"
    QRect clearGeometry, browseGeometry, openGeometry;
    // The kind control: radio buttons (name, text, geometry) or a check box.
    QVector<QPair<QString, QRect>> kindGeometry;
    QString kindPanel;  // a panel holding the radio buttons (background)
    QRect kindPanelGeometry;
    QString flagText;  // check box text, e.g. "Da registrare"
    QRect flagGeometry;
    QStringList hiddenLabels;  // extra hidden labels, e.g. "lblFile", "lblInizio"
    // Tab goes through the edits in record order, the flag check box just
    // before txtNote, then the strip's browse and open buttons; otherwise
    // the tab order is the order in which the components are made.
    bool tabInRecordOrder = false;
};

// Small builders for the parts of a plan, so that a register writes down
// only its values.
namespace recordplan {

// An edit of the standard height, its caption above it.
RecordWindowPlan::Edit edit(const QString& name, const QString& caption, int left, int top, int width);
// An edit of the standard height showing its text centred, its caption above it.
RecordWindowPlan::Edit centredEdit(const QString& name, const QString& caption, int left, int top, int width);
// A centred edit of the standard height bound to the date picker under `tag`.
RecordWindowPlan::Edit dateField(const QString& name, const QString& caption, int left, int top, int width,
                                 const QString& tag);
// A filled and outlined rectangle of the background (an invalid colour draws nothing).
RecordWindowPlan::Shape box(const QString& name, const QRect& geometry, const QColor& fill, const QColor& outline);
// A picture of the background; `background` tells whether hovering it clears the hint line.
RecordWindowPlan::Shape picture(const QString& name, const QRect& geometry, const QString& icon, bool background);
// The Enter chain of runs of edits: each edit of a run leads to the next one;
// the last edit of a run leads nowhere.
QVector<QPair<QString, QString>> chain(const QVector<QStringList>& runs);

}  // namespace recordplan
