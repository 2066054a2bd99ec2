// Every list the user can reach, in every window of the catalogue, goes
// through the list guard, or is one whose window acts on another gesture of
// its own: a release, a press that begins a drag, a drive's change, a check
// mark. A list added to a window without the guard fails here.
#include <QComboBox>
#include <QListView>
#include <QPointer>
#include <QTreeView>
#include <gtest/gtest.h>
#include <set>

#include "core/fenetres.h"
#include "platform/ui/gardeliste.h"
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
  const QByteArray chemin = qgetenv("PATH");
  qputenv("PATH", "");  // no calculator, browser or mail program starts
  std::set<std::pair<QString, QString>> vues;
  int gardees = 0;
  for (const QString& nom : fenetres::inscrites()) {
    if (fenetres::estprovisoire(nom)) continue;
    SCOPED_TRACE(nom.toStdString());
    saisonouverte();
    QPointer<QWidget> w = fenetres::charger(nom);
    if (!w) continue;
    w->show();
    QCoreApplication::processEvents();
    for (QWidget* l : w ? listes(w) : QList<QWidget*>()) {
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
    dechargertout();
  }
  qputenv("PATH", chemin);
  EXPECT_GT(gardees, 60);
  // A row for a list that no longer exists, or has come under the guard, goes.
  for (const HorsGarde& h : horsgarde)
    EXPECT_TRUE(vues.count({QString::fromLatin1(h.fenetre), QString::fromLatin1(h.liste)}))
        << h.fenetre << " " << h.liste << " : plus hors de la garde";
}
