#pragma once
// A seven-team championship with match sheets, goals and the program's
// pictures and textures, and the line-up window opened on it as the menus do.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "core/appli.h"
#include "core/comporec.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "core/tables.h"
#include "fixtures/championnat.h"
#include "squad/terrain.h"
#include "support/impression.h"
#include "support/repondeur.h"

class Composition : public Appli {
 protected:
  QString dossier;
  // Record numbers 1 to 7; in name order ALBI, BREST, CAEN, DIJON, LENS, METZ, NICE.
  fixtures::Championnat c{{"NICE", "LENS", "METZ", "BREST", "ALBI", "DIJON", "CAEN"}};

  void SetUp() override {
    Appli::SetUp();
    remplirtables();
    // Days 1 to 6 played, 7 and 8 on the calendar only.
    for (int j = 1; j <= 8; ++j) {
      const bool joue = j <= 6;
      c.journee(j, {{"LENS", "NICE", joue ? "2" : "", joue ? "1" : ""},
                    {"METZ", "BREST", joue ? "0" : "", joue ? "0" : ""},
                    {"ALBI", "DIJON", joue ? "1" : "", joue ? "3" : ""}});
      c.date(j, QStringLiteral("Samedi %1 Septembre 2002").arg(j));
    }
  }
  void TearDown() override {
    {
      RepondeurScripte muet;
      toutdecharger();
    }
    Appli::TearDown();
  }

  // The folder written and opened as the current championship.
  void ouvrir() {
    dossier = d.chemin("Essai.~6K");
    QDir().mkpath(dossier);
    c.ouvrir(dossier);
    G().nomchamp = "Essai";
    G().derjournee = 6;
    lireparametres();
  }
  // The window opened for a team on a day, as the championship window opens it.
  terrain* afficher(const QString& equipe, int jour) {
    G().nomequipe = equipe;
    G().journee = int16_t(jour);
    auto* w = qobject_cast<terrain*>(fenetres::afficher("terrain"));
    EXPECT_NE(w, nullptr);
    QCoreApplication::processEvents();
    return w;
  }
  QByteArray octets(const QString& nom) const {
    QFile f(dossier + "/" + nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void ecrireoctets(const QString& nom, const QByteArray& b) const {
    QFile f(dossier + "/" + nom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
  }
  CompoRec enr(const QString& nom, int jour) const {
    const QByteArray b = octets(nom).mid((jour - 1) * CompoRec::longueur, CompoRec::longueur);
    CompoRec r;
    if (b.size() == CompoRec::longueur) r.lire(b.constData());
    return r;
  }
};
