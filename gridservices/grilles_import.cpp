// Imports into a grid: the first sheet of an Excel workbook, or a file of the
// grid file format. The file is read whole before the grid is touched, so a
// file that cannot be read changes nothing. Each cell then goes in as a paste
// of that cell would put it, with the window told of it (Change) in the grid's
// import state; the grid keeps its rows, its columns and its cells' kinds.
#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include "core/attente.h"
#include "core/sources.h"
#include "gridservices/grilles.h"
#include "gridservices/grilles_cadrefichier.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/grille/lectureclasseur.h"
#include "platform/ui/dialogues.h"
#include "socle/erreur.h"

namespace {

// The grid's data cells are emptied, each as a paste of an empty field, so that the window
// hears each cell that changed; then each cell of the other file is brought in the same way.
// The grid keeps its rows, its columns and what each cell takes; what falls outside is counted.
// Answers false when the grid went away meanwhile (its window closed from a question).
bool vider(Grille& g) {
  const QPointer<Grille> garde(&g);
  Grille::Refus ignore;  // an empty text is never refused by a cell, and a window keeping one is its own choice
  for (int r = 1; r <= g.MaxRows(); ++r)
    for (int c = 1; c <= g.MaxCols(); ++c) {
      if (!garde) return false;
      if (!g.GetText(c, r).isEmpty()) g.apporter(c, r, QString(), nullptr, ignore);
    }
  return bool(garde);
}

bool remplir(Grille& g, const lectureclasseur::FeuilleLue& f, Grille::Refus& refus, int& dehors) {
  const QPointer<Grille> garde(&g);
  if (!vider(g)) return false;
  for (const lectureclasseur::CelluleLue& c : f.cellules) {
    if (!garde) return false;
    if (c.colonne > g.MaxCols() || c.ligne > g.MaxRows()) {
      ++dehors;
      continue;
    }
    g.apporter(c.colonne, c.ligne, c.texte, c.nombre ? &c.valeur : nullptr, refus);
  }
  return bool(garde);
}

// A grid file's data, by the same road; `s` holds its grid.
bool remplir(Grille& g, const StockCellules& s, Grille::Refus& refus, int& dehors) {
  const QPointer<Grille> garde(&g);
  if (!vider(g)) return false;
  const int h = s.nbEntetesLignes(), k = s.nbEntetesColonnes();
  for (int i = h; i < s.nbLignes(); ++i)
    for (int j = k; j < s.nbColonnes(); ++j) {
      if (!garde) return false;
      const QString& t = s.cellule(i, j).texte;
      // A formula's result is that grid's own, not a text brought in.
      if (t.isEmpty() || !s.formuleDe(i, j).isEmpty()) continue;
      const int r = i - h + 1, c = j - k + 1;
      if (c > g.MaxCols() || r > g.MaxRows()) {
        ++dehors;
        continue;
      }
      g.apporter(c, r, t, nullptr, refus);
    }
  return bool(garde);
}

// While it lives, the grid is in its import state; the warnings its window gave meanwhile.
class EtatImport {
 public:
  explicit EtatImport(Grille& g) : g_(&g) { g.commencerImport(); }
  ~EtatImport() { terminer(); }
  EtatImport(const EtatImport&) = delete;
  EtatImport& operator=(const EtatImport&) = delete;
  QStringList terminer() { return g_ ? g_->terminerImport() : QStringList(); }

 private:
  QPointer<Grille> g_;
};

// A refused text is quoted on one short line.
QString cite(const QString& texte) {
  constexpr int longueurcitee = 60;
  QString t = texte.section(QLatin1Char('\n'), 0, 0);
  if (t.size() > longueurcitee || t.size() < texte.size()) t = t.left(longueurcitee) + QStringLiteral("…");
  return QStringLiteral("« ") + t + QStringLiteral(" »");
}

// What the import left out, said once after it: the cells refused, then those outside the grid.
// The grid shows what it took behind the box.
void direlaisses(Grille& g, const Grille::Refus& refus, int dehors, const QStringList& avertissements,
                 const QString& titre, const QString& source) {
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
  parties << avertissements;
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
    EtatImport etat(grille);
    if (!remplir(grille, feuille, refus, dehors)) return;
    direlaisses(grille, refus, dehors, etat.terminer(), d.titre, QStringLiteral("du classeur"));
    return;
  }
  QString texte;
  switch (r) {
    case Resultat::tropGrande:
      texte = QStringLiteral("Cette feuille est trop grande pour être importée (au plus %1 lignes, %2 colonnes et "
                             "%3 cellules en tout) : rien n'a été importé.")
                  .arg(QLocale(QLocale::French).toString(lectureclasseur::maxLignes))
                  .arg(QLocale(QLocale::French).toString(lectureclasseur::maxColonnes))
                  .arg(QLocale(QLocale::French).toString(lectureclasseur::maxSurface));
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
  StockCellules s;
  int numero = 0;
  const fichiergrille::Lecture lu = fichiergrille::lireFichier(f, s, &numero);
  if (lu != fichiergrille::Lecture::lue) {
    // A file out of reach is said by its cause, as a workbook is, not blamed for it.
    ui::msgbox(lu == fichiergrille::Lecture::refusee
                   ? erreurs::raison(numero) + QStringLiteral(" (N° de l'erreur : %1) Rien n'a été importé.").arg(numero)
                   : QStringLiteral("Ce fichier n'est pas au format BRALO-II, ou il est endommagé : rien n'a été importé."),
               ui::style::Exclamation, d.titre);
    return;
  }
  // The file gives the look; the rows, the cells' kinds and the window's rules stay the grid's.
  grille.prendreDisposition(s);
  Grille::Refus refus;
  int dehors = 0;
  EtatImport etat(grille);
  if (!remplir(grille, s, refus, dehors)) return;
  direlaisses(grille, refus, dehors, etat.terminer(), d.titre, QStringLiteral("du fichier"));
}
