#pragma once
#include <QString>

#include "common/ui/AppContext.h"
#include "shell/Startup.h"
#include "shell/dialogs/ShellDialogs.h"
#include "support/FakePrompter.h"

// Every window of the program made as the program makes them at its start,
// over the program folder `folder`, the messages going to `prompter` and the
// shell's own dialogs.
inline void createProgramWindows(AppContext& ctx, const QString& folder, FakePrompter* prompter) {
    ctx.programFolder = folder;
    ctx.prompter = prompter;
    ctx.dialogs = &shellDialogs();
    createWindows(ctx);
}

// Deletes the windows createProgramWindows made, in the order they were made.
inline void deleteProgramWindows(AppContext& ctx) {
    for (const QString& name : ctx.windows.creationOrder()) delete ctx.windows.window(name);
}
