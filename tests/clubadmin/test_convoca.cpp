// The call-up window through its controls: the sheet composed for the next
// match, one printed page per chosen player, the sheet files and the
// remembered sheet, a combined list, and the shared day and team put back
// while the championship window keeps saving the day it shows.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTextEdit>

#include "support/ecrituresbrutes.h"
#include "support/enfant.h"
#include "clubadmin/callups/convoca.h"
#include "core/boutonimage.h"
#include "core/fichieraleatoire.h"
#include "core/journees.h"
#include "core/reglages.h"
#include "gridservices/apercu.h"
#include "matchdays/jx_fixture.h"
#include "players/ftxt.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/grille/impressiongrille.h"
#include "support/apercus.h"
#include "support/impression.h"
#include "support/imprimantepdf.h"

namespace {

class FenetreConvoca : public FenetreJx {
 protected:
  QString commun;

  // Four teams, five days; NICE plays away on day 1, its players have addresses,
  // its sheet of day 1 holds 9 starters (shirt 7 first) and 10 substitutes.
  void SetUp() override {
    FenetreJx::SetUp();
    fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST"});
    c.journee(1, {{"LENS", "NICE", "", ""}, {"METZ", "BREST", "", ""}});
    for (int j = 2; j <= 5; ++j) c.journee(j, {{"NICE", "METZ", "", ""}, {"LENS", "BREST", "", ""}});
    for (int j = 1; j <= 5; ++j) c.date(j, QStringLiteral("SAMEDI %1 SEPTEMBRE 2026").arg(j + 4));
    c.effectif("NICE", {"DUPONT/Jean", "MARTIN/Paul", "ROUX/Pierre", "BLANC/Luc"});
    const char* const rues[] = {"1 rue Haute", "2 rue Basse", "3 rue Neuve", "4 rue Vieille"};
    for (int k = 1; k <= 4; ++k) {
      c.joueur("NICE", k).adresse = rues[k - 1];
      c.joueur("NICE", k).codepostal = QStringLiteral("0600%1").arg(k);
      c.joueur("NICE", k).ville = "NICE";
    }
    EquipRec& f = c.feuille("NICE", 1);
    for (int b = 0; b < 9; ++b) {
      f.titulaires[size_t(b)] = QStringLiteral("TITU%1").arg(b + 1);
      f.dossardstitulaires[size_t(b)] = int16_t(b + 7);
    }
    for (int b = 0; b < 10; ++b) {
      f.remplacants[size_t(b)] = QStringLiteral("REMP%1").arg(b + 1);
      f.dossardsremplacants[size_t(b)] = int16_t(b + 20);
    }
    ouvrir(c);
    commun = d.chemin("commun");
    QDir().mkpath(commun + "/divers");
    G().dossiercommun = commun;
    G().nomequipe = "NICE";
    G().numequipe = 1;
    G().journee = 1;
    ouvrirjournee();
  }

  Convoca* convoca() {
    auto* w = qobject_cast<Convoca*>(fenetres::afficher("Convoca"));
    EXPECT_NE(w, nullptr);
    return w;
  }
  static void fermerconvoca(Convoca* w) {
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  static int elementsliste(Grille* g, int col, int row) {
    g->setCol(col);
    g->setRow(row);
    return g->TypeComboBoxCount();
  }
  static void choisir(Convoca* w, std::initializer_list<int> lignes) {
    w->l2()->clearSelection();
    for (int k : lignes) w->l2()->item(k)->setSelected(true);
    w->l2()->setCurrentRow(*lignes.begin(), QItemSelectionModel::NoUpdate);
    w->l2_Click();
  }
};

// A print into `chemin`: the program's printer as without one, its file question answered.
struct ImpressionPdf {
  SansImprimante sans;
  RepondeurScripte r;
  explicit ImpressionPdf(const QString& chemin) { r.fichier(ui::Boite::FichierEnregistrer, chemin); }
};

QStringList pagespdf(const QString& pdf) {
  QProcess texte;
  texte.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  if (!texte.waitForFinished(120000)) return {};
  return QString::fromUtf8(texte.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
}

// What a printed sheet shows of the grid around the letter: the column letters
// and row numbers, and how many pixel rows of its first page are long grey
// lines (the grid lines; the letter itself draws none).
struct Trame {
  bool entetes = false;
  int lignes = 0;
  bool operator==(const Trame&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Trame& t) { return o << "{entetes " << t.entetes << ", lignes " << t.lignes << "}"; }

Trame trame(const QString& pdf) {
  Trame t;
  const QStringList pages = pagespdf(pdf);
  if (pages.isEmpty()) return t;
  t.entetes = pages[0].contains(QRegularExpression(QStringLiteral("\\bA +B +C +D +E +F +G\\b"))) &&
              pages[0].contains(QRegularExpression(QStringLiteral("(^|\\s)41\\s+Accompagnateurs")));
  const QString base = pdf + QStringLiteral("-page");
  QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                                 QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                                                 pdf, base});
  const QImage image(base + QStringLiteral(".png"));
  if (const QString dossier = qEnvironmentVariable("BRALO_APERCUS"); !dossier.isEmpty())
    image.save(dossier + QLatin1Char('/') + QFileInfo(pdf).completeBaseName() + QStringLiteral(".png"));
  for (int y = 0; y < image.height(); ++y) {
    int gris = 0;
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) > 120 && qRed(p) < 235) ++gris;
    }
    if (gris > image.width() / 2) ++t.lignes;
  }
  return t;
}

}  // namespace

