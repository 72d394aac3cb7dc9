#pragma once
#include "common/ui/RecordWindowPlan.h"

// The deeds record window as the shared record window builds it: layout of
// the 26 edits, tool bar with the two check buttons, style-background look,
// the four Enter runs, the three picker-bound date fields, hints and help.
RecordWindowPlan attiWindowPlan();
