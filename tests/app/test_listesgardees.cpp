// Every list the user can reach, in every window of the catalogue, goes
// through the list guard, or is one whose window acts on another gesture of
// its own: a release, a press that begins a drag, a drive's change, a check
// mark. A list added to a window without the guard fails here.
#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTreeView>
#include <gtest/gtest.h>
#include <set>

#include "core/defilement.h"
#include "core/fenetres.h"
#include "platform/grille/fichiergrille.h"
#include "platform/ui/gardeliste.h"
#include "support/ecransimule.h"
#include "support/molette.h"
#include "tests/app/saisonouverte.h"

namespace {

// window, list: the gesture its window acts on, and where that gesture is given.
struct HorsGarde {
  const char* fenetre;
  const char* liste;
  const char* geste;
  const char* partie;
};
const HorsGarde horsgarde[] = {
    {"frmForm", "Dirdirs", "MouseUp", "3.102"},     {"frmForm", "drvdrives", "Change", "3.102"},
    {"frmForm", "repo", "MouseDown", "3.110"},      {"frmForm", "lecto", "Change", "3.110"},
    {"paraclub", "repo", "MouseUp", "15.104"},      {"paraclub", "repc", "MouseUp", "15.104"},
    {"paraclub", "lecto", "Change", "15.104"},      {"paraclub", "lectc", "Change", "15.104"},
    {"paraclub", "l", "Selected", "15.104"},        {"listejo", "rep", "MouseDown", "7.205"},
    {"listejo", "l4", "MouseDown", "7.205"},        {"listj", "l", "MouseDown", "7.207"},
    {"carriere", "l", "MouseDown", "7.212"},        {"ftxt", "Lj", "MouseDown", "7.216"},
    {"ftxt", "l1", "DragDrop", "7.216"},            {"listdiv", "l1", "MouseDown", "11.115"},
    {"listdiv", "l3", "MouseDown", "11.116"},       {"statequipe", "cb2", "MouseMove", "11.101"},
    {"vracs", "l", "MouseUp", "11.110"},            {"fmatch", "lc", "ItemCheck", "6.151"},
    {"stabut", "leq", "ItemCheck", "8.116"},        {"jx", "lc", "Selected", "4.110"},
    // A choice that follows every change of the row, the window's own included.
    {"cal", "cb0", "Click", "3.109"},               {"cal", "cb1", "Click", "3.109"},
    {"cal", "cbc", "Click", "3.109"},               {"graphi", "cb", "Click", "2.116"},
    {"tt", "cbb0", "Click", "10.102"},              {"tt", "cbb1", "Click", "10.102"},
    {"listdiv", "l2", "Click", "11.116"},           {"moyage", "l", "Click", "11.111"},
    {"stats", "l1", "ItemClick", "10.107"},         {"tridi", "lm", "Click", "5.138"},
};

// The lists of a window the keyboard can reach, shown or not, enabled or not:
// drop-down lists, and list views that are no drop-down list's own.
QList<QWidget*> listes(QWidget* w) {
  QList<QWidget*> l;
  QList<QWidget*> deroulees;
  for (QComboBox* c : w->findChildren<QComboBox*>()) {
    l << c;
    deroulees << c->view();
  }
  for (QAbstractItemView* v : w->findChildren<QAbstractItemView*>())
    if ((qobject_cast<QListView*>(v) || qobject_cast<QTreeView*>(v)) && !deroulees.contains(v)) l << v;
  l.removeIf([](const QWidget* x) { return x->focusPolicy() == Qt::NoFocus; });
  return l;
}

class ListesGardees : public FenetresSurSaison {};

}  // namespace