// The sheet built in is a letter: printed and previewed without heads or grid
// lines; buttons 14 and 15 show both, and the print and the preview follow.
TEST_F(FenetreConvoca, LaPremiereConvocationSImprimeCommeUneLettre) {
  Convoca* w = convoca();
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->g1()->ColHeadersShow());
  EXPECT_FALSE(w->g1()->RowHeadersShow());
  EXPECT_FALSE(w->g1()->GridShowHoriz());
  EXPECT_FALSE(w->g1()->GridShowVert());
  choisir(w, {0});
  const auto imprimer = [&](const QString& nom) {
    const QString pdf = d.chemin(nom + ".pdf");
    ImpressionPdf sortie(pdf);
    Q_EMIT w->btc(0)->clic();
    return trame(pdf);
  };
  // The preview prints what it shows, to a file of its own.
  const auto apercevoir = [&](const QString& nom) {
    const QString pdf = d.chemin(nom + ".pdf");
    RepondeurScripte r;
    r.attendre({ui::Boite::Modale, "apercu", {}, [&](const ui::Boite&, QDialog* f) {
                  auto* a = qobject_cast<apercu*>(f);
                  ASSERT_TRUE(a);
                  QPrinter p(QPrinter::HighResolution);
                  p.setOutputFormat(QPrinter::PdfFormat);
                  p.setOutputFileName(pdf);
                  a->fixerImprimante(&p);
                  QTest::mouseClick(a->bt(0), Qt::LeftButton);
                  apercus::commelimpression(f, QFileInfo(pdf).absolutePath(), nom);
                }});
    Q_EMIT w->btc(1)->clic();
    return trame(pdf);
  };
  const Trame lettre = imprimer("lettre");
  EXPECT_EQ(lettre, (Trame{false, 0}));
  EXPECT_EQ(apercevoir("apercu-lettre"), lettre);
  w->commande(14);
  w->commande(15);
  EXPECT_TRUE(w->g1()->ColHeadersShow() && w->g1()->RowHeadersShow());
  EXPECT_TRUE(w->g1()->GridShowHoriz() && w->g1()->GridShowVert());
  const Trame tableau = imprimer("tableau");
  EXPECT_TRUE(tableau.entetes);
  EXPECT_GE(tableau.lignes, 30) << "a line under each of the 41 rows, some cut by the spans";
  EXPECT_EQ(apercevoir("apercu-tableau"), tableau);
  fermerconvoca(w);
}

