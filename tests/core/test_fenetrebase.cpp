// The window base: one closing however a window closes, a refused close,
// activation, the context put back, and the grids handed over.
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QCloseEvent>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <stdexcept>

#include "appli.h"
#include "core/ecrans.h"
#include "core/fenetrage.h"
#include "core/fenetrebase.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "gridservices/fenetregrille.h"
#include "platform/grille/grille.h"
#include "support/autreprogramme.h"
#include "support/ecransimule.h"
#include "support/repondeur.h"

namespace {

class CycleFenetre : public Appli {};

struct Compteurs {
  int activations = 0, fermetures = 0;
  bool accepter = true;
  std::vector<bool> spontanees;  // fermeturespontanee() at each closing asked
  std::vector<bool> programme;   // fermetureduprogramme() at each closing asked
  std::vector<int16_t> ecrans;   // numecran at each closing asked, then at fermeture()
};

// "FCLASS" and "cal" lend their lines of the table of screens (screen 4; zone 23).
class Dialogue : public FenetreGrille<FenetreDialogue> {
 public:
  Dialogue(Compteurs& c, const QString& nom = QStringLiteral("FCLASS"))
      : FenetreGrille<FenetreDialogue>(nom), c_(c), g1(new Grille(this)) {
    grille(g1, QString());
  }
  using FenetreBase::deveniractive;
  using FenetreBase::echapferme;
  using FenetreBase::garderafermeture;
  using FenetreBase::retenircontexte;
  using FenetreBase::zonetexture;
  using FenetreGrille::configurergrille;
  bool charger() { return chargergrilles(); }
  void ajouter(const QString& fichier) { grille(new Grille(this), fichier); }
  Compteurs& c_;
  Grille* g1;

 protected:
  void activation() override { ++c_.activations; }
  bool fermetureacceptee() override {
    c_.spontanees.push_back(fermeturespontanee());
    c_.programme.push_back(fermetureduprogramme());
    c_.ecrans.push_back(G().numecran);
    return c_.accepter;
  }
  void fermeture() override {
    ++c_.fermetures;
    c_.ecrans.push_back(G().numecran);
  }
};

class Widget : public FenetreWidget {
 public:
  explicit Widget(Compteurs& c) : FenetreWidget(QStringLiteral("jx")), c_(c) {}
  using FenetreBase::echapferme;
  Compteurs& c_;

 protected:
  void fermeture() override { ++c_.fermetures; }
};

void echap(QWidget* w) {
  QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

}  // namespace

TEST_F(CycleFenetre, LaFermetureNeSeFaitQuUneFoisDeQuelqueFaconQuOnFerme) {
  struct Cas {
    const char* quoi;
    std::function<void(Dialogue*)> fermer;
  };
  const Cas cas[] = {
      {"close deux fois", [](Dialogue* w) { w->close(); w->close(); }},
      {"done puis close", [](Dialogue* w) { w->done(QDialog::Accepted); w->close(); }},
      {"reject", [](Dialogue* w) { w->reject(); }},
      {"Echap", [](Dialogue* w) { echap(w); }},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    Compteurs c;
    QPointer<Dialogue> w = new Dialogue(c);
    w->show();
    k.fermer(w);
    EXPECT_EQ(c.fermetures, 1);
    EXPECT_TRUE(!w || w->fermee());
    EXPECT_TRUE(!w || !w->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull()) << "destroyed on closing";
  }
}

TEST_F(CycleFenetre, UneFermetureRefuseeNeFermeRienEtLaFenetreReste) {
  Compteurs c;
  c.accepter = false;
  fenetres::Fabrique avant = fenetres::remplacer(QStringLiteral("FCLASS"), [&c] { return new Dialogue(c); });
  auto* w = static_cast<Dialogue*>(fenetres::afficher(QStringLiteral("FCLASS")));
  G().journee = 3;
  w->retenircontexte(contexte::journee);
  G().journee = 7;
  w->close();
  w->done(QDialog::Rejected);
  echap(w);
  fenetres::decharger(QStringLiteral("FCLASS"));
  EXPECT_TRUE(fenetres::estchargee(QStringLiteral("FCLASS")));
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->fermee());
  EXPECT_EQ(c.fermetures, 0);
  EXPECT_EQ(G().journee, 7) << "nothing of the closing ran";
  c.accepter = true;
  fenetres::decharger(QStringLiteral("FCLASS"));
  EXPECT_EQ(c.fermetures, 1);
  EXPECT_EQ(G().journee, 3);
  EXPECT_FALSE(fenetres::estchargee(QStringLiteral("FCLASS")));
  fenetres::remplacer(QStringLiteral("FCLASS"), avant);
}

