// The grid, layout and data, to and from a file of the grid file format
// (platform/grille/fichiergrille.h): the ".st3" export and import.
#include "gridservices/grilles.h"

#include <QFileInfo>

#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "core/textes.h"

// Pending formulas are recalculated first, so that the file receives current results.
bool exportergrillefichier(Grille& grille, const QString& fichier, QString* raison, const Releve* lu) {
  grille.recalculerSiBesoin();
  return fichiergrille::enregistrer(grille, fichier, raison, lu);
}

// Tells three outcomes apart: declined when modifieailleurs::enregistrer answers false, otherwise
// done or failed according to what the callback's write reported.
Sauvegarde exportergrillelue(Grille& grille, const QString& fichier, modifieailleurs::Lu& lu, QString* raison) {
  const modifieailleurs::Lu avant = lu;
  bool fait = false;
  if (!modifieailleurs::enregistrer(fichier, lu,
                                    [&](const Releve* e) { fait = exportergrillefichier(grille, fichier, raison, e); }))
    return Sauvegarde::declinee;
  if (fait) return Sauvegarde::faite;
  // The call above received lu by reference; after a failed write the earlier copy is put back, so
  // that lu does not describe a save that never happened.
  lu = avant;
  return Sauvegarde::manquee;
}

bool exportergrillefichierdire(Grille& grille, const QString& fichier, const QString& titre) {
  QString raison;
  if (exportergrillefichier(grille, fichier, &raison)) return true;
  ui::msgbox(QStringLiteral("Le tableau n'a pas pu être enregistré dans le fichier « ") + QFileInfo(fichier).fileName() +
                 QStringLiteral(" ».") + CRLF + CRLF + raison,
             ui::style::Critique | ui::style::OK, titre);
  return false;
}

// Every result other than a successful read becomes false, so the caller cannot tell a missing
// file from a damaged one.
bool importergrillefichier(Grille& grille, const QString& fichier) {
  return fichiergrille::charger(grille, fichier) == fichiergrille::Lecture::lue;
}