TEST_F(FenetreConvoca, LaFeuilleDuProchainMatch) {
  Convoca* w = convoca();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Convocation,   Fichier par défaut");
  EXPECT_TRUE(w->nomrequis());
  Grille* g = w->g1();
  EXPECT_EQ(elementsliste(g, 1, 18), 68);
  EXPECT_EQ(elementsliste(g, 5, 16), 60);
  g->setCol(1);
  g->setRow(18);
  g->setTypeComboBoxIndex(0);
  EXPECT_EQ(g->TypeComboBoxString(), "Rendez-vous à 06h00");
  g->setTypeComboBoxIndex(67);
  EXPECT_EQ(g->TypeComboBoxString(), "Rendez-vous à 22h45");
  g->setCol(5);
  g->setRow(16);
  g->setTypeComboBoxIndex(0);
  EXPECT_EQ(g->TypeComboBoxString(), "Match à 08h00");
  EXPECT_EQ(g->GetText(6, 14), "A l'extérieur");
  EXPECT_EQ(g->GetText(5, 16), "Match à 15h00") << "a list without a selection keeps its text";
  EXPECT_EQ(g->GetText(3, 14), "Lens");
  EXPECT_EQ(g->GetText(2, 16), "Le Samedi 5 Septembre 2026");
  EXPECT_EQ(elementsliste(g, 2, 16), 5);
  EXPECT_EQ(g->GetText(1, 26), "07  ");
  EXPECT_EQ(g->GetText(2, 26), "Titu1");
  EXPECT_EQ(g->GetText(4, 35), "Remp10");
  // The first player is current: his name and address on the right.
  EXPECT_EQ(w->l2()->count(), 4);
  EXPECT_EQ(w->l2()->item(0)->text(), "Dupont Jean");
  EXPECT_EQ(g->GetText(5, 7), "Dupont Jean");
  EXPECT_EQ(g->GetText(5, 8), "1 rue Haute");
  EXPECT_EQ(g->GetText(5, 9), "06001  NICE");
  EXPECT_FALSE(G().grillemodifiee[13]);
  // Another day: the date list follows, the team block goes.
  w->cbj()->setCurrentIndex(2);
  w->cbj_Click();
  EXPECT_EQ(G().journee, 3);
  EXPECT_EQ(g->GetText(6, 14), "A domicile");
  EXPECT_EQ(g->GetText(3, 14), "Metz");
  EXPECT_EQ(g->GetText(2, 26), "");
  RepondeurScripte r;
  r.message("Des modifications ont été effectuées.", ui::reponse::Non);
  fermerconvoca(w);
  EXPECT_EQ(G().journee, 1);
  EXPECT_TRUE(fichier(numero::journee).chemin().endsWith("JOURN01.BRL"));
}

TEST_F(FenetreConvoca, TroisJoueursTroisPagesDansLOrdreDeLaListe) {
  Convoca* w = convoca();
  ASSERT_TRUE(w);
  choisir(w, {3, 0, 2});
  EXPECT_EQ(w->lnn()->text(), "3 joueurs");
  choisir(w, {1});
  EXPECT_EQ(w->lnn()->text(), "Martin Paul");
  choisir(w, {3, 0, 2});
  const QString pdf = d.chemin("convocations.pdf");
  {
    ImpressionPdf sortie(pdf);
    Q_EMIT w->btc(0)->clic();
  }
  const QStringList pages = pagespdf(pdf);
  ASSERT_EQ(pages.size(), 3);
  const char* const noms[] = {"Dupont Jean", "Roux Pierre", "Blanc Luc"};
  const char* const rues[] = {"1 rue Haute", "3 rue Neuve", "4 rue Vieille"};
  for (int p = 0; p < 3; ++p) {
    SCOPED_TRACE(p);
    EXPECT_TRUE(pages[p].contains(QString::fromUtf8(noms[p])));
    EXPECT_TRUE(pages[p].contains(QString::fromUtf8(rues[p])));
    for (int autre = 0; autre < 3; ++autre)
      if (autre != p) { EXPECT_FALSE(pages[p].contains(QString::fromUtf8(noms[autre]))); }
    EXPECT_TRUE(pages[p].contains("Remp9") && pages[p].contains("Remp10"));
  }
  EXPECT_EQ(w->g1()->GetText(5, 7), "Blanc Luc") << "the sheet shows the last player printed";
  // Without a name, one page per player all the same, each block empty.
  w->chke(1)->setChecked(true);
  w->chke_Click(1);
  {
    RepondeurScripte r;
    r.message("Vous avez coché la case \"Sans nom de joueur\"");
    w->l2_Click();
  }
  EXPECT_EQ(w->lnn()->text(), "");
  QFile::remove(pdf);
  {
    ImpressionPdf sortie(pdf);
    Q_EMIT w->btc(0)->clic();
  }
  const QStringList sansnom = pagespdf(pdf);
  ASSERT_EQ(sansnom.size(), 3);
  for (const QString& p : sansnom)
    for (const char* rue : rues) EXPECT_FALSE(p.contains(QString::fromUtf8(rue)));
  // Each print asks for its file again, proposing the last one, with the question before replacing it.
  {
    const QString demande = d.chemin("demande.pdf");
    ImpressionPdf sortie(demande);
    Q_EMIT w->btc(0)->clic();
    EXPECT_EQ(pagespdf(demande).size(), 3);
    sortie.r.fichier(ui::Boite::FichierEnregistrer, demande);
    Q_EMIT w->btc(0)->clic();
    ASSERT_EQ(sortie.r.vues.size(), 2u);
    EXPECT_EQ(sortie.r.vues[0].defaut, "Impression.pdf");
    EXPECT_EQ(sortie.r.vues[1].defaut, demande);
    EXPECT_TRUE(sortie.r.vues[1].demanderRemplacement);
  }
  RepondeurScripte r;
  r.message("Des modifications ont été effectuées.", ui::reponse::Non);
  fermerconvoca(w);
}