TEST_F(CycleFenetre, EchapFermeUnDialogueEtPasUneFenetreSaufChoixContraire) {
  Compteurs c;
  auto* d = new Dialogue(c);
  d->echapferme(false);
  d->show();
  echap(d);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(c.fermetures, 0);
  auto* w = new Widget(c);
  w->show();
  echap(w);
  EXPECT_TRUE(w->isVisible());
  w->echapferme(true);
  echap(w);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(c.fermetures, 1);
  d->close();
  EXPECT_EQ(c.fermetures, 2);
}

TEST_F(CycleFenetre, LActivationPrendLEcranEtLaFeuilleActive) {
  Compteurs c;
  auto* w = new Dialogue(c);
  w->show();
  G().numecran = 0;
  G().feuilleactive = nullptr;
  QEvent e(QEvent::WindowActivate);
  QApplication::sendEvent(w, &e);
  EXPECT_EQ(G().numecran, ecran::numero("FCLASS"));
  EXPECT_EQ(G().feuilleactive.data(), w);
  EXPECT_EQ(c.activations, 1);
  w->close();
  EXPECT_EQ(G().feuilleactive.data(), nullptr) << "cleared on closing";
  QApplication::sendEvent(w, &e);
  EXPECT_EQ(c.activations, 1) << "a closed window is not activated";
}

// An activation is the program's active window changing: back from another program to the
// window that was active runs none; to another of its windows, one; from a box, one; shown again
// after its closing, one.
TEST_F(CycleFenetre, UneActivationEstLeChangementDeLaFenetreActive) {
  const auto activer = [](QWidget* w) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  };
  Compteurs ca, cb;
  auto* a = new Dialogue(ca);
  auto* b = new Dialogue(cb, QStringLiteral("cal"));
  a->garderafermeture();
  a->show();
  b->show();
  activer(a);
  const int depart = ca.activations;
  ASSERT_GE(depart, 1);
  {
    AutreProgramme autre;
    AutreProgramme::revenir(a);
  }
  EXPECT_EQ(ca.activations, depart) << "the same window back from another program";
  {
    AutreProgramme autre;
    const int avant = cb.activations;
    AutreProgramme::revenir(b);
    EXPECT_EQ(cb.activations, avant + 1) << "another window after another program";
  }
  activer(a);
  EXPECT_EQ(ca.activations, depart + 1) << "from another of its windows";
  {
    QDialog boite;  // one of its windows that is no form: a box
    boite.show();
    activer(&boite);
    activer(a);
  }
  EXPECT_EQ(ca.activations, depart + 2);
  a->close();
  {
    AutreProgramme autre;
  }
  a->show();
  activer(a);
  EXPECT_EQ(ca.activations, depart + 3) << "shown again after its closing";
  delete a;
  delete b;
}

TEST_F(CycleFenetre, LeContexteEstRemisEtUneGrilleFermeeNEstJamaisTendue) {
  Compteurs c;
  auto* w = new Dialogue(c);
  Globales& g = G();
  g.nomequipe = QStringLiteral("FC Lyon");
  g.journee = 2;
  g.codeappel = 5;
  w->retenircontexte(contexte::nomequipe | contexte::journee);
  g.nomequipe = QStringLiteral("AS Nice");
  g.journee = 9;
  g.codeappel = 8;
  w->show();
  g.grilleactive = w->g1;
  w->close();
  EXPECT_EQ(g.nomequipe, QStringLiteral("FC Lyon"));
  EXPECT_EQ(g.journee, 2);
  EXPECT_EQ(g.codeappel, 8) << "only what the window declared";
  EXPECT_EQ(g.grilleactive.data(), nullptr);
}

