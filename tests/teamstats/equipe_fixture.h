#pragma once
// A championship of four teams for the team statistics windows, its sheets
// and players written from tables, LENS active with its files on numbers 5
// and 6, and the shared context those windows must leave as they found it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTest>
#include <functional>

#include "core/appli.h"
#include "core/fenetres.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/parametres.h"
#include "core/tables.h"
#include "fixtures/championnat.h"
#include "gridservices/imprit.h"
#include "support/repondeur.h"

class StatsEquipe : public Appli {
 protected:
  QString dossier;

  // LENS 1, NICE 2, METZ 3, BREST 4; `jours` days played, LENS playing NICE on every odd day.
  static fixtures::Championnat championnat(int jours) {
    fixtures::Championnat c({"LENS", "NICE", "METZ", "BREST"});
    for (int d = 1; d <= jours; ++d) {
      if (d % 2)
        c.journee(d, {{"LENS", "NICE", "1", "0"}, {"METZ", "BREST", "2", "2"}});
      else
        c.journee(d, {{"METZ", "LENS", "0", "3"}, {"BREST", "NICE", "1", "1"}});
      c.date(d, QStringLiteral("Samedi %1 Septembre 2002").arg(d));
    }
    return c;
  }

  // In the temporary folder, or in `chemin` (a folder named "Essai.~6K").
  void ouvrir(const fixtures::Championnat& c, int derjournee, const QString& chemin = {}) {
    remplirtables();
    dossier = chemin.isEmpty() ? d.chemin("Essai.~6K") : chemin;
    QDir().mkpath(dossier);
    c.ouvrir(dossier);
    Globales& g = G();
    g.nomchamp = "Essai";
    g.nomequipe = "LENS";
    g.numequipe = 1;
    g.derjournee = int16_t(derjournee);
    g.journee = int16_t(derjournee);
    ouvrirjournee();
    ouvrirequip(1, 0);
    ouvrirjoueurs(1);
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
      toutdecharger();
    }
    Appli::TearDown();
  }

  struct Contexte {
    QString nomequipe;
    int16_t numequipe = 0, journee = 0;
    QStringList chemins;
    QByteArray tampons;
    bool operator==(const Contexte&) const = default;
  };
  static Contexte contexte() {
    Globales& g = G();
    Contexte c{g.nomequipe, g.numequipe, g.journee, {}, {}};
    for (int n : {numero::journee, numero::joueurs, numero::equip}) c.chemins << fichier(n).chemin();
    QByteArray t(JournRec::longueur + EquipRec::longueur + JoueursRec::longueur, '\0');
    char* p = t.data();
    g.enrjourn.ecrire(p);
    g.enrequip.ecrire(p += JournRec::longueur);
    g.enrjoueurs.ecrire(p += EquipRec::longueur);
    c.tampons = t;
    return c;
  }

  // The print window expected and answered: its grid printed into the PDF file,
  // `pendant` run on the window while it shows (the hand-over checked there).
  static RepondeurScripte::Attendu impressionpdf(const QString& pdf, std::function<void(imprit*)> pendant = {}) {
    return {ui::Boite::Modale, QStringLiteral("imprit"), {}, [pdf, pendant](const ui::Boite&, QDialog* fenetre) {
              auto* i = qobject_cast<imprit*>(fenetre);
              ASSERT_TRUE(i);
              if (pendant) pendant(i);
              QPrinter p(QPrinter::ScreenResolution);
              p.setOutputFormat(QPrinter::PdfFormat);
              p.setOutputFileName(pdf);
              i->fixerImprimante(&p);
              i->imprimer(1);
              i->lancer();
              i->fixerImprimante(nullptr);
            }};
  }

  // Element n of parameters record 2 as the file holds it now.
  static Valeur element2(int n) {
    const ParaRec r2 = enregistrementparametres(2);
    const Valeur v = r2[n];
    return v;
  }
};
