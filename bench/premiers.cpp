// The "first" figures, one sample per process: script/bench starts this
// program afresh for every sample. Each mode does its work once and prints
//   <work> <elapsed ms> <CPU ms>
// Run offscreen (QT_QPA_PLATFORM=offscreen).
//   qt | qttexte | demarrage  from BANC_T0 (ns, CLOCK_REALTIME, set by the caller just before
//                           the start) to the first painted window: a minimal Qt window, the same
//                           showing two texts in two fonts as the program's first window does, the program
//   grille                  the first 2,000 x 20 grid of the process, filled and painted
//   preparer DOSSIER        writes a full season into DOSSIER/Banc.~6K and opens it once
//   championnat DOSSIER     opening the championship to its painted day (the chooser's path), then ten days moved
//   fclass DOSSIER          the championship open, the general standings until painted
//   equi DOSSIER            the championship open, the match sheet until painted, then ten days moved
//   classbut DOSSIER        the championship open, the scorer standings until painted
//   fenetre DOSSIER NOM     the championship open and its first team chosen, window NOM until painted
//                           (or "rien" after 2 s); "fenetre DOSSIER" lists the names
//   memoire DOSSIER         the championship open, every window above and ten days moved; prints the
//                           bytes the season holds (the peak size is measured from outside)
//   menu DOSSIER OBJET NOM  the championship open and its first team clicked in the day's grid, the menu
//                           item or icon named OBJET of the championship window (or "FENETRE:OBJET",
//                           of window FENETRE opened first, the match sheet as from its icon) used as a user does,
//                           until window NOM itself is painted (not a box or a wait window before it);
//                           "NOM rien 0" when it is not within 3 s. Boxes are answered "Oui"/OK.
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "app/catalogue.h"
#include "bench/horloge.h"
#include "bench/remplissage.h"
#include "bench/saison.h"
#include "core/astuces.h"
#include "core/demarrage.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/installation.h"
#include "core/logo.h"
#include "core/ouvrir.h"
#include "core/saison.h"
#include "core/reglages.h"
#include "core/textures.h"
#include "core/traductions.h"
#include "matchdays/jx.h"
#include "matchsheets/equi.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/polices.h"
#include "socle/chemins.h"

namespace {

void garder(int v) {
  static volatile int puits;
  puits = v;
}

// A paint seen on a window: the work is on screen once the events it brought are handled.
class GuetPeinture : public QObject {
 public:
  bool vu = false;
  QWidget* fenetre = nullptr;          // nullptr: any window
  QString nom;                         // when given, only the window of that name
  std::function<void()> apres;         // run once the paint is handled, in whatever event loop runs
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && o->isWidgetType() && !vu) {
      QWidget* w = static_cast<QWidget*>(o);
      if ((!fenetre || w->window() == fenetre) && (nom.isEmpty() || w->window()->objectName() == nom)) {
        vu = true;
        if (apres) QTimer::singleShot(0, apres);
      }
    }
    return false;
  }
};

GuetPeinture* guet() {
  static GuetPeinture* g = [] {
    auto* p = new GuetPeinture;
    qApp->installEventFilter(p);
    return p;
  }();
  return g;
}

void attendrepeinture(QWidget* fenetre) {
  GuetPeinture* g = guet();
  g->fenetre = fenetre;
  g->vu = false;
  while (!g->vu) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  QCoreApplication::processEvents();
}

struct Chrono {
  double debut = maintenantms(CLOCK_MONOTONIC), cpu = maintenantms(CLOCK_PROCESS_CPUTIME_ID);
  void afficher(const char* travail) const {
    std::printf("%s %.3f %.3f\n", travail, maintenantms(CLOCK_MONOTONIC) - debut,
                maintenantms(CLOCK_PROCESS_CPUTIME_ID) - cpu);
  }
};

// From the caller's start of the process: the figure includes loading the libraries.
void depuislelancement(const char* travail) {
  const double t0 = qEnvironmentVariable("BANC_T0").toDouble() / 1e6;
  std::printf("%s %.3f %.3f\n", travail, maintenantms(CLOCK_REALTIME) - t0, maintenantms(CLOCK_PROCESS_CPUTIME_ID));
}

QString dossierbanc(const char* racine) { return QDir(QString::fromLocal8Bit(racine)).filePath("Banc.~6K"); }