TEST_F(CycleFenetre, UneFenetreGardeeSeFermeDeNouveauApresAvoirEteRemontree) {
  Compteurs c;
  auto* w = new Dialogue(c);
  w->garderafermeture();
  w->show();
  w->close();
  w->show();
  EXPECT_FALSE(w->fermee());
  w->close();
  EXPECT_EQ(c.fermetures, 2);
  delete w;
}

TEST_F(CycleFenetre, UneZoneQueLaTableNeCitePasEstUneFaute) {
  Compteurs c;
  Dialogue w(c, QStringLiteral("cal"));
  EXPECT_NO_THROW(w.zonetexture(&w, 23, 1));
  EXPECT_THROW(w.zonetexture(&w, 24, 1), std::logic_error);
}

TEST(TableEcrans, NumerosUniquesEtMarquesBornees) {
  std::set<int16_t> vus;
  std::set<std::string_view> noms;
  for (const ecran::Ecran& e : ecran::table) {
    SCOPED_TRACE(std::string(e.fenetre));
    EXPECT_TRUE(noms.insert(e.fenetre).second) << "one line a window";
    if (e.numero >= 0) { EXPECT_TRUE(vus.insert(e.numero).second) << "screen " << e.numero << " twice"; }
  }
  EXPECT_EQ(int(G().grillemodifiee.size()), ecran::nombre());
  ecran::marquer(ecran::nombre(), true);
  ecran::marquer(-1, true);
  EXPECT_FALSE(ecran::modifiee(ecran::nombre()));
  ecran::marquer(ecran::numero("jx"), true);
  EXPECT_TRUE(ecran::modifiee(6));
  ecran::marquer(6, false);
}