TEST_F(FenetreConvoca, UneFeuilleEnregistreeEstRouverteAuDemarrageSuivant) {
  Convoca* w = convoca();
  ASSERT_TRUE(w);
  {
    RepondeurScripte r;
    // The default sheet asks for a name first: none given.
    r.fichier(ui::Boite::FichierEnregistrer, "");
    w->commande(3);
  }
  EXPECT_TRUE(w->nomrequis());
  w->chke(6)->setChecked(false);
  w->chke_Click(6);
  EXPECT_EQ(w->g1()->GetText(6, 3), "");
  G().grillemodifiee[13] = false;
  w->g2()->saisir(2, 2, "5 avenue du Stade");  // as typed in the header grid
  EXPECT_TRUE(G().grillemodifiee[13]) << "the closing question covers the header";
  const QString chemin = commun + "/divers/Seniors.Cov";
  // Its heads and grid lines shown for editing: the saved sheet keeps them.
  w->commande(14);
  w->commande(15);
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierEnregistrer, chemin);
    w->commande(4);
  }
  EXPECT_FALSE(w->nomrequis());
  EXPECT_EQ(w->windowTitle(), "Convocation,   " + chemin);
  EXPECT_FALSE(G().grillemodifiee[13]);
  // The file holds the flags; the screen shows the letterhead and the name again.
  Grille lue;
  ASSERT_EQ(fichiergrille::charger(lue, chemin), fichiergrille::Lecture::lue);
  QStringList drapeaux;
  for (int r = 1; r <= 7; ++r) drapeaux << lue.GetText(1, r);
  EXPECT_EQ(drapeaux, QStringList({"1", "0", "1", "0", "1", "0", "0"}));
  EXPECT_EQ(w->g1()->GetText(1, 1), "5 avenue du Stade") << "no club title: line 2 comes first";
  EXPECT_EQ(w->g1()->GetText(1, 7), "");
  EXPECT_EQ(w->g1()->GetText(5, 7), "Dupont Jean");
  Grille entete;
  ASSERT_EQ(fichiergrille::charger(entete, commun + "/divers/Convoc.ADC"), fichiergrille::Lecture::lue);
  EXPECT_EQ(entete.GetText(2, 2), "5 avenue du Stade");
  fermerconvoca(w);
  // Plain text in the slot, on disk.
  ouvrirreglages();
  EXPECT_EQ(G().enrreglages.texte(champs::notesouconvocation).trimmed(), chemin);
  w = convoca();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->feuille(), chemin);
  EXPECT_TRUE(w->g1()->ColHeadersShow() && w->g1()->GridShowHoriz());
  EXPECT_FALSE(w->chke(6)->isChecked());
  EXPECT_EQ(w->g2()->GetText(2, 2), "5 avenue du Stade");
  // "Enregistrer" now writes the file itself.
  w->g1()->SetText(4, 40, "M. Durand");
  w->commande(3);
  ASSERT_EQ(fichiergrille::charger(lue, chemin), fichiergrille::Lecture::lue);
  EXPECT_EQ(lue.GetText(4, 40), "M. Durand");
  {
    RepondeurScripte r;
    r.message("Voulez-vous vraiment supprimer le fichier:", ui::reponse::Oui);
    w->commande(10);
  }
  EXPECT_FALSE(QFile::exists(chemin));
  EXPECT_EQ(w->windowTitle(), "Convocation,   Fichier par défaut");
  EXPECT_FALSE(w->g1()->ColHeadersShow() || w->g1()->GridShowHoriz()) << "the letter built in, again";
  {
    RepondeurScripte r;
    r.message("Il s'agit du fichier par défaut, il est impossible de le détruire");
    w->commande(10);
  }
  fermerconvoca(w);
  ouvrirreglages();
  EXPECT_EQ(G().enrreglages.texte(champs::notesouconvocation).trimmed(), "");
}

