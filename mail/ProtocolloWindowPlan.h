#pragma once
#include "common/ui/RecordWindowPlan.h"

// The mail record window's layout, tool bar, hints, Enter chain and help.
const RecordWindowPlan& protocolloWindowPlan();
