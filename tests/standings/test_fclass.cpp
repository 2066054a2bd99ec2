// The general standings window and the simultaneous standings, driven through
// their controls on championships written for each case.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <functional>

#include "core/boutonimage.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/journrec.h"
#include "core/parametres.h"
#include "core/reglages.h"
#include "core/tables.h"
#include "fixtures/championnat.h"
#include "gridservices/config2.h"
#include "gridservices/graphi2.h"
#include "gridservices/grilles.h"
#include "gridservices/imprit.h"
#include "platform/graphique/graphique.h"
#include "platform/grille/grille.h"
#include "standings/calculclassement.h"
#include "standings/classmult.h"
#include "standings/fclass.h"
#include "standings/historique.h"
#include "standings/triclassement.h"
#include "support/imprimantepdf.h"
#include "support/classeurs.h"
#include "support/dossiertemp.h"
#include "support/impression.h"
#include "support/lignesgrille.h"
#include "support/parametrespanne.h"
#include "support/repondeur.h"
#include "support/saisiegrille.h"
#include "core/sources.h"

using fixtures::Championnat;
using fixtures::equipeLue;
using fixtures::Rencontre;

namespace {

class Fenetre : public fixtures::TestChampionnat {
 protected:
  void SetUp() override {
    fixtures::TestChampionnat::SetUp();
    G().dossierimages = ressourcesdessources() + "/images/";  // the print set-up's pictures
  }
  void TearDown() override {
    for (const QString& n : fenetres::chargees()) fenetres::decharger(n);
    if (fclass_) fclass_->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fixtures::TestChampionnat::TearDown();
  }
  FCLASS* ouvrir() {
    fclass_ = qobject_cast<FCLASS*>(fenetres::afficher(QStringLiteral("FCLASS")));
    return fclass_;
  }
  // The names of column 1, in row order.
  static QStringList noms(const Grille* g) {
    QStringList l;
    for (int r = 1; r <= g->MaxRows(); ++r) l << g->GetText(1, r);
    return l;
  }
  static void slot(int record, int slot, const Valeur& v) { fixtures::ecrireslotpara(record, slot, v); }
  QPointer<FCLASS> fclass_;
};

// Four teams over two days: NICE 6 points, LENS 4, METZ 1, BREST 0.
Championnat quatre() {
  Championnat c({"NICE", "LENS", "METZ", "BREST"});
  c.journee(1, {{"NICE", "LENS", "2", "1"}, {"METZ", "BREST", "0", "0"}});
  c.journee(2, {{"LENS", "METZ", "3", "0"}, {"BREST", "NICE", "0", "1"}});
  return c;
}

// The home goals of match k of a day file, as the championship window saves them.
void corriger(const QString& chemin, int k, const QString& butsdom) {
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  QByteArray b = f.readAll();
  JournRec m;
  m.lire(b.constData() + (k - 1) * JournRec::longueur);
  m.butsdom = butsdom;
  m.ecrire(b.data() + (k - 1) * JournRec::longueur);
  f.seek(0);
  ASSERT_EQ(f.write(b), b.size());
}

// The window's print button, its print set-up (after `regler`) answered by printing to an A4 PDF.
void imprimerpdf(FCLASS* f, const QString& pdf, const std::function<void(QDialog*)>& regler = {}) {
  RepondeurScripte r;
  r.attendre({ui::Boite::Modale, QStringLiteral("imprit"), {}, [&](const ui::Boite&, QDialog* fenetre) {
                auto* i = qobject_cast<imprit*>(fenetre);
                ASSERT_TRUE(i);
                if (regler) regler(fenetre);
                QPrinter p(QPrinter::ScreenResolution);
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setPageSize(QPageSize(QPageSize::A4));
                p.setOutputFileName(pdf);
                i->fixerImprimante(&p);
                i->imprimer(1);
                i->lancer();
                i->fixerImprimante(nullptr);
              }});
  f->bouton(8)->trigger();
}

int ligneDe(const Grille* g, const QString& nom) {
  for (int r = 1; r <= g->MaxRows(); ++r)
    if (g->GetText(1, r) == nom) return r;
  return 0;
}

}  // namespace

TEST_F(Fenetre, RemplitEnOrdreDeRangSousLesEntetesDuRecord4) {
  Championnat c = quatre();
  c.equipe("LENS").penalites = 3;
  c.ouvrir(d.racine());
  const int codes[8] = {7, 0, 1, 2, 3, 4, 5, 6};
  for (int i = 0; i < 8; ++i) slot(4, i, Valeur::entier(int16_t(codes[i])));
  slot(4, 8, Valeur::texte(QStringLiteral("Diff")));
  slot(4, 9, Valeur::texte(QStringLiteral("Pts")));
  G().journee = 2;
  FCLASS* f = ouvrir();
  Grille* g = f->g1();
  // LENS: 3 points less 3 penalty points.
  EXPECT_EQ(noms(g), QStringList({"Nice", "Brest", "Metz", "Lens"}));
  EXPECT_EQ(g->GetText(2, 0), "Diff");
  EXPECT_EQ(g->GetText(3, 0), "Pts");
  EXPECT_EQ(g->GetText(2, 1), "2");  // NICE: 3 goals for, 1 against
  EXPECT_EQ(g->GetText(3, 1), "6");
  EXPECT_EQ(g->GetText(3, 4), "0");
  // Penalties: 3 in bold blue, 0 in light grey.
  g->setCol(10);
  g->setRow(4);
  EXPECT_EQ(g->GetText(10, 4), "3");
  EXPECT_EQ(g->ForeColor(), 0xFF0000u);
  EXPECT_TRUE(g->FontBold());
  g->setRow(1);
  EXPECT_EQ(g->ForeColor(), 0xC0C0C0u);
  EXPECT_FALSE(g->FontBold());
}

