/*
 * Registers fallback families so that text asking for Verdana, Tahoma, Arial or Courier New still
 * gets a similar face where those families are missing. Qt tries the substitutes in the order
 * listed: sans faces for the first three and monospace faces for Courier New.
 */
#include "platform/Fonts.h"

#include <QFont>
#include <QStringList>

namespace fonts {
void installSubstitutions() {
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
}
}  // namespace fonts
