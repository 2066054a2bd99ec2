// The end of the desktop session as the program meets it: a signal of the end
// runs « Quitter » from the event loop, after the box the user is answering,
// and a session manager's request to save asks without closing.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <optional>
#include <string>

#include "championships/frmform.h"
#include "championshipstats/compar.h"
#include "championshipstats/points.h"
#include "core/finsession.h"
#include "core/verrouchampionnat.h"
#include "gridservices/configraph.h"
#include "platform/graphique/graphique.h"
#include "platform/session/signauxfin.h"
#include "socle/ecrituresure.h"
#include "socle/erreur.h"
#include "support/dossiertemp.h"
#include "support/fininstallee.h"
#include "support/panne.h"
#include "tests/matchdays/jx_fixture.h"

namespace {

const QString questionfin = QStringLiteral("Des modifications ont été effectuées.");

class FinSession : public FenetreJx {
 protected:
  void SetUp() override {
    FenetreJx::SetUp();
    fin.emplace();
  }
  void TearDown() override {
    fin.reset();
    verrouchampionnat::lacher();
    FenetreJx::TearDown();
  }
  // The championship opened and locked as the chooser opens it, day 1 on
  // screen, NICE - LENS typed `buts` - 0 and not saved.
  jx* saisienonenregistree(const char* buts) {
    ouvrir(sixequipes(), [&] { param(1, 20, Valeur::texte("1")); });
    EXPECT_TRUE(verrouchampionnat::prendre(dossier, "Essai"));
    jx* w = charger();
    if (!w) return nullptr;
    taper(w, 2, 1, buts);
    taper(w, 3, 1, "0");
    EXPECT_EQ(w->journeemodifiee(), -1);
    return w;
  }
  bool verrouilla() const { return QFile::exists(dossier + "/" + verrouchampionnat::nomfichier); }
  // The walk ran to its end: the championship closed, its lock gone.
  void fini() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fenetres::estchargee("jx"); }));
    EXPECT_FALSE(verrouilla());
    EXPECT_TRUE(verrouchampionnat::tenu().isEmpty());
  }

  std::optional<FinInstallee> fin;
};

}  // namespace

// From the start's installation on, a write past the file-size limit fails as
// a full disk does, said by the safe writer's own reason, where SIGXFSZ's
// default would end the program. The limit is lowered here by hand: no helper
// of the tests handles the signal meanwhile.
TEST(FinSessionTaille, UneEcritureAuDelaDeLaLimiteEchoueSansTuerLeProgramme) {
  struct sigaction avant {};
  struct sigaction defaut {};
  defaut.sa_handler = SIG_DFL;
  sigaction(SIGXFSZ, &defaut, &avant);
  finsession::installer();
  struct sigaction a {};
  sigaction(SIGXFSZ, nullptr, &a);
  EXPECT_NE(a.sa_handler, SIG_DFL);
  EXPECT_NE(a.sa_handler, SIG_IGN);  // an ignored signal would stay ignored in the programs started
  EXPECT_FALSE(a.sa_flags & SA_SIGINFO);

  DossierTemp d;
  const QByteArray ancien(100, 'a');
  d.ecrire("Classement.pdf", ancien);
  rlimit limite{}, petite{};
  getrlimit(RLIMIT_FSIZE, &limite);
  petite = {4096, limite.rlim_max};
  setrlimit(RLIMIT_FSIZE, &petite);
  std::optional<ErreurExecution> erreur;
  try {
    ecrituresure::remplacer(d.chemin("Classement.pdf"), QByteArray(18 * 1024, 'n'));
  } catch (const ErreurExecution& e) {
    erreur = e;
  }
  setrlimit(RLIMIT_FSIZE, &limite);
  finsession::desinstaller();
  sigaction(SIGXFSZ, &avant, nullptr);

  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->numero(), erreurs::tailleDepassee);
  EXPECT_EQ(erreur->description(), d.chemin("Classement.pdf"));
  EXPECT_EQ(erreurs::raison(*erreur), "La taille permise pour un fichier est dépassée.");
  EXPECT_EQ(d.lire("Classement.pdf"), ancien);
  EXPECT_EQ(QDir(d.racine()).entryList(QDir::Files | QDir::Hidden), QStringList{"Classement.pdf"});
}

class FinSessionParSignal : public FinSession, public ::testing::WithParamInterface<int> {};

TEST_P(FinSessionParSignal, DemandeEnregistreLaJourneeEtLacheLeVerrou) {
  ASSERT_NE(saisienonenregistree("3"), nullptr);
  ASSERT_TRUE(verrouilla());
  RepondeurScripte r;
  r.message(questionfin, ui::reponse::Oui);
  ::raise(GetParam());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !r.reste(); }));
  fini();
  EXPECT_EQ(match(1, 1).butsdom.trimmed(), "3");
  EXPECT_EQ(match(1, 1).butsext.trimmed(), "0");
}