// Day files that are no regular file, or cut, are said and never block: the
// standings count the sound days only and never write through a link.
TEST_F(Fenetre, DesJourneesQuiNeSontPasDesFichiersSontSignalees) {
  Championnat c = quatre();
  QDir(d.racine()).mkdir("Ligue.~6K");
  const auto dans = [&](const char* nom) { return d.chemin(QStringLiteral("Ligue.~6K/") + nom); };
  c.ouvrir(dans(""));
  ASSERT_EQ(::mkfifo(QFile::encodeName(dans("JOURN03.BRL")).constData(), 0644), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", dans("JOURN04.BRL")));
  DossierTemp ailleurs;
  ailleurs.ecrire("JOURN05.BRL", d.lire("Ligue.~6K/JOURN01.BRL"));
  ASSERT_TRUE(QFile::link(ailleurs.chemin("JOURN05.BRL"), dans("JOURN05.BRL")));
  d.ecrire("Ligue.~6K/JOURN06.BRL", QByteArray(200, ' '));
  G().nbjournees = 6;
  G().journee = 6;
  RepondeurScripte r;
  for (const char* n : {"JOURN03.BRL", "JOURN04.BRL", "JOURN05.BRL"})
    r.message(QStringLiteral("Le fichier de la journée \"%1\" n'est pas un fichier ordinaire").arg(n));
  r.message("La longueur du fichier de la journée \"JOURN06.BRL\" (200 octets) n'est pas un multiple de 175.\r\n\r\n"
            "Seul le match entier qu'il contient est pris en compte");
  FCLASS* f = ouvrir();
  EXPECT_EQ(noms(f->g1()).value(0), "Nice");
  EXPECT_EQ(f->g1()->GetText(2, 1), "6");  // the points of days 1 and 2
  EXPECT_EQ(ailleurs.lire("JOURN05.BRL"), d.lire("Ligue.~6K/JOURN01.BRL"));
}

TEST_F(Fenetre, UnePenaliteTapeeEstEnregistreeEtRecalculee) {
  quatre().ouvrir(d.racine());
  G().journee = 2;
  Grille* g = ouvrir()->g1();
  ASSERT_EQ(g->GetText(1, 2), "Lens");
  g->saisir(10, 2, QStringLiteral("2"));
  EXPECT_EQ(equipeLue("LENS").penalites, 2);
  EXPECT_EQ(equipeLue("LENS").points, 1);
  EXPECT_EQ(g->GetText(2, ligneDe(g, "Lens")), "1");
  // Anything but a 16-bit whole number, typed or pasted: the window's message, the stored
  // value kept; the keys' text waits in its editor.
  for (const char* faux : {"40000", "deux"})
    for (const bool colle : {false, true}) {
      SCOPED_TRACE(std::string(faux) + (colle ? " collé" : " tapé"));
      RepondeurScripte r;
      r.message(QStringLiteral("nombre entier de -32768 à 32767"));
      donneracellule(g, 10, ligneDe(g, "Lens"), QString::fromUtf8(faux), colle);
      ASSERT_EQ(r.vues.size(), 1u);
      if (!colle) {
        EXPECT_EQ(r.vues[0].titre, "Classement Général");
        EXPECT_EQ(r.vues[0].style, ui::style::Exclamation);
        abandonnersaisie();
      }
      EXPECT_EQ(g->GetText(10, ligneDe(g, "Lens")), "2");
      EXPECT_EQ(equipeLue("LENS").penalites, 2);
    }
}

// A full disk refuses the penalties column and the points scale: each control
// as it was, the scale in force unchanged, record 1 in the shared buffer.
TEST_F(Fenetre, UnDisquePleinRefuseLesReglagesSansToucherAuRecord1) {
  quatre().ouvrir(d.racine());
  G().journee = 2;
  FCLASS* f = ouvrir();
  const auto bareme = G().baremepoints;
  const bool penalites = f->chkp()->isChecked();
  struct Cas {
    const char* nom;
    std::function<void()> sauver;
    std::function<bool()> commeavant;
  } cas[] = {
      {"chkp", [&] { QTest::mouseClick(f->chkp(), Qt::LeftButton); }, [&] { return f->chkp()->isChecked() == penalites; }},
      {"opc", [&] { QTest::mouseClick(f->opc(1), Qt::LeftButton); },
       [&] { return f->opc(0)->isChecked() && f->opc(0)->font().bold() && G().baremepoints == bareme; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(c.commeavant());
    panneparametres::refuser(c.sauver);
    EXPECT_TRUE(c.commeavant());
  }
}

TEST_F(Fenetre, ClassementPersonnelViderLHistoriqueEtCompterAvecLesSlots40a57) {
  quatre().ouvrir(d.racine());
  G().journee = 2;
  G().derjournee = 2;
  historiqueclassement();
  ASSERT_TRUE(G().histoclassement.existe(1, 2));
  FCLASS* f = ouvrir();
  QTest::mouseClick(f->opc(1), Qt::LeftButton);
  EXPECT_EQ(G().histoclassement.existe(1, 1), false);
  const ParaRec r7 = enregistrementparametres(7);
  EXPECT_EQ(r7[38].versentier(), 1);
  EXPECT_TRUE(f->opc(1)->font().bold());
  EXPECT_FALSE(f->opc(0)->font().bold());
  // Personal scale: 4 for a home win, 5 away. NICE won at home and away.
  EXPECT_EQ(G().baremepoints[0], 4);
  EXPECT_EQ(equipeLue("NICE").points, 9);
  EXPECT_EQ(f->g1()->GetText(2, 1), "9");
}

TEST_F(Fenetre, UnScoreCorrigeOuUneAutrePlageSontRecalcules) {
  Championnat c = quatre();
  c.journee(3, {{"NICE", "METZ", "1", "1"}, {"LENS", "BREST", "2", "0"}});
  c.ouvrir(d.racine());
  G().journee = 2;
  FCLASS* f = ouvrir();
  ASSERT_EQ(f->g1()->GetText(2, 1), "6");
  fenetres::decharger(QStringLiteral("FCLASS"));
  // The championship window corrects day 2 (BREST 2-1 NICE) and saves it:
  // every team still has two matches counted, so only the stamp tells that
  // the table is stale.
  corriger(d.chemin("JOURN02.BRL"), 2, QStringLiteral("2"));
  viderhistorique();
  G().journee = 2;
  f = ouvrir();
  EXPECT_EQ(noms(f->g1()), QStringList({"Brest", "Lens", "Nice", "Metz"}));
  EXPECT_EQ(f->g1()->GetText(2, ligneDe(f->g1(), "Nice")), "3");
  // A range of the same length, 2 to 3.
  f->cb(0)->setCurrentIndex(1);
  f->cb(1)->setCurrentIndex(2);
  Q_EMIT f->cb(1)->activated(2);
  EXPECT_EQ(f->g1()->GetText(2, ligneDe(f->g1(), "Lens")), "6");
  EXPECT_EQ(f->g1()->GetText(2, ligneDe(f->g1(), "Nice")), "1");
}

TEST_F(Fenetre, LaJourneeDeLaFenetreDuChampionnatNeBougePas) {
  Championnat c = quatre();
  c.journee(3, {{"NICE", "METZ", "1", "1"}, {"LENS", "BREST", "2", "0"}});
  c.ouvrir(d.racine());
  G().journee = 2;
  consulterjournee();
  G().nomequipe = QStringLiteral("METZ");
  FCLASS* f = ouvrir();
  EXPECT_EQ(G().journee, 2);
  f->cb(1)->setCurrentIndex(2);
  Q_EMIT f->cb(1)->activated(2);
  f->bouton(26)->trigger();  // half-time table, then all again
  f->bouton(26)->trigger();
  EXPECT_EQ(G().journee, 2);
  EXPECT_TRUE(fichier(numero::journee).chemin().endsWith("JOURN02.BRL"));
  f->pourcent(1, 5);  // makes the first team current
  fenetres::decharger(QStringLiteral("FCLASS"));
  EXPECT_EQ(G().journee, 2);
  EXPECT_EQ(G().nomequipe, "METZ");
  EXPECT_EQ(G().modedomext, 0);
}

TEST_F(Fenetre, DomicileExterieurSExcluent) {
  quatre().ouvrir(d.racine());
  G().journee = 2;
  FCLASS* f = ouvrir();
  f->bouton(19)->trigger();
  EXPECT_EQ(G().modedomext, 1);
  EXPECT_EQ(equipeLue("NICE").joues, 1);
  f->bouton(20)->trigger();
  EXPECT_FALSE(f->bouton(19)->isChecked());
  EXPECT_EQ(G().modedomext, 2);
  EXPECT_EQ(equipeLue("NICE").gagnesext, 1);
  EXPECT_EQ(equipeLue("NICE").gagnesdom, 0);
  f->bouton(20)->trigger();
  EXPECT_EQ(G().modedomext, 0);
  EXPECT_EQ(equipeLue("NICE").joues, 2);
}

TEST_F(Fenetre, StatistiquesSupplementairesDeDixEquipes) {
  Championnat c({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
  c.journee(1, {{"A", "B", "1", "0"}, {"C", "D", "2", "0"}, {"E", "F", "0", "1"}, {"G", "H", "1", "1"},
                {"I", "J", "0", "0"}});
  c.journee(2, {{"B", "C", "1", "0"}, {"D", "E", "2", "1"}, {"F", "G", "0", "3"}, {"H", "I", "2", "2"},
                {"J", "A", "1", "1"}});
  c.ouvrir(d.racine());
  G().journee = 2;
  FCLASS* f = ouvrir();
  f->bouton(24)->trigger();
  EXPECT_TRUE(f->mh()->isVisible());
  EXPECT_EQ(f->modestats(), 1);
  EXPECT_EQ(f->lb2()->text(), "Statistiques supplémentaires");
  EXPECT_FALSE(f->btis()->isVisible());
  const QStringList l = f->resul()->text().split('\n');
  EXPECT_EQ(l[0], "VICTOIRES et DEFAITES...0006 x 2   >>  030,00% x 2 = 060,00%");
  EXPECT_EQ(l[1], "NULS....................0004 x 2   >>  020,00% x 2 = 040,00%");
  QTest::keyClick(f, Qt::Key_Escape);
  EXPECT_FALSE(f->mh()->isVisible());
  EXPECT_EQ(f->modestats(), 0);
}

namespace {

// NICE over 10 days, at home on odd days: 6 wins (3 away), 2 draws, 2 defeats.
Championnat dixjourneesdenice() {
  Championnat c({"NICE", "LENS"});
  const char* scores[10][2] = {{"1", "0"}, {"2", "0"}, {"2", "1"}, {"1", "0"}, {"3", "0"},
                               {"2", "1"}, {"1", "1"}, {"0", "0"}, {"0", "2"}, {"1", "3"}};
  for (int j = 0; j < 10; ++j) {
    const QString a = scores[j][0], b = scores[j][1];  // NICE's goals first
    c.journee(j + 1, {j % 2 == 0 ? Rencontre{"NICE", "LENS", a, b} : Rencontre{"LENS", "NICE", b, a}});
  }
  return c;
}

}  // namespace

TEST_F(Fenetre, PourcentagesEtGraphiqueDUneColonne) {
  dixjourneesdenice().ouvrir(d.racine());
  remplirtables();
  G().journee = 10;
  FCLASS* f = ouvrir();
  Grille* g = f->g1();
  ASSERT_EQ(g->GetText(1, 1), "Nice");
  ASSERT_EQ(g->GetText(4, 1), "6");
  f->bouton(23)->trigger();  // on the active cell
  f->pourcent(1, 11);
  EXPECT_EQ(G().nomequipe, "NICE");
  EXPECT_EQ(G().soustitreimpr, "Victoires à l'extérieur");
  EXPECT_TRUE(f->resul()->text().contains(
      "30,00 % des matchs joués se sont soldés par des Victoires à l'extérieur\n\net 50,00 % des matchs gagnés l'ont été à l'extérieur."));
  EXPECT_TRUE(f->btis()->isEnabled());
  f->pourcent(1, 5);
  const ModeleGraphique& m = f->graph1()->modele();
  EXPECT_EQ(m.type(), 2);
  EXPECT_EQ(m.nombrePoints(), 3);
  EXPECT_EQ(m.valeur(1, 1), 6);
  EXPECT_EQ(m.etiquette(2), "Nuls");
  EXPECT_TRUE(m.attribut(1, 2));
  EXPECT_FALSE(m.attribut(1, 1));
  g->SetActiveCell(5, 1);
  f->basculergraphe();
  EXPECT_EQ(f->typegraphe(), 4);
  f->pourcent(1, 9);
  EXPECT_FALSE(f->btis()->isEnabled());
  EXPECT_EQ(f->lb2()->text(), "Pas de statistiques pour cette colonne");

  // The hint of a column goes when the pointer moves over the top band or the background.
  const auto bouge = [](QWidget* w, QPoint p) {
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  };
  QWidget* cad = f->lbsta()->parentWidget();
  ASSERT_EQ(cad->objectName(), "cad");
  f->bouger(4, 300);
  ASSERT_FALSE(f->leg()->text().isEmpty());
  bouge(cad, QPoint(2, 2));
  EXPECT_TRUE(f->leg()->text().isEmpty());
  QPoint fond(-1, -1);
  for (int y = f->height() - 1; y > 0 && fond.x() < 0; y -= 4)
    for (int x = 1; x < f->width() && fond.x() < 0; x += 4)
      if (!f->childAt(x, y)) fond = QPoint(x, y);
  ASSERT_GE(fond.x(), 0);
  f->bouger(4, 300);
  ASSERT_FALSE(f->leg()->text().isEmpty());
  bouge(f, fond);
  EXPECT_TRUE(f->leg()->text().isEmpty());
}

// Every statistic's text, and the supplementary statistics, whole inside the panel's label.
TEST_F(Fenetre, LeTexteDuPanneauTientDansSonCadre) {
  dixjourneesdenice().ouvrir(d.racine());
  remplirtables();
  G().journee = 10;
  FCLASS* f = ouvrir();
  QLabel* t = f->resul();
  const auto entier = [t, f] {
    SCOPED_TRACE(t->text().toStdString());
    const int drapeaux = int(t->alignment()) | (t->wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect besoin = t->fontMetrics().boundingRect(t->contentsRect(), drapeaux, t->text());
    EXPECT_LE(besoin.width(), t->contentsRect().width());
    EXPECT_LE(besoin.height(), t->contentsRect().height());
    EXPECT_LE(t->geometry().right(), f->mh()->contentsRect().right());
  };
  for (int col : {2, 4, 7, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 9}) {
    SCOPED_TRACE(col);
    f->pourcent(1, col);
    entier();
  }
  f->bouton(24)->trigger();
  entier();
}

TEST_F(Fenetre, TraitsDeSeparation) {
  QStringList equipes;
  std::vector<Rencontre> jour;
  for (int i = 0; i < 18; ++i) equipes << QStringLiteral("EQUIPE %1").arg(i + 1, 2, 10, QLatin1Char('0'));
  for (int i = 0; i < 9; ++i) jour.push_back({equipes[2 * i], equipes[2 * i + 1], QString::number(9 - i), "0"});
  Championnat c(equipes);
  c.journee(1, jour);
  c.ouvrir(d.racine());
  slot(1, 47, Valeur::entier(3));
  slot(1, 48, Valeur::entier(4));
  FCLASS* f = ouvrir();
  Grille* g = f->g1();
  EXPECT_TRUE(f->chktr()->isChecked());
  auto bas = [g](int r) {
    g->setCol(5);
    g->setRow(r);
    return (g->CellBorderType() & 8) != 0;
  };
  EXPECT_TRUE(bas(3));
  EXPECT_TRUE(bas(14));
  EXPECT_FALSE(bas(4));
  EXPECT_FALSE(bas(15));
  // Unchecked: the lines drawn with style 0 disappear; checked again: style 1.
  f->bouton(14)->trigger();
  ASSERT_TRUE(f->cadt()->isVisible());
  QTest::mouseClick(f->chktr(), Qt::LeftButton);
  EXPECT_FALSE(f->chktr()->isChecked());
  EXPECT_FALSE(bas(3));
  EXPECT_FALSE(f->coult()->isVisible());
  f->choisirstyletraits(1);
  QTest::mouseClick(f->chktr(), Qt::LeftButton);
  EXPECT_TRUE(bas(14));
  g->setRow(14);
  EXPECT_EQ(g->CellBorderStyle(8), 1);
  // More teams up than the championship has: the message and the rules window.
  slot(1, 47, Valeur::entier(21));
  {
    RepondeurScripte r;
    r.message(QStringLiteral("Le nombre des équipes qui montent ou (et) qui descendent est incorrect."));
    // The rules window saves the settings record when it closes.
    ouvrirreglages();
    r.attendre({ui::Boite::Modale, QStringLiteral("triclassg"), {}, {}});
    QTest::mouseClick(f->chktr(), Qt::LeftButton);
  }
  EXPECT_FALSE(f->chktr()->isChecked());
  // Not defined: the offer of the rules window, declined.
  slot(1, 47, Valeur::entier(0));
  slot(1, 48, Valeur::entier(0));
  RepondeurScripte r;
  r.message(QStringLiteral("n'a pas été défini"), ui::reponse::Non);
  f->choisircouleurtraits();
}

TEST_F(Fenetre, ImpressionDeLaPlage3a10) {
  Championnat c = quatre();
  c.journee(10, {{"NICE", "METZ", "1", "1"}});
  c.ouvrir(d.racine());
  G().nomchamp = QStringLiteral("DISTRICT 2");
  G().journee = 10;
  FCLASS* f = ouvrir();
  f->cb(0)->setCurrentIndex(2);
  Grille* g = f->g1();
  RepondeurScripte r;
  bool cachees = false;
  Grille* imprimee = nullptr;
  r.attendre({ui::Boite::Modale, QStringLiteral("imprit"), {}, [&](const ui::Boite&, QDialog*) {
                g->setCol(15);
                cachees = g->ColHidden();
                imprimee = G().grilleactive;
              }});
  f->bouton(8)->trigger();
  EXPECT_EQ(G().soustitreimpr, "De la 3 ème  journée à la 10 ème  journée.");
  EXPECT_EQ(G().titreimpr, "Classement Général");
  EXPECT_EQ(G().champimpr, "District 2");
  EXPECT_EQ(imprimee, g);
  EXPECT_TRUE(cachees);
  g->setCol(15);
  EXPECT_FALSE(g->ColHidden());
}

TEST_F(Fenetre, ClassementsSimultanes) {
  Championnat c = quatre();
  c.journee(10, {{"METZ", "NICE", "1", "1"}, {"BREST", "LENS", "4", "0"}});
  c.ouvrir(d.racine());
  G().journee = 10;
  G().nomequipe = QStringLiteral("LENS");
  FCLASS* f = ouvrir();
  G().modedomext = 0;
  f->bouton(21)->trigger();
  auto* m = qobject_cast<classmult*>(fenetres::trouver(QStringLiteral("classmult")));
  ASSERT_TRUE(m);
  EXPECT_EQ(G().codeappel, 12);
  EXPECT_EQ(m->windowTitle(), " Classements de la 1ère à la 10 ème journée  (sur la totalité de la durée des matchs)");
  EXPECT_EQ(G().modedomext, 0);
  EXPECT_EQ(G().journee, 10);
  // Home: NICE won at home, LENS too; away: BREST 4-0 at home means LENS lost away.
  EXPECT_EQ(m->g1(0)->GetText(1, 0), "Totalité");
  EXPECT_EQ(m->g1(1)->GetText(1, 0), "Domicile");
  const int lensDom = ligneDe(m->g1(1), "Lens");
  EXPECT_EQ(m->g1(1)->GetText(3, lensDom), "1");  // one home match
  EXPECT_EQ(m->g1(2)->GetText(6, ligneDe(m->g1(2), "Lens")), "2");  // two away defeats
  auto rouge = [](Grille* g, int r) {
    g->setCol(1);
    g->setRow(r);
    return g->BackColor() == 0x0000FFu;
  };
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(rouge(m->g1(k), ligneDe(m->g1(k), "Lens"))) << k;
  // Moving in one table moves the highlight in all three.
  Grille* g0 = m->g1(0);
  const int lens0 = ligneDe(g0, "Lens");
  const int autre = lens0 == 1 ? 2 : lens0 - 1;
  const QString nom = g0->GetText(1, autre);
  bool annuler = false;
  Q_EMIT g0->LeaveCell(1, lens0, 1, autre, annuler);
  EXPECT_EQ(m->selection(), nom);
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(rouge(m->g1(k), ligneDe(m->g1(k), nom))) << k;
    EXPECT_FALSE(rouge(m->g1(k), ligneDe(m->g1(k), "Lens"))) << k;
  }
  EXPECT_EQ(m->g1(2)->ActiveRow(), ligneDe(m->g1(2), nom));
  // Sorting one by "BP" sorts the others the same way.
  g0->Sort(-1, -1, -1, -1, 1, 7, 1);
  Q_EMIT g0->AfterUserSort(7);
  for (int k = 1; k < 3; ++k) {
    Grille* g = m->g1(k);
    for (int r = 1; r < g->MaxRows(); ++r)
      EXPECT_LE(g->GetText(7, r).toInt(), g->GetText(7, r + 1).toInt()) << k << " " << r;
  }
  // The chart of a team: home and away series.
  m->grapht();
  EXPECT_EQ(G().textesgraph.value(1), "Domicile");
  EXPECT_EQ(G().textesgraph2.value(6), "BP");
  ASSERT_TRUE(graphi2::existante());
  EXPECT_EQ(graphi2::existante()->graph1()->modele().nombreEnsembles(), 2);
  graphi2::existante()->close();
  // The printed tables are the grids' own drawing: their texts are text on the page.
  const QString pdf = d.chemin("classmult.pdf");
  G().nomchamp = QStringLiteral("DISTRICT 2");
  {
    const SansImprimante sans;
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierEnregistrer, pdf);
    m->imprimer();
  }
  if (!qEnvironmentVariable("BRALO_APERCUS").isEmpty()) QFile::copy(pdf, qEnvironmentVariable("BRALO_APERCUS") + "/classmult.pdf");
  QProcess texte;
  texte.start("pdftotext", {pdf, "-"});
  ASSERT_TRUE(texte.waitForFinished());
  const QString lu = QString::fromUtf8(texte.readAllStandardOutput());
  for (const char* mot : {"Totalité", "Domicile", "Extérieur", "Lens", "Brest"}) EXPECT_TRUE(lu.contains(mot)) << mot;
  // Each table whole on the page, up to its last column, the name above the first.
  EXPECT_EQ(lu.count("BED"), 3);
  EXPECT_TRUE(lu.trimmed().startsWith("DISTRICT 2")) << lu.left(80).toStdString();
  m->close();
  EXPECT_EQ(G().nomequipe, "LENS");
  // Back in the general standings, button 23 recomputes its own range.
  f->bouton(23)->trigger();
  EXPECT_EQ(G().codeappel, 0);
  EXPECT_EQ(equipeLue("NICE").joues, 3);
}

TEST_F(Fenetre, Capture) {
  const QByteArray dossier = qgetenv("BRALO_CAPTURES");
  Championnat c({"AS SAINT-PIERRE", "FC LES ORMES", "US VALMONT", "STADE RENNAIS B", "OLYMPIQUE VERN", "ES MONTREUIL"});
  c.journee(1, {{"AS SAINT-PIERRE", "FC LES ORMES", "2", "1"}, {"US VALMONT", "STADE RENNAIS B", "0", "0"},
                {"OLYMPIQUE VERN", "ES MONTREUIL", "1", "3"}});
  c.journee(2, {{"FC LES ORMES", "US VALMONT", "4", "2"}, {"STADE RENNAIS B", "OLYMPIQUE VERN", "1", "1"},
                {"ES MONTREUIL", "AS SAINT-PIERRE", "0", "2"}});
  c.equipe("US VALMONT").penalites = 1;
  c.ouvrir(d.racine());
  slot(1, 47, Valeur::entier(1));
  slot(1, 48, Valeur::entier(2));
  G().journee = 2;
  FCLASS* f = ouvrir();
  f->bouton(24)->trigger();
  const QImage image = f->grab().toImage();
  EXPECT_FALSE(image.isNull());
  if (!dossier.isEmpty()) {
    image.save(QDir(QString::fromLocal8Bit(dossier)).filePath("fclass.png"));
    f->g1()->SetActiveCell(5, 2);
    f->bouton(23)->trigger();
    f->grab().save(QDir(QString::fromLocal8Bit(dossier)).filePath("fclass_pourcent.png"));
    f->bouton(21)->trigger();
    if (QWidget* m = fenetres::trouver(QStringLiteral("classmult")))
      m->grab().save(QDir(QString::fromLocal8Bit(dossier)).filePath("classmult.png"));
  }
}

// A whole season of six teams printed to PDF and exported to a workbook: the
// order, points and goal figures are those of the table on screen.
TEST_F(Fenetre, SaisonImprimeeEtExportee) {
  Championnat c({"NICE", "LENS", "METZ", "BREST", "LYON", "REIMS"});
  c.journee(1, {{"NICE", "LENS", "2", "0"}, {"METZ", "BREST", "1", "1"}, {"LYON", "REIMS", "3", "2"}});
  c.journee(2, {{"LENS", "METZ", "1", "0"}, {"BREST", "LYON", "0", "2"}, {"REIMS", "NICE", "1", "1"}});
  c.journee(3, {{"NICE", "METZ", "4", "1"}, {"LYON", "LENS", "0", "0"}, {"BREST", "REIMS", "2", "3"}});
  c.journee(4, {{"METZ", "LYON", "2", "2"}, {"LENS", "REIMS", "2", "1"}, {"NICE", "BREST", "1", "0"}});
  c.journee(5, {{"REIMS", "METZ", "0", "1"}, {"BREST", "LENS", "1", "1"}, {"LYON", "NICE", "1", "2"}});
  c.ouvrir(d.racine());
  G().nomchamp = QStringLiteral("DISTRICT 2");
  G().journee = 5;
  FCLASS* f = ouvrir();
  Grille* g = f->g1();
  ASSERT_EQ(g->MaxRows(), 6);
  ASSERT_EQ(g->GetText(1, 1), "Nice");
  EXPECT_EQ(g->GetText(2, 1), "13");
  // Rows of the table on screen: name, then the eight main columns.
  std::vector<QStringList> table;
  for (int r = 1; r <= 6; ++r) {
    QStringList l{g->GetText(1, r)};
    for (int col = 2; col <= 9; ++col) l << g->GetText(col, r);
    table.push_back(l);
  }

  const QString pdf = d.chemin("classement.pdf");
  imprimerpdf(f, pdf);
  const QByteArray captures = qgetenv("BRALO_CAPTURES");
  if (!captures.isEmpty())
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                                                   pdf, QString::fromLocal8Bit(captures) + "/classement"});
  QProcess texte;
  texte.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(texte.waitForFinished(30000));
  const QStringList lignes = QString::fromUtf8(texte.readAllStandardOutput()).split(QLatin1Char('\n'));
  EXPECT_TRUE(lignes.join(QLatin1Char(' ')).contains(QStringLiteral("Classement Général")));
  int precedente = -1;
  for (const QStringList& rang : table) {
    int n = -1;
    for (int k = 0; k < lignes.size() && n < 0; ++k)
      if (lignes[k].contains(rang[0])) n = k;
    ASSERT_GT(n, precedente) << rang[0].toStdString() << " printed out of order";
    precedente = n;
    const QString apres = lignes[n].mid(lignes[n].indexOf(rang[0]) + rang[0].size());
    const QStringList chiffres = apres.split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(0, 8);
    EXPECT_EQ(chiffres, rang.mid(1)) << rang[0].toStdString();
  }

  const QString classeur = d.chemin("classement.xlsx");
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierEnregistrer, classeur);
    exporterexcel(*g);
  }
  const QJsonArray lu = classeurs::lireParOpenpyxl(classeur);
  ASSERT_FALSE(lu.isEmpty());
  EXPECT_EQ(lu[0].toArray(), QJsonArray({"BRALO-II"}));
  std::vector<QStringList> exportee;
  for (int k = 1; k < lu.size(); ++k) {
    const QJsonArray ligne = lu[k].toArray();
    for (int j = 0; j < ligne.size(); ++j) {
      if (!ligne[j].isString()) continue;
      if (j + 1 < ligne.size() && ligne[j + 1].isString()) break;  // the column heads
      QStringList l{ligne[j].toString()};
      for (int m = j + 1; m <= j + 8 && m < ligne.size(); ++m) {
        EXPECT_TRUE(ligne[m].isDouble()) << "numbers stay numbers";
        l << QString::number(ligne[m].toDouble());
      }
      exportee.push_back(l);
      break;
    }
  }
  EXPECT_EQ(exportee, table);
}