// A name typed without extension gets the filter's: the sheet is the one the
// window finds again at its next opening.
TEST_F(FenetreConvoca, UnNomSansExtensionPrendCelleDesConvocations) {
  Convoca* w = convoca();
  ASSERT_TRUE(w);
  {
    RepondeurScripte r;
    RepondeurScripte::Attendu a;
    a.genre = ui::Boite::FichierEnregistrer;
    a.reponse.texte = commun + "/divers/LyonJ1";
    a.action = [](const ui::Boite& b, QDialog*) { EXPECT_EQ(b.filtre, "Convocations (*.Cov *.cov *.COV)"); };
    r.attendre(a);
    w->commande(4);
  }
  EXPECT_TRUE(QFile::exists(commun + "/divers/LyonJ1.Cov"));
  EXPECT_FALSE(QFile::exists(commun + "/divers/LyonJ1"));
  EXPECT_EQ(w->feuille(), commun + "/divers/LyonJ1.Cov");
  fermerconvoca(w);
  w = convoca();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->feuille(), commun + "/divers/LyonJ1.Cov");
  EXPECT_FALSE(w->nomrequis());
}

// Without drop-down lists the sheet is plain text, saved so: reopened, it offers neither option 3 nor 5.
TEST_F(FenetreConvoca, SansListesDeroulantes) {
  Convoca* w = convoca();
  ASSERT_TRUE(w);
  Grille* g = w->g1();
  w->chke(3)->setChecked(true);
  w->chke_Click(3);
  g->setCol(1);
  g->setRow(18);
  EXPECT_EQ(g->CellType(), typecellule::texte);
  int ac = 0, ar = 0, nc = 0, nr = 0;
  EXPECT_FALSE(g->GetCellSpan(3, 14, ac, ar, nc, nr));
  EXPECT_EQ(g->GetText(6, 14), "A l'extérieur") << "the text stays";
  const QString chemin = commun + "/divers/Texte.Cov";
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierEnregistrer, chemin);
    w->commande(4);
  }
  EXPECT_TRUE(w->chke(3)->isHidden());
  EXPECT_TRUE(w->chke(5)->isHidden());
  // Another day fills no list: the cells keep their texts.
  w->cbj()->setCurrentIndex(2);
  w->cbj_Click();
  EXPECT_EQ(g->GetText(6, 14), "A l'extérieur");
  RepondeurScripte r;
  r.message("Des modifications ont été effectuées.", ui::reponse::Non);
  fermerconvoca(w);
}

// A sheet that cannot be written says so, and the sheet shown stays the one it was.
// Another copy's save of the sheet, then of the letterhead, between the
// loading and the save: each asked before it is overwritten.
TEST_F(FenetreConvoca, UneFeuilleEnregistreeParUneAutreCopieDemandeAvantDEtreEcrasee) {
  Convoca* w = convoca();
  ASSERT_TRUE(w);
  const QString chemin = commun + "/divers/Seniors.Cov";
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierEnregistrer, chemin);
    w->commande(4);
  }
  w->g1()->saisir(4, 40, "M. Durand");
  Grille sienne;
  sienne.SetText(4, 40, "M. Martin");
  const QByteArray autre = fichiergrille::ecrire(sienne.stock());
  enregistreraprescopie(chemin, autre, [&] { w->commande(3); }, [&] {
    EXPECT_EQ(w->g1()->GetText(4, 40), "M. Durand");
    EXPECT_TRUE(G().grillemodifiee[13]) << "still to be saved";
  });
  Grille lue;
  ASSERT_EQ(fichiergrille::charger(lue, chemin), fichiergrille::Lecture::lue);
  EXPECT_EQ(lue.GetText(4, 40), "M. Durand");
  w->g2()->saisir(2, 2, "5 avenue du Stade");
  enregistreraprescopie(commun + "/divers/Convoc.ADC", autre, [&] { w->commande(3); },
                        [&] { EXPECT_EQ(w->g2()->GetText(2, 2), "5 avenue du Stade"); });
  ASSERT_EQ(fichiergrille::charger(lue, commun + "/divers/Convoc.ADC"), fichiergrille::Lecture::lue);
  EXPECT_EQ(lue.GetText(2, 2), "5 avenue du Stade");
  // While the question stands, the sheet shows its letterhead, never the column of option flags.
  w->g1()->saisir(4, 40, "M. Petit");
  QStringList colonne;
  for (int row = 1; row <= 7; ++row) colonne << w->g1()->GetText(1, row);
  ASSERT_NE(colonne, QStringList({"0", "0", "0", "0", "0", "0", "0"}));
  ecrituredautrecopie(chemin, autre);
  {
    RepondeurScripte r;
    r.attendre({ui::Boite::Message, modifieailleurs::question(chemin), {ui::reponse::Non},
                [&](const ui::Boite&, QDialog*) {
                  for (int row = 1; row <= 7; ++row) EXPECT_EQ(w->g1()->GetText(1, row), colonne[row - 1]);
                }});
    w->commande(3);
  }
  for (int row = 1; row <= 7; ++row) EXPECT_EQ(w->g1()->GetText(1, row), colonne[row - 1]);
  RepondeurScripte r;
  r.message("Des modifications ont été effectuées.", ui::reponse::Non);
  fermerconvoca(w);
}

