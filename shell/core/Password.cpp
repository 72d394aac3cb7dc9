/*
 * Only the typed password is normalized; the stored one is just trimmed, so a match needs the
 * stored password to have been saved already normalized.
 */
#include "shell/core/Password.h"

#include "common/Text.h"
#include "shell/core/Crypt.h"

namespace password {

bool matches(const QString& storedPlain, const QString& typed) {
    return text::trim(storedPlain) == TCrypt::normalize(typed);
}

bool storable(const QString& normalized) {
    if (normalized.size() > 255) return false;
    for (QChar c : normalized)
        if (c.unicode() > 0xFF) return false;
    return true;
}

}  // namespace password
