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
  if (dossier.isEmpty()) return r;
  const QFileInfoList entrees =
      QDir(dossier).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& i : entrees) {
    const QString nom = i.fileName();
    if (!nom.endsWith(championnat::extension, Qt::CaseInsensitive) || nom.size() <= championnat::extension.size())
      continue;
    const QString chemin = i.absoluteFilePath();
    // A folder without its teams file is no championship of ours: nothing is made in it.
    if (lecturesprivees::fichier(QStringLiteral("CLASSEM.BRL"), chemin).isEmpty()) continue;
    Championnat c;
    c.nom = nom.left(nom.size() - championnat::extension.size());
    c.dossier = chemin;
    c.nbjournees = nombrejournees(chemin);
    c.equipes = lecturesprivees::equipes(chemin);
    r.push_back(c);
  }
  return r;
}

int nombrejournees(const QString& dossier) {
  int n = 0;
  for (const QFileInfo& f : QDir(dossier).entryInfoList(QDir::Files | QDir::NoSymLinks))
    if (f.fileName().startsWith(QLatin1String("JOURN"), Qt::CaseInsensitive) &&
        f.fileName().endsWith(QLatin1String(".BRL"), Qt::CaseInsensitive))
      ++n;
  return n;
}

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