// A box would wait for a user: it is answered at once and named, since the figure then means little.
// A question is answered "Oui", so that a window that offers to create its file opens.
// The modal window being timed is shown as the program shows it.
class RepondeurBanc : public ui::Repondeur {
 public:
  QString modale;
  ui::Reponse repondre(const ui::Boite& b, QDialog* fenetre) override {
    if (b.genre == ui::Boite::Modale && fenetre && !modale.isEmpty() && b.texte == modale)
      return ui::Reponse{fenetre->exec(), {}, {}, {}};
    std::fprintf(stderr, "boite : %s\n", qPrintable(b.texte.simplified().left(120)));
    ui::Reponse r;
    const int boutons = b.style & 7;
    if (b.genre == ui::Boite::Message && (boutons == ui::style::OuiNon || boutons == ui::style::OuiNonAnnuler))
      r.bouton = ui::reponse::Oui;
    return r;
  }
};

// What the start does before its first window: the application folder, the textures and the settings.
void preparerappli() {
  Globales& g = G();
  g.dossierappli = chemins::sansSeparateurFinal(dossierapplication());
  installerressources(g.dossierappli);
  g.fichieraide = g.dossierappli + QStringLiteral("/BRALO.HLP");
  g.dossierimages = g.dossierappli + QStringLiteral("/images/");
  g.dossiertextures = g.dossierappli + QStringLiteral("/textures/");
  g.grillemodifiee = QVector<bool>(24, false);
  ouvrirtextures();
  ouvrirreglages();
  g.dossiercommun = g.dossierappli;
  // The chooser has shown its texts before any championship opens: the font
  // database is loaded by then, as in the program (its cost is the start's figure).
  garder(QFontMetrics(QApplication::font()).height());
}

// A championship is opened from the chooser, shown (with its pictures, pointers
// and icons) on the folder that holds it; it stays loaded behind the championship window.
void montrerchoix(const QString& dossier) {
  G().dossiercourant = QFileInfo(dossier).absolutePath();
  attendrepeinture(fenetres::afficher(QStringLiteral("frmForm")));
}

// As the chooser opens a championship: its files, the logo, the championship window.
QWidget* ouvrirchampionnat(const QString& dossier) {
  Globales& g = G();
  g.dossiercourant = QFileInfo(dossier).absolutePath();
  g.nomchamp = QStringLiteral("Banc");
  for (int n : {numero::divers, numero::optlist, numero::classem}) ::fichier(n).fermer();
  g.repertoirecourant = dossier;
  g.nbequipes = 0;
  Ouvrir();
  Ouvrlog(1);
  QWidget* w = fenetres::afficher(QStringLiteral("jx"));
  attendrepeinture(w);
  return w;
}

equi* ouvrirfeuille() {
  Globales& g = G();
  g.nomequipe = QStringLiteral("EQUIPE NUMERO 1");
  g.numequipe = 1;
  g.journee = 1;
  // As the championship window opens it: the sheet brought to its team and day, then shown.
  auto* w = qobject_cast<equi*>(fenetres::charger(QStringLiteral("equi")));
  if (w) w->activer();
  fenetres::afficher(QStringLiteral("equi"));
  attendrepeinture(w);
  return w;
}

// Ten days moved on a window's day bar (the match sheet's, the championship window's): the median of a move, in ms.
double dixjournees(QWidget* w, QScrollBar* barre) {
  std::vector<double> t;
  for (int d = 2; d <= 11; ++d) {
    const double debut = maintenantms(CLOCK_MONOTONIC);
    barre->setValue(d);
    attendrepeinture(w);
    t.push_back(maintenantms(CLOCK_MONOTONIC) - debut);
  }
  std::sort(t.begin(), t.end());
  return (t[4] + t[5]) / 2;
}

double dixjournees(equi* w) { return dixjournees(w, w->lcb()); }

