// The club results across championships: the club teams gathered from the
// championship folders, the sheet laid out from the ticked rows, the display
// settings of parameters record 5, and the window driven as the user does.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QAbstractItemView>
#include <QApplication>
#include <QTableView>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QProgressBar>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QCloseEvent>
#include <QtTest/qtestspontaneevent.h>

#include "club/results/syntclub.h"
#include "club/results/syntheseclub.h"
#include "core/boutonimage.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/logo.h"
#include "core/logorec.h"
#include "core/parametres.h"
#include "core/sources.h"
#include "core/tables.h"
#include "fixtures/championnat.h"
#include "platform/grille/grille.h"
#include "platform/grille/peintrecellules.h"
#include "support/panne.h"
#include "support/parametrespanne.h"
#include "support/repondeur.h"

namespace sc = syntheseclub;
using fixtures::Championnat;

namespace {

// Every file under a folder, with its bytes.
QByteArray touslesfichiers(const QString& dossier) {
  QStringList noms;
  QDirIterator it(dossier, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) noms << it.next();
  noms.sort();
  QByteArray tout;
  for (const QString& n : noms) {
    QFile f(n);
    tout += n.toUtf8() + '\n';
    if (f.open(QIODevice::ReadOnly)) tout += f.readAll();
  }
  return tout;
}

class SyntheseClub : public fixtures::TestChampionnat {
 protected:
  void SetUp() override {
    fixtures::TestChampionnat::SetUp();
    // District: NICE is the club's. Ligue: CANNES and CANNES B are.
    Championnat district({"NICE", "LENS", "METZ", "BREST"});
    district.journee(1, {{"NICE", "LENS", "2", "1"}, {"METZ", "BREST", "0", "0"}})
        .journee(2, {{"BREST", "NICE", "0", "3"}, {"LENS", "METZ", "1", "1"}})
        .journee(3, {{"NICE", "METZ", "", ""}, {"BREST", "LENS", "", ""}})
        .date(1, "samedi 7 septembre 2002")
        .date(2, "SAMEDI 14 SEPTEMBRE 2002")
        .date(3, "samedi 21 septembre 2002");
    district.equipe("NICE").equipeclub = 1;
    district.ligne("NICE", 2, 1, {"MARTIN", 12, 0, "", ""})
        .ligne("NICE", 2, 2, {"DUPONT", 0, 0, "", ""})
        .ligne("NICE", 2, 3, {"DURAND", 80, 0, "", ""});
    Championnat ligue({"CANNES", "GRASSE", "CANNES B", "ANTIBES"});
    ligue.journee(1, {{"CANNES", "GRASSE", "0", "1"}, {"CANNES B", "ANTIBES", "0", "2"}})
        .journee(2, {{"ANTIBES", "CANNES", "3", "0"}, {"GRASSE", "CANNES B", "1", "0"}})
        .date(1, "dimanche 8 septembre 2002")
        .date(2, "dimanche 15 septembre 2002");
    ligue.equipe("CANNES").equipeclub = 1;
    ligue.equipe("CANNES B").equipeclub = 1;
    for (const char* n : {"District.~6K", "Ligue.~6K", "Vide.~6K", "appli"}) QDir().mkpath(d.chemin(n));
    d.ecrire("X.~6K", "pas un dossier");
    ligue.ecrire(d.chemin("Ligue.~6K"));
    district.ouvrir(d.chemin("District.~6K"));
    Globales& g = G();
    g.dossiercommun = d.racine();
    g.dossierappli = d.chemin("appli");
    g.dossiercourant = d.chemin("District.~6K");
    g.nomequipe = "LENS";
    g.numequipe = 2;
    g.journee = 3;
  }
};

}  // namespace

