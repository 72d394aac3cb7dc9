#pragma once
#include "common/RegisterDescription.h"
#include "common/ui/RecordWindowPlan.h"

// What a register with a yes/no flag gives for its record window. The tool
// bar, the background, the note and digital-copy fields, the strip's buttons,
// the hints shared by every such window and the tab order are the same for
// all of them and come from flagWindowPlan.
struct FlagWindowValues {
    QString title;  // "Rere z Adiriridu": in the caption and the help title
    QStringList helpParagraphs;
    QVector<RecordWindowPlan::Edit> edits;  // the register's edits above the note field
    QString copyCaption;                    // caption of the digital-copy field txtCopia
    QVector<QStringList> enterRuns;         // each Enter run from its head to its end

    // The flag: its check box (the register's flag component), the picture
    // beside it and the tool bar button listing the records it marks, which
    // shows the same picture.
    QString flagText;  // "Da registrare"
    QRect flagGeometry;
    QString flagHint;
    QString flagPicture;  // "icoDaRegistrare"
    QRect flagPictureGeometry;
    QString flagIcon;  // "daregistrare"
    QString flagTool;  // "cmdDaRegistrare"
    QString flagToolHint;

    QVector<RecordWindowPlan::Tool> extraTools;  // the register's own buttons besides the tool bar
};

RecordWindowPlan flagWindowPlan(const RegisterDescription& reg, const FlagWindowValues& values);
