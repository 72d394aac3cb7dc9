#pragma once
#include "common/ui/RecordWindow.h"

// The mail record window's layout, tool bar, hints, Enter chain and help.
const RecordWindowSpec& protocolloWindowSpec();