TEST_F(SyntheseClub, LesEquipesDuClubDeChaqueChampionnatSansRienCreer) {
  const QByteArray avant = touslesfichiers(d.racine());
  const QVector<sc::LigneEquipe> l = sc::equipesduclub(d.racine());
  EXPECT_EQ(touslesfichiers(d.racine()), avant);
  ASSERT_EQ(l.size(), 3);
  EXPECT_EQ(l[0].equipe, "Nice");
  EXPECT_EQ(l[0].championnat, "District");
  EXPECT_EQ(l[0].jour, 2);  // day 3 has no score
  EXPECT_EQ(l[0].dates, QStringList({"Samedi 7 Septembre 2002", "Samedi 14 Septembre 2002"}));
  EXPECT_EQ(l[0].date, "Samedi 14 Septembre 2002");
  EXPECT_TRUE(l[0].coche);
  EXPECT_EQ(l[1].equipe, "Cannes");
  EXPECT_EQ(l[2].equipe, "Cannes b");
  EXPECT_EQ(l[2].championnat, "Ligue");
  EXPECT_EQ(l[1].dates, l[2].dates);
  EXPECT_EQ(G().journee, 3);
  EXPECT_EQ(G().numequipe, 2);
}

// Days made without dates: each day is listed by its number.
TEST_F(SyntheseClub, UneEquipeExempteGardeSonEquipeEtSonChampionnatSansDate) {
  Championnat impair({"LYON", "NANTES", "SEDAN"});
  impair.journee(1, {{"NANTES", "SEDAN", "1", "0"}});
  impair.equipe("LYON").equipeclub = 1;
  impair.equipe("NANTES").equipeclub = 1;
  QDir().mkpath(d.chemin("Impair.~6K"));
  impair.ecrire(d.chemin("Impair.~6K"));
  QVector<sc::LigneEquipe> lignes;
  for (const sc::LigneEquipe& l : sc::equipesduclub(d.racine()))
    if (l.championnat == "Impair") lignes << l;
  ASSERT_EQ(lignes.size(), 2);
  EXPECT_EQ(lignes[0].equipe, "Lyon");
  EXPECT_EQ(lignes[0].jour, 1);
  EXPECT_TRUE(lignes[0].date.isEmpty());
  EXPECT_FALSE(lignes[0].coche);
  EXPECT_EQ(lignes[1].dates, QStringList{"1ère journée"});
  EXPECT_EQ(lignes[1].date, "1ère journée");
  EXPECT_TRUE(lignes[1].coche);
}

