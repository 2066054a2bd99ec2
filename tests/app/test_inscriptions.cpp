// The program's catalogue of windows: every name the code opens is registered
// once, by the folder that holds (or will hold) its window, and every menu
// and icon command of the championship window, the match sheet and the
// players window finds a registration.
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QToolBar>
#include <gtest/gtest.h>
#include <map>
#include <memory>

#include "core/boutonimage.h"
#include "core/fenetres.h"
#include "core/sources.h"
#include "matchdays/jx_fixture.h"
#include "matchsheets/equi.h"
#include "players/jox_fixture.h"
#include "platform/shell/aide.h"
#include "support/repondeur.h"
#include "tests/matchsheets/saison.h"

namespace {

// The windows of the subsystems still to come and the folder each will live
// in, as the documents share them out.
const std::map<QString, QString> proprietaires = {
    {"points", "championshipstats"},   {"tt", "championshipstats"},         {"vutot", "championshipstats"},
    {"journtotal", "championshipstats"}, {"stats", "championshipstats"},    {"compar", "championshipstats"},
    {"zizi", "championshipstats"},     {"listeq2", "championshipstats"},    {"chapmtotal", "championshipstats"},
    {"statequipe", "teamstats"},       {"vracs", "teamstats"},              {"moyage", "teamstats"},
    {"cjaune", "teamstats"},           {"listdiv", "teamstats"},            {"assocj", "teamstats"},
    {"atmo", "teamstats"},             {"amical", "club"},                  {"Syntclub", "club"},
    {"resuclub", "club"},              {"leclub", "club"},                  {"cotis", "clubadmin"},
    {"gesterrain", "clubadmin"},       {"Convoca", "clubadmin"},            {"entrain", "training"},
    {"assid2", "training"},            {"Entree", "welcome"},               {"Apropos", "welcome"},
    {"sesam", "welcome"},              {"paraclub", "welcome"},             {"webb", "welcome"},
    {"infosys", "welcome"},
};

QString racine() { return QDir::cleanPath(ressourcesdessources() + "/.."); }

QString lire(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The program's source folders: every folder of the tree but the tests, the
// benchmarks, the build folders and what is not code.
QStringList dossierssources() {
  const QStringList exclus = {"tests", "bench", "resources", "script", "cmake"};
  QStringList d;
  for (const QString& n : QDir(racine()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    if (!exclus.contains(n) && !n.startsWith("build")) d << n;
  return d;
}

struct LigneTable {
  QString nom, dossier;
  bool provisoire;
};

// Every line of every folder's table, read from its inscription.cpp.
std::vector<LigneTable> tables() {
  static const QRegularExpression une(R"re(inscrire(provisoire)?\(\s*QStringLiteral\("([^"]+)"\))re");
  static const QRegularExpression table(R"re(\{"([^"]+)",\s*")re");
  std::vector<LigneTable> lignes;
  for (const QString& d : dossierssources()) {
    const QString texte = lire(racine() + "/" + d + "/inscription.cpp");
    for (auto it = une.globalMatch(texte); it.hasNext();) {
      const auto m = it.next();
      lignes.push_back({m.captured(2), d, !m.captured(1).isEmpty()});
    }
    for (auto it = table.globalMatch(texte); it.hasNext();) lignes.push_back({it.next().captured(1), d, true});
  }
  return lignes;
}

}  // namespace

TEST(Inscriptions, ChaqueNomEstInscritUneFoisParLeDossierDeSaFenetre) {
  const auto lignes = tables();
  std::map<QString, std::vector<LigneTable>> parnom;
  for (const LigneTable& l : lignes) parnom[l.nom].push_back(l);
  QStringList lus;
  for (const auto& [nom, l] : parnom) {
    lus << nom;
    QStringList ou;
    for (const LigneTable& x : l) ou << x.dossier;
    EXPECT_EQ(l.size(), 1u) << nom.toStdString() << " dans " << ou.join(", ").toStdString();
  }
  // The tables as read are what the registry holds: nothing was missed by the reading.
  EXPECT_EQ(lus, fenetres::inscrites());
  for (const LigneTable& l : lignes) {
    SCOPED_TRACE(l.nom.toStdString());
    EXPECT_EQ(fenetres::estprovisoire(l.nom), l.provisoire);
    // A placeholder is a window still to come, listed by the folder that will hold it.
    const auto p = proprietaires.find(l.nom);
    if (p == proprietaires.end()) {
      EXPECT_FALSE(l.provisoire) << "placeholder of no window to come";
    } else {
      EXPECT_EQ(l.dossier, p->second);
    }
  }
  for (const auto& [nom, dossier] : proprietaires) EXPECT_TRUE(parnom.count(nom)) << nom.toStdString();
}

TEST(Inscriptions, ChaqueFenetreQueLeCodeOuvreParSonNomEstInscrite) {
  static const QRegularExpression appel(
      R"re(fenetres::(?:afficher|charger|affichermodal|trouver|decharger|estchargee)\(\s*(?:QStringLiteral\()?"([^"]+)")re");
  std::map<QString, QString> noms;  // name -> first file that opens it
  for (const QString& d : dossierssources())
    for (QDirIterator it(racine() + "/" + d, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
      const QString chemin = it.next();
      for (auto m = appel.globalMatch(lire(chemin)); m.hasNext();)
        noms.emplace(m.next().captured(1), QDir(racine()).relativeFilePath(chemin));
    }
  ASSERT_TRUE(noms.count("FCLASS") && noms.count("listeq2")) << "the sources were not read";
  for (const auto& [nom, fichier] : noms)
    EXPECT_TRUE(fenetres::estinscrite(nom)) << nom.toStdString() << " (" << fichier.toStdString() << ")";
}

namespace {

// Every registered window replaced by a stand-in that notes its name, but for
// `reelles`, which open for real (and are noted too); the names asked for that
// nobody registered come from the registry's warning.
class ReleveInscriptions {
 public:
  explicit ReleveInscriptions(const QStringList& reelles) {
    courant_ = this;
    precedent_ = qInstallMessageHandler(&ReleveInscriptions::journal);
    for (const QString& nom : fenetres::inscrites()) {
      auto vraie = std::make_shared<fenetres::Fabrique>();
      const bool reelle = reelles.contains(nom);
      *vraie = fenetres::remplacer(nom, [this, nom, vraie, reelle]() -> QWidget* {
        ouvertes.insert(nom);
        return reelle ? (*vraie)() : new QDialog;
      });
      vraies_.emplace_back(nom, vraie);
    }
  }
  ~ReleveInscriptions() {
    for (const auto& [nom, f] : vraies_) fenetres::remplacer(nom, *f);
    qInstallMessageHandler(precedent_);
    courant_ = nullptr;
  }
  QSet<QString> ouvertes;
  QStringList inconnues;  // "name (command)"
  QString commande;       // the command running

 private:
  static void journal(QtMsgType t, const QMessageLogContext& c, const QString& m) {
    static const QString marque = QString::fromUtf8("fenêtre non inscrite : ");
    if (courant_ && m.startsWith(marque))
      courant_->inconnues << m.mid(marque.size()) + " (" + courant_->commande + ")";
    else if (courant_ && courant_->precedent_)
      courant_->precedent_(t, c, m);
  }
  static inline ReleveInscriptions* courant_ = nullptr;
  QtMessageHandler precedent_ = nullptr;
  std::vector<std::pair<QString, std::shared_ptr<fenetres::Fabrique>>> vraies_;
};

struct Commande {
  QString libelle;
  std::function<void()> lancer;
};

// The items of a window's menus (its menu bar's and its pop-ups), the buttons
// of its tool bars, and its image buttons whose name matches `icones`.
std::vector<Commande> commandes(QWidget* w, const QRegularExpression& icones) {
  std::vector<Commande> c;
  QSet<QAction*> vues;
  auto ajouter = [&](QAction* a) {
    if (a->isSeparator() || a->menu() || vues.contains(a)) return;
    vues.insert(a);
    c.push_back({a->text().isEmpty() ? a->toolTip() : a->text(), [a = QPointer<QAction>(a)] {
                   if (a) a->trigger();
                 }});
  };
  for (QMenu* m : w->findChildren<QMenu*>())
    for (QAction* a : m->actions()) ajouter(a);
  for (QToolBar* t : w->findChildren<QToolBar*>())
    for (QAction* a : t->actions()) ajouter(a);
  if (!icones.pattern().isEmpty())
    for (BoutonImage* b : w->findChildren<BoutonImage*>())
      if (icones.match(b->objectName()).hasMatch())
        c.push_back({b->objectName(), [b = QPointer<BoutonImage>(b)] {
                       if (b) Q_EMIT b->relache(Qt::LeftButton, Qt::NoModifier);
                     }});
  return c;
}

struct Parcours {
  QSet<QString> ouvertes;  // the windows the commands opened
  QStringList inconnues;   // the names they asked for that nobody registered
};

// Runs every command of window `nom` in turn, each on the window freshly
// opened by `rouvrir` (on its data written again) with the context put back;
// every other window a command opened is closed after it.

Parcours parcourir(const QString& nom, const std::function<QWidget*()>& rouvrir, const std::function<void()>& contexte,
                   const QRegularExpression& icones = QRegularExpression()) {
  Parcours p;
  RepondeurQuiDecline r;
  const QByteArray chemin = qgetenv("PATH");
  qputenv("PATH", "");  // no calculator, browser or mail program starts
  {
    ReleveInscriptions releve({nom, "attente", "texture", "frmForm"});
    for (size_t i = 0;; ++i) {
      // No panel or state of the command before is left.
      fenetres::decharger(nom);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      contexte();
      QWidget* w = rouvrir();
      if (!w) {
        ADD_FAILURE() << nom.toStdString() << " does not open again";
        break;
      }
      const auto c = commandes(w, icones);
      if (i >= c.size()) break;
      contexte();
      releve.commande = c[i].libelle;
      c[i].lancer();
      for (const QString& n : fenetres::chargees())
        if (n != nom && n != "texture" && n != "frmForm") fenetres::decharger(n);
      if (shell::fenetreAide()) shell::fenetreAide()->close();
    }
    p.ouvertes = releve.ouvertes;
    p.inconnues = releve.inconnues;
  }
  qputenv("PATH", chemin);
  return p;
}

std::string enclair(const QStringList& l) { return l.join(", ").toStdString(); }

class CommandesJx : public FenetreJx {};

class CommandesJox : public FenetreJox {};

class CommandesEqui : public fixtures::TestChampionnat {
 protected:
  void TearDown() override {
    {
      RepondeurQuiDecline muet;
      toutdecharger();
    }
    fixtures::TestChampionnat::TearDown();
  }
};

}  // namespace

TEST_F(CommandesJx, ChaqueMenuEtChaqueIconeTrouveSaFenetre) {
  fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST"});
  for (int j = 1; j <= 4; ++j) {
    const char* b = j <= 2 ? "1" : "";
    c.journee(j, {{"NICE", "LENS", b, b}, {"METZ", "BREST", b, b}});
  }
  QDir().mkpath(d.chemin("commun/TESTS"));
  const auto rouvrir = [&]() -> QWidget* {
    // Closing the chooser ends the program's session: its files open again, as at start.
    ouvrirreglages();
    ouvrirtextures();
    ouvrir(c);
    // The team's files that the items ask for before they open their window.
    for (const char* n : {"EQUIP01.BRL", "J01.BRL", "Compo01.BRL", "tablho01.BRL", "Butcon01.EBR", "Coupes01.BRL"}) {
      QFile f(dossier + "/" + n);
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    }
    return charger();
  };
  const Parcours p = parcourir(
      "jx", rouvrir,
      [this] {
        G().dossiercommun = d.chemin("commun");
        G().nomequipe = "NICE";
      },
      QRegularExpression("^bt1?[0-9]$"));
  EXPECT_TRUE(p.inconnues.isEmpty()) << enclair(p.inconnues);
  // The walk reached the windows opened through the menus' helpers too.
  for (const char* n : {"tt", "stats", "Syntclub", "resuclub", "agenc", "config2", "remis"})
    EXPECT_TRUE(p.ouvertes.contains(n)) << n;
}

TEST_F(CommandesEqui, ChaqueMenuEtChaqueIconeTrouveSaFenetre) {
  const auto ouvrirequi = [this] {
    saison::ouvrir(saison::championnat(), d.racine(), 3);
    G().dossierimages = ressourcesdessources() + QStringLiteral("/images/");
    auto* w = qobject_cast<equi*>(fenetres::charger("equi"));
    if (!w) return static_cast<QWidget*>(nullptr);
    w->activer();
    w->resize(1200, 800);
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return static_cast<QWidget*>(w);
  };
  const Parcours p = parcourir("equi", ouvrirequi, [] {
    G().nomequipe = "LENS";
    G().numequipe = 1;
  });
  EXPECT_TRUE(p.inconnues.isEmpty()) << enclair(p.inconnues);
  for (const char* n : {"listeq2", "atmo", "vracs", "journtotal"})
    EXPECT_TRUE(p.ouvertes.contains(n)) << n;
}

TEST_F(CommandesJox, ChaqueMenuEtChaqueIconeTrouveSaFenetre) {
  const auto rouvrir = [this]() -> QWidget* {
    ouvrir(equipes());
    return charger();
  };
  const Parcours p = parcourir("jox", rouvrir, [] { G().nomequipe = "NICE"; });
  EXPECT_TRUE(p.inconnues.isEmpty()) << enclair(p.inconnues);
  for (const char* n : {"optld", "carriere"}) EXPECT_TRUE(p.ouvertes.contains(n)) << n;
}
