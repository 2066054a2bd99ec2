/*
 * Turns stored goal records into display rows. Both entry points load a folder's teams file, pick
 * sides from it, by name in lirechampionnat and by the club flag in lireclub, and hand each one to
 * lignesequipe, which reads that side's goals file day by day. A side's position in the teams file
 * is also the number of its goals file. The opponent is a reference threaded through all these
 * calls, so its last value outlives each day, side and championship.
 */
#include "scorers/statsbuts.h"

#include <algorithm>

#include <QFileInfo>
#include <optional>

#include "championships/balayage.h"
#include "core/butrec.h"
#include "socle/chemins.h"
#include "core/classemrec.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/journrec.h"
#include "core/lectureprivee.h"
#include "core/lecturesprivees.h"
#include "core/rencontres.h"
#include "core/textes.h"
#include "scorers/buts.h"

namespace statsbuts {

namespace {

QString fichierstatsbuts(const QString& dossier, const QString& nom) { return chemins::resoudre(dossier, nom); }

// A file that cannot be read gives an empty list, so the callers' loops simply do not run.
QVector<ClassemRec> equipesde(const QString& dossier, int nbequipes) {
  return lireprive<ClassemRec>(fichierstatsbuts(dossier, QStringLiteral("CLASSEM.BRL")), 1, nbequipes)
      .value_or(QVector<ClassemRec>());
}

// The opponent of the named side on day d; unchanged when it has no match.
void adversairedujour(const QString& dossier, int d, int nbequipes, const QString& nom, QString& adversaire) {
  // Two teams per match: 18 teams give 9 records to read. The max keeps a negative count out.
  const std::vector<JournRec> matchs = lecturesprivees::journee(d, std::max(nbequipes / 2, 0), dossier);
  for (const JournRec& m : matchs) {
    if (nomcompare(m.equipeext) == nom) {
      adversaire = buts::texte(m.equipedom);
      return;
    }
    if (nomcompare(m.equipedom) == nom) {
      adversaire = buts::texte(m.equipeext);
      return;
    }
  }
}

// The rows of one side with a goals file.
void lignesequipe(Construction& c, const QString& dossier, int numero, const QString& nomstocke, int nbjournees,
                  int nbequipes, QString& adversaire, const QString& championnat) {
  const auto jours =
      lireprive<ButRec>(fichierstatsbuts(dossier, nomFichierNumerote("BUT", numero)), 1, nbjournees);
  // Leaving before ++comptees means a side without a goals file is not counted; remplir's choice
  // of title depends on that.
  if (!jours) return;
  ++c.comptees;
  c.derniere = nomstocke;
  const QString nom = nomcompare(nomstocke);
  const QString equipe = formatnompropre(buts::texte(nomstocke));
  for (int d = 1; d <= int(jours->size()); ++d) {
    const ButRec& r = (*jours)[d - 1];
    if (buts::rienenregistre(r)) continue;
    // Looked up after the test for empty days, so a day with nothing recorded leaves the carried
    // opponent as it was.
    adversairedujour(dossier, d, nbequipes, nom, adversaire);
    for (int i = 0; i < ButRec::nblignes; ++i) {
      if (!buts::estbut(r, i)) continue;
      Ligne l;
      l.buteur = formatnompropre(buts::texte(r.buteurs[size_t(i)]));
      l.journee = QString::number(d);
      l.minute = QString::number(r.minutes[size_t(i)]);
      l.nature = nomgenre(r.natures[size_t(i)]);
      l.origine = buts::texte(r.origines[size_t(i)]);
      l.adversaire = formatnompropre(adversaire);
      l.terrain = buts::texte(r.lieu);
      l.passeur = formatnompropre(buts::texte(r.passeurs[size_t(i)]));
      l.equipe = equipe;
      l.championnat = championnat;
      // For a goal that estcsc accepts, the two sides change places: the row shows the opponent as
      // its team.
      if (buts::estcsc(r, i)) std::swap(l.adversaire, l.equipe);
      c.lignes.push_back(l);
    }
  }
}

}  // namespace

QString nomgenre(int code) {
  if (code < 2 || code > 17) return QString();
  return enleverblancsdroite(G().typesbuts[size_t(code)][0]);
}

Construction lirechampionnat(const QString& dossier, const QStringList& equipes, int nbjournees, int nbequipes,
                             QString& adversaire, const QString& championnat) {
  Construction c;
  const QVector<ClassemRec> fiches = equipesde(dossier, nbequipes);
  // The requested names drive the outer loop, so rows follow their order and not that of the teams
  // file; the first matching record wins.
  for (const QString& e : equipes) {
    const QString cherche = nomcompare(e);
    for (int n = 1; n <= int(fiches.size()); ++n) {
      if (nomcompare(fiches[n - 1].nomequipe) != cherche) continue;
      lignesequipe(c, dossier, n, fiches[n - 1].nomequipe, nbjournees, nbequipes, adversaire, championnat);
      break;
    }
  }
  return c;
}

Construction lireclub(const QVector<Choix>& championnats, QString& adversaire,
                      const std::function<void(const QString&)>& avant) {
  Construction c;
  for (const Choix& item : championnats) {
    if (avant) avant(item.nom);
    const QString& dossier = item.dossier;
    try {
      const QFileInfo classem(fichierstatsbuts(dossier, QStringLiteral("CLASSEM.BRL")));
      if (!classem.isFile()) continue;
      // The number of teams is the number of whole records in the file; an incomplete one at the
      // end is dropped by the division.
      const int nbequipes = int(classem.size() / ClassemRec::longueur);
      const int nbjournees = nombrejournees(dossier);
      const QVector<ClassemRec> fiches = equipesde(dossier, nbequipes);
      // Rows gather in a local result first, so an exception halfway through a championship
      // discards its partial rows instead of leaving them in c.
      Construction une;
      for (int n = 1; n <= int(fiches.size()); ++n)
        if (fiches[n - 1].equipeclub == 1)
          lignesequipe(une, dossier, n, fiches[n - 1].nomequipe, nbjournees, nbequipes, adversaire, item.nom);
      c.lignes += une.lignes;
      c.comptees += une.comptees;
      if (une.comptees > 0) c.derniere = une.derniere;
    } catch (...) {
      // A championship that cannot be read contributes nothing; the others go on.
    }
  }
  return c;
}

QVector<Choix> championnatsclub(const QString& dossierclub) {
  QVector<Choix> r;
  for (const balayage::Championnat& c : balayage::championnats(dossierclub))
    r.push_back({formatnompropre(c.nom), c.dossier});
  return r;
}

int nombrejournees(const QString& dossier) { return balayage::nombrejournees(dossier); }

}  // namespace statsbuts