TEST_F(SyntheseClub, TitresEtButeurs) {
  struct Cas {
    const char* quoi;
    bool date, numero;
    int jour;
    QString attendu;
  };
  const std::vector<Cas> cas = {
      {"date seule", true, false, 3, "Ligue\nSamedi 7 Septembre 2002"},
      {"numero de la premiere", false, true, 1, "Ligue  (1ère)"},
      {"numero de la douzieme", false, true, 12, "Ligue  (12 ème)"},
      {"les deux", true, true, 2, "Ligue\nSamedi 7 Septembre 2002  (2 ème)"},
      {"rien", false, false, 2, "Ligue"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    sc::Options o;
    o.date = c.date;
    o.numero = c.numero;
    EXPECT_EQ(sc::titre("LIGUE", "SAMEDI 7 SEPTEMBRE 2002 ", c.jour, o), c.attendu);
  }
  sc::Options deux;
  deux.numero = true;
  EXPECT_EQ(sc::titre("LIGUE", "", 2, deux), "Ligue  (2 ème)");  // a day without date keeps one line
  EXPECT_EQ(sc::textebuteurs({"MARTIN", "DURAND", "", ""}, {12, 80, 0, 0}), "Martin (12°) Durand (80°)");
  // A scorer at minute 0 adds nothing but its blank.
  EXPECT_EQ(sc::textebuteurs({"MARTIN", "DUPONT", "DURAND"}, {12, 0, 80}), "Martin (12°)  Durand (80°)");
  EXPECT_EQ(sc::textebuteurs({"", "DURAND"}, {5, 0}), "");
}

TEST_F(SyntheseClub, LaFeuillePartageLesTitresEtDonneLesRangsSansRienEcrire) {
  const QVector<sc::LigneEquipe> equipes = sc::equipesduclub(d.racine());
  const QByteArray avant = touslesfichiers(d.racine());
  sc::Options o;
  o.classements = true;
  o.date = false;
  o.numero = true;
  const QVector<sc::Demande> lignes = {
      {true, "Nice", "District", 2, {}}, {true, "Cannes", "Ligue", 2, {}}, {true, "Cannes B", "Ligue", 2, {}}};
  const sc::Feuille f = sc::composer(lignes, equipes, o, true);
  EXPECT_EQ(touslesfichiers(d.racine()), avant);
  ASSERT_EQ(f.titres.size(), 2);
  EXPECT_EQ(f.titres[0].ligne, 4);
  EXPECT_EQ(f.titres[0].texte, "District  (2 ème)");
  EXPECT_EQ(f.titres[1].ligne, 8);
  ASSERT_EQ(f.rencontres.size(), 3);
  const sc::Rencontre& nice = f.rencontres[0];
  EXPECT_EQ(nice.ligne, 6);
  EXPECT_EQ(nice.dom, "Brest");
  EXPECT_EQ(nice.butsdom, "0");
  EXPECT_EQ(nice.butsext, "3  ");
  EXPECT_EQ(nice.ext, "Nice");
  EXPECT_TRUE(nice.extclub);
  EXPECT_FALSE(nice.domclub);
  EXPECT_EQ(nice.rang, "1er ");
  EXPECT_EQ(nice.buteurs, "Martin (12°)  Durand (80°)");
  // The two Ligue teams on one day share its title, on consecutive rows.
  EXPECT_EQ(f.rencontres[1].ligne, 10);
  EXPECT_EQ(f.rencontres[1].rang, "4 ème ");
  EXPECT_EQ(f.rencontres[2].ligne, 11);
  EXPECT_EQ(f.rencontres[2].rang, "3 ème ");
  EXPECT_EQ(f.lignes, 13);
  EXPECT_EQ(G().journee, 3);
  EXPECT_EQ(G().numequipe, 2);

  // Another day, another title; without the option, no rank.
  const sc::Feuille autre =
      sc::composer({{true, "Cannes", "Ligue", 2, {}}, {true, "Cannes B", "Ligue", 1, {}}}, equipes, sc::Options{}, true);
  EXPECT_EQ(autre.titres.size(), 2);
  EXPECT_TRUE(autre.rencontres[0].rang.isEmpty());
  // A team with no match that day leaves no title to share: the next one writes its own.
  const sc::Feuille repos =
      sc::composer({{true, "Absente", "Ligue", 2, {}}, {true, "Cannes", "Ligue", 2, {}}}, equipes, sc::Options{}, false);
  ASSERT_EQ(repos.titres.size(), 1);
  ASSERT_EQ(repos.rencontres.size(), 1);
  EXPECT_EQ(repos.rencontres[0].ligne, repos.titres[0].ligne + 2);
  // A ticked row without a day ends the pass.
  EXPECT_TRUE(sc::composer({{true, "Cannes", "Ligue", 0, {}}}, equipes, o, false).interrompue);
}

// Two folders of one name stay two rows, each reading its own folder, in
// whatever order the rows stand; a row known by its name alone finds the
// folder of that name, edge blanks and all.
TEST_F(SyntheseClub, ChaqueLigneLitSonDossier) {
  const QString racine = d.chemin("jumeaux");
  QDir().mkpath(racine);
  fixtures::championnatsjumeaux(racine);
  const QVector<sc::LigneEquipe> equipes = sc::equipesduclub(racine);
  QStringList lues;
  for (const sc::LigneEquipe& l : equipes) lues << l.equipe + "|" + QFileInfo(l.dossier).fileName();
  EXPECT_EQ(lues, QStringList({"Nice| Bords .~6K", "Paris|X.~6K", "Lyon|X.~6k"}));
  ASSERT_EQ(equipes.size(), 3);
  const sc::Demande lyon{true, "Lyon", "X", 1, equipes[2].dossier}, paris{true, "Paris", "X", 1, equipes[1].dossier};
  const sc::Demande nice{true, "Nice", "Bords", 1, {}};
  const sc::Feuille f = sc::composer({lyon, paris, nice}, equipes, sc::Options{}, false);
  QStringList vues;
  for (const sc::Rencontre& r : f.rencontres) vues << r.dom + "|" + r.buteurs;
  EXPECT_EQ(vues, QStringList({"Lyon|Martin (20°)", "Paris|Dupont (10°)", "Nice|Bernard (30°)"}));
  // Two folders, two titles, though they bear one name.
  EXPECT_EQ(f.titres.size(), 3);
}

TEST_F(SyntheseClub, ReglagesDuRecordCinq) {
  creerparametres(5);
  const sc::Reglages defaut = sc::lirereglages();
  EXPECT_FALSE(defaut.options.classements);
  EXPECT_TRUE(defaut.options.buteurs);
  EXPECT_TRUE(defaut.options.date);
  EXPECT_FALSE(defaut.options.numero);
  EXPECT_EQ(defaut.styles[0].couleur, 0xFF0000u);  // RGB(0, 0, 255)
  EXPECT_EQ(defaut.styles[0].police, "Times");
  EXPECT_EQ(defaut.styles[0].taille, 13);
  EXPECT_TRUE(defaut.styles[0].gras);
  EXPECT_EQ(defaut.styles[6].couleur, 0xC0C000u);  // RGB(0, 192, 192)
  EXPECT_EQ(defaut.styles[11].couleur, 0x808000u);

  ParaRec r5 = enregistrementparametres(5);
  const ParaRec avant = r5;
  sc::Reglages r = defaut;
  r.styles[2].taille = 9.5;
  r.options.classements = true;
  sc::ecrirereglages(r);
  r5 = enregistrementparametres(5);
  const ParaRec apres = r5;
  EXPECT_EQ(apres[0], avant[0]);
  for (int e = 52; e <= 70; ++e) EXPECT_EQ(apres[e], avant[e]) << e;
  struct Type {
    int element;
    Valeur::Type type;
  };
  for (const Type& t : {Type{1, Valeur::Entier}, Type{5, Valeur::Long}, Type{6, Valeur::Texte}, Type{7, Valeur::Simple},
                        Type{8, Valeur::Booleen}, Type{11, Valeur::Long}, Type{20, Valeur::Simple}, Type{45, Valeur::Long},
                        Type{51, Valeur::Booleen}})
    EXPECT_EQ(apres[t.element].type(), t.type) << t.element;
  EXPECT_EQ(apres[20].versreel(), 9.5);
  EXPECT_EQ(apres[1].versentier(), 1);
}

namespace {

class FenetreSyntclub : public SyntheseClub {
 protected:
  void SetUp() override {
    SyntheseClub::SetUp();
    remplirtables();
    G().dossierimages = ressourcesdessources() + "/images/";
    Ouvrlog(0);
  }
  void TearDown() override {
    for (const QString& n : fenetres::chargees()) fenetres::decharger(n);
    SyntheseClub::TearDown();
  }
  Syntclub* ouvrir() {
    auto* w = qobject_cast<Syntclub*>(fenetres::afficher("Syntclub"));
    EXPECT_NE(w, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    return w;
  }
  static void cocher(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2)); }
  static int element(int e) {
    const ParaRec r5 = enregistrementparametres(5);
    const int v = r5[e].versentier();
    return v;
  }
  // The championships' files, but the open one's parameters, where the settings live.
  QByteArray championnats() const {
    QByteArray b = touslesfichiers(d.chemin("Ligue.~6K"));
    for (const QString& n : QDir(d.chemin("District.~6K")).entryList(QDir::Files))
      if (!n.startsWith("PARA")) b += n.toUtf8() + d.lire("District.~6K/" + n);
    return b;
  }
  // The user's close box.
  static void fermer(QWidget* w) {
    QCloseEvent e;
    QSpontaneKeyEvent::setSpontaneous(&e);
    static_cast<QObject*>(w)->event(&e);
  }
  RepondeurScripte aucun;
};

}  // namespace

