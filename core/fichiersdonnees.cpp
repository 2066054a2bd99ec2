#include "core/fichiersdonnees.h"

#include <QFileInfo>
#include <vector>

#include "socle/ecrituresure.h"
#include "core/enregistrements.h"
#include "core/fichierscrees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/textes.h"
#include "platform/ui/dialogues.h"

namespace {

// Record length of the other-matches file, whose records belong to the club's windows.
constexpr int longueurCoupes = 72;

QString cheminEquipe(const char* souche, int equipe) { return cheminCourant(nomFichierNumerote(souche, equipe)); }

bool existe(const QString& chemin) { return QFileInfo(chemin).isFile(); }

// Looks the current team up by name; false while its number is not above 0.
bool equipeCourante() {
  chercherequipe();
  return G().numequipe > 0;
}

// One write of every blank record: a full disk leaves the file, and the
// buffer, as they were, never some records blanked and others not.
template <class Rec>
void ecrireVierges(int numero, Rec& tampon, int premier, int dernier) {
  if (dernier < premier) return;
  Rec vierge = tampon;
  vierge.vider();
  enregistrements::verifierLongueur<Rec>(numero);
  const int nombre = dernier - premier + 1;
  std::vector<char> octets(size_t(nombre) * Rec::longueur);
  for (int k = 0; k < nombre; ++k) vierge.ecrire(octets.data() + size_t(k) * Rec::longueur);
  fichier(numero).ecrire(premier, nombre, octets.data());
  tampon = std::move(vierge);
}

// The current team's goals or missed-chances file on its number: mode 0 opens
// an existing file only, mode 1 creates a missing one with its blank records,
// other modes open nothing and answer true.
template <class Rec>
bool ouvrirFichierEquipe(const char* souche, int numero, int mode, void (*blanchir)(int, int)) {
  if (!equipeCourante()) return false;
  const QString chemin = cheminEquipe(souche, G().numequipe);
  const bool present = existe(chemin);
  FichierAleatoire& f = fichier(numero);
  f.fermer();
  if (mode == 0) {
    if (present) f.ouvrir(chemin, Rec::longueur);
    return present;
  }
  if (mode == 1) {
    f.ouvrir(chemin, Rec::longueur);
    if (!present) blanchir(1, nbenregistrementsvierges());
  }
  return true;
}

}  // namespace

bool estpair(qint64 valeur) { return (valeur & 1) == 0; }

int nbenregistrementsvierges() {
  const int equipes = G().nbequipes;
  int n = 2 * equipes - 2;
  if (!estpair(equipes)) n += 2;
  return n;
}

void viderbuts(int premier, int dernier) { ecrireVierges(numero::buts, G().enrbut, premier, dernier); }
void viderfeuilles(int premier, int dernier) { ecrireVierges(numero::equip, G().enrequip, premier, dernier); }
void blanchirloupes(int premier, int dernier) { ecrireVierges(numero::loupes, G().enrloupes, premier, dernier); }
void viderabsences(int premier, int dernier) { ecrireVierges(numero::absents, G().enrabsents, premier, dernier); }
void viderjoueurs(int premier, int dernier) { ecrireVierges(numero::joueurs, G().enrjoueurs, premier, dernier); }

void creerjoueurs(int equipe) {
  const QString chemin = cheminEquipe("J", equipe);
  if (!existe(chemin)) {
    QByteArray octets(qsizetype(JoueursRec::nbfiches) * JoueursRec::longueur, '\0');
    const JoueursRec vierge;
    for (int n = 0; n < JoueursRec::nbfiches; ++n) vierge.ecrire(octets.data() + qsizetype(n) * JoueursRec::longueur);
    ecrituresure::remplacer(chemin, octets);
  }
  ouvrirjoueurs(equipe);
}

bool demandercreation(const QString& quoi, int contexteAide) {
  const QString texte = QStringLiteral("\r\nEquipe ") + articlede(formatnompropre(G().nomequipe)) +
                        QStringLiteral("\r\n\r\nLe fichier ") + quoi + QStringLiteral(" n'existe pas.") +
                        QStringLiteral("\r\n\r\nVoulez-vous le créer ?\r\n\r\n");
  const int style = ui::style::OuiNon | ui::style::Question | ui::style::DefautBouton3 | ui::style::BoutonAide;
  return ui::msgbox(texte, style, QStringLiteral("BRALO-II, Version 7.01"), G().fichieraide, contexteAide) ==
         ui::reponse::Oui;
}

bool ouvrirbut(int mode) { return ouvrirFichierEquipe<ButRec>("BUT", numero::buts, mode, viderbuts); }

bool ouvrirequip(int equipe, int mode) {
  const QString chemin = cheminEquipe("EQUIP", equipe);
  const bool present = existe(chemin);
  FichierAleatoire& f = fichier(numero::equip);
  if (mode == 0) {
    if (!present) return false;
    f.ouvrir(chemin, EquipRec::longueur);
    return true;
  }
  if (mode != 1) return false;
  f.ouvrir(chemin, EquipRec::longueur);
  if (!present) viderfeuilles(1, nbenregistrementsvierges());
  return true;
}

bool ouvrirloupes(int mode) {
  return ouvrirFichierEquipe<LoupesRec>("LOUPES", numero::loupes, mode, blanchirloupes);
}

bool ouvrirjoueurs(int equipe) {
  const QString chemin = cheminEquipe("J", equipe);
  FichierAleatoire& f = fichier(numero::joueurs);
  f.fermer();
  if (!existe(chemin)) return false;
  f.ouvrir(chemin, JoueursRec::longueur);
  return true;
}

bool ouvrircoupes() {
  const QString chemin = cheminEquipe("Coupes", G().numequipe);
  if (!existe(chemin) && !demandercreation(QStringLiteral("\"Coupes, matchs amicaux, etc...\""), 39)) return false;
  fichier(numero::coupes).ouvrir(chemin, longueurCoupes);
  return true;
}

bool ouvrirabsents(int mode) {
  if (!equipeCourante()) return false;
  FichierAleatoire& f = fichier(numero::absents);
  f.fermer();
  const QString chemin = cheminEquipe("Absents", G().numequipe);
  const bool present = existe(chemin);
  if (!present) {
    if (mode == 1) return false;
    if (!demandercreation(QStringLiteral("des absences"), 39)) return false;
  }
  f.ouvrir(chemin, AbsentsRec::longueur);
  if (!present) {
    viderabsences(1, G().nbjournees);
  } else {
    // Only a whole number of older records, that is not also a whole number of
    // current ones, is the older format: a current file cut short or holding
    // another number of days than the championship is opened as it is.
    const qint64 taille = f.taille();
    if (taille % AbsentsAncRec::longueur == 0 && taille % AbsentsRec::longueur != 0) convertirabsents();
  }
  return true;
}

