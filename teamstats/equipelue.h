#pragma once
// A team's files as the statistics windows of the team read them: its players,
// match sheets and goals, read once through the private readers, so that
// journee, nomequipe, numequipe, the fixed numbers and their buffers stay as
// they were. A missing file reads as none (never created); a day beyond what
// was read gives a blank record.
//
// The two rules by which a name of a sheet is the player's:
// - memejoueur: the whole name (trimmed, upper-cased, "(CAP.)" removed) equals
//   the player's key (the counters of statsjoueur);
// - commencepar: that name is not empty and the key begins with it (a sheet
//   that holds the surname alone matches every player of that surname).
#include <QString>
#include <QVector>

#include "core/butrec.h"
#include "core/buteurs.h"
#include "core/equiprec.h"
#include "core/joueursrec.h"

namespace equipelue {

struct Joueur {
  int enregistrement = 0;  // 1..65 in the players file
  QString cle;             // nomjoueur() upper-cased: "DUPONT J."
  QString nom;             // surname, trailing blanks removed
  QString libelle() const;  // the key in proper case
};

struct Equipe {
  int numero = 0;
  QString nom;  // trimmed, upper-cased
  bool avecjoueurs = false;
  bool avecfeuilles = false;
  bool avecbuts = false;
  QVector<JoueursRec> enregistrements;  // records 1..65 when the players file exists
  QVector<EquipRec> feuilles;           // element d - 1: day d
  QVector<ButRec> buts;                 // element d - 1: day d
  QVector<int16_t> joursnonjoues;       // index d, as journeesnonjouees leaves them

  // The sheet (goals record) of day d; blank outside the days read.
  const EquipRec& feuille(int d) const;
  const ButRec& but(int d) const;
  // Day d is passed over: marked unplayed and the days without score not included.
  bool ignoree(int d, bool tousjours) const;
  // Records 1..65 whose surname is not blank, in record order.
  QVector<Joueur> joueurs() const;
};

// Team `numero` named `nom`, its sheets and goals of days 1..nbjournees,
// joursnonjoues copied from G() (computed by the caller for that team) for the
// open championship; none for a team of the championship in `dossier`.
Equipe lire(int numero, const QString& nom, int nbjournees, const QString& dossier = {});
// The active team (numequipe, nomequipe, nbjournees, joursnonjoues of G()).
Equipe active();

// A name of a sheet as compared: NUL-cut, trimmed, upper-cased, "(CAP.)" removed.
QString nomfeuille(const QString& nom);
bool memejoueur(const QString& nom, const QString& cle);
bool commencepar(const QString& nom, const QString& cle);
// The match's length on the sheet: compteursmatch(0), 90 when 0 or less.
int duree(const EquipRec& f);

// statsjoueur over the days premier..dernier of the sheets read: the same
// counters, the same rules, on the team's copy; the key is compared whole.
CompteursJoueur statsjoueur(const Equipe& e, int premier, int dernier, const QString& cle, bool titulairesseuls,
                            bool tousjours);

}  // namespace equipelue
