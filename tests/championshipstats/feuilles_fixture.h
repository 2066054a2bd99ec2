#pragma once
// A four-team championship with match sheets and goals for the match-day
// overview and the per-team figures, and what those windows must leave as it
// was: the shared context, the files on the fixed numbers, their buffers and
// every file of the folder.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <map>

#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/parametres.h"
#include "core/sources.h"
#include "core/tables.h"
#include "fixtures/championnat.h"
#include "support/repondeur.h"

class FeuillesStats : public fixtures::TestChampionnat {
 protected:
  // NICE 1, LENS 2, METZ 3, BREST 4; LENS and NICE keep match sheets, LENS its goals.
  // Day 4: LENS - NICE, METZ - BREST; day 6: NICE - METZ (rescheduled), BREST - LENS.
  fixtures::Championnat equipes() const {
    fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST"});
    for (int j = 1; j <= 6; ++j) c.journee(j, {{"NICE", "LENS", "1", "0"}, {"METZ", "BREST", "2", "2"}});
    c.journee(4, {{"LENS", "NICE", "2", "1"}, {"METZ", "BREST", "0", "0"}});
    c.journee(6, {{"NICE", "METZ", "3", "0"}, {"BREST", "LENS", "1", "1"}});
    for (int j = 1; j <= 6; ++j) c.date(j, QStringLiteral("Samedi %1 Octobre 2002").arg(j + 1));
    c.match(6, 1).statut = QStringLiteral("Remis");
    c.match(6, 1).datematch = QStringLiteral("12/10/2002");
    for (int j = 1; j <= 6; ++j) {
      EquipRec& l = c.feuille("LENS", j);
      l.titulaires[0] = QStringLiteral("MARTIN (CAP.)");
      l.dossardstitulaires[0] = 9;
      l.infosmatch[1] = QStringLiteral("COACH LENS");
      c.feuille("NICE", j).titulaires[0] = QStringLiteral("NICOIS");
    }
    c.feuillebuts("LENS", 4).buteurs[0] = QStringLiteral("MARTIN");
    return c;
  }

  void ouvrir(const fixtures::Championnat& c, const QString& equipe = QStringLiteral("LENS"), int jour = 4) {
    c.ouvrir(d.racine());
    remplirtables();
    Globales& g = G();
    g.dossierimages = ressourcesdessources() + "/images/";
    g.nomequipe = equipe;
    g.numequipe = int16_t(equipe == "LENS" ? 2 : 1);
    g.journee = int16_t(jour);
    ouvrirjournee();
  }

  template <class W>
  W* charger(const char* nom) {
    auto* w = qobject_cast<W*>(fenetres::charger(nom));
    EXPECT_NE(w, nullptr);
    if (w) {
      w->show();
      QApplication::processEvents();
    }
    return w;
  }

  void TearDown() override {
    {
      RepondeurScripte muet;
      for (const QString& n : fenetres::chargees()) fenetres::decharger(n);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fixtures::TestChampionnat::TearDown();
  }

  // Parameters record 4 slot n, as the file holds it now.
  static Valeur slot4(int n) {
    const ParaRec r4 = enregistrementparametres(4);
    const Valeur v = r4[n];
    return v;
  }

  struct Contexte {
    QString nomequipe;
    int16_t numequipe = 0, journee = 0;
    QStringList chemins{};
    QByteArray tampons{};
    bool operator==(const Contexte&) const = default;
  };
  static Contexte contexte() {
    Globales& g = G();
    Contexte c{g.nomequipe, g.numequipe, g.journee};
    for (int n = 1; n <= numero::dernier; ++n) c.chemins << fichier(n).chemin();
    QByteArray t(JournRec::longueur + ButRec::longueur + EquipRec::longueur + JoueursRec::longueur +
                     ClassemRec::longueur,
                 '\0');
    char* p = t.data();
    g.enrjourn.ecrire(p);
    g.enrbut.ecrire(p += JournRec::longueur);
    g.enrequip.ecrire(p += ButRec::longueur);
    g.enrjoueurs.ecrire(p += EquipRec::longueur);
    g.enrclassem.ecrire(p += JoueursRec::longueur);
    c.tampons = t;
    return c;
  }
  // Every file of the folder, by its name.
  std::map<QString, QByteArray> fichiers() const { return contenusdossier(d.racine(), QDir::Hidden); }
};
