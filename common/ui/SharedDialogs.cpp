/*
 * Holds one process-wide SharedDialogs pointer: install replaces it, installed returns it, and it
 * is null until set.
 */
#include "common/ui/SharedDialogs.h"

namespace {
SharedDialogs* g_installed = nullptr;
}

SharedDialogs* SharedDialogs::installed() {
    return g_installed;
}

void SharedDialogs::install(SharedDialogs* dialogs) {
    g_installed = dialogs;
}
