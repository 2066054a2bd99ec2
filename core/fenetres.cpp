#include "core/fenetres.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "core/globales.h"
#include "core/provisoire.h"
#include "platform/ui/dialogues.h"

namespace fenetres {
namespace {

struct Inscription {
  Fabrique fabrique;
  bool provisoire = false;
};

// Tells a window that has just closed for good: Qt clears WA_DeleteOnClose
// before it posts the deletion, so a window that had it when its close event
// came and has lost it since is on its way out.
// It also counts each loaded window's activations, for the order of the end.
class Guetteur : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Close) {
      auto* w = static_cast<QWidget*>(o);
      if (w->testAttribute(Qt::WA_DeleteOnClose)) fermees.insert(w);
    } else if (e->type() == QEvent::WindowActivate) {
      activations.insert(o, ++derniereactivation);
    }
    return false;
  }
  bool estfermee(QWidget* w) const { return fermees.contains(w) && !w->testAttribute(Qt::WA_DeleteOnClose); }
  void oublier(QWidget* w) { fermees.remove(w); }
  void detruite(QObject* o) {
    fermees.remove(o);
    activations.remove(o);
  }
  QSet<QObject*> fermees;
  QHash<QObject*, quint64> activations;  // the latest activation of each, 0 for none
  quint64 derniereactivation = 0;
};

struct Registre {
  QHash<QString, Inscription> inscriptions;
  QHash<QString, QPointer<QWidget>> chargees;
  QHash<QString, quint64> rangs;  // order of loading, for chargees()
  // The window that was active when each one was loaded, the one it belongs
  // to: its name, and the window itself, which a later one of that name is not.
  QHash<QString, std::pair<QString, QPointer<QWidget>>> ouvreurs;
  quint64 prochainrang = 0;
  Guetteur guetteur;
};

Registre& registre() {
  static Registre r;
  return r;
}

}  // namespace

namespace {

void inscrireune(const QString& nom, Fabrique fabrique, bool provisoire) {
  Registre& r = registre();
  if (r.inscriptions.contains(nom)) throw std::logic_error("fenêtre inscrite deux fois : " + nom.toStdString());
  r.inscriptions.insert(nom, {std::move(fabrique), provisoire});
}

}  // namespace

void inscrire(const QString& nom, Fabrique fabrique) { inscrireune(nom, std::move(fabrique), false); }

void inscrireprovisoire(const QString& nom, Fabrique fabrique) { inscrireune(nom, std::move(fabrique), true); }

void inscrireprovisoire(const QString& nom, const QString& intitule) {
  inscrireprovisoire(nom, [nom, intitule] { return new FenetreProvisoire(nom, intitule); });
}

void inscrireprovisoires(std::initializer_list<std::pair<const char*, const char*>> fenetres) {
  for (const auto& [nom, intitule] : fenetres) inscrireprovisoire(QString::fromLatin1(nom), QString::fromUtf8(intitule));
}

bool estinscrite(const QString& nom) { return registre().inscriptions.contains(nom); }

bool estprovisoire(const QString& nom) {
  const auto& i = registre().inscriptions;
  const auto it = i.constFind(nom);
  return it != i.constEnd() && it->provisoire;
}

Fabrique remplacer(const QString& nom, Fabrique fabrique) {
  Registre& r = registre();
  const Inscription avant = r.inscriptions.value(nom);
  // The stand-in keeps the kind of what it stands for, so that putting the old
  // one back leaves a placeholder a placeholder.
  if (fabrique)
    r.inscriptions.insert(nom, {std::move(fabrique), avant.provisoire});
  else
    r.inscriptions.remove(nom);
  return avant.fabrique;
}

QStringList inscrites() {
  QStringList noms = registre().inscriptions.keys();
  noms.sort();
  return noms;
}