// The extended view widens every column; leaving it gives the normal view's
// grid back, and nothing is written into the championship folder meanwhile.
TEST_F(Fenetre, VueEtendueEtRetour) {
  Championnat c = quatre();
  c.ouvrir(d.racine());
  G().journee = 2;
  FCLASS* f = ouvrir();
  Grille* g = f->g1();
  g->setColWidth(2, 777);
  const QStringList avant = QDir(d.racine()).entryList(QDir::Files);
  ASSERT_FALSE(f->bouton(28)->isChecked());
  f->bouton(28)->trigger();
  ASSERT_TRUE(f->bouton(28)->isChecked());
  EXPECT_NE(g->ColWidth(2), 777);
  EXPECT_EQ(QDir(d.racine()).entryList(QDir::Files), avant);
  f->bouton(28)->trigger();
  EXPECT_EQ(g->ColWidth(2), 777);
  EXPECT_EQ(noms(g), QStringList({"Nice", "Lens", "Brest", "Metz"}));  // Brest and Metz level, Brest on goals
  EXPECT_EQ(QDir(d.racine()).entryList(QDir::Files), avant);
}

TEST_F(Fenetre, FermeeEtRedemandeeAvantLaBoucleDEvenementsDonneUneFenetreVivante) {
  quatre().ouvrir(d.racine());
  G().journee = 2;
  QPointer<FCLASS> premiere = ouvrir();
  ASSERT_TRUE(premiere);
  premiere->close();
  // Deletion is still pending: the registry must not hand the closed window out.
  ASSERT_TRUE(premiere);
  EXPECT_FALSE(fenetres::estchargee(QStringLiteral("FCLASS")));
  FCLASS* seconde = ouvrir();
  ASSERT_NE(seconde, nullptr);
  EXPECT_NE(seconde, premiere.data());
  EXPECT_TRUE(seconde->isVisible());
  // Whatever still points at the closed window and its grid reads null once it is deleted.
  G().feuilleactive = premiere.data();
  G().grilleactive = premiere->g1();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(premiere);
  EXPECT_EQ(G().grilleactive.data(), nullptr);
  EXPECT_EQ(G().feuilleactive.data(), nullptr);
  EXPECT_EQ(fenetres::trouver(QStringLiteral("FCLASS")), seconde);
}

