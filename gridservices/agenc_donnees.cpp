/*
 * Gathers what the page composer needs into one Entree: the settings, the parameter records, the
 * sorted standings and the files of one team. The standings engine works on the shared globals, so
 * sorting and recalculating each run under a guard whose destructor puts those globals back. The
 * team's scorers, match sheets and players are loaded when its name gives a number above 0;
 * otherwise they stay unset and the composer skips their blocks.
 */
#include "gridservices/agenc_donnees.h"

#include <algorithm>

#include "core/buteurs.h"
#include "core/enregistrements.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/lectureprivee.h"
#include "core/lecturesprivees.h"
#include "core/lignestraits.h"
#include "core/moteurclassement.h"
#include "core/parametres.h"
#include "core/rencontres.h"

namespace agencdonnees {

namespace {

// Puts back what the standings engine moves: the day, its file on number 3,
// the teams and day buffers and the sort keys.
class GardeContexteAgenc {
 public:
  GardeContexteAgenc()
      : g_(G()),
        journee_(g_.journee),
        nomequipe_(g_.nomequipe),
        numequipe_(g_.numequipe),
        classem_(g_.enrclassem),
        journ_(g_.enrjourn),
        cles_(g_.clescriteres),
        confront_(g_.pointsconfront),
        chemin3_(fichier(numero::journee).chemin()) {}
  ~GardeContexteAgenc() {
    g_.journee = journee_;
    g_.nomequipe = nomequipe_;
    g_.numequipe = numequipe_;
    g_.enrclassem = classem_;
    g_.enrjourn = journ_;
    if (gardercles_) {
      g_.clescriteres = cles_;
      g_.pointsconfront = confront_;
    }
    // journee is put back first, because this call takes no day of its own. With an empty starting
    // path nothing is reopened.
    if (fichier(numero::journee).chemin() != chemin3_ && !chemin3_.isEmpty()) consulterjournee();
  }
  // The engine's new counters are kept: the general standings show them next time.
  void garderresultats() { gardercles_ = false; }

 private:
  Globales& g_;
  int16_t journee_;
  QString nomequipe_;
  int16_t numequipe_;
  ClassemRec classem_;
  JournRec journ_;
  Tableau2D<int16_t> cles_;
  QVector<int16_t> confront_;
  QString chemin3_;
  bool gardercles_ = true;
};

// The list is filled while the guard is alive: once it is destroyed, clescriteres holds the
// earlier order again.
std::vector<ClassemRec> classementagenc(int jour) {
  GardeContexteAgenc garde;
  Globales& g = G();
  g.journee = int16_t(jour);  // the head-to-head pass counts up to the page's day
  moteurclassement().trier(g.confrontdirecte);
  std::vector<ClassemRec> r;
  for (int i = 1; i <= g.nbequipes; ++i) {
    // Row 0 gives the team number at each rank: with 7 at rank 1, record 7 is read first. A
    // missing or zero key falls back to record i.
    const int n = g.clescriteres.existe(0, i) && g.clescriteres(0, i) > 0 ? g.clescriteres(0, i) : i;
    ClassemRec t;
    lireenr(numero::classem, n, t);
    r.push_back(t);
  }
  return r;
}

}  // namespace

// The first marked team wins. Its name goes through nomcompare because vericoul compares names in
// that form.
QString equipesuivie() {
  const Globales& g = G();
  for (int i = 1; i <= g.nbequipes; ++i) {
    ClassemRec t;
    lireenr(numero::classem, i, t);
    if (t.equipesuivie == 1) return nomcompare(t.nomequipe);
  }
  return QString();
}

agencpage::Entree lire(const agencreglages::Reglages& r, int jour, const QString& equipe, const QString& jour2) {
  const Globales& g = G();
  agencpage::Entree e;
  e.options = r.options;
  e.ordreblocs = r.ordreblocs;
  e.jour2 = jour2;
  e.journee = jour;
  e.nbjournees = g.nbjournees;
  e.derjournee = g.derjournee;
  e.nbequipes = g.nbequipes;
  e.nomsuivie = equipesuivie();
  e.couleurbordure = r.echantillons[7].couleur;
  // Record 1 is in the buffer: the promoted and relegated places and their line.
  const ParaRec& p1 = g.enrpara;
  e.promus = p1[47].versentier();
  e.relegues = p1[48].versentier();
  e.couleurtrait = uint32_t(p1[49].versentier());
  e.styletrait = p1[46].versentier();
  e.traitspossibles = traitsdefinis(e.promus, e.relegues);
  // Fields 0 to 7 are the counter codes, 8 to 15 their headings in the same order.
  const ParaRec r4 = enregistrementparametres(4);
  for (int j = 0; j < 8; ++j) {
    e.codes[size_t(j)] = r4[j].versentier();
    e.entetes[size_t(j)] = r4[8 + j].verstexte();
  }
  e.penalites = enregistrementparametres(2)[19].versentier() == 1;
  const int matchs = g.nbequipes / 2;
  // A day is read when the composer asks for it. The match count is captured by value because this
  // function outlives the call.
  e.matchs = [matchs](int d) {
    const std::vector<JournRec> jour = lecturesprivees::journee(d, std::max(matchs, 0));
    return QVector<JournRec>(jour.begin(), jour.end());
  };
  if (r.options[0]) e.classement = classementagenc(jour);
  const int n = numeroequipe(equipe);
  if (n > 0) {
    e.buts = lirebutsequipe(n, 1, g.nbjournees);
    e.feuilles = lireprive<EquipRec>(cheminCourant(nomFichierNumerote("EQUIP", n)), 1, g.derjournee);
    e.joueurs = lireprive<JoueursRec>(cheminCourant(nomFichierNumerote("J", n)), 1, JoueursRec::nbjoueurs);
  }
  return e;
}

void actualiserclassement(int jour) {
  GardeContexteAgenc garde;
  // Without this the destructor would write the old keys and head-to-head points over the new
  // ones; day, team and buffers are still restored.
  garde.garderresultats();
  int16_t premier = 1;
  moteurclassement().calculer(premier, int16_t(jour), -1);
}

}  // namespace agencdonnees