TEST_F(FenetreSyntclub, AppliquerActualiserPuisFermerEnDeuxTemps) {
  const QByteArray avant = championnats();
  const QString classem = fichier(numero::classem).chemin(), journee = fichier(numero::journee).chemin(),
                buts = fichier(numero::buts).chemin();
  Syntclub* w = ouvrir();
  Grille* g2 = w->g2();
  ASSERT_EQ(g2->MaxRows(), 3);
  EXPECT_EQ(g2->GetText(1, 1), "1");
  EXPECT_EQ(g2->GetText(4, 1), "2");
  EXPECT_TRUE(QFile::exists(Syntclub::fichierliste()));
  EXPECT_FALSE(w->Label1()->isVisible());

  QTest::mouseClick(w->img(), Qt::LeftButton);
  EXPECT_TRUE(w->cad()->isHidden());
  Grille* g1 = w->g1();
  EXPECT_EQ(g1->GetText(3, 4), "District\nSamedi 14 Septembre 2002");
  EXPECT_EQ(g1->GetText(6, 6), "Nice");
  EXPECT_EQ(g1->GetText(10, 6), "Martin (12°)  Durand (80°)");
  EXPECT_EQ(g1->GetText(6, 11), "Cannes b");
  EXPECT_EQ(g1->MaxRows(), 13);
  EXPECT_TRUE(g1->GetText(8, 6).isEmpty());
  EXPECT_FALSE(w->plm(0)->isVisibleTo(w));  // no ranks asked for
  // The heads in the style of kind 1 (Times 14 bold, RGB(128, 0, 0)) over the background of kind 7.
  g1->setCol(10);
  g1->setRow(2);
  EXPECT_EQ(g1->FontName(), "Times");
  EXPECT_EQ(g1->FontSize(), 14);
  EXPECT_EQ(g1->ForeColor(), 0x000080u);
  EXPECT_EQ(g1->BackColor(), 0xE2F1F1u);

  // Ranks wanted: the request blinks until it is used.
  cocher(w->chk(0));
  EXPECT_EQ(element(1), 1);
  QTRY_VERIFY(w->plm(0)->isVisibleTo(w));  // the toolbar lays it out
  QTRY_COMPARE(w->plm(0)->property("fond").toUInt(), 0x80FFFFu);
  QTRY_COMPARE(w->plm(0)->property("fond").toUInt(), 0xFFFF00u);
  // Each standings under way named in the caption, seen by the events let through meanwhile.
  QStringList legendes;
  const QMetaObject::Connection vue = QObject::connect(w, &QWidget::windowTitleChanged, w, [&](const QString& t) {
    if (t.startsWith("Classement de ")) QTimer::singleShot(0, w, [&, w] { legendes << w->windowTitle(); });
  });
  QTest::mouseClick(w->plm(0), Qt::LeftButton);
  QObject::disconnect(vue);
  EXPECT_EQ(w->windowTitle(), "Résultats des équipes du club");
  ASSERT_GE(legendes.size(), 2);
  EXPECT_TRUE(legendes[0].startsWith("Classement de ")) << legendes.join('/').toStdString();
  EXPECT_NE(legendes[0], legendes[1]);
  EXPECT_EQ(g1->GetText(8, 6), "1er ");
  EXPECT_EQ(g1->GetText(8, 10), "4 ème ");
  QTRY_VERIFY(!w->plm(0)->isVisibleTo(w));
  EXPECT_FALSE(w->minu()->isActive());
  EXPECT_EQ(championnats(), avant);

  // Unticking the scorers hides them at once and is kept.
  cocher(w->chk(1));
  g1->setCol(10);
  EXPECT_TRUE(g1->ColHidden());
  g1->setCol(9);
  EXPECT_TRUE(g1->ColHidden());
  EXPECT_EQ(element(2), 0);
  EXPECT_EQ(g1->GetText(8, 6), "1er ");

  // A size change, then a new pass: the backup follows the new sheet.
  w->changertaille(80);
  EXPECT_TRUE(QFile::exists(Syntclub::fichiertaille()));
  EXPECT_EQ(g1->ColWidth(3), 2600 * 1.5);
  QTest::mouseClick(w->img(), Qt::LeftButton);  // hidden: nothing happens
  w->bouton(1)->trigger();
  EXPECT_EQ(g1->ColWidth(3), 2600 * 1.5);
  EXPECT_TRUE(g1->GetText(8, 6).isEmpty());
  w->affichagedorigine();
  EXPECT_EQ(g1->ColWidth(3), 2600);
  EXPECT_TRUE(g1->GetText(8, 6).isEmpty());
  w->changertaille(80);

  // First close: back to the list as it was left; second: closed, scratch files gone.
  fermer(w);
  EXPECT_FALSE(w->cad()->isHidden());
  EXPECT_TRUE(fenetres::estchargee("Syntclub"));
  EXPECT_EQ(g2->GetText(1, 3), "1");
  fermer(w);
  QTRY_VERIFY(!fenetres::estchargee("Syntclub"));
  EXPECT_FALSE(QFile::exists(Syntclub::fichierliste()));
  EXPECT_FALSE(QFile::exists(Syntclub::fichiertaille()));
  EXPECT_EQ(championnats(), avant);
  const Globales& g = G();
  EXPECT_EQ(g.journee, 3);
  EXPECT_EQ(g.nomequipe, "LENS");
  EXPECT_EQ(g.numequipe, 2);
  EXPECT_EQ(fichier(numero::classem).chemin(), classem);
  EXPECT_EQ(fichier(numero::journee).chemin(), journee);
  EXPECT_EQ(fichier(numero::buts).chemin(), buts);
}

