#pragma once
#include "common/ui/RecordWindowSpec.h"

// The mail record window's layout, tool bar, hints, Enter chain and help.
const RecordWindowSpec& protocolloWindowSpec();
