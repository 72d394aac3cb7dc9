/*
 * Wires a line edit that holds a digital-copy path. The field's key rule, and a browse control
 * when one is given, open a file chooser whose choice fills the field. A clear control empties the
 * field. An open button, enabled only while the trimmed text is non-empty, hands that text to the
 * prompter. pickFileInto turns the chooser's three outcomes into field changes and warns when the
 * path is longer than the field's capacity, and each call made from the user's action runs inside
 * guarded.
 */
#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>

#include "common/Messages.h"
#include "common/Record.h"
#include "common/Text.h"
#include "common/ui/AppContext.h"
#include "common/ui/Guard.h"
#include "common/ui/PictureButton.h"
#include "shell/dialogs/Dialogs.h"
#include "shell/dialogs/FieldKeys.h"

namespace {

// The browse and clear controls are push buttons on some windows and
// clickable pictures on others.
void onClick(QWidget* control, QObject* context, std::function<void()> fn) {
    // qobject_cast picks which clicked signal to connect, and a control of neither type gets no
    // connection. Each connection has `context` as its context object, so it ends when that object
    // is destroyed.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        QObject::connect(button, &QAbstractButton::clicked, context, [fn] { fn(); });
    else if (auto* picture = qobject_cast<PictureButton*>(control))
        QObject::connect(picture, &PictureButton::clicked, context, [fn] { fn(); });
}

}  // namespace

void pickFileInto(AppContext& ctx, QLineEdit* target, int capacity) {
    FileChoice choice;
    // A chooser that throws counts as a failed choice, so no exception leaves this function; the
    // field is then cleared.
    try {
        choice = ctx.prompter->chooseFile(msg::kFilePickerTitle, msg::kFilePickerFilter);
    } catch (...) {
        choice = {FileChoice::Failed, QString()};
    }
    switch (choice.outcome) {
    case FileChoice::Chosen:
        target->setText(choice.path);
        // The save will cut the path and "Apri" on the stored record would
        // then hand a path that points nowhere: the user hears it now.
        if (field::storedLength(choice.path) > capacity)
            ctx.prompter->message(MessageKind::Warning, msg::pathLongerThanField(capacity));
        break;
    // A cancelled choice leaves whatever text the field already had.
    case FileChoice::Cancelled: break;
    case FileChoice::Failed: target->clear(); break;
    }
}

void installDigitalCopyField(AppContext& ctx, QLineEdit* txtCopia, int capacity, QWidget* btnSfoglia,
                             QPushButton* btnApri, QWidget* clearButton) {
    AppContext* c = &ctx;
    // The lambdas keep a pointer to ctx, so the context must outlive txtCopia and the connections
    // made here.
    auto pick = [c, txtCopia, capacity] { guarded(*c->prompter, [&] { pickFileInto(*c, txtCopia, capacity); }); };
    fieldkeys::install(txtCopia, pick);
    if (btnSfoglia) onClick(btnSfoglia, txtCopia, pick);
    if (clearButton) onClick(clearButton, txtCopia, [txtCopia] { txtCopia->clear(); });
    if (btnApri) {
        auto update = [txtCopia, btnApri] { btnApri->setEnabled(!text::trim(txtCopia->text()).isEmpty()); };
        QObject::connect(txtCopia, &QLineEdit::textChanged, btnApri, update);
        // Called once here so the button already matches any text the field held before these
        // connections existed.
        update();
        QObject::connect(btnApri, &QPushButton::clicked, txtCopia, [c, txtCopia] {
            guarded(*c->prompter, [&] { c->prompter->open(text::trim(txtCopia->text())); });
        });
    }
}