// Head-to-head: A-C 1-0 and B-D 1-0 on day 1, A-B 0-3 on day 2. Over days 1-1
// A and B are level and have not met yet, whatever day the championship window shows.
TEST_F(Fenetre, LaConfrontationDirecteCompteLesJourneesDeLaPlage) {
  Championnat c({"NICE", "LENS", "METZ", "BREST"});
  c.journee(1, {{"NICE", "METZ", "1", "0"}, {"LENS", "BREST", "1", "0"}});
  c.journee(2, {{"NICE", "LENS", "0", "3"}, {"METZ", "BREST", "", ""}});
  c.ouvrir(d.racine());
  const QStringList parnumero = {"", "Nice", "Lens", "Metz", "Brest"};
  for (int16_t jourjx : {int16_t(1), int16_t(2)}) {
    SCOPED_TRACE(jourjx);
    G().confrontdirecte = 1;
    G().journee = jourjx;
    consulterjournee();
    FCLASS* f = ouvrir();
    f->cb(0)->setCurrentIndex(0);
    f->cb(1)->setCurrentIndex(0);
    Q_EMIT f->cb(1)->activated(0);
    EXPECT_EQ(noms(f->g1()), QStringList({"Nice", "Lens", "Metz", "Brest"}));
    EXPECT_EQ(G().journee, jourjx);
    // The whole range, 1-2, as the engine sorts it with journee on the range's end.
    f->cb(1)->setCurrentIndex(1);
    Q_EMIT f->cb(1)->activated(1);
    const QStringList affiches = noms(f->g1());
    fenetres::decharger(QStringLiteral("FCLASS"));
    int16_t premier = 1;
    calculclassement(premier, 2, 0);
    G().journee = 2;
    triclassement(1);
    QStringList moteur;
    for (int r = 1; r <= 4; ++r) moteur << parnumero.value(G().clescriteres(0, r));
    EXPECT_EQ(affiches, moteur);
    EXPECT_EQ(affiches.first(), "Lens");
  }
}
namespace {

// A window's picture, for a look by eye when BRALO_APERCUS names a folder.
void photoclassement(QWidget* w, const QString& nom) {
  const QString dossier = qEnvironmentVariable("BRALO_APERCUS");
  if (!dossier.isEmpty()) w->grab().save(dossier + "/" + nom);
}

// The standings configured as a new user would: a counter column turned into
// numbers with one decimal, a background and red borders, a sort by the
// goals for, an export; the layout kept after the question at closing.
TEST_F(Fenetre, ConfigurationDeLaGrilleGardeeDansLaDisposition) {
  Championnat c = quatre();
  c.ouvrir(d.racine());
  slot(1, 13, Valeur::entier(3));
  slot(1, 66, Valeur::simple(1500));
  slot(1, 67, Valeur::simple(3000));
  G().enrreglages.memoireseule().avertissementtypes() = -1;
  G().journee = 2;
  FCLASS* f = ouvrir();
  Grille* g = f->g1();
  f->bouton(10)->trigger();
  QCoreApplication::processEvents();
  auto* c2 = qobject_cast<config2*>(fenetres::trouver(QStringLiteral("config2")));
  ASSERT_TRUE(c2);
  EXPECT_TRUE(c2->windowTitle().startsWith(QStringLiteral("Coordonnées :   R")));  // read when it became active
  EXPECT_EQ(c2->tab1()->count(), 6);
  EXPECT_EQ(c2->tab1()->currentIndex(), 2);
  EXPECT_NEAR(c2->pos().x(), 200, 3);
  EXPECT_NEAR(c2->pos().y(), 100, 3);
  EXPECT_EQ(c2->grille(), g);

  // Column 3 ("J"), chosen in the standings.
  g->SetSelection(3, 1, 3, 4);
  c2->activer();
  RepondeurScripte r;
  c2->optyp(4)->click();
  c2->deci()->setValue(1);
  r.message(QStringLiteral("Attention, modifier le type"), ui::reponse::Oui);
  c2->btstyl()->click();
  RepondeurScripte::Attendu fond;
  fond.genre = ui::Boite::Couleur;
  fond.reponse.couleur = QColor(255, 255, 160);
  r.attendre(fond);
  QTest::mouseClick(c2->btgr(1), Qt::LeftButton);
  c2->borde(0)->click();
  c2->borde(3)->click();
  RepondeurScripte::Attendu rouge;
  rouge.genre = ui::Boite::Couleur;
  rouge.reponse.couleur = QColor(255, 0, 0);
  r.attendre(rouge);
  c2->clbord()->click();
  g->setCol(3);
  g->setRow(2);
  EXPECT_EQ(g->CellType(), typecellule::nombre);
  EXPECT_EQ(g->TypeNumberDecPlaces(), 1);
  EXPECT_EQ(g->Text(), QStringLiteral("2,0"));
  EXPECT_EQ(g->BackColor(), couleurs::rgb(255, 255, 160));
  EXPECT_EQ(g->CellBorderType(), 9);
  EXPECT_EQ(g->CellBorderColor(1), couleurs::rouge);

  // "  Tris  ": by the goals for, descending.
  c2->tab1()->setCurrentIndex(5);
  const int bp = c2->cbt(0)->findText(QStringLiteral("Colonne 7  (BP)"));
  ASSERT_GE(bp, 0);
  c2->cbt(0)->setCurrentIndex(bp);
  Q_EMIT c2->cbt(0)->activated(bp);
  QTest::mouseClick(c2->chtt(0), Qt::LeftButton);
  EXPECT_EQ(noms(g).mid(0, 2), QStringList({"Lens", "Nice"}));
  for (int i = 0; i < 6; ++i) {
    c2->tab1()->setCurrentIndex(i);
    photoclassement(c2, QStringLiteral("classement-config2-%1.png").arg(i + 1));
  }
  photoclassement(f, QStringLiteral("classement-configure.png"));

  // "Import/Export (Html, Xls...)": the workbook, rows in the sorted order, numbers as numbers.
  const QString classeur = d.chemin("classement.xlsx");
  c2->tab1()->setCurrentIndex(4);
  c2->opexport(0)->click();
  r.fichier(ui::Boite::FichierEnregistrer, classeur);
  c2->btexport(0)->click();
  const QJsonArray lu = classeurs::lireParOpenpyxl(classeur);
  QStringList ordre;
  for (int k = 1; k < lu.size(); ++k) {
    const QJsonArray ligne = lu[k].toArray();
    for (int j = 0; j + 2 < ligne.size(); ++j) {
      if (ligne[j].isString() && ligne[j + 1].isDouble()) {
        ordre << ligne[j].toString();
        EXPECT_TRUE(ligne[j + 2].isDouble()) << "numbers stay numbers";
        break;
      }
    }
  }
  EXPECT_EQ(ordre, noms(g));

  // Closing asks about the layout; after Yes the next opening has it.
  r.message(QStringLiteral("Des modifications ont été effectuées."), ui::reponse::Oui);
  QPointer<config2> ferme = c2;
  f->close();
  for (int k = 0; k < 2; ++k) {  // the standings go, then the dialog that held their grid
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_TRUE(ferme.isNull());
  EXPECT_EQ(static_cast<Grille*>(G().grilleactive), nullptr);
  f = ouvrir();
  g = f->g1();
  g->setCol(3);
  g->setRow(2);
  EXPECT_EQ(g->TypeNumberDecPlaces(), 1);
  EXPECT_EQ(g->BackColor(), couleurs::rgb(255, 255, 160));
  EXPECT_EQ(g->GetText(3, 2), QStringLiteral("2,0"));
}

}  // namespace

// Every row that fits is shown, before and after a refresh, the current team
// at the bottom of the table; a vertical bar comes when they do not all fit.
TEST_F(Fenetre, LaGrilleMontreSesLignes) {
  struct Cas {
    int equipes, hauteur;
  };
  for (const Cas c : {Cas{6, 680}, Cas{12, 680}, Cas{24, 680}, Cas{24, 400}}) {
    SCOPED_TRACE(QString("%1 équipes, %2 px").arg(c.equipes).arg(c.hauteur).toStdString());
    QStringList noms;
    for (int i = 1; i <= c.equipes; ++i) noms << QStringLiteral("EQUIPE %1").arg(i);
    Championnat ch(noms);
    std::vector<Rencontre> jour;
    for (int i = 0; i < c.equipes; i += 2) jour.push_back({noms[i], noms[i + 1], "1", "0"});
    ch.journee(1, jour);
    ch.ouvrir(d.racine());
    G().journee = 1;
    G().nomequipe = QStringLiteral("EQUIPE 2");  // last but not least: a losing team
    FCLASS* f = ouvrir();
    f->resize(1000, c.hauteur);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    for (const char* quand : {"ouverture", "actualisation"}) {
      SCOPED_TRACE(quand);
      if (QByteArray(quand) == "actualisation") f->actu();
      f->bouton(15)->trigger();  // the table centred: its rows fitted to the window
      QCoreApplication::processEvents();
      Grille* g = f->g1();
      const int place = (c.hauteur * 15 - int(g->Top()) - 350) / 15;
      const int vues = lignesentieres(g);
      EXPECT_GE(vues, std::min(c.equipes, place / 18 - 2));
      EXPECT_EQ(g->vue()->verticalScrollBar()->isVisible(), vues < c.equipes);
      EXPECT_LE(g->y() + g->height(), f->height());
      const QByteArray captures = qgetenv("BRALO_CAPTURES");
      if (!captures.isEmpty())
        f->grab().save(QDir(QString::fromLocal8Bit(captures))
                           .filePath(QStringLiteral("fclass_%1_%2_%3.png").arg(c.equipes).arg(c.hauteur).arg(quand)));
    }
    fenetres::decharger(QStringLiteral("FCLASS"));
    TearDown();
    SetUp();
  }
}

// The first page of a PDF as a picture, through pdftoppm, at 72 dpi (a point a pixel).
QImage premierepage(const QString& pdf) {
  const QString base = pdf + QStringLiteral("-page");
  QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                                 QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                                                 pdf, base});
  return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The left-most column holding ink between two heights of a page; -1 without ink.