// A full disk refuses a display option and a colour: each as it was, record 1
// in the shared buffer.
TEST_F(FenetreSyntclub, UnDisquePleinRefuseLesOptionsSansToucherAuRecord1) {
  Syntclub* w = ouvrir();
  const bool coche = w->chk(2)->isChecked();
  panneparametres::refuser([&] { cocher(w->chk(2)); });
  EXPECT_EQ(w->chk(2)->isChecked(), coche);
  EXPECT_EQ(element(3), coche ? 1 : 0);
}

// The backup of the sheet refused by a full disk: told, and no change of size
// on a backup that is not there, so that the next change starts from the sheet as built.
TEST_F(FenetreSyntclub, UneSauvegardeDeLaTailleRefuseeEstDite) {
  Syntclub* w = ouvrir();
  QTest::mouseClick(w->img(), Qt::LeftButton);
  Grille* g1 = w->g1();
  {
    RepondeurScripte r;
    r.message("tousclub.V07");
    LimiteTaille disqueplein(8);
    w->changertaille(80);
  }
  EXPECT_FALSE(QFile::exists(Syntclub::fichiertaille()));
  EXPECT_EQ(g1->ColWidth(3), 2600);
  EXPECT_EQ(w->fr()->value(), 30);
  w->changertaille(80);
  EXPECT_EQ(g1->ColWidth(3), 2600 * 1.5);
}

