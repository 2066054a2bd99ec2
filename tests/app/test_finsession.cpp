// The end of the desktop session as the program meets it: a signal of the end
// runs « Quitter » from the event loop, after the box the user is answering,
// and a session manager's request to save asks without closing.
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <csignal>
#include <optional>
#include <string>

#include "core/finsession.h"
#include "core/verrouchampionnat.h"
#include "platform/session/signauxfin.h"
#include "support/panne.h"
#include "tests/matchdays/jx_fixture.h"

namespace {

const QString questionfin = QStringLiteral("Des modifications ont été effectuées.");

class FinSession : public FenetreJx {
 protected:
  void SetUp() override {
    FenetreJx::SetUp();
    for (std::size_t i = 0; i < signaux.size(); ++i) sigaction(signaux[i], nullptr, &avant[i]);
    finsession::installer();
    signauxfin::boucleprincipale();  // the tests' loop stands for the main loop
  }
  void TearDown() override {
    finsession::desinstaller();
    for (std::size_t i = 0; i < signaux.size(); ++i) {
      struct sigaction apres {};
      sigaction(signaux[i], nullptr, &apres);
      EXPECT_EQ(apres.sa_handler, avant[i].sa_handler) << "signal " << signaux[i] << " not put back";
    }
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

  static constexpr std::array<int, 3> signaux{SIGTERM, SIGHUP, SIGINT};
  std::array<struct sigaction, 3> avant{};
};

}  // namespace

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
    r.message("Le fichier « JOURN01.BRL » n'a pas été enregistré. Le disque est plein.");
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
    if (c.disqueplein) r.message("Le disque est plein.");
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