int encregauche(const QImage& page, int y0, int y1) {
  for (int x = 0; x < page.width(); ++x)
    for (int y = y0; y < y1; ++y)
      if (qGray(page.pixel(x, y)) < 160) return x;
  return -1;
}

// Printed in the normal and in the extended view (wider than the paper): the
// table and the footer start at the left margin, and no ink reaches the paper's edges.
TEST_F(Fenetre, LesPagesImprimeesGardentLeursMarges) {
  Championnat c({"NICE", "LENS", "METZ", "BREST", "LYON", "REIMS"});
  c.journee(1, {{"NICE", "LENS", "2", "0"}, {"METZ", "BREST", "1", "1"}, {"LYON", "REIMS", "3", "2"}});
  c.journee(2, {{"LENS", "METZ", "1", "0"}, {"BREST", "LYON", "0", "2"}, {"REIMS", "NICE", "1", "1"}});
  c.ouvrir(d.racine());
  G().nomchamp = QStringLiteral("DISTRICT 2");
  G().journee = 2;
  FCLASS* f = ouvrir();
  const int bord = 12;  // points: no ink within 4 mm of the paper's edges
  // Margins of 0 typed into the print set-up, the table no longer centred.
  auto nulles = [](QDialog* fenetre) {
    auto* centre = fenetre->findChild<QCheckBox*>(QStringLiteral("centr"));
    ASSERT_TRUE(centre);
    centre->setChecked(false);
    for (const char* nom : {"margh", "margB", "margG", "MargD"}) {
      auto* champ = fenetre->findChild<QLineEdit*>(QString::fromLatin1(nom));
      ASSERT_TRUE(champ) << nom;
      champ->setText(QStringLiteral("0"));
    }
  };
  struct Cas {
    const char* quoi;
    bool etendue;
    std::function<void(QDialog*)> regler;
  };
  const Cas cas[] = {{"vue normale", false, {}}, {"vue étendue", true, {}}, {"marges nulles", false, nulles}};
  int k = 0;
  for (const Cas& v : cas) {
    SCOPED_TRACE(v.quoi);
    if (v.etendue) f->bouton(28)->trigger();
    const QString pdf = d.chemin(QStringLiteral("marges-%1.pdf").arg(++k));
    imprimerpdf(f, pdf, v.regler);
    const QImage page = premierepage(pdf);
    ASSERT_FALSE(page.isNull());
    const QByteArray captures = qgetenv("BRALO_CAPTURES");
    if (!captures.isEmpty()) page.save(QDir(QString::fromLocal8Bit(captures)).filePath(QFileInfo(pdf).baseName() + ".png"));
    // The footer is the ink of the page's last fifth, the table that of the middle.
    const int h = page.height();
    const int table = encregauche(page, h / 6, h * 4 / 5), pied = encregauche(page, h * 4 / 5, h);
    ASSERT_GE(table, 0);
    ASSERT_GE(pied, 0);
    EXPECT_GE(table, bord - 1);
    EXPECT_NEAR(pied, table, 3) << "the footer starts where the table does";
    const QImage tournee = page.transformed(QTransform().rotate(180));
    EXPECT_GE(encregauche(tournee, 0, h), bord - 1) << "right edge";
    const QImage couchee = page.transformed(QTransform().rotate(90));
    EXPECT_GE(encregauche(couchee, 0, couchee.height()), bord - 1) << "top edge";
    EXPECT_GE(encregauche(couchee.transformed(QTransform().rotate(180)), 0, couchee.height()), bord - 1)
        << "bottom edge";
  }
}

