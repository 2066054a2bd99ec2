// The season in memory behind the championship window: a saved day reaches the
// standings computed from memory as it reaches those computed from the files,
// a day replaced by another process is read again, and a reader during the
// save's message box sees one whole day.
#include <QProcess>

#include "core/classemrec.h"
#include "core/lectureprivee.h"
#include "core/saison.h"
#include "jx_fixture.h"
#include "standings/calculclassement.h"

namespace {

using fixtures::Championnat;
using Compteurs = std::array<int, 8>;

// Every team's counters after a computation of days 1..dernier, read back from the disk.
std::vector<Compteurs> classement(const QString& dossier, int dernier) {
  int16_t premier = 1;
  calculclassement(premier, int16_t(dernier), 0);
  QFile f(dossier + "/CLASSEM.BRL");
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray b = f.readAll();
  std::vector<Compteurs> r;
  for (qsizetype p = 0; p + ClassemRec::longueur <= b.size(); p += ClassemRec::longueur) {
    ClassemRec e;
    e.lire(b.constData() + p);
    r.push_back({e.points, e.joues, e.gagnes, e.nuls, e.perdus, e.butspour, e.butscontre, e.difference});
  }
  return r;
}

// From memory, then again with the season off (from the files): the same counters.
std::vector<Compteurs> depuislamemoire(const QString& dossier, int dernier) {
  const std::vector<Compteurs> memoire = classement(dossier, dernier);
  saison::activer(false);
  const std::vector<Compteurs> fichiers = classement(dossier, dernier);
  saison::activer(true);
  EXPECT_EQ(memoire, fichiers);
  return memoire;
}

Championnat deuxjournees() {
  Championnat c = sixequipes();
  c.journee(1, {{"NICE", "LENS", "2", "1"}, {"METZ", "BREST", "0", "0"}, {"SAINT ETIENNE", "LYON", "1", "3"}});
  return c;
}

void scores(jx* w, const QStringList& s) {
  for (int k = 1; k <= 3; ++k) {
    w->g1()->SetText(2, k, s[2 * (k - 1)]);
    w->g1()->SetText(3, k, s[2 * k - 1]);
  }
  w->marquerjournee(-1);
}

}  // namespace

TEST_F(FenetreJx, UnScoreEnregistreEtUneJourneeRemplaceeDuDehorsArriventAuClassement) {
  ouvrir(deuxjournees(), [&] { param(1, 20, Valeur::texte("2")); });
  const std::vector<Compteurs> avant = depuislamemoire(dossier, 2);
  EXPECT_EQ(avant[0][0], 3) << "NICE won day 1";
  RepondeurScripte r;
  jx* w = charger();
  scores(w, {"3", "0", "2", "2", "0", "1"});
  w->valider();
  const std::vector<Compteurs> apres = depuislamemoire(dossier, 2);
  EXPECT_EQ(apres[0][0], 6) << "the saved day counted";
  EXPECT_EQ(apres[0][1], 2);

  // Day 1 replaced whole by another process (a copy): NICE lost it 0-5.
  QByteArray jour = octets("JOURN01.BRL");
  JournRec m;
  m.lire(jour.constData());
  m.butsdom = "0";
  m.butsext = "5";
  m.ecrire(jour.data());
  const QString copie = d.chemin("copie");
  QFile f(copie);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(jour);
  f.close();
  ASSERT_EQ(QProcess::execute("/bin/cp", {copie, dossier + "/JOURN01.BRL"}), 0);
  const std::vector<Compteurs> dehors = depuislamemoire(dossier, 2);
  EXPECT_EQ(dehors[0][0], 3) << "read again before the recompute";
  EXPECT_EQ(dehors[0][6], 5) << "goals against";
}

TEST_F(FenetreJx, PendantLaBoiteDeLEnregistrementUnLecteurVoitLaJourneeEntiere) {
  ouvrir(deuxjournees(), [&] {
    param(7, 69, Valeur::entier(1));  // draws not allowed: the save warns
    param(1, 20, Valeur::texte("2"));
  });
  const QString jour2 = dossier + "/JOURN02.BRL";
  ASSERT_TRUE(lireprive<JournRec>(jour2, 1, 3));  // the old day is in memory
  RepondeurScripte r;
  jx* w = charger();
  scores(w, {"1", "1", "4", "0", "2", "2"});
  std::vector<QString> vus;
  RepondeurScripte::Attendu boite;
  boite.contient = "Il y a 2 matchs nuls pour cette journée.";
  boite.action = [&](const ui::Boite&, QDialog*) {
    // A read-only window's private reader, while the box of the save is open.
    const auto lu = lireprive<JournRec>(jour2, 1, 3);
    ASSERT_TRUE(lu);
    for (const JournRec& m : *lu) vus.push_back(m.butsdom.trimmed() + "-" + m.butsext.trimmed());
  };
  r.attendre(boite);
  w->valider();
  const std::vector<QString> vieux = {"-", "-", "-"}, neuf = {"1-1", "4-0", "2-2"};
  EXPECT_TRUE(vus == vieux || vus == neuf) << "a mix of the old and the new day";
  const auto lu = lireprive<JournRec>(jour2, 1, 3);
  ASSERT_TRUE(lu);
  EXPECT_EQ((*lu)[1].butsdom.trimmed(), "4") << "the new day once saved";
}