INSTANTIATE_TEST_SUITE_P(Signaux, FinSessionParSignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT));

// A window that stays (its day refused by a full disk) keeps the program
// running, with its lock; the next signal asks again.
TEST_F(FinSession, UneFenetreQuiResteGardeLeProgrammeJusquAuSignalSuivant) {
  jx* w = saisienonenregistree("2");
  ASSERT_NE(w, nullptr);
  const QByteArray jour = octets("JOURN01.BRL");
  {
    RepondeurScripte r;
    r.message(questionfin, ui::reponse::Oui);
    r.message("Le fichier « JOURN01.BRL » n'a pas été enregistré. La taille permise pour un fichier est dépassée.");
    LimiteTaille limite(rlim_t(jour.size()) - 1);
    ::raise(SIGTERM);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !r.reste(); }));
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(fenetres::trouver("jx"), w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(verrouilla());
  EXPECT_EQ(octets("JOURN01.BRL"), jour);
  EXPECT_EQ(w->g1()->GetText(2, 1), "2");
  RepondeurScripte r;
  r.message(questionfin, ui::reponse::Non);
  ::raise(SIGTERM);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !r.reste(); }));
  fini();
  EXPECT_EQ(octets("JOURN01.BRL"), jour) << "declined: not stored";
}

TEST_F(FinSession, UneBoiteOuverteEstRepondueAvantLaQuestion) {
  ASSERT_NE(saisienonenregistree("1"), nullptr);
  RepondeurScripte r;
  r.boitereelle("Une boîte déjà ouverte", [&](QDialog& b) {
    ::raise(SIGTERM);
    ASSERT_TRUE(QTest::qWaitFor([&] { return signauxfin::attente() != nullptr; }));
    // Three tries of the waiting walk, a second signal among them: one question still.
    int essais = 0;
    QObject::connect(signauxfin::attente(), &QTimer::timeout, &b, [&] { ++essais; });
    ::raise(SIGTERM);
    ASSERT_TRUE(QTest::qWaitFor([&] { return essais >= 3; }, 5000));
    EXPECT_EQ(r.vues.size(), 1u) << "no question while the box is open";
    EXPECT_TRUE(fenetres::estchargee("jx"));
    boutonboite(b, "OK")->click();
  });
  r.message(questionfin, ui::reponse::Oui);
  ui::msgbox(QStringLiteral("Une boîte déjà ouverte"), ui::style::OK, QStringLiteral("BRALO-II"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !r.reste(); }));
  fini();
  EXPECT_EQ(r.vues.size(), 2u);
  EXPECT_EQ(match(1, 1).butsdom.trimmed(), "1");
}

// The session manager's request: each answer stored as asked, no window
// closed; a save that failed keeps the logout from going on.
struct CasDemandeSession {
  const char* quoi;
  int reponse;
  bool disqueplein;
  bool continuer;  // the logout goes on
  const char* enregistre;
};

class FinSessionDemande : public FinSession, public ::testing::WithParamInterface<CasDemandeSession> {};

TEST_P(FinSessionDemande, PoseLaQuestionSansFermer) {
  const CasDemandeSession& c = GetParam();
  jx* w = saisienonenregistree("6");
  ASSERT_NE(w, nullptr);
  {
    RepondeurScripte r;
    r.message(questionfin, c.reponse);
    if (c.disqueplein) r.message("La taille permise pour un fichier est dépassée.");
    std::optional<LimiteTaille> limite;
    if (c.disqueplein) limite.emplace(rlim_t(octets("JOURN01.BRL").size()) - 1);
    EXPECT_EQ(finsession::enregistrersansfermer(), c.continuer);
  }
  EXPECT_EQ(fenetres::trouver("jx"), w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(verrouilla());
  EXPECT_EQ(match(1, 1).butsdom.trimmed(), c.enregistre);
  EXPECT_EQ(w->g1()->GetText(2, 1), "6");
}

INSTANTIATE_TEST_SUITE_P(Reponses, FinSessionDemande,
                         ::testing::Values(CasDemandeSession{"Oui", ui::reponse::Oui, false, true, "6"},
                                           CasDemandeSession{"Non", ui::reponse::Non, false, true, ""},
                                           CasDemandeSession{"OuiDisquePlein", ui::reponse::Oui, true, false, ""}),
                         [](const ::testing::TestParamInfo<CasDemandeSession>& i) { return std::string(i.param.quoi); });

// A command that turns the loop itself (a count, a print, the return to the
// chooser) ends before the walk: nothing is closed under it, then the walk runs.
TEST_F(FinSession, UneCommandeQuiTourneLaBoucleFinitAvantLaFin) {
  jx* w = saisienonenregistree("4");
  ASSERT_NE(w, nullptr);
  RepondeurScripte r;
  r.message(questionfin, ui::reponse::Oui);
  bool finie = false;
  QTimer::singleShot(0, w, [&] {
    ::raise(SIGTERM);
    // The command's own turns: the signal read, and the waiting walk tried twice.
    ASSERT_TRUE(QTest::qWaitFor([&] { return signauxfin::attente() != nullptr; }));
    int essais = 0;
    QObject::connect(signauxfin::attente(), &QTimer::timeout, w, [&] { ++essais; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return essais >= 2; }));
    EXPECT_TRUE(r.vues.empty()) << "nothing asked while the command runs";
    EXPECT_EQ(fenetres::trouver("jx"), w);
    finie = true;
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return !r.reste(); }));
  EXPECT_TRUE(finie);
  fini();
  EXPECT_EQ(match(1, 1).butsdom.trimmed(), "4");
}

