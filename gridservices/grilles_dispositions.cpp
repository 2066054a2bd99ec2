// Layout files of the grid windows and the grid positions kept in the
// parameters file or inside the layout itself.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "socle/chemins.h"
#include "socle/erreur.h"
#include "core/entreetexture.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/messages.h"
#include "core/parametres.h"
#include "gridservices/grilles_outils.h"
#include "gridservices/grilles.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "core/textes.h"

namespace {


// The record and the value number of a position slot.
struct Emplacement {
  int record, valeur;
};
// The left slot alone picks the record, even when the slot being placed is the top one, so both
// coordinates of a grid land in the same record. With gauche 45 and haut 46 they are values 25 and
// 26 of record 3; with gauche 40 the slot number is used unchanged in record 2.
Emplacement emplacement(int16_t gauche, int16_t slot) {
  return gauche > 40 ? Emplacement{3, slot - 20} : Emplacement{2, slot};
}

// Whatever f throws ends f at that point and goes no further; what f had already changed stays
// changed. Callers use it so that one failing step does not stop the steps after it.
template <class F>
void ignorererreurs(F&& f) {
  try {
    f();
  } catch (...) {
  }
}

// Chooses only the wording of the failure message in enregistrergrille; the way the file is
// written does not depend on it.
bool fluxEBR(const QString& chemin) { return chemin.endsWith(QLatin1String(".EBR"), Qt::CaseInsensitive); }

// The next free name beside the file: ".ancien", then ".ancien2" ...
QString nomdecote(const QString& chemin) {
  QString n = chemin + QStringLiteral(".ancien");
  for (int k = 2; QFileInfo::exists(n); ++k) n = chemin + QStringLiteral(".ancien") + QString::number(k);
  return n;
}

}  // namespace

// A blank name gives an empty path, which callers take to mean that the grid has no layout file.
// An absolute name is split into folder and file name for resoudre; a relative one starts from the
// current directory kept in the globals.
QString chemingrille(const QString& fichier) {
  QString f = fichier.trimmed();
  // Done before QFileInfo looks at the name, because Qt treats a backslash as a separator only on
  // Windows and would not split the folder from the file elsewhere.
  f.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (f.isEmpty()) return QString();
  const QFileInfo i(f);
  if (i.isAbsolute()) return chemins::resoudre(i.path(), i.fileName());
  return chemins::resoudre(G().repertoirecourant, f);
}

// True only when the layout was read. A missing file fails silently and a refused one is reported
// but left in place; with any other result the file is moved aside and the user is told.
bool chargergrille(Grille& g, const QString& fichier) {
  const QString chemin = chemingrille(fichier);
  if (chemin.isEmpty()) return false;
  int numero = 0;
  const fichiergrille::Lecture r = fichiergrille::charger(g, chemin, &numero);
  if (r == fichiergrille::Lecture::lue) return true;
  if (r == fichiergrille::Lecture::absent) return false;
  // Not damaged, only out of reach: never renamed aside.
  if (r == fichiergrille::Lecture::refusee) {
    erreurprocedure(QStringLiteral("\"chargergrille\""), ErreurExecution(numero, chemin));
    return false;
  }
  const QString nom = QFileInfo(chemin).fileName();
  QString cause;
  switch (r) {
    case fichiergrille::Lecture::etranger:
      cause = QStringLiteral("Le fichier « ") + nom + QStringLiteral(" » n'est pas une grille de BRALO-II.");
      break;
    case fichiergrille::Lecture::recent:
      cause = QStringLiteral("Le fichier « ") + nom +
              QStringLiteral(" » a été écrit par une version plus récente de BRALO-II.");
      break;
    default: cause = QStringLiteral("Le fichier « ") + nom + QStringLiteral(" » est endommagé."); break;
  }
  const QString cote = nomdecote(chemin);
  // QFile::rename never overwrites, so a file that takes the chosen name in the meantime makes the
  // rename fail, and the second wording is shown.
  const QString suite = QFile::rename(chemin, cote)
                            ? QStringLiteral("Il a été renommé « ") + QFileInfo(cote).fileName() +
                                  QStringLiteral(" » et la grille par défaut est affichée.")
                            : QStringLiteral("Il n'a pas pu être renommé : la grille par défaut est affichée et il "
                                             "sera remplacé au prochain enregistrement de la grille.");
  ui::msgbox(cause + CRLF + CRLF + suite, ui::style::Information | ui::style::OK, QStringLiteral("Grille"));
  return false;
}

// The changed mark goes to demanderenregistrer as -1 or 0, and whatever value it leaves there
// becomes the new mark, where nonzero means changed.
bool demandersauvergrille() {
  auto& drapeaux = G().grillemodifiee;
  const int n = G().numecran;
  // Without a valid window number there is no mark to ask about; the false answer lets
  // proposersauvegarde report success without saving.
  if (n < 0 || n >= drapeaux.size()) return false;
  int16_t modifie = drapeaux[n] ? -1 : 0;
  const bool oui = demanderenregistrer(modifie);
  drapeaux[n] = modifie != 0;
  return oui;
}