QWidget* trouver(const QString& nom) {
  Registre& r = registre();
  auto it = r.chargees.find(nom);
  if (it == r.chargees.end()) return nullptr;
  QWidget* w = it->data();
  if (!w || r.guetteur.estfermee(w)) {
    if (w) r.guetteur.oublier(w);
    r.chargees.erase(it);
    return nullptr;
  }
  return w;
}

bool estchargee(const QString& nom) { return trouver(nom) != nullptr; }

QWidget* charger(const QString& nom) {
  if (QWidget* w = trouver(nom)) return w;
  Registre& r = registre();
  const auto f = r.inscriptions.constFind(nom);
  if (f == r.inscriptions.constEnd() || !f->fabrique) {
    // Every opening goes through here: a name nobody registered is a fault of
    // the program, which the log shows.
    qWarning("fenêtre non inscrite : %s", qUtf8Printable(nom));
    return nullptr;
  }
  QWidget* const active = QApplication::activeWindow();
  const QString ouvreur = active ? r.chargees.key(active) : QString();
  QWidget* w = f->fabrique();
  if (!w) return nullptr;
  if (w->objectName().isEmpty()) w->setObjectName(nom);
  w->installEventFilter(&r.guetteur);
  QObject::connect(w, &QObject::destroyed, [&r](QObject* o) { r.guetteur.detruite(o); });
  r.chargees.insert(nom, w);
  r.rangs.insert(nom, r.prochainrang++);
  r.ouvreurs.insert(nom, {ouvreur, ouvreur.isEmpty() ? nullptr : active});
  return w;
}