TEST_F(FenetreConvoca, UnEnregistrementImpossibleEstDit) {
  Convoca* w = convoca();
  ASSERT_TRUE(w);
  w->g1()->saisir(4, 40, "M. Durand");
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierEnregistrer, commun + "/absent/Seniors.Cov");
    r.message("La convocation n'a pas été enregistrée dans le fichier « Seniors.Cov ».");
    w->commande(4);
  }
  EXPECT_TRUE(w->nomrequis());
  EXPECT_EQ(w->windowTitle(), "Convocation,   Fichier par défaut");
  EXPECT_TRUE(G().grillemodifiee[13]);
  EXPECT_EQ(w->g1()->GetText(1, 7), "") << "the name block, not the flag";
  EXPECT_EQ(w->g1()->GetText(5, 7), "Dupont Jean");
  RepondeurScripte r;
  r.message("Des modifications ont été effectuées.", ui::reponse::Non);
  fermerconvoca(w);
}

// A name dragged from the player list lands in the cell under the pointer.
TEST_F(FenetreConvoca, UnJoueurDeposeSurLaFeuille) {
  Convoca* w = convoca();
  ASSERT_TRUE(w);
  Grille* g = w->g1();
  g->SetActiveCell(4, 41);
  std::unique_ptr<QMimeData> m(glisser::donnees("l2", "Roux Pierre"));
  Q_EMIT g->DragDrop(0, 0, m.get());
  EXPECT_EQ(g->GetText(4, 41), "Roux Pierre");
  EXPECT_TRUE(G().grillemodifiee[13]);
  std::unique_ptr<QMimeData> autre(glisser::donnees("lj", "Personne"));
  g->SetActiveCell(4, 40);
  Q_EMIT g->DragDrop(0, 0, autre.get());
  EXPECT_EQ(g->GetText(4, 40), "") << "only the player list's drags";
  RepondeurScripte r;
  r.message("Des modifications ont été effectuées.", ui::reponse::Non);
  fermerconvoca(w);
}

// The notes window keeps its own last file scrambled in the same slot: to the sheet it is no sheet.
// « Ouvrir une convocation » and « Afficher le tableau par défaut » on a changed
// sheet ask first whether to keep it: Oui writes it into its file, Non leaves
// the file as it was; either way the other sheet is then shown.
TEST_F(FenetreConvoca, OuvrirOuLeTableauParDefautDemandentPourUneFeuilleModifiee) {
  struct {
    const char* quoi;
    int bouton;
    int reponse;
  } const cas[] = {{"ouvrir, non", 1, ui::reponse::Non}, {"par défaut, oui", 8, ui::reponse::Oui}};
  const QString chemin = commun + "/divers/Seniors.Cov";
  const auto lire = [&] {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    Convoca* w = convoca();
    ASSERT_TRUE(w);
    {
      RepondeurScripte r;
      r.fichier(ui::Boite::FichierEnregistrer, chemin);
      w->commande(4);
    }
    const QByteArray avant = lire();
    ASSERT_FALSE(avant.isEmpty());
    w->g1()->saisir(6, 14, "Au stade du Ray");
    {
      RepondeurScripte r;
      if (c.bouton == 1) r.fichier(ui::Boite::FichierOuvrir, chemin);
      r.message("Des modifications ont été effectuées.", c.reponse);
      w->commande(c.bouton);
      ASSERT_FALSE(r.reste());
      EXPECT_TRUE(r.vues.back().texte.endsWith("Voulez-vous les enregistrer ?"));
    }
    EXPECT_EQ(lire() != avant, c.reponse == ui::reponse::Oui);
    EXPECT_NE(w->g1()->GetText(6, 14), "Au stade du Ray");
    RepondeurQuiDecline muet;
    fermerconvoca(w);
  }
}