TEST_F(ListesGardees, ChaqueListeEstGardeeOuAgitParSonPropreGeste) {
  RepondeurQuiDecline muet;
  std::set<std::pair<QString, QString>> vues;
  int gardees = 0;
  chaquefenetre([&](const QString& nom, QPointer<QWidget>& w) {
    for (QWidget* l : listes(w)) {
      if (l->findChild<GardeListe*>(QString(), Qt::FindDirectChildrenOnly)) {
        ++gardees;
        continue;
      }
      vues.insert({nom, l->objectName()});
      const bool prevue = std::any_of(std::begin(horsgarde), std::end(horsgarde), [&](const HorsGarde& h) {
        return nom == QLatin1String(h.fenetre) && l->objectName() == QLatin1String(h.liste);
      });
      EXPECT_TRUE(prevue) << "liste sans garde : " << l->objectName().toStdString() << " ("
                          << l->metaObject()->className() << ")";
    }
  });
  EXPECT_GT(gardees, 60);
  // A row for a list that no longer exists, or has come under the guard, goes.
  for (const HorsGarde& h : horsgarde)
    EXPECT_TRUE(vues.count({QString::fromLatin1(h.fenetre), QString::fromLatin1(h.liste)}))
        << h.fenetre << " " << h.liste << " : plus hors de la garde";
}

// At 800 x 600, in each window whose page scrolls and holds lists: a notch of
// the wheel over a list that the user has not given the keyboard (the window
// may have given it the focus as it opened) scrolls the page (down, or
// across for a page that scrolls only across) and leaves the list as it was,
// its handler not run.
TEST_F(ListesGardees, LaMoletteSurUneListeSansLeClavierFaitDefilerLaPage) {
  EcranSimule ecran(QSize(800, 600), QMargins(0, 24, 0, 0));
  RepondeurQuiDecline muet;
  const char* const fenetresdefilees[] = {"Convoca", "FCLASS",  "Loupes",     "assid2", "chapmtotal",
                                          "cjaune",  "eff",     "gesterrain", "graphi", "journtotal",
                                          "jox",     "leclub",  "moyage",     "vracs"};
  for (const char* nom : fenetresdefilees) {
    SCOPED_TRACE(nom);
    saisonouverte();
    // A club to show: without one, the club's sheet opens on its creation panel.
    QDir().mkpath(d.chemin("commun/Divers"));
    Grille vide;
    ASSERT_TRUE(fichiergrille::enregistrer(vide, d.chemin("commun/Divers/Alpha.CLBRL")));
    QPointer<QWidget> w = montrer(QString::fromLatin1(nom));
    ASSERT_TRUE(w);
    QScrollArea* page = zonededefilement(w);
    ASSERT_TRUE(page) << w->width() << "x" << w->height();
    // The page's way: down, or across when it scrolls only that way.
    const bool travers = page->verticalScrollBar()->maximum() == 0;
    QScrollBar* barre = travers ? page->horizontalScrollBar() : page->verticalScrollBar();
    ASSERT_GT(barre->maximum(), 0);
    int essayees = 0;
    for (QWidget* l : listes(w)) {
      if (!w || !page->widget()->isAncestorOf(l) || !l->isVisibleTo(w) || !l->isEnabled()) continue;
      SCOPED_TRACE(l->objectName().toStdString());
      // The whole list in view: a list's own ensureWidgetVisible shows only its current row.
      const QPoint milieu = l->mapTo(page->widget(), l->rect().center());
      page->ensureVisible(milieu.x(), milieu.y(), l->width() / 2, l->height() / 2);
      QCoreApplication::processEvents();
      const QPoint centre = l->mapTo(w, l->rect().center());
      QWidget* sous = w->childAt(centre);
      if (sous != l && !l->isAncestorOf(sous)) continue;  // covered by another control
      auto* combo = qobject_cast<QComboBox*>(l);
      auto* vue = qobject_cast<QAbstractItemView*>(l);
      const int avant = combo ? combo->currentIndex() : vue->currentIndex().row();
      QSignalSpy activee(combo ? static_cast<QObject*>(combo) : vue->selectionModel(),
                         combo ? SIGNAL(activated(int)) : SIGNAL(currentChanged(QModelIndex, QModelIndex)));
      const int haut = barre->value();
      const int cran = haut < barre->maximum() ? -1 : 1;
      molette(l, cran, travers ? Qt::Horizontal : Qt::Vertical);
      QCoreApplication::processEvents();
      ASSERT_TRUE(w);
      EXPECT_EQ(barre->value() > haut, cran < 0);
      EXPECT_NE(barre->value(), haut);
      EXPECT_EQ(combo ? combo->currentIndex() : vue->currentIndex().row(), avant);
      EXPECT_EQ(activee.count(), 0);
      ++essayees;
    }
    EXPECT_GT(essayees, 0);
    dechargertout();
  }
}
