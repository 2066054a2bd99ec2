/*
 * Lists the championships found in a folder and answers questions about them from that list.
 * championnats takes a snapshot of each one's day count and teams; dernierejournee goes back to
 * the folder for the matches, while equipesclub needs only the snapshot.
 */
#include "championships/balayage.h"

#include <QDir>
#include <QFileInfo>

#include "core/globales.h"
#include "core/journrec.h"
#include "core/lecturesprivees.h"
#include "core/rencontres.h"
#include "championships/dossierchampionnat.h"

namespace balayage {

QString dossierdeschampionnats() {
  const Globales& g = G();
  return championnat::memechemin(g.dossiercommun, g.dossierappli) ? g.dossiercourant : g.dossiercommun;
}

QVector<Championnat> championnats(const QString& dossier) {
  QVector<Championnat> r;
  for (const championnat::Entree& e : championnat::entrees(dossier)) {
    // A link may lead out of the folder; a folder without its teams file is no championship of ours.
    if (e.lien || lecturesprivees::fichier(QStringLiteral("CLASSEM.BRL"), e.chemin).isEmpty()) continue;
    Championnat c;
    c.nom = e.nom;
    c.dossier = e.chemin;
    c.nbjournees = nombrejournees(e.chemin);
    c.equipes = lecturesprivees::equipes(e.chemin);
    r.push_back(c);
  }
  return r;
}

// noms keeps the order of liste, so the index found in one is valid in the other. The pointer
// refers into liste and lasts only while that vector lives unchanged.
const Championnat* trouver(const QVector<Championnat>& liste, const QString& nom) {
  QStringList noms;
  for (const Championnat& c : liste) noms << c.nom;
  const qsizetype i = championnat::trouvernom(noms, nom);
  return i >= 0 ? &liste[i] : nullptr;
}

const Championnat* parledossier(const QVector<Championnat>& liste, const QString& dossier) {
  if (dossier.isEmpty()) return nullptr;
  for (const Championnat& c : liste)
    if (c.dossier == dossier) return &c;
  return nullptr;
}

// Counts files without reading the number in their names: two matching files give 2 whatever their
// numbers.
int nombrejournees(const QString& dossier) {
  int n = 0;
  for (const QFileInfo& f : QDir(dossier).entryInfoList(QDir::Files | QDir::NoSymLinks))
    if (f.fileName().startsWith(QLatin1String("JOURN"), Qt::CaseInsensitive) &&
        f.fileName().endsWith(QLatin1String(".BRL"), Qt::CaseInsensitive))
      ++n;
  return n;
}

// Going downwards lets the first day with a scored match settle the answer: if day 30 is partly
// played and later days are blank, the result is 30, even with an unplayed match on day 12.
int dernierejournee(const Championnat& c) {
  for (int d = c.nbjournees; d >= 1; --d)
    for (const JournRec& m : lecturesprivees::journee(d, c.nbmatchs(), c.dossier))
      if (!textebuts(m.butsdom).isEmpty() && !textebuts(m.butsext).isEmpty()) return d;
  return 0;
}

QVector<int> equipesclub(const Championnat& c) {
  QVector<int> r;
  for (int n = 1; n <= c.equipes.size(); ++n)
    if (c.equipes[n - 1].equipeclub == 1) r.push_back(n);
  return r;
}

}  // namespace balayage