TEST_F(FenetreConvoca, LaValeurDesNotesDansLeMemeChamp) {
  ASSERT_TRUE(ecrirereglage(G().enrreglages.memoireseule(), champs::dernierfichiertexte, commun + "/divers/rapport.cov"));
  ecrirereglages();
  Convoca* w = convoca();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Convocation,   Fichier par défaut");
  EXPECT_TRUE(w->nomrequis());
  fermerconvoca(w);
  // And the sheet's plain path is no file of the notes window's free editor.
  G().enrreglages.memoireseule().texte(champs::notesouconvocation) = commun + "/divers/Seniors.Cov";
  ecrirereglages();
  G().ftxtdepuisjx = -1;
  RepondeurScripte r;  // no box
  auto* notes = qobject_cast<ftxt*>(fenetres::afficher("ftxt"));
  ASSERT_TRUE(notes);
  EXPECT_TRUE(notes->editeurlibre());
  EXPECT_EQ(notes->tx()->toPlainText(), "");
  notes->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(FenetreConvoca, UneListeCombineeDonneLAdresseDeChaqueJoueur) {
  fixtures::Championnat autre({"LENS", "METZ"});
  autre.effectif("LENS", {"LEROY/Marc"});
  autre.joueur("LENS", 1).adresse = "9 quai Sud";
  autre.joueur("LENS", 1).codepostal = "62300";
  autre.joueur("LENS", 1).ville = "LENS";
  QDir().mkpath(d.chemin("autres/Hiver.~6K"));
  autre.ecrire(d.chemin("autres/Hiver.~6K"));
  fixtures::ecrireliste(commun, "Seniors_LJX",
                        fixtures::ligneliste("Inconnu X.", "Hiver", d.chemin("autres").toUtf8(), "LENS") +
                            fixtures::ligneliste("Leroy M.", "Hiver", d.chemin("autres").toUtf8(), "LENS"));
  Convoca* w = convoca();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->cbl()->count(), 1);
  w->cbl()->setCurrentIndex(0);
  w->cbl_Click();
  EXPECT_FALSE(w->reto()->isHidden());
  ASSERT_EQ(w->l2()->count(), 2);
  choisir(w, {1});
  EXPECT_EQ(w->g1()->GetText(5, 7).trimmed(), "Leroy M.");
  EXPECT_EQ(w->g1()->GetText(5, 8), "9 quai Sud");
  EXPECT_EQ(w->g1()->GetText(5, 9), "62300  LENS");
  choisir(w, {0});
  EXPECT_EQ(w->g1()->GetText(5, 7).trimmed(), "Inconnu X.");
  EXPECT_EQ(w->g1()->GetText(5, 8), "") << "no address when the player is not found";
  w->reto_Click();
  EXPECT_TRUE(w->reto()->isHidden());
  EXPECT_EQ(w->l2()->count(), 4);
  fermerconvoca(w);
}

// The day and the team chosen here are the program's; the championship window
// still saves the day it shows, and the closing puts everything back.
TEST_F(FenetreConvoca, LaJourneePartageeEtLaFenetreDesJourneesOuverte) {
  lireparametres();
  G().enrpara.memoireseule()[20] = Valeur::texte("3");
  ecrireparametres();
  RepondeurScripte r;
  jx* j = charger();
  ASSERT_TRUE(j);
  ASSERT_EQ(j->journeeaffichee(), 3);
  G().nomequipe = "NICE";
  G().numequipe = 1;
  const int16_t journee = G().journee;
  Convoca* w = convoca();
  ASSERT_TRUE(w);
  w->cbj()->setCurrentIndex(4);
  w->cbj_Click();
  EXPECT_EQ(G().journee, 5);
  w->cbn()->setCurrentIndex(1);
  w->cbn_Click();
  EXPECT_EQ(G().nomequipe, "LENS");
  EXPECT_EQ(G().numequipe, 2);
  EXPECT_EQ(w->l2()->count(), 1);
  EXPECT_EQ(w->l2()->item(0)->text(), "Néant");
  EXPECT_TRUE(G().grillemodifiee[13]);
  QMap<QString, QByteArray> avant;
  for (const QString& n : QDir(dossier).entryList({"JOURN*.BRL"}, QDir::Files)) avant[n] = octets(n);
  // The user goes from one window to the other.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  j->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(j));
  taper(j, 2, 1, "2");
  taper(j, 3, 1, "1");
  j->valider();
  EXPECT_TRUE(G().grillemodifiee[13]);
  QStringList changes;
  for (const QString& n : QDir(dossier).entryList({"JOURN*.BRL"}, QDir::Files))
    if (avant.value(n) != octets(n)) changes << n;
  EXPECT_EQ(changes, QStringList({"JOURN03.BRL"}));
  r.message("Des modifications ont été effectuées.", ui::reponse::Non);
  fermerconvoca(w);
  EXPECT_EQ(G().journee, journee);
  EXPECT_EQ(G().nomequipe, "NICE");
  EXPECT_EQ(G().numequipe, 1);
  EXPECT_TRUE(fichier(numero::journee).chemin().endsWith(nomFichierNumerote("JOURN", journee)));
}