TEST_F(CycleFenetre, LaCaseDeFermetureSeDistingueDeLaFermetureParLeProgramme) {
  Compteurs c;
  c.accepter = false;
  auto* w = new Dialogue(c);
  w->show();
  w->close();
  // The close box: the window system's close event, spontaneous.
  QCloseEvent caseferm;
  QSpontaneKeyEvent::setSpontaneous(&caseferm);
  static_cast<QObject*>(w)->event(&caseferm);  // sendEvent would clear the mark
  EXPECT_FALSE(caseferm.isAccepted());
  w->done(QDialog::Rejected);
  EXPECT_EQ(c.spontanees, (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(w->isVisible());
  c.accepter = true;
  w->close();
  EXPECT_EQ(c.fermetures, 1);
}

// Closed while another window is in front, the closing runs on the window's
// own screen (FCLASS: 4) from its question to its last step, refused or not,
// and the number found is given back; the registry's unload is the program's.
TEST_F(CycleFenetre, LaFermetureSeFaitSurLEcranDeLaFenetre) {
  Compteurs c;
  c.accepter = false;
  fenetres::Fabrique avant = fenetres::remplacer(QStringLiteral("FCLASS"), [&c] { return new Dialogue(c); });
  auto* w = static_cast<Dialogue*>(fenetres::afficher(QStringLiteral("FCLASS")));
  const int16_t devant = ecran::numero("jx");
  G().numecran = devant;
  w->close();
  EXPECT_EQ(G().numecran, devant);
  c.accepter = true;
  EXPECT_TRUE(fenetres::decharger(QStringLiteral("FCLASS")));
  EXPECT_EQ(c.ecrans, (std::vector<int16_t>{4, 4, 4}));
  EXPECT_EQ(c.programme, (std::vector<bool>{false, true}));
  EXPECT_EQ(G().numecran, devant);
  fenetres::remplacer(QStringLiteral("FCLASS"), avant);
}

// A close ends the open edit of every grid of the window in place before its
// question, a grid of a panel included; a text the window's rule refuses keeps
// the window, the typing in its editor, and nothing of the closing runs.
TEST_F(CycleFenetre, UneFermetureTermineLaSaisieDeChaqueGrille) {
  Compteurs c;
  QPointer<Dialogue> w = new Dialogue(c);
  auto* panneau = new QWidget(w);
  auto* g2 = new Grille(panneau);
  g2->setMaxCols(2);
  g2->setMaxRows(2);
  g2->setControleSaisie([](int, int, const QString& t) { return t == "x" ? QStringLiteral("Refusé.") : QString(); });
  w->show();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  g2->SetActiveCell(1, 1);
  g2->vue()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), 'x');
  ASSERT_TRUE(g2->EditMode());
  {
    RepondeurScripte r;
    r.message("Refusé.");
    w->close();
  }
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(g2->EditMode());
  EXPECT_TRUE(c.spontanees.empty()) << "no question after a refused text";
  EXPECT_EQ(c.fermetures, 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  QTest::keyClick(QApplication::focusWidget(), 'y');
  ASSERT_TRUE(g2->EditMode());
  {
    RepondeurScripte r;
    w->close();
  }
  EXPECT_EQ(c.fermetures, 1);
  EXPECT_EQ(g2->GetText(1, 1), "y");
}

TEST_F(CycleFenetre, UneFenetreQuiChargeAvantDEtreMontreePrendLaFeuilleEtSonEcran) {
  Compteurs c;
  Dialogue w(c);
  G().numecran = 0;
  G().feuilleactive = nullptr;
  w.deveniractive();
  EXPECT_EQ(G().feuilleactive.data(), &w);
  EXPECT_EQ(G().numecran, ecran::numero("FCLASS"));
  EXPECT_EQ(c.activations, 0) << "no activation work";
}

TEST_F(CycleFenetre, ChargerLesGrillesDitSiChaqueDispositionAEteLue) {
  Compteurs c;
  Dialogue w(c);
  ecran::marquer(ecran::numero("FCLASS"), true);
  EXPECT_TRUE(w.charger()) << "no layout file declared";
  EXPECT_FALSE(ecran::modifiee(ecran::numero("FCLASS")));
  QTemporaryDir d;
  w.ajouter(d.filePath(QStringLiteral("Absente.V07")));
  EXPECT_FALSE(w.charger()) << "a missing file";
}

// Every window is placed by its frame inside the screen's free part, below a
// desktop's top panel: one never placed at the part's top left, one placed
// before the window system made it (its frame unknown) placed again by its
// real frame once that is known, not by the frame guessed meanwhile.
TEST_F(CycleFenetre, LaBasePlaceLeCadreSousLePanneauUneFoisLeCadreConnu) {
  EcranSimule ecran(QSize(1024, 768), QMargins(0, 24, 0, 0));
  struct Cas {
    const char* quoi;
    QSize taille;
    std::optional<QPoint> place;
    QRect cadre;  // offscreen frames are 2 pixels all round
  } const cas[] = {
      {"jamais placée", {600, 400}, {}, {0, 24, 604, 404}},
      {"jamais placée, plus grande que l'écran", {1100, 900}, {}, {0, 24, 1024, 744}},
      {"placée sous le panneau", {600, 400}, QPoint(100, 10), {100, 24, 604, 404}},
      {"placée plus grande que l'écran", {1100, 900}, QPoint(100, 10), {0, 24, 1024, 744}},
      {"placée hors de l'écran en bas à droite", {600, 400}, QPoint(900, 700), {420, 364, 604, 404}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    Compteurs c;
    Widget w(c);
    w.resize(k.taille);
    if (k.place) {
      placerfenetre(&w, *k.place);
      EXPECT_TRUE(placementenattente(&w));
    }
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(!placementenattente(&w));
    EXPECT_EQ(w.frameGeometry(), k.cadre);
  }
}