// A user's click on a window's icon: pressed and released over it.
void cliquer(QWidget* bouton) {
  const QPointF centre = QRectF(bouton->rect()).center();
  QMouseEvent appui(QEvent::MouseButtonPress, centre, bouton->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent relache(QEvent::MouseButtonRelease, centre, bouton->mapToGlobal(centre), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(bouton, &appui);
  QCoreApplication::sendEvent(bouton, &relache);
}

// The item OBJET of window w: an action or an icon by its name, or "MENU:INDEX", the
// INDEX-th entry of the menu named MENU (a window whose items have no names of their own).
bool utiliser(QWidget* w, const QString& objet) {
  const QStringList parties = objet.split(QLatin1Char(':'));
  if (parties.size() == 2) {
    auto* menu = w->findChild<QMenu*>(parties[0]);
    const int i = parties[1].toInt();
    if (!menu || i < 0 || i >= menu->actions().size()) return false;
    menu->actions()[i]->trigger();
    return true;
  }
  if (auto* a = w->findChild<QAction*>(objet)) {
    a->trigger();
    return true;
  }
  if (auto* b = w->findChild<QWidget*>(objet)) {
    cliquer(b);
    return true;
  }
  return false;
}

// The first team of the day shown clicked in the championship window's grid, as a user picks
// the team that the menus act on.
void choisirequipe(jx* championnat) {
  Grille* g = championnat->g1();
  g->SetActiveCell(1, 1);
  Q_EMIT g->MouseUp(1, 0, 0, 0);
}

}  // namespace

// Every mode but the reference windows starts as the program does: the font
// configuration read from before the libraries' initialisers.
bool commeleprogramme(int argc, char** argv) {
  return argc > 1 && std::strcmp(argv[1], "qt") != 0 && std::strcmp(argv[1], "qttexte") != 0;
}

extern "C" {
static void avantbibliotheques(int argc, char** argv, char**) {
  if (commeleprogramme(argc, argv)) polices::prechargerenfond();
}
__attribute__((section(".preinit_array"), used)) static void (*const preinitialisation)(int, char**, char**) =
    avantbibliotheques;
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const QByteArray mode = argv[1];
  if (mode == "preparer" && argc > 2) {
    const QString d = dossierbanc(argv[2]);
    QDir().mkpath(d);
    banc::creerSaison(d);
    banc::creerFeuilles(d);
  }
  QApplication app(argc, argv);
  if (commeleprogramme(argc, argv)) polices::prechargerapresapplication(policesastuces());
  if (mode == "qttexte") {
    // What any first text costs a process: the fonts found, listed and matched.
    QWidget w;
    w.resize(800, 600);
    QLabel titre(QStringLiteral("Le saviez-vous..."), &w);
    titre.setFont(QFont(QStringLiteral("Times New Roman"), 14, QFont::Bold));
    QLabel texte(QStringLiteral("Afficher les astuces au démarrage"), &w);
    texte.move(0, 40);
    w.show();
    attendrepeinture(&w);
    depuislelancement("qttexte");
    return 0;
  }
  if (mode == "qt") {
    QWidget w;
    w.resize(800, 600);
    w.show();
    attendrepeinture(&w);
    depuislelancement("qt");
    return 0;
  }
  if (mode == "demarrage") {
    chargertraductions();
    QApplication::setApplicationName(QStringLiteral("bralo"));
    QApplication::setApplicationDisplayName(QStringLiteral("BRALO-II"));
    G().repertoirecourant = QDir::currentPath();
    inscrirecatalogue();
    // The start is measured; what closing the windows costs is not. A first
    // start may show a modal box: the measure is taken in its event loop.
    guet()->apres = [] {
      depuislelancement("demarrage");
      std::fflush(stdout);
      // As the program does before the user closes it: a first start's copies synced, after the measure.
      attendreinstallation();
      std::_Exit(0);
    };
    Main();
    return app.exec();
  }
  if (mode == "grille") {
    const Chrono c;
    Grille g;
    g.resize(1200, 800);
    bench::remplir(g);
    g.show();
    attendrepeinture(&g);
    c.afficher("grille");
    return 0;
  }
  if (argc < 3) return 2;
  const QString dossier = dossierbanc(argv[2]);
  chargertraductions();
  inscrirecatalogue();
  static RepondeurBanc repondeur;
  ui::installerRepondeur(&repondeur);
  preparerappli();
  montrerchoix(dossier);
  if (mode == "preparer") {
    ouvrirchampionnat(dossier);
  } else if (mode == "championnat") {
    const Chrono c;
    QWidget* w = ouvrirchampionnat(dossier);
    c.afficher("championnat");
    if (auto* championnat = qobject_cast<jx*>(w))
      std::printf("jx-journee %.3f 0\n", dixjournees(championnat, championnat->lcb()));
  } else if (mode == "fclass" || mode == "classbut") {
    // The standings and the scorers' table at the last round.
    ouvrirchampionnat(dossier);
    G().journee = banc::nbJours;
    const Chrono c;
    attendrepeinture(fenetres::afficher(mode == "fclass" ? QStringLiteral("FCLASS") : QStringLiteral("classbut")));
    c.afficher(mode.constData());
  } else if (mode == "equi") {
    ouvrirchampionnat(dossier);
    const Chrono c;
    equi* w = ouvrirfeuille();
    c.afficher("equi");
    std::printf("equi-journee %.3f 0\n", dixjournees(w));
  } else if (mode == "fenetre") {
    ouvrirchampionnat(dossier);
    if (argc < 4) {
      for (const QString& n : fenetres::inscrites()) std::printf("%s\n", qPrintable(n));
    } else {
      Globales& g = G();
      g.nomequipe = QStringLiteral("EQUIPE NUMERO 1");
      g.numequipe = 1;
      g.journee = banc::nbJours;
      const Chrono c;
      GuetPeinture* gp = guet();
      gp->fenetre = nullptr;
      gp->vu = false;
      QWidget* w = fenetres::afficher(QString::fromLocal8Bit(argv[3]));
      const double fin = maintenantms(CLOCK_MONOTONIC) + 2000;
      while (!gp->vu && maintenantms(CLOCK_MONOTONIC) < fin) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      QCoreApplication::processEvents();
      if (w && gp->vu) c.afficher(argv[3]);
      else std::printf("%s rien 0\n", argv[3]);
    }
  } else if (mode == "menu" && argc > 4) {
    auto* championnat = qobject_cast<jx*>(ouvrirchampionnat(dossier));
    if (!championnat) return 1;
    choisirequipe(championnat);
    QString objet = QString::fromLocal8Bit(argv[3]);
    const QString nom = QString::fromLocal8Bit(argv[4]);
    QWidget* ouvreur = championnat;
    // "FENETRE:OBJET": the item of a window opened first, as its own menu item opens it.
    if (const qsizetype deux = objet.indexOf(QLatin1Char(':')); deux > 0 && fenetres::estinscrite(objet.left(deux))) {
      const QString fenetre = objet.left(deux);
      if (fenetre == QLatin1String("equi")) {
        ouvreur = ouvrirfeuille();
      } else {
        G().journee = banc::nbJours;
        ouvreur = fenetres::afficher(fenetre);
        if (ouvreur) attendrepeinture(ouvreur);
      }
      objet = objet.mid(deux + 1);
    }
    repondeur.modale = nom;
    GuetPeinture* gp = guet();
    gp->fenetre = nullptr;
    gp->nom = nom;
    gp->vu = false;
    const Chrono c;
    gp->apres = [c, n = argv[4]] {
      c.afficher(n);
      std::fflush(stdout);
      std::_Exit(0);
    };
    QTimer::singleShot(3000, [n = argv[4]] {
      std::printf("%s rien 0\n", n);
      std::fflush(stdout);
      std::_Exit(0);
    });
    if (!utiliser(ouvreur, objet)) {
      std::fprintf(stderr, "pas d'element %s\n", argv[3]);
      return 1;
    }
    // A window shown without a loop of its own is painted in this one.
    QCoreApplication::exec();
  } else if (mode == "memoire") {
    ouvrirchampionnat(dossier);
    G().journee = banc::nbJours;
    attendrepeinture(fenetres::afficher(QStringLiteral("FCLASS")));
    dixjournees(ouvrirfeuille());
    // Every kept file of the season read in, as the statistics windows will.
    for (int e = 1; e <= banc::nbEquipes; ++e)
      for (const char* souche : {"EQUIP", "BUT"}) saison::fichier(nomFichierNumerote(souche, e));
    for (int j = 1; j <= banc::nbJours; ++j) saison::fichier(nomFichierNumerote("JOURN", j));
    std::printf("memoire %lld 0\n", static_cast<long long>(saison::octetsgardes()));
  }
  std::fflush(stdout);
  std::_Exit(0);
}
