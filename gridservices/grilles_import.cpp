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
#include "socle/erreur.h"

namespace {

// Whether a cell of this type takes what a sheet holds as it stands.
bool accepte(int type, bool nombre) {
  if (type == typecellule::texte || type == typecellule::statique) return true;
  return nombre && typecellule::numerique(type);
}

// The sheet replaces the grid's data; the formats stay, except that a cell
// whose type cannot hold what the sheet gives becomes a text cell. The grid
// keeps its columns, and its rows where its window fixes them: a window reads
// its grid by them. Each cell goes in as a pasted field would, with its checks.
// (A grid file, layout and data, replaces the whole grid but for fixed rows.)
void remplir(Grille& g, const lectureclasseur::FeuilleLue& f, Grille::Refus& refus, int& dehors) {
  g.ClearRange(-1, -1, -1, -1, true);
  if (!g.lignesFixees()) g.setMaxRows(f.nblignes);
  const bool bloc = g.BlockMode();
  const int col = g.Col(), row = g.Row();
  g.setBlockMode(false);
  for (const lectureclasseur::CelluleLue& c : f.cellules) {
    if (c.colonne > g.MaxCols() || c.ligne > g.MaxRows()) {
      ++dehors;
      continue;
    }
    g.setCol(c.colonne);
    g.setRow(c.ligne);
    if (!accepte(g.CellType(), c.nombre)) g.setCellType(typecellule::texte);
    g.apporter(c.colonne, c.ligne, c.texte, c.nombre ? &c.valeur : nullptr, refus);
  }
  g.setCol(col);
  g.setRow(row);
  g.setBlockMode(bloc);
}

// A grid read whole from a file given back the rows its window fixes; the count of the cells
// with a text that this left out.
int garderlignes(Grille& g, int lignes) {
  if (!g.lignesFixees()) return 0;
  int dehors = 0;
  for (int r = lignes + 1; r <= g.MaxRows(); ++r)
    for (int c = 1; c <= g.MaxCols(); ++c)
      if (!g.GetText(c, r).isEmpty()) ++dehors;
  g.setMaxRows(lignes);
  return dehors;
}

// A refused text is quoted on one short line.
QString cite(const QString& texte) {
  constexpr int longueurcitee = 60;
  QString t = texte.section(QLatin1Char('\n'), 0, 0);
  if (t.size() > longueurcitee || t.size() < texte.size()) t = t.left(longueurcitee) + QStringLiteral("…");
  return QStringLiteral("« ") + t + QStringLiteral(" »");
}

// What the import left out, said once after it: the cells refused, then those outside the grid.
// The grid shows what it took behind the box.
void direlaisses(Grille& g, const Grille::Refus& refus, int dehors, const QString& titre,
                 const QString& source = QStringLiteral("du classeur")) {
  QStringList parties;
  if (refus.nombre == 1)
    parties << QStringLiteral("La cellule ") + cite(refus.texte) +
                   QStringLiteral(" n'a pas été importée : elle reste vide.\r\n\r\n") + refus.motif;
  else if (refus.nombre > 1)
    parties << QString::number(refus.nombre) +
                   QStringLiteral(" cellules n'ont pas été importées : elles restent vides. La première, ") +
                   cite(refus.texte) + QStringLiteral(" :\r\n\r\n") + refus.motif;
  if (dehors == 1)
    parties << QStringLiteral("Une cellule ") + source +
                   QStringLiteral(" est en dehors du tableau : elle n'a pas été importée.");
  else if (dehors > 1)
    parties << QString::number(dehors) + QStringLiteral(" cellules ") + source +
                   QStringLiteral(" sont en dehors du tableau : elles n'ont pas été importées.");
  if (parties.isEmpty()) return;
  g.setReDraw(true);
  ui::msgbox(parties.join(QStringLiteral("\r\n\r\n")), ui::style::Exclamation, titre);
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
    Grille::Refus refus;
    int dehors = 0;
    {
      const RedessinSuspendu suspendu(grille);
      remplir(grille, feuille, refus, dehors);
    }
    direlaisses(grille, refus, dehors, d.titre);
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
    case Resultat::refusee:
      texte = erreurs::raison(feuille.erreur) + QStringLiteral(" (N° de l'erreur : %1) Rien n'a été importé.").arg(feuille.erreur);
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
  const int lignes = grille.MaxRows();
  bool ok = false;
  try {
    ok = importergrillefichier(grille, f);
  } catch (...) {
    ok = false;
  }
  if (ok) {
    // The window's fixed rows stay, and another file's cells meet the checks of its own.
    const int dehors = garderlignes(grille, lignes);
    Grille::Refus refus;
    grille.verifierApports(refus);
    direlaisses(grille, refus, dehors, d.titre, QStringLiteral("du fichier"));
    return;
  }
  ui::msgbox(QStringLiteral("Ce fichier n'est pas au format BRALO-II, ou il est endommagé : rien n'a été importé."),
             ui::style::Exclamation, d.titre);
}