// True means the caller may go on: either no save was wanted or the save succeeded. False means
// that a wanted save did not reach the disk.
bool proposersauvegarde(Grille& g, int16_t gauche, int16_t haut, const QString& fichier, modifieailleurs::Lu* lu) {
  return !demandersauvergrille() || enregistrergrille(g, gauche, haut, fichier, lu);
}

bool enregistrergrille(Grille& g, int16_t gauche, int16_t haut, const QString& fichier, modifieailleurs::Lu* lu) {
  // A negative gauche means that no position is kept in the parameters. The position has its own
  // guard, so failing to write it neither stops the layout save nor affects the returned value.
  if (gauche >= 0) ignorererreurs([&] { ecrirepositiongrille(g, gauche, haut); });
  bool enregistree = false;
  ignorererreurs([&] {
    const QString chemin = chemingrille(fichier);
    QString raison;
    if (chemin.isEmpty()) {
      // With no file to write there is nothing to lose, so this counts as saved and the mark is
      // cleared below.
      enregistree = true;
      return;
    }
    // Only the branch with lu can come back as declined; the plain save either succeeds or fails.
    const Sauvegarde s = lu ? exportergrillelue(g, chemin, *lu, &raison)
                            : fichiergrille::enregistrer(g, chemin, &raison) ? Sauvegarde::faite
                                                                              : Sauvegarde::manquee;
    if (s != Sauvegarde::manquee) {
      // A declined save shows no message here but still returns false, and the grid stays marked
      // as changed.
      enregistree = s == Sauvegarde::faite;
      return;
    }
    // A grid that holds the data names its file; a layout says what was lost.
    if (fluxEBR(chemin))
      ui::msgbox(QStringLiteral("Le tableau n'a pas pu être enregistré dans le fichier « ") +
                     QFileInfo(chemin).fileName() + QStringLiteral(" ».") + CRLF + CRLF + raison,
                 ui::style::Critique | ui::style::OK, QStringLiteral("Enregistrer"));
    else
      ui::msgbox(QStringLiteral("La disposition de la grille n'a pas été enregistrée.") + CRLF + CRLF + raison,
                 ui::style::Exclamation, QStringLiteral("BRALO-II"));
  });
  // What is not on disk stays marked, so that closing asks again.
  const int n = G().numecran;
  // An exception inside the guarded block leaves enregistree false, so the grid is marked then
  // too, even if it was not marked before.
  if (n >= 0 && n < G().grillemodifiee.size()) G().grillemodifiee[n] = !enregistree;
  return enregistree;
}

// The record is read whole, two values are replaced and it is written back, which keeps its other
// values. One read and one write are enough because emplacement gives both slots the same record.
void ecrirepositiongrille(Grille& g, int16_t gauche, int16_t haut) {
  const Emplacement l = emplacement(gauche, gauche), t = emplacement(gauche, haut);
  ParaRec r = enregistrementparametres(l.record);
  r[l.valeur] = Valeur::simple(float(g.Left()));
  r[t.valeur] = Valeur::simple(float(g.Top()));
  ecrireenregistrementparametres(l.record, r);
}

void lirepositiongrille(Grille& g, int16_t gauche, int16_t haut) {
  ignorererreurs([&] {
    const ParaRec r3 = enregistrementparametres(3);
    auto placer = [&](int valeur, double actuelle, auto fixer) {
      // Each coordinate has its own guard, so a failure on the left position does not prevent the
      // top one from being restored.
      ignorererreurs([&] {
        bool ok = false;
        double v = r3[valeur].versreel(&ok);
        // Text that is not a number, or a value under 11, falls back to the current position: 10.9
        // is dropped, 11 is kept.
        if (!ok || v < 11) v = actuelle;
        fixer(v);
      });
    };
    placer(gauche - 20, g.Left(), [&g](double v) { g.setLeft(v); });
    placer(haut - 20, g.Top(), [&g](double v) { g.setTop(v); });
  });
}

// With sens 0 the position is stored as text in the user data of columns 1 (top) and 2 (left), and
// the answer is false. With any other value it is restored, and the answer tells whether a stored
// position was used.
bool positiongrille(Grille& g, QWidget& fenetre, int16_t sens) {
  if (sens == 0) {
    g.setColUserData(1, QString::number(g.Top()));
    g.setColUserData(2, QString::number(g.Left()));
    return false;
  }
  // Read before the grid is moved and set again at the end, so that repositioning keeps the same
  // number of visible columns.
  const int visibles = g.VisibleCols();
  const int16_t haut = grilles::entier16(valeurentete(g.ColUserData(1)));
  const int16_t gauche = grilles::entier16(valeurentete(g.ColUserData(2)));
  const bool gardee = haut > 0 && gauche > 0;
  if (!gardee) {
    // Without two positive stored values the grid is centred horizontally and its top is left
    // alone. A window 800 wide and a grid width of 6000 give (12000 - 6000) / 2 = 3000.
    g.setLeft((fenetre.width() * 15.0 - g.Width()) / 2);
  } else {
    g.setTop(haut);
    g.setLeft(gauche);
  }
  g.setVisibleCols(visibles);
  return gardee;
}