TEST_F(FenetreConvoca, LeNomDuDialogueSuitLaRegleDesNoms) {
  Convoca* w = convoca();
  ASSERT_TRUE(w);
  const QString divers = commun + "/divers";
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierEnregistrer, divers + "/Seniors.Cov");
    w->commande(4);
  }
  ASSERT_TRUE(QFileInfo::exists(divers + "/Seniors.Cov"));
  const QStringList avant = QDir(divers).entryList(QDir::Files | QDir::Hidden);
  struct Cas {
    const char* quoi;
    QString nom;
    const char* message;
    int reponse;
  };
  const Cas cas[] = {
      {"tabulation", "Se\tniors.Cov", "caractère de contrôle", ui::reponse::OK},
      {"saut de ligne", "Seniors\n.Cov", "caractère de contrôle", ui::reponse::OK},
      {"hors code page", QString::fromUtf8("漢字.Cov"), "« 漢 »", ui::reponse::OK},
      {"101 caractères", QString(97, 'a') + ".Cov", "Ce nom compte 101 caractères", ui::reponse::OK},
      {"autre casse, gardé", "seniors.cov", "Le fichier « Seniors.Cov » existe déjà.", ui::reponse::Non},
      {"autre casse, remplacé", "SENIORS.COV", "Le fichier « Seniors.Cov » existe déjà.", ui::reponse::Oui},
      {"blancs autour", QString(" Seniors.Cov") + QChar(0x00A0), nullptr, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    w->g1()->saisir(4, 40, QString::fromUtf8(c.quoi));
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierEnregistrer, divers + "/" + c.nom);
    if (c.message) r.message(QString::fromUtf8(c.message), c.reponse);
    w->commande(4);
    EXPECT_FALSE(r.reste());
    EXPECT_EQ(QDir(divers).entryList(QDir::Files | QDir::Hidden), avant);
  }
  // The last two were written into the one sheet, under its own name.
  EXPECT_EQ(w->windowTitle(), "Convocation,   " + divers + "/Seniors.Cov");
  Grille lue;
  ASSERT_EQ(fichiergrille::charger(lue, divers + "/Seniors.Cov"), fichiergrille::Lecture::lue);
  EXPECT_EQ(lue.GetText(4, 40), "blancs autour");
}

TEST_F(FenetreConvoca, UneFeuilleOuUnEnTeteEndommageEstDitEtGarde) {
  const QByteArray feuille = "BRALO-II grille\n\x01\x00 coupée";
  for (const char* f : {"/divers/Convoc.ss6", "/divers/Convoc.ADC"}) {
    QFile e(commun + f);
    ASSERT_TRUE(e.open(QIODevice::WriteOnly));
    e.write(feuille);
  }
  Convoca* w = nullptr;
  {
    RepondeurScripte r;
    r.message("Le fichier « Convoc.ADC » n'a pas été lu : il est endommagé.");
    r.message("Le fichier « Convoc.ss6 » n'a pas été lu : il est endommagé.");
    w = convoca();
  }
  ASSERT_TRUE(w);
  // The sheet built in is shown; both files stay as they were.
  EXPECT_EQ(w->g1()->GetText(1, 12), "Convocation");
  for (const char* f : {"/divers/Convoc.ss6", "/divers/Convoc.ADC"}) {
    QFile e(commun + f);
    ASSERT_TRUE(e.open(QIODevice::ReadOnly));
    EXPECT_EQ(e.readAll(), feuille) << f;
  }
}