TEST_F(FenetreSyntclub, ListeCochesJoursEtLignesDeplacees) {
  Syntclub* w = ouvrir();
  Grille* g2 = w->g2();
  // Picking the first date of the list shows day 1.
  g2->saisir(5, 1, "Samedi 7 Septembre 2002");
  EXPECT_EQ(g2->GetText(4, 1), "1");
  EXPECT_TRUE(w->bouton1(1)->isEnabled());
  // Rows 1 and 3 exchanged with the right button; row 2 stays.
  auto centre = [g2](int col, int row) {
    int x = 0;
    for (int c = 1; c < col; ++c) x += int(g2->ColWidth(c));
    double y = 570;
    for (int r = 1; r < row; ++r) y += g2->RowHeight(r);
    return std::pair<double, double>(x + 100, y + 100);
  };
  auto [x1, y1] = centre(2, 1);
  auto [x3, y3] = centre(2, 3);
  Q_EMIT g2->MouseDown(2, 0, x1, y1);
  Q_EMIT g2->MouseUp(2, 0, x3, y3);
  EXPECT_EQ(g2->GetText(2, 1), "Cannes b");
  EXPECT_EQ(g2->GetText(2, 2), "Cannes");
  EXPECT_EQ(g2->GetText(2, 3), "Nice");
  EXPECT_EQ(g2->GetText(4, 3), "1");
  // Each row keeps the folder it was listed from.
  for (int r = 1; r <= 3; ++r) {
    g2->setCol(3);
    g2->setRow(r);
    EXPECT_EQ(QFileInfo(g2->CellTag()).fileName(), g2->GetText(3, r) + ".~6K");
  }
  // "Annuler " gives the list back as gathered.
  w->bouton1(1)->trigger();
  EXPECT_EQ(g2->GetText(2, 1), "Nice");
  EXPECT_EQ(g2->GetText(4, 1), "2");
  EXPECT_FALSE(w->bouton1(1)->isEnabled());
}

