#pragma once
// The championship window on a championship folder of its own: the folder is
// written from a table (fixtures::Championnat), opened as the chooser opens
// it, and the window is loaded, shown and active so that keys reach its grid.
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>

#include "core/appli.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/parametres.h"
#include "fixtures/championnat.h"
#include "matchdays/jx.h"
#include "platform/grille/grille.h"
#include "support/ecrituresbrutes.h"
#include "support/repondeur.h"

class FenetreJx : public Appli {
 protected:
  QString dossier;

  void TearDown() override {
    if (auto* w = qobject_cast<jx*>(fenetres::trouver("jx"))) w->marquerjournee(0);
    G().grillemodifiee[6] = false;
    {
      RepondeurScripte muet;  // closing asks nothing more
      toutdecharger();
    }
    Appli::TearDown();
  }

  // Writes and opens the championship; `parametres` may change PARA records
  // before the window loads (record 1 is in the buffer on return).
  void ouvrir(const fixtures::Championnat& c, const std::function<void()>& parametres = {}) {
    dossier = d.chemin("Essai.~6K");
    QDir().mkpath(dossier);
    c.ouvrir(dossier);
    G().nomchamp = "Essai";
    lireparametres();
    G().enrpara.memoireseule()[10] = Valeur::entier(2);  // opened before: no first-opening help
    ecrireparametres();
    if (parametres) parametres();
    lireparametres();
  }
  void param(int record, int slot, const Valeur& v) { fixtures::ecrireslotpara(record, slot, v); }

  jx* charger() {
    auto* w = qobject_cast<jx*>(fenetres::afficher("jx"));
    EXPECT_NE(w, nullptr);
    if (w) {
      w->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }
    return w;
  }

  // Keys as the user types them into a cell of the grid, then Enter.
  static void taper(jx* w, int col, int row, const QString& texte, bool entree = true) {
    w->g1()->SetActiveCell(col, row);
    w->g1()->vue()->setFocus();
    for (QChar c : texte) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    if (entree) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }

  JournRec match(int jour, int k) const {
    QFile f(dossier + "/" + nomFichierNumerote("JOURN", jour));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    f.seek(qint64(k - 1) * JournRec::longueur);
    const QByteArray b = f.read(JournRec::longueur);
    JournRec m;
    if (b.size() == JournRec::longueur) m.lire(b.constData());
    return m;
  }
  QByteArray octets(const QString& nom) const {
    QFile f(dossier + "/" + nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

// Six teams, days 1 to 10 of three matches, nothing played.
inline fixtures::Championnat sixequipes() {
  fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST", "SAINT ETIENNE", "LYON"});
  for (int j = 1; j <= 10; ++j)
    c.journee(j, {{"NICE", "LENS", "", ""}, {"METZ", "BREST", "", ""}, {"SAINT ETIENNE", "LYON", "", ""}});
  return c;
}