// A heading the parameters file cannot hold is refused in its box, which comes
// back holding it; given up, nothing changed: closing asks nothing.
TEST_F(Fenetre, UnIntituleRefuseNeLaissePasDeModification) {
  quatre().ouvrir(d.racine());
  FCLASS* f = ouvrir();
  ASSERT_NE(f, nullptr);
  const QString avant = f->g1()->GetText(2, 0);
  const QString refuse = QStringLiteral("Pts \u03A9");
  {
    RepondeurScripte r;
    r.saisie(QStringLiteral("Tapez le nouvel intitulé de cette cellule svp."), refuse)
        .message(QStringLiteral("que les fichiers ne savent pas enregistrer"))
        .saisie(QStringLiteral("Tapez le nouvel intitulé"), QString(), refuse);
    Q_EMIT f->g1()->RightClick(1, 2, 0, 0, 0);
  }
  EXPECT_EQ(f->g1()->GetText(2, 0), avant);
  {
    RepondeurScripte r;  // no box
    f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The panel's page on the program's printer, upright or lying down (as a grid
// printed in « Paysage » leaves it), on A4 and A5: painted on a canvas wider
// than the page by a white border, nothing is drawn outside the page; the title
// is drawn whole (its last letter shows); the chart is there, centred, and
// above the subtitle, which stands in its band 1200 twips above the bottom.
TEST_F(Fenetre, LaPageDuPanneauTientDansLaFeuilleDansLesDeuxSens) {
  dixjourneesdenice().ouvrir(d.racine());
  remplirtables();
  G().journee = 10;
  FCLASS* f = ouvrir();
  f->bouton(23)->trigger();
  f->pourcent(1, 11);  // the longest text, on two paragraphs
  ASSERT_TRUE(f->btis()->isEnabled());
  const QString titre = QString::fromUtf8("Championnat de Besançon Côte 2027");
  f->lb2()->setText(titre);
  const SansImprimante sans;
  const struct {
    QPageSize::PageSizeId papier;
    QPageLayout::Orientation o;
  } feuilles[] = {{QPageSize::A4, QPageLayout::Portrait},
                  {QPageSize::A4, QPageLayout::Landscape},
                  {QPageSize::A5, QPageLayout::Portrait},
                  {QPageSize::A5, QPageLayout::Landscape}};
  for (const auto& [papier, o] : feuilles) {
    SCOPED_TRACE(testing::Message() << QPageSize::name(papier).toStdString()
                                    << (o == QPageLayout::Portrait ? " portrait" : " paysage"));
    QPageLayout l = impression::imprimante().pageLayout();
    l.setPageSize(QPageSize(papier));
    l.setOrientation(o);
    l.setMode(QPageLayout::StandardMode);
    const QSize page = l.paintRectPixels(96).size();
    const int bord = 200;
    const auto peindre = [&] {
      QImage image(page + QSize(2 * bord, 2 * bord), QImage::Format_RGB32);
      image.setDotsPerMeterX(qRound(96 / 0.0254));
      image.setDotsPerMeterY(qRound(96 / 0.0254));
      image.fill(Qt::white);
      QPainter p(&image);
      p.translate(bord, bord);
      f->pagepanneau(p, QSizeF(page), 96);
      return image;
    };
    const QImage avec = peindre();
    f->lb2()->setText(titre.chopped(1) + "8");
    EXPECT_FALSE(peindre() == avec) << "the title cut before its last letter";
    f->lb2()->setText(titre);
    const QString soustitre = f->lb3()->text();
    f->lb3()->setText(QString());
    const QImage sans = peindre();
    f->lb3()->setText(soustitre);
    const QRect dedans(QPoint(bord, bord), page);
    int couleurs = 0, basgraphique = -1, hautpied = avec.height(), baspied = -1, gauche = avec.width(), droite = -1;
    for (int y = 0; y < avec.height(); ++y)
      for (int x = 0; x < avec.width(); ++x) {
        const QColor c = avec.pixelColor(x, y);
        if (!dedans.contains(x, y)) {
          ASSERT_EQ(c, QColor(Qt::white)) << "drawn outside the page at " << x << "," << y;
          continue;
        }
        if (c.hsvSaturation() > 128 && c.value() > 60 && y > bord + page.height() / 4) {
          ++couleurs;  // the pie, the title being red at the top
          basgraphique = std::max(basgraphique, y);
          gauche = std::min(gauche, x);
          droite = std::max(droite, x);
        }
        if (c != sans.pixelColor(x, y)) {
          hautpied = std::min(hautpied, y);
          baspied = std::max(baspied, y);
        }
      }
    EXPECT_GT(couleurs, 1000) << "the pie is drawn";
    EXPECT_LE(std::abs((gauche + droite) / 2 - (bord + page.width() / 2)), page.width() / 20) << gauche << " " << droite;
    const double ligne = QFontMetricsF(QFont("Arial", 12), &avec).height();
    const int fin = bord + page.height() - 1200 / 15;  // 1200 twips at 96 dpi
    ASSERT_GE(baspied, 0) << "the subtitle is drawn";
    EXPECT_GE(hautpied, fin - ligne - 1);
    EXPECT_LE(baspied, fin + 1);
    EXPECT_LT(basgraphique, hautpied) << "the chart ends above the subtitle";
  }
}
