#pragma once
#include <QString>

// The password file and the texts of the login and password-change windows.
// The file is an INI file despite its name; the installation provides it.
namespace password {

inline const QString kFileName = QStringLiteral("unins000.dll");
inline const QString kSection = QStringLiteral("Accesso");
inline const QString kKey = QStringLiteral("Valore");

// True when the stored (deciphered) password and the typed one are the same
// password: trimmed, with a to z compared without case.
bool matches(const QString& storedPlain, const QString& typed);

// Whether the cipher can carry a normalised password whole: at most 255
// characters, none above U+00FF.
bool storable(const QString& normalized);

inline const QString kWrong = QStringLiteral("Attenzione: password errata.");
inline const QString kReadError = QStringLiteral(
    "Attenzione: si \u00e8 verificato un errore durante la procedura di lettura della password. Si consiglia di "
    "reinstallare il software.");
inline const QString kOldWrong = QStringLiteral("Attenzione: vecchia password errata.");
inline const QString kNotConfirmed = QStringLiteral(
    "Attenzione: la nuova password non \u00e8 stata confermata correttamente. E' necessario reinserire entrambi i "
    "valori.");
inline const QString kChanged = QStringLiteral("Modifica della password completata con successo.");
inline const QString kChangeError = QStringLiteral(
    "Attenzione: si \u00e8 verificato un errore durante la procedura di modifica della password. Si consiglia di "
    "reinstallare il software.");

}  // namespace password
