#pragma once
// A four-team championship for the statistics windows of the scorers: goals
// and missed-chance files written byte by byte from their layout tables, and
// a snapshot of the shared context that those windows must leave as it was.
#include <QApplication>
#include <QDir>
#include <QFile>

#include "core/appli.h"
#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/tables.h"
#include "fixtures/championnat.h"
#include "support/repondeur.h"

class StatsButeurs : public Appli {
 protected:
  QString dossier;

  // Goal line: scorer, kind, passer.
  struct But {
    const char* buteur;
    int16_t nature;
    const char* passeur;
  };
  // Missed-chance line: player, minute, action.
  struct Loupe {
    const char* joueur;
    int16_t minute;
    int16_t action;
  };

  static QByteArray texte(const char* t, int largeur) {
    QByteArray b = QString::fromUtf8(t).toLatin1();
    return b + QByteArray(largeur - b.size(), ' ');
  }
  static void entier(QByteArray& r, int offset, int16_t v) {
    r[offset] = char(v & 0xFF);
    r[offset + 1] = char((v >> 8) & 0xFF);
  }
  // Record of 2431 bytes: venue at 0, scorers at 1 (30 x 25), minutes at 751,
  // kinds at 811, origins at 871, passers at 1621, reserved at 2371.
  static QByteArray recordbuts(const char* lieu, std::initializer_list<But> lignes) {
    QByteArray r(2431, ' ');
    for (int o = 751; o < 871; ++o) r[o] = 0;
    for (int o = 2371; o < 2431; ++o) r[o] = 0;
    r.replace(0, 1, texte(lieu, 1));
    int i = 0;
    for (const But& b : lignes) {
      r.replace(1 + 25 * i, 25, texte(b.buteur, 25));
      entier(r, 811 + 2 * i, b.nature);
      r.replace(1621 + 25 * i, 25, texte(b.passeur, 25));
      ++i;
    }
    return r;
  }
  // Record of 2900 bytes: players at 0 (100 x 25), minutes at 2500, actions at 2700.
  static QByteArray recordloupes(std::initializer_list<Loupe> lignes) {
    QByteArray r(2900, ' ');
    for (int o = 2500; o < 2900; ++o) r[o] = 0;
    int i = 0;
    for (const Loupe& l : lignes) {
      r.replace(25 * i, 25, texte(l.joueur, 25));
      entier(r, 2500 + 2 * i, l.minute);
      entier(r, 2700 + 2 * i, l.action);
      ++i;
    }
    return r;
  }
  void ecrirefichier(const QString& nom, const QByteArray& octets) const {
    QFile f(dossier + "/" + nom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
  }
  QByteArray lirefichier(const QString& nom) const {
    QFile f(dossier + "/" + nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // AMIENS 1, LENS 2, METZ 3, BREST 4; six days, LENS at home on day 1, away on days 2 and 3.
  fixtures::Championnat quatreequipes() const {
    fixtures::Championnat c({"AMIENS", "LENS", "METZ", "BREST"});
    c.journee(1, {{"LENS", "AMIENS", "2", "1"}, {"METZ", "BREST", "0", "0"}});
    c.journee(2, {{"METZ", "LENS", "1", "1"}, {"BREST", "AMIENS", "3", "0"}});
    c.journee(3, {{"BREST", "LENS", "2", "0"}, {"AMIENS", "METZ", "1", "1"}});
    for (int d = 4; d <= 6; ++d) c.journee(d, {{"AMIENS", "LENS", "", ""}, {"METZ", "BREST", "", ""}});
    c.date(1, "Samedi 7 Septembre 2002").date(2, "Samedi 14 Septembre 2002").date(3, "Samedi 21 Septembre 2002");
    return c;
  }

  void ouvrir(const fixtures::Championnat& c) {
    remplirtables();  // month names of the short dates
    dossier = d.chemin("Essai.~6K");
    QDir().mkpath(dossier);
    c.ouvrir(dossier);
    G().nomchamp = "Essai";
    G().nomequipe = "LENS";
    G().numequipe = 2;
    G().journee = 4;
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
    for (bool& b : G().grillemodifiee) b = false;
    {
      RepondeurScripte muet;
      toutdecharger();
    }
    Appli::TearDown();
  }

  // What the statistics windows must never move.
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
    for (int n : {numero::journee, numero::buts, numero::joueurs, numero::loupes}) c.chemins << fichier(n).chemin();
    QByteArray t(JournRec::longueur + ButRec::longueur + JoueursRec::longueur + LoupesRec::longueur, '\0');
    char* p = t.data();
    g.enrjourn.ecrire(p);
    g.enrbut.ecrire(p += JournRec::longueur);
    g.enrjoueurs.ecrire(p += ButRec::longueur);
    g.enrloupes.ecrire(p += JoueursRec::longueur);
    c.tampons = t;
    return c;
  }
};