// The return to the chooser, its question answered « Oui » as the signal
// comes: the return ends whole (day stored, lock dropped), then the walk.
TEST_F(FinSession, LeRetourAuChoixSousUnSignalFinitPuisLaFinSuit) {
  jx* w = saisienonenregistree("5");
  ASSERT_NE(w, nullptr);
  RepondeurScripte r;
  r.attendre({ui::Boite::Message, questionfin, {ui::reponse::Oui}, [](const ui::Boite&, QDialog*) { ::raise(SIGTERM); }});
  QTimer::singleShot(0, w, [w] { w->gestionchampionnats(); });
  ASSERT_TRUE(QTest::qWaitFor([&] { return fenetres::estchargee("frmForm"); }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fenetres::estchargee("frmForm"); })) << "the walk ran after the return";
  EXPECT_FALSE(signauxfin::demandee());
  fini();
  EXPECT_EQ(match(1, 1).butsdom.trimmed(), "5");
}

// During the start the loop turns in the start's own modal windows: a signal
// closes the one in front, and the walk waits for the main loop.
TEST_F(FinSession, PendantLeDemarrageLaFenetreModaleSeFermeEtLaFinAttendLaBouclePrincipale) {
  fin.reset();
  fin.emplace(false);
  ouvrir(sixequipes());
  ASSERT_TRUE(verrouchampionnat::prendre(dossier, "Essai"));
  ASSERT_NE(charger(), nullptr);
  {
    RepondeurScripte r;
    r.modalereelle("astuces", [](QDialog&) { ::raise(SIGTERM); });
    fenetres::affichermodal("astuces");
  }
  EXPECT_FALSE(fenetres::estchargee("astuces"));
  EXPECT_TRUE(signauxfin::demandee());
  ASSERT_TRUE(QTest::qWaitFor([&] { return signauxfin::attente() != nullptr; }));
  int essais = 0;
  QObject::connect(signauxfin::attente(), &QTimer::timeout, signauxfin::attente(), [&] { ++essais; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return essais >= 2; }));
  EXPECT_TRUE(fenetres::estchargee("jx")) << "no walk before the main loop";
  signauxfin::boucleprincipale();
  fini();
}

namespace {

// A chart's set-up, opened as each of its windows opens it; the window, when
// it is shown modally, run in its own loop as the program runs it.
struct CasReglages {
  const char* quoi;
  bool editeur;  // the chart editor opened over the set-up when the signal comes
  std::function<void(RepondeurScripte& r, jx* w, std::function<void(QDialog&)> pendant)> ouvrir;
};

class FinSessionReglages : public FinSession, public ::testing::WithParamInterface<CasReglages> {};

// The chart window shown modally, as its menu shows it; F2 there opens the set-up.
void graphi(RepondeurScripte& r, jx*, std::function<void(QDialog&)> pendant) {
  r.modalereelle("graphi", [&r, pendant](QDialog& g) {
    r.modalereelle("configraph", pendant);
    QTest::keyClick(&g, Qt::Key_F2);
  });
  fenetres::affichermodal("graphi");
}

// Nothing of the set-up is left on screen.
bool reglagesvisibles() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && (qobject_cast<configraph*>(w) || w->objectName() == "EditeurGraphique")) return true;
  return false;
}

}  // namespace