QWidget* afficher(const QString& nom) {
  QWidget* w = charger(nom);
  if (!w) return nullptr;
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

int affichermodal(const QString& nom) {
  QWidget* w = charger(nom);
  auto* d = qobject_cast<QDialog*>(w);
  if (!d) return 0;
  return ui::executerModal(d);
}

namespace {
const QWidget* g_dechargee = nullptr;
}  // namespace

bool endechargement(const QWidget* w) { return w && w == g_dechargee; }

bool decharger(const QString& nom) {
  QPointer<QWidget> w = trouver(nom);
  if (!w) return true;
  bool fermee = false;
  {
    // Nested: a closing may unload other windows before its own ends.
    struct Dechargee {
      const QWidget* avant = g_dechargee;
      ~Dechargee() { g_dechargee = avant; }
    } dechargee;
    g_dechargee = w;
    fermee = w->close();
  }
  if (!fermee) return false;  // its close handler kept it loaded
  registre().chargees.remove(nom);
  if (w) {
    w->hide();
    w->deleteLater();
  }
  return true;
}

QStringList chargees() {
  Registre& r = registre();
  QStringList noms;
  const auto cles = r.chargees.keys();
  for (const QString& n : cles)
    if (trouver(n)) noms << n;
  std::sort(noms.begin(), noms.end(), [&r](const QString& a, const QString& b) { return r.rangs.value(a) < r.rangs.value(b); });
  return noms;
}

// The box its closing showed gives the focus back, once it is gone, to the
// window that was active before it (the one whose command asked, under a
// window manager also the one clicked): the staying window comes to the front
// now and again once the event loop has turned.
void mettredevant(QWidget* w) {
  if (w->isMinimized()) w->showNormal();
  w->raise();
  w->activateWindow();
  QTimer::singleShot(0, w, [w] {
    w->raise();
    w->activateWindow();
  });
}

namespace {

bool g_fermetureencours = false;

QString intitule(const QWidget* w) { return w->windowTitle().isEmpty() ? w->objectName() : w->windowTitle(); }

// Closes `noms` in order, each taken by name and skipped once gone; the first
// that stays comes to the front and ends the walk. `restee`, when given,
// receives its title and the caller tells the user.
bool fermerenordre(const QStringList& noms, bool rendreactive, QString* restee) {
  if (g_fermetureencours) {
    // A closing run by the walk itself (the championship window's, the
    // chooser's) finds its windows gone: nothing is left to close. Any other
    // call (a queued command, one made from a question's event loop) answers
    // false at once and does nothing: it does not wait for the walk.
    for (const QString& nom : noms)
      if (trouver(nom)) return false;
    return true;
  }
  g_fermetureencours = true;
  struct Fin {
    ~Fin() { g_fermetureencours = false; }
  } fin;
  for (const QString& nom : noms) {
    QPointer<QWidget> w = trouver(nom);
    if (!w) continue;
    if (rendreactive) G().feuilleactive = w;
    const int messages = ui::nombremessages();
    if (decharger(nom)) continue;
    if (!w) return false;
    // A closing that only put a panel away said nothing: the user is told why
    // the command did not run, unless the caller tells it.
    if (restee) {
      *restee = intitule(w);
    } else if (ui::nombremessages() == messages) {
      // Said over the window that stayed, which comes to the front with it.
      const ui::ProprietaireBoites proprietaire(w);
      mettredevant(w);
      ui::msgbox(messagerestee(w), ui::style::Exclamation, QStringLiteral("BRALO-II"));
    }
    if (w) mettredevant(w);
    return false;
  }
  return true;
}

}  // namespace

QString messagerestee(const QWidget* w) {
  return QStringLiteral("La fenêtre « %1 » est restée ouverte : la commande n'a pas été exécutée.").arg(intitule(w));
}

QStringList ordrefin() {
  Registre& r = registre();
  // The top-most first, as the user sees them, without asking a window manager:
  // the windows kept above the others, then the latest activated, those never
  // activated in the order they were loaded.
  QStringList vues = chargees();
  const auto dessus = [](const QString& nom) {
    const QWidget* w = trouver(nom);
    return w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint);
  };
  const auto activation = [&r](const QString& nom) { return r.guetteur.activations.value(trouver(nom)); };
  std::stable_sort(vues.begin(), vues.end(), [&](const QString& a, const QString& b) {
    if (dessus(a) != dessus(b)) return dessus(a);
    return activation(a) > activation(b);
  });
  // A window's own windows (the match sheet's comment) close before it: its
  // question is not asked under them, and they may still need what it holds.
  const auto proprietaire = [&r](const QString& nom) -> const QWidget* {
    const auto& [ouvreur, w] = r.ouvreurs.value(nom);
    return w && trouver(ouvreur) == w ? w.data() : nullptr;
  };
  QStringList noms;
  QSet<QString> places;
  std::function<void(const QString&)> placer = [&](const QString& nom) {
    if (places.contains(nom)) return;
    places.insert(nom);
    const QWidget* w = trouver(nom);
    for (const QString& sienne : std::as_const(vues))
      if (proprietaire(sienne) == w) placer(sienne);
    noms << nom;
  };
  for (const QString& nom : std::as_const(vues)) placer(nom);
  // The championship window and then the chooser go last: the first closes
  // the championship once every window on it is gone, and while a window
  // stays the program keeps the chooser to go back to.
  for (const QString& dernier : {QStringLiteral("jx"), QStringLiteral("frmForm")})
    if (noms.removeAll(dernier) > 0) noms.append(dernier);
  return noms;
}

bool dechargertout() { return fermerenordre(ordrefin(), true, nullptr); }

bool dechargercommefin(const QString& nom) { return fermerenordre({nom}, true, nullptr); }

}  // namespace fenetres

bool fermerfenetres(const QStringList& gardees, QString* restee) {
  static const QStringList toujours = {QStringLiteral("texture"), QStringLiteral("frmForm"), QStringLiteral("jx")};
  QStringList noms;
  for (const QString& nom : fenetres::chargees())
    if (!toujours.contains(nom) && !gardees.contains(nom)) noms << nom;
  return fenetres::fermerenordre(noms, false, restee);
}

bool fermerfenetres(const QStringList& gardees) { return fermerfenetres(gardees, nullptr); }

bool fermerfenetres() { return fermerfenetres({}, nullptr); }
