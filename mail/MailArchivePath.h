#pragma once
#include <QString>

struct AppContext;

// The year archive opened in the mail record window: the text of its hidden
// label lblFile, trimmed; empty when the window or the label is missing.
QString openYearArchive(const AppContext& ctx);
