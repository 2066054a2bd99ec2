/*
 * Builds a three-day championship with goal sheets for RAPID, opens it through the shared globals
 * and loads the standings window on it. Tests call ouvrir before charger, then read the grid back
 * as strings to compare rows, totals and ranks. TearDown unloads the windows before the base class
 * cleans up.
 */
#pragma once
// The scorer standings on a four-team championship with a match length of
// 80 minutes, in which RAPID plays at home on day 1 and away on days 2 and 3,
// opened on RAPID's day 3 as the championship window opens it.
#include <QApplication>
#include <QDir>
#include <QFile>

#include "core/appli.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/parametres.h"
#include "fixtures/championnat.h"
#include "platform/grille/grille.h"
#include "scorers/classbut.h"
#include "support/repondeur.h"

class FenetreClassbut : public Appli {
 protected:
  QString dossier;

  static fixtures::Championnat rapid() {
    fixtures::Championnat c({"STADE", "OLYMPIQUE", "RAPID", "UNION"});
    c.journee(1, {{"RAPID", "STADE", "3", "0"}, {"UNION", "OLYMPIQUE", "1", "1"}});
    c.journee(2, {{"UNION", "RAPID", "0", "4"}, {"STADE", "OLYMPIQUE", "1", "2"}});
    c.journee(3, {{"OLYMPIQUE", "RAPID", "1", "2"}, {"STADE", "UNION", "0", "0"}});
    // The venue is set by hand on each sheet and has to agree with the fixtures above: D where
    // RAPID is listed first, E where it is listed second.
    c.feuillebuts("RAPID", 1).lieu = "D";
    c.ligne("RAPID", 1, 1, {"LEBLANC T.", 12}).ligne("RAPID", 1, 2, {"LEBLANC T.", 40});
    c.ligne("RAPID", 1, 3, {"LEBLANC T.", 78}).ligne("RAPID", 1, 5, {"ROUX A.", 75});
    c.feuillebuts("RAPID", 2).lieu = "E";
    // Same name as on day 1 but in lower case.
    c.ligne("RAPID", 2, 1, {"leblanc t.", 5}).ligne("RAPID", 2, 2, {"ROUX A.", 41});
    // Minute 85 lies beyond the 2 x 40 minutes set in ouvrir.
    c.ligne("RAPID", 2, 3, {"MARTY C.", 60, 9}).ligne("RAPID", 2, 4, {"PETIT J.", 85});
    c.feuillebuts("RAPID", 3).lieu = "E";
    c.ligne("RAPID", 3, 1, {"ROUX A.", 0}).ligne("RAPID", 3, 2, {"PETIT J.", 20});
    return c;
  }

  void ouvrir(const fixtures::Championnat& c, int16_t csc = 1, int16_t cscfin = 0) {
    dossier = d.chemin("Ligue.~6K");
    QDir().mkpath(dossier);
    c.ouvrir(dossier);
    Globales& g = G();
    g.nomchamp = "Ligue";
    g.dureemitemps = 40;
    fixtures::ecrireslotpara(1, 16, Valeur::entier(csc));
    fixtures::ecrireslotpara(1, 15, Valeur::entier(cscfin));
    g.nomequipe = "RAPID";
    g.journee = 3;
    // Takes no arguments, so team and day must already be in the globals.
    ouvrirjournee();
  }

  classbut* charger() {
    auto* w = qobject_cast<classbut*>(fenetres::afficher("classbut"));
    // Does not stop the test: a failed load still returns null to the caller.
    EXPECT_NE(w, nullptr);
    QApplication::processEvents();
    return w;
  }

  void TearDown() override {
    G().grillemodifiee[1] = false;
    {
      RepondeurScripte muet;
      toutdecharger();
    }
    Appli::TearDown();
  }

  // The visible rows: name, home, away, total (and the team when asked).
  static QStringList lignes(const Grille& g, bool equipes = false) {
    QStringList l;
    for (int r = 1; r <= g.MaxRows(); ++r) {
      Grille& m = const_cast<Grille&>(g);
      // RowHidden takes no row and answers for the current one, so the grid's current row is
      // moved, despite the const reference.
      m.setRow(r);
      if (m.RowHidden()) continue;
      QString t = QStringLiteral("%1 %2/%3/%4").arg(g.GetText(1, r), g.GetText(2, r), g.GetText(3, r), g.GetText(4, r));
      if (equipes) t += QStringLiteral(" ") + g.GetText(5, r);
      l << t;
    }
    return l;
  }
  static QString totaux(const Grille& g) {
    return QStringLiteral("%1 %2 %3 %4").arg(g.GetText(1, -999), g.GetText(2, -999), g.GetText(3, -999), g.GetText(4, -999));
  }
  static QStringList rangs(const Grille& g) {
    QStringList l;
    // Hidden rows are included here, unlike in lignes, so indexes in the two lists can differ.
    for (int r = 1; r <= g.MaxRows(); ++r) l << g.GetText(0, r);
    return l;
  }
  static int16_t para(int valeur) {
    // Reloads the parameters first, so the value does not come from a stale enrpara.
    lireparametres();
    return int16_t(G().enrpara[valeur].versentier());
  }
};
