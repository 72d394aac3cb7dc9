#pragma once
// Maps the fonts the windows name (Verdana, Tahoma, Arial, Courier New) to
// fonts that are installed, when they are missing.
namespace fonts {
void installSubstitutions();
}
