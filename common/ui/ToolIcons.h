#pragma once
#include <QPixmap>
#include <QString>

// The pictures of the record windows' tool bars and strips, drawn by the
// program itself. Known names: nuovo, duplica, salva, trova, file, stampa,
// primo, indietro, avanti, ultimo, esporta, riepilogo, numerazione,
// daregistrare, dacompletare, guida, esci, cancella, codfisc, mano, copia,
// diploma.
// The mail window adds its section pictures: busta, documento, persona.
namespace toolicons {
QPixmap icon(const QString& name, int size = 40);
}