void grilledefaut(QWidget& fenetre, const QString& fichier) {
  const QString titre = QStringLiteral("Supprimer");
  // The value 65 is left by confirmsuppression once the user has agreed there, so the question is
  // not asked a second time.
  if (G().codeappel != 65) {
    ui::bip();
    const QString q =
        QStringLiteral("Vous allez supprimer la configuration du tableau au niveau des Couleurs, Polices, taille, etc, "
                       "etc... et revenir à la configuration par défaut") +
        CRLF + CRLF + QStringLiteral("Aucune donnée ne sera bien sur supprimée.") + CRLF + CRLF +
        QStringLiteral("Ce module sera ensuite fermé et il vous faudra le rappeler pour entériner les modifications.");
    if (ui::msgbox(q, ui::style::Exclamation | ui::style::OKAnnuler | ui::style::DefautBouton2 | ui::style::BoutonAide,
                   titre, G().fichieraide, 82) != ui::reponse::OK)
      return;
  }
  // Cleared so that an earlier agreement serves for one call only.
  G().codeappel = 0;
  const int n = G().numecran;
  const QString chemin = chemingrille(fichier);
  if (!chemin.isEmpty() && QFileInfo::exists(chemin)) {
    // The window goes first, its layout not asked about: one that stays open
    // keeps its layout file and its changed mark.
    const bool marque = n >= 0 && n < G().grillemodifiee.size() && G().grillemodifiee[n];
    if (marque) G().grillemodifiee[n] = false;
    const QString nom = fenetre.objectName();
    // Unloading by name is used only when the window registered under that name is this very one;
    // otherwise another window could be closed in its place.
    const bool partie = !nom.isEmpty() && fenetres::trouver(nom) == &fenetre ? fenetres::decharger(nom) : fenetre.close();
    if (!partie) {
      if (marque) G().grillemodifiee[n] = true;
      return;
    }
    // Only the path, worked out beforehand, is used from here; fenetre has just been closed and
    // must not be touched.
    QFile::remove(chemin);
    return;
  }
  if (n >= 0 && n < G().grillemodifiee.size()) G().grillemodifiee[n] = false;
  ui::bip();
  ui::msgbox(QStringLiteral("C'est déjà la grille par défaut qui est affichée."),
             ui::style::Information | ui::style::OK, titre);
}

bool confirmsuppression() {
  jouerson(0);
  const QString q =
      QStringLiteral("Attention !!") + CRLF + CRLF +
      QStringLiteral("Dans ce module, cette commande efface également les données contenues dans le tableau.") + CRLF +
      CRLF +
      QStringLiteral("Si vous voulez conserver vos données, copiez les d'abord (aprés avoir sélectionné tout le "
                     "tableau) à l'aide du bouton de copie") +
      QStringLiteral(" puis supprimez votre tableau.") + CRLF + CRLF +
      QStringLiteral("Rechargez ensuite ce tableau puis collez les données copiées dans la nouvelle grille à l'aide du "
                     "bouton ") +
      QLatin1Char('"') + QStringLiteral("coller") + QLatin1Char('"') + QStringLiteral(".") + CRLF + CRLF +
      QStringLiteral("Voulez vous continuer quand même ?") + CRLF + CRLF +
      QStringLiteral("Si oui, ce module sera ensuite fermé et il vous faudra le rappeler pour entériner les "
                     "modifications.") +
      CRLF + CRLF + CRLF + CRLF;
  if (ui::msgbox(q, ui::style::Question | ui::style::OuiNon | ui::style::DefautBouton2, QStringLiteral("Supprimer")) ==
      ui::reponse::Non)
    return false;
  // Read and reset by grilledefaut, which then skips its own confirmation.
  G().codeappel = 65;
  return true;
}

// The changed mark is dropped first, even when there turns out to be no file to reload.
void rechargergrille(Grille& g, int16_t gauche, int16_t haut, const QString& fichier, int16_t silence) {
  const int n = G().numecran;
  if (n >= 0 && n < G().grillemodifiee.size()) G().grillemodifiee[n] = false;
  const QString chemin = chemingrille(fichier);
  if (!chemin.isEmpty() && QFileInfo::exists(chemin)) {
    chargergrille(g, chemin);
    // The position is read back whether or not the layout could be loaded, since the result of
    // chargergrille is not used.
    lirepositiongrille(g, gauche, haut);
    return;
  }
  if (silence == 1) return;
  ui::msgbox(QStringLiteral("Cette grille n'a pas été enregistrée. (c'est déjà la grille par défaut)") + CRLF + CRLF +
                 QStringLiteral("Pour annuler les attributs d'un tableau, il faut au préalable avoir enregistré celui "
                                "ci.") +
                 CRLF + CRLF +
                 QStringLiteral("Quittez le module sans sauvegarder puis rechargez le pour retrouver votre grille."),
             ui::style::Information | ui::style::OK, QStringLiteral("Annuler"));
}