// The set-up, made on its caller's stack and held by no registry, is closed
// by the end as a registered window is: its loop ends, its caller goes on,
// and the walk ends the program. Its chart editor open over it is rejected
// first, what was typed in it dropped as its « Annuler » drops it.
TEST_P(FinSessionReglages, LaConfigurationDesGraphiquesSeFermeEtLaFinSuit) {
  const bool editeur = GetParam().editeur;
  ouvrir(sixequipes());
  ASSERT_TRUE(verrouchampionnat::prendre(dossier, "Essai"));
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  RepondeurScripte r;
  int retours = 0;
  // A guard only: a window the end leaves open fails the case instead of holding it.
  const auto garde = [](QDialog& d) {
    QTimer::singleShot(20000, &d, [&d] {
      ADD_FAILURE() << d.objectName().toStdString() << " still open";
      d.reject();
    });
  };
  GetParam().ouvrir(r, w, [&](QDialog& reglages) {
    ASSERT_TRUE(qobject_cast<configraph*>(&reglages));
    garde(reglages);
    if (!editeur) {
      ::raise(SIGTERM);
      return;
    }
    const QString titre = G().graphactif->modele().titre();
    r.modalereelle("EditeurGraphique", [&garde](QDialog& e) {
      garde(e);
      QLineEdit* t = e.findChild<QLineEdit*>();
      ASSERT_NE(t, nullptr);
      t->setText("Tapé puis abandonné");
      ::raise(SIGTERM);
    });
    static_cast<configraph&>(reglages).btt(0)->click();
    ++retours;
    EXPECT_EQ(G().graphactif->modele().titre(), titre) << "the editor's changes dropped";
    EXPECT_TRUE(reglages.isVisible()) << "closed once the editor's loop is back";
  });
  fini();
  EXPECT_FALSE(r.reste());
  EXPECT_EQ(retours, editeur ? 1 : 0);
  EXPECT_FALSE(reglagesvisibles());
  EXPECT_FALSE(signauxfin::demandee());
}

INSTANTIATE_TEST_SUITE_P(
    Fenetres, FinSessionReglages,
    ::testing::Values(
        CasReglages{"Graphi", false, graphi},
        CasReglages{"GraphiEtSonEditeur", true, graphi},
        CasReglages{"Points", false,
                    [](RepondeurScripte& r, jx*, std::function<void(QDialog&)> pendant) {
                      auto* p = qobject_cast<points*>(fenetres::afficher("points"));
                      ASSERT_NE(p, nullptr);
                      p->g1()->SetText(1, 1, "1");
                      p->bouton(8)->trigger();
                      ASSERT_TRUE(p->graphiqueaffiche());
                      r.modalereelle("configraph", pendant);
                      p->bouton(1)->trigger();
                    }},
        CasReglages{"Compar", false,
                    [](RepondeurScripte& r, jx*, std::function<void(QDialog&)> pendant) {
                      auto* c = qobject_cast<compar*>(fenetres::afficher("compar"));
                      ASSERT_NE(c, nullptr);
                      r.modalereelle("configraph", pendant);
                      c->boutonrelache(8);
                    }}),
    [](const ::testing::TestParamInfo<CasReglages>& i) { return std::string(i.param.quoi); });

// An edit left open in a cell (the user went to another program meanwhile)
// is ended by the end as a command ends it: checked, stored, then asked about.
TEST_F(FinSession, UneSaisieResteeOuverteEstFinieEtEnregistree) {
  ouvrir(sixequipes(), [&] { param(1, 20, Valeur::texte("1")); });
  ASSERT_TRUE(verrouchampionnat::prendre(dossier, "Essai"));
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  taper(w, 2, 1, "2");
  taper(w, 3, 1, "7", false);
  QApplication::setActiveWindow(nullptr);
  RepondeurScripte r;
  r.message(questionfin, ui::reponse::Oui);
  ::raise(SIGTERM);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !r.reste(); }));
  fini();
  EXPECT_EQ(match(1, 1).butsdom.trimmed(), "2");
  EXPECT_EQ(match(1, 1).butsext.trimmed(), "7");
}

// The creation wizard open: put away as its « Annuler » puts it away, then
// the chooser closes and the program ends, in one walk, nothing asked. The
// user's own closing of the chooser only puts the wizard away.
TEST_F(FinSession, LAssistantDeCreationOuvertNArretePasLaFin) {
  DossierTemp choix;
  G().repertoirecourant = choix.racine();
  G().dossiercourant = choix.racine();
  auto* f = qobject_cast<frmForm*>(fenetres::afficher("frmForm"));
  ASSERT_NE(f, nullptr);
  f->bt_MouseUp(1);
  f->tx()->setText("Nouveau");
  QTest::keyClick(f->tx(), Qt::Key_Return);
  ASSERT_TRUE(f->cadr(1)->isVisible());
  EXPECT_FALSE(f->close());
  EXPECT_FALSE(f->cadr(1)->isVisible()) << "the user's closing puts the wizard away";
  EXPECT_EQ(fenetres::trouver("frmForm"), f);

  f->bt_MouseUp(1);
  f->tx()->setText("Nouveau");
  QTest::keyClick(f->tx(), Qt::Key_Return);
  ASSERT_TRUE(f->cadr(1)->isVisible());
  RepondeurScripte r;  // nothing asked
  ::raise(SIGTERM);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fenetres::estchargee("frmForm"); }));
  EXPECT_FALSE(signauxfin::demandee());
  EXPECT_TRUE(QDir(choix.racine()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}
