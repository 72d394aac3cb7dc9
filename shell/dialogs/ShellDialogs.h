#pragma once
#include "common/ui/SharedDialogs.h"

// The shell's date picker, digital-copy field, attachments dialog and help
// viewer, as the record windows reach them; one for the whole program.
SharedDialogs& shellDialogs();
