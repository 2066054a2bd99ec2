/*
 * Builds season files in a temporary folder and points the program's global state at them, so that
 * benchmarks read real files. Saison's constructor calls creerSaison for the teams and match-day
 * files, then sets the globals in order. Player, sheet and goal files are separate: they exist
 * only after a call to creerFeuilles on the same folder. Names, scores and minutes come from fixed
 * formulas and a fixed seed, so repeated runs work on the same data.
 */
#pragma once
// A full season for the benchmarks: 24 teams, 46 match days, every match
// played, written into a folder and opened as the current championship.
#include <QFile>
#include <QTemporaryDir>

#include "core/butrec.h"
#include "core/equiprec.h"
#include "core/globales.h"
#include "core/joueursrec.h"
#include "core/journees.h"
#include "core/parametres.h"

namespace banc {

// Each team meets the 23 others twice, one match a day, hence 2 * 23 days.
constexpr int nbEquipes = 24, nbJours = 2 * (nbEquipes - 1);

inline void ecrire(const QString& chemin, const QByteArray& b) {
  QFile f(chemin);
  if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size()) std::abort();
}

// A season by the circle method, the return legs after the first ones.
inline void creerSaison(const QString& dossier) {
  QByteArray classem(nbEquipes * ClassemRec::longueur, '\0');
  for (int i = 0; i < nbEquipes; ++i) {
    ClassemRec e;
    e.nomequipe = QStringLiteral("EQUIPE NUMERO %1").arg(i + 1);
    e.ecrire(classem.data() + i * ClassemRec::longueur);
  }
  ecrire(dossier + "/CLASSEM.BRL", classem);
  unsigned graine = 12345;
  for (int j = 0; j < nbJours; ++j) {
    const int tour = j % (nbEquipes - 1);
    QByteArray b((nbEquipes / 2) * JournRec::longueur, '\0');
    for (int k = 0; k < nbEquipes / 2; ++k) {
      // Team index 23 stays fixed while the others turn with tour. At tour 0 the pairs are 23-0,
      // 1-22, 2-21 and so on to 11-12, so each team plays exactly once a day.
      const int a = k == 0 ? nbEquipes - 1 : (tour + k) % (nbEquipes - 1);
      const int c = (tour + nbEquipes - 1 - k) % (nbEquipes - 1);
      JournRec m;
      const bool retour = j >= nbEquipes - 1;
      m.equipedom = QStringLiteral("EQUIPE NUMERO %1").arg((retour ? c : a) + 1);
      m.equipeext = QStringLiteral("EQUIPE NUMERO %1").arg((retour ? a : c) + 1);
      // Unsigned overflow wraps by definition. The shifted bits give 0 to 4 home goals and 0 to 3
      // away goals.
      graine = graine * 1103515245u + 12345u;
      m.butsdom = QString::number((graine >> 16) % 5);
      m.butsext = QString::number((graine >> 20) % 4);
      m.ecrire(b.data() + k * JournRec::longueur);
    }
    ecrire(dossier + "/" + nomFichierNumerote("JOURN", j + 1), b);
  }
}

// Every team's players file, match sheets and goals files for the whole
// season: twelve players, eleven starters, a change, two bookings, a goal line.
inline void creerFeuilles(const QString& dossier) {
  for (int e = 1; e <= nbEquipes; ++e) {
    QByteArray joueurs(JoueursRec::nbfiches * JoueursRec::longueur, '\0');
    for (int k = 0; k < JoueursRec::nbfiches; ++k) {
      JoueursRec r;
      if (k < 11) r.nom = QStringLiteral("JOUEUR %1-%2").arg(e).arg(k + 1);
      else if (k == 11) r.nom = QStringLiteral("REMPLACANT %1").arg(e);
      r.ecrire(joueurs.data() + k * JoueursRec::longueur);
    }
    ecrire(dossier + "/" + nomFichierNumerote("J", e), joueurs);
    QByteArray feuilles(nbJours * EquipRec::longueur, '\0'), buts(nbJours * ButRec::longueur, '\0');
    for (int j = 0; j < nbJours; ++j) {
      EquipRec f;
      for (int k = 0; k < 11; ++k) f.titulaires[size_t(k)] = QStringLiteral("JOUEUR %1-%2").arg(e).arg(k + 1);
      f.sortants[0] = f.titulaires[9];
      f.codessortie[0] = (e + j) % 7 == 0 ? QStringLiteral("C") : QString();
      f.minutessortie[0] = 70;
      f.entrants[0] = QStringLiteral("REMPLACANT %1").arg(e);
      f.avertis[0] = f.titulaires[3];
      f.avertis[1] = (e + j) % 3 == 0 ? f.titulaires[5] : QString();
      f.compteursmatch[0] = 90;
      f.ecrire(feuilles.data() + j * EquipRec::longueur);
      ButRec b;
      b.lieu = QStringLiteral("D");
      b.buteurs[0] = f.titulaires[8];
      // Stays within 1 to 90: team 1 scores at minute 8 on the first day and at minute 21 on the
      // second.
      b.minutes[0] = int16_t(1 + (e * 7 + j * 13) % 90);
      b.natures[0] = 2;
      b.ecrire(buts.data() + j * ButRec::longueur);
    }
    ecrire(dossier + "/" + nomFichierNumerote("EQUIP", e), feuilles);
    ecrire(dossier + "/" + nomFichierNumerote("BUT", e), buts);
  }
}

// Must outlive whatever reads the season: destroying dossier removes the folder, while the globals
// still hold its path.
struct Saison {
  QTemporaryDir dossier;
  Saison() {
    reinitialiserGlobales();
    creerSaison(dossier.path());
    Globales& g = G();
    g.repertoirecourant = dossier.path();
    fichier(numero::classem).ouvrir(cheminCourant("CLASSEM.BRL"), ClassemRec::longueur);
    g.nbequipes = nbEquipes;
    compterjournees(1);
    creerparametres(0);
    copierparametres();
    // Set after copierparametres, so that copying the parameters cannot replace these two values.
    g.nulsadmis = -1;
    g.derjournee = nbJours;
  }
};

}  // namespace banc