// A day picked in the list and "Appliquer" pressed at once, the list still
// in its cell's editor: the day's number and results are the picked day's,
// by the mouse and by the keys.
TEST_F(FenetreSyntclub, AppliquerPrendLeJourQuiVientDEtreChoisi) {
  Syntclub* w = ouvrir();
  Grille* g2 = w->g2();
  QTableView* v = g2->vue();
  const auto liste = [] {
    QWidget* f = QApplication::focusWidget();
    while (f && !qobject_cast<QComboBox*>(f)) f = f->parentWidget();
    return qobject_cast<QComboBox*>(f);
  };
  QTest::mouseClick(v->viewport(), Qt::LeftButton, {},
                    PeintreCellules::boutonListe(v->visualRect(v->model()->index(0, 4))).center());
  QComboBox* c = liste();
  ASSERT_TRUE(c && c->view()->isVisible());
  QAbstractItemView* l = c->view();
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(0, 0)).center());
  ASSERT_TRUE(g2->EditMode());
  QTest::mouseClick(w->img(), Qt::LeftButton);
  EXPECT_EQ(g2->GetText(4, 1), "1");
  EXPECT_EQ(w->g1()->GetText(3, 4), "District\nSamedi 7 Septembre 2002");

  fermer(w);  // back to the list, day 1 shown
  ASSERT_FALSE(w->cad()->isHidden());
  g2->SetActiveCell(5, 1);
  v->setFocus();
  QTest::keyClick(v, Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(liste() && liste()->view()->isVisible());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_TRUE(g2->EditMode());
  QTest::mouseClick(w->img(), Qt::LeftButton);
  EXPECT_EQ(g2->GetText(4, 1), "2");
  EXPECT_EQ(w->g1()->GetText(3, 4), "District\nSamedi 14 Septembre 2002");
}

TEST_F(FenetreSyntclub, SansJourJoueOnNeCochePas) {
  Championnat neuf({"AJACCIO", "BASTIA"});
  neuf.journee(1, {{"AJACCIO", "BASTIA", "", ""}});
  neuf.equipe("BASTIA").equipeclub = 1;
  QDir().mkpath(d.chemin("Corse.~6K"));
  neuf.ecrire(d.chemin("Corse.~6K"));
  Syntclub* w = ouvrir();
  Grille* g2 = w->g2();
  int row = 0;
  for (int r = 1; r <= g2->MaxRows(); ++r)
    if (g2->GetText(3, r) == "Corse") row = r;
  ASSERT_GT(row, 0);
  EXPECT_EQ(g2->GetText(1, row), "0");
  RepondeurScripte r;
  r.message("Aucune journée jouée.");
  g2->actionnerCellule(1, row);
  EXPECT_EQ(g2->GetText(1, row), "0");
}

TEST_F(FenetreSyntclub, AucuneEquipeDuClub) {
  for (const char* n : {"District.~6K", "Ligue.~6K"}) QDir(d.chemin(n)).removeRecursively();
  Syntclub* w = ouvrir();
  EXPECT_EQ(w->g2()->MaxRows(), 0);
  EXPECT_TRUE(w->img()->isHidden());
  EXPECT_TRUE(w->Label1()->isVisible());
  EXPECT_TRUE(w->Label1()->text().startsWith("Aucune équipe n'a été désignée comme \"Equipe du Club\"."));
}

TEST_F(FenetreSyntclub, IntituleDuClubParLeClicDroit) {
  Syntclub* w = ouvrir();
  EXPECT_EQ(w->lab()->text(), intituleclub().trimmed().isEmpty() ? "Résultats du Club" : intituleclub().trimmed());
  {
    RepondeurScripte r;
    r.saisie("Tapez l'intitulé de votre club SVP.", "US Nice");
    QTest::mouseClick(w->lab(), Qt::RightButton);
  }
  EXPECT_EQ(w->lab()->text(), "US Nice");
  QFile f(G().dossierappli + "/LOGO_.BRL");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  LogoRec r;
  r.lire(f.readAll().constData());
  EXPECT_EQ(r[slotlogo::intituleclub].verstexte(), "US Nice");
  {
    RepondeurScripte vide;
    vide.saisie("Tapez l'intitulé", "");
    QTest::mouseClick(w->lab(), Qt::RightButton);
  }
  EXPECT_EQ(w->lab()->text(), "US Nice");
}

TEST_F(FenetreSyntclub, ReinitialiserLesReglages) {
  fixtures::ecrireslotpara(5, 42, Valeur::entierlong(0x123456));
  Syntclub* w = ouvrir();
  EXPECT_EQ(w->reglages().styles[6].couleur, 0x123456u);
  {
    RepondeurScripte r;
    r.message("Tous vos paramètres (couleurs, polices, taille, etc...) vont être réinitialisés.", ui::reponse::Annuler);
    w->reinitialiser();
  }
  EXPECT_EQ(element(42), 0x123456);
  {
    RepondeurScripte r;
    r.message("Tous vos paramètres", ui::reponse::OK);
    w->reinitialiser();
  }
  EXPECT_EQ(element(42), 0xC0C000);
  EXPECT_EQ(w->reglages().styles[6].couleur, 0xC0C000u);
}

