#pragma once
#include "common/ui/RecordWindowPlan.h"

// The other-documents record window as the shared record window builds it:
// layout of the 22 edits, tool bar, style-background look, the three Enter
// runs, the two picker-bound date fields, hints and help topic.
RecordWindowPlan altriWindowPlan();
