// Imports into a grid: the first sheet of an Excel workbook, or a file of the
// grid file format. The file is read whole before the grid is touched, so a
// file that cannot be read changes nothing.
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include "core/attente.h"
#include "core/sources.h"
#include "gridservices/grilles.h"
#include "gridservices/grilles_cadrefichier.h"
#include "platform/grille/grille.h"
#include "platform/grille/lectureclasseur.h"
#include "platform/ui/dialogues.h"

namespace {

// Whether a cell of this type takes what a sheet holds as it stands.
bool accepte(int type, bool nombre) {
  if (type == typecellule::texte || type == typecellule::statique) return true;
  return nombre && typecellule::numerique(type);
}

// The sheet replaces the grid's data; the formats stay, except that a cell
// whose type cannot hold what the sheet gives becomes a text cell. A text
// goes into its cell as a pasted field would.
void remplir(Grille& g, const lectureclasseur::FeuilleLue& f) {
  g.ClearRange(-1, -1, -1, -1, true);
  g.setMaxRows(f.nblignes);
  if (f.nbcolonnes > 0) g.setMaxCols(f.nbcolonnes);
  const bool bloc = g.BlockMode();
  const int col = g.Col(), row = g.Row();
  g.setBlockMode(false);
  for (const lectureclasseur::CelluleLue& c : f.cellules) {
    g.setCol(c.colonne);
    g.setRow(c.ligne);
    if (!accepte(g.CellType(), c.nombre)) g.setCellType(typecellule::texte);
    if (c.nombre) g.SetText(c.colonne, c.ligne, c.valeur);
    else g.SetText(c.colonne, c.ligne, g.texteImporte(c.colonne, c.ligne, c.texte));
  }
  g.setCol(col);
  g.setRow(row);
  g.setBlockMode(bloc);
}

}  // namespace

void importerexcel(Grille& grille) { importerexcel(grille, lecteurxlsduprogramme()); }

void importerexcel(Grille& grille, const QString& lecteur) {
  using lectureclasseur::Resultat;
  // The grid paints on while the reader works; only its filling is held.
  grilles::CadreFichier cadre(grille, false);
  grilles::DialogueGrille d{QStringLiteral("Importer au format Excel"), QStringLiteral("xls"),
                            QStringLiteral("Import_Excel_Bralo-II.xls")};
  d.ouvrir = true;
  // Old binary workbooks and .xlsx alike; the reader is chosen by the file's content, not its name.
  d.filtre = QStringLiteral("BRALO-II (*.xls *.xlsx *.XLS *.XLSX)");
  const QString f = grilles::demanderfichier(d);
  if (f.isEmpty()) return;
  // Its window may close while the reader works: nothing is imported into it then.
  const QPointer<Grille> garde(&grille);
  lectureclasseur::FeuilleLue feuille;
  const Resultat r = lectureclasseur::lireFeuilleClasseur(f, 0, feuille, lecteur, attendreprocessus);
  // Given up for the session's end: nothing changes, and nothing is asked of the user.
  if (!garde || r == Resultat::interrompue) return;
  if (r == Resultat::lue) {
    const RedessinSuspendu suspendu(grille);
    remplir(grille, feuille);
    return;
  }
  QString texte;
  switch (r) {
    case Resultat::tropGrande:
      texte = QStringLiteral("Cette feuille est trop grande pour être importée (au plus %1 lignes, %2 colonnes et "
                             "%3 cellules en tout) : rien n'a été importé.")
                  .arg(lectureclasseur::maxLignes)
                  .arg(lectureclasseur::maxColonnes)
                  .arg(lectureclasseur::maxSurface);
      break;
    case Resultat::sansLecteur:
      texte = QStringLiteral("Le lecteur des classeurs .xls (%1) %2 : réinstallez le programme. Rien n'a été importé.")
                  .arg(QDir::toNativeSeparators(lecteur),
                       QFileInfo::exists(lecteur) ? QStringLiteral("ne peut pas être lancé")
                                                  : QStringLiteral("est introuvable"));
      break;
    default:
      texte = QStringLiteral("Ce fichier n'est pas un classeur Excel, ou il est endommagé : rien n'a été importé.");
  }
  ui::msgbox(texte, ui::style::Exclamation, d.titre);
}

void importerst3(Grille& grille) {
  grilles::CadreFichier cadre(grille, true);
  grilles::DialogueGrille d{QStringLiteral("Importer au format BRALO-II"), QStringLiteral("st3"),
                            QStringLiteral("Import_Bralo-II.st3")};
  d.ouvrir = true;
  const QString f = grilles::demanderfichier(d);
  if (f.isEmpty()) return;
  bool ok = false;
  try {
    ok = importergrillefichier(grille, f);
  } catch (...) {
    ok = false;
  }
  if (!ok)
    ui::msgbox(QStringLiteral("Ce fichier n'est pas au format BRALO-II, ou il est endommagé : rien n'a été importé."),
               ui::style::Exclamation, d.titre);
}