namespace {

// Ligue played over 15 days: CANNES's rank after day 15 is a long computation.
void liguesurquinzejours(const QString& dossier) {
  Championnat ligue({"CANNES", "GRASSE", "CANNES B", "ANTIBES"});
  for (int j = 1; j <= 15; ++j) ligue.journee(j, {{"CANNES", "GRASSE", "1", "0"}, {"CANNES B", "ANTIBES", "0", "0"}});
  ligue.equipe("CANNES").equipeclub = 1;
  ligue.ecrire(dossier);
}

}  // namespace

TEST_F(SyntheseClub, UnRangSurPlusDeDouzeJoursDonneSaProgression) {
  liguesurquinzejours(d.chemin("Ligue.~6K"));
  const QVector<sc::LigneEquipe> equipes = sc::equipesduclub(d.racine());
  sc::Options o;
  o.classements = true;
  struct Cas {
    int jour;
    QVector<int> etapes;  // debut, each day, fin: phase * 100 + day
  };
  QVector<int> long15 = {1};
  for (int j = 1; j <= 15; ++j) long15 << 100 + j;
  long15 << 215;
  const Cas cas[] = {{15, long15}, {13, {}}};  // 13 days: no progress, as the standings engine
  for (const Cas& c : cas) {
    QVector<int> vues;
    const sc::Feuille f = sc::composer({{true, "Cannes", "Ligue", c.jour, {}}}, equipes, o, true, {}, [&](const EtapeCalcul& e) {
      EXPECT_EQ(e.mode, -10);
      EXPECT_EQ(e.premier, 1);
      EXPECT_EQ(e.dernier, c.jour);
      vues << int(e.phase) * 100 + e.journee;
    });
    EXPECT_EQ(vues, c.etapes) << c.jour;
    ASSERT_EQ(f.rencontres.size(), 1);
    EXPECT_EQ(f.rencontres[0].rang, "1er ");
  }
}

TEST_F(FenetreSyntclub, LaBarreAvanceSurLesJoursDuClassement) {
  liguesurquinzejours(d.chemin("Ligue.~6K"));
  Syntclub* w = ouvrir();
  auto* barre = w->findChild<QProgressBar*>(QStringLiteral("pgbar"));
  ASSERT_NE(barre, nullptr);
  EXPECT_FALSE(barre->isVisible());
  QVector<int> valeurs;
  QObject::connect(barre, &QProgressBar::valueChanged, barre, [&](int v) {
    EXPECT_TRUE(barre->isVisible()) << v;
    EXPECT_EQ(barre->maximum(), 15);
    valeurs << v;
  });
  QTest::mouseClick(w->img(), Qt::LeftButton);
  cocher(w->chk(0));
  QTRY_VERIFY(w->plm(0)->isVisibleTo(w));
  QTest::mouseClick(w->plm(0), Qt::LeftButton);
  QVector<int> jours;
  for (int j = 1; j <= 15; ++j) jours << j;
  EXPECT_EQ(valeurs, jours);
  EXPECT_FALSE(barre->isVisible()) << "hidden again once computed";
  EXPECT_EQ(w->g1()->GetText(8, 10), "1er ");
}

// The dates of the list are shown whole: column 5 is widened past its
// default width when this system's font needs it, and the grid with it.
TEST_F(FenetreSyntclub, LesDatesDeLaListeNeSontPasCoupees) {
  Syntclub* w = ouvrir();
  Grille* g2 = w->g2();
  ASSERT_EQ(g2->GetText(5, 2), "Dimanche 15 Septembre 2002");
  EXPECT_GE(g2->ColWidth(5), 2370.0);
  EXPECT_GE(g2->ColWidth(5), g2->MaxTextColWidth(5));
  double colonnes = 0;
  for (int c = 1; c <= 5; ++c) colonnes += g2->ColWidth(c);
  EXPECT_GT(g2->Width(), colonnes) << "the last column stays inside the grid";
}
