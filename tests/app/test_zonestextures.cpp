// Every texture zone of the table of screens answers the user: in its window
// opened by name, the mouse released with Shift and Ctrl over the zone opens
// the background chooser on that zone.
#include <QAbstractButton>
#include <QMouseEvent>
#include <QPointer>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <set>

#include "core/boutonimage.h"
#include "championships/frmform.h"
#include "core/ecrans.h"
#include "tests/app/saisonouverte.h"

namespace {

// What the user does first, where a zone's panel is built only then.
const std::map<QString, std::function<void(QWidget*)>> preparations = {
    {"frmForm", [](QWidget* w) { static_cast<frmForm*>(w)->bt_MouseUp(1); }},  // the wizard's panels
};

void relacheravecmajctrl(QWidget* w) {
  const QPointF p(2, 2);
  QMouseEvent relache(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                      Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::sendEvent(w, &relache);
}

}  // namespace

TEST_F(FenetresSurSaison, ChaqueZoneDeTextureOuvreLeChoixDuFondAvecMajEtCtrl) {
  const QByteArray chemin = qgetenv("PATH");
  qputenv("PATH", "");  // no calculator, browser or mail program starts
  for (const ecran::Ecran& e : ecran::table) {
    const QString nom = QString::fromLatin1(e.fenetre.data(), qsizetype(e.fenetre.size()));
    // A window that another one opens, not the registry, is left to its own tests.
    if (e.zones.taille == 0 || !fenetres::estinscrite(nom) || fenetres::estprovisoire(nom)) continue;
    // The welcome screen takes its zone from the one selected, then its own command.
    if (nom == QLatin1String("Entree")) continue;
    SCOPED_TRACE(nom.toStdString());
    saisonouverte();
    G().enrreglages.memoireseule().textures() = 1;
    RepondeurQuiNote ouvertes;
    QPointer<QWidget> w = fenetres::charger(nom);
    if (!w) {
      ADD_FAILURE() << "not opened";
      continue;
    }
    w->show();
    if (const auto p = preparations.find(nom); p != preparations.end()) p->second(w);
    QCoreApplication::processEvents();
    QList<QPointer<QWidget>> controles{w.data()};
    // Not the buttons: a release over one would press it.
    for (QWidget* c : w->findChildren<QWidget*>())
      if (!qobject_cast<QAbstractButton*>(c) && !qobject_cast<BoutonImage*>(c)) controles << c;
    for (const QPointer<QWidget>& c : controles)
      if (c) relacheravecmajctrl(c);
    std::set<int> attendues(e.zones.begin(), e.zones.end());
    for (const RepondeurQuiNote::Vue& v : ouvertes.vues)
      if (v.boite.genre == ui::Boite::Modale && v.boite.texte == QLatin1String("texture")) attendues.erase(v.numzone);
    std::string muettes;
    for (int z : attendues) muettes += std::to_string(z) + " ";
    EXPECT_TRUE(muettes.empty()) << "zones without an answer: " << muettes;
    dechargertout();
  }
  qputenv("PATH", chemin);
}
