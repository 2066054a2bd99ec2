// The match sheet edited as the user does: exit codes, the ratings total,
// drops from the picker and between the grids, the captain and the coach,
// the options and keys of the frame, and the absences of the day.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QTest>
#include <memory>

#include "core/defilement.h"
#include "core/demarrage.h"
#include "core/fenetrage.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/parametres.h"
#include "core/reglages.h"
#include "core/sources.h"
#include "fixtures/championnat.h"
#include "matchsheets/equi.h"
#include "platform/glisser/glisser.h"
#include "platform/grille/fichiergrille.h"
#include "platform/grille/grille.h"
#include "platform/grille/stockcellules.h"
#include "support/ecransimule.h"
#include "support/repondeur.h"
#include "tests/matchsheets/disposition.h"

namespace {

using contenufeuille::avertissements, contenufeuille::changements, contenufeuille::donnees,
    contenufeuille::remplacants, contenufeuille::titulaires;

constexpr int longueurabsents = 3120;  // 60 names of 30, 60 reasons of 20, 60 Integers

class EditionEqui : public fixtures::TestChampionnat {
 protected:
  void SetUp() override {
    fixtures::TestChampionnat::SetUp();
    fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST"});
    for (int j = 1; j <= 6; ++j) c.journee(j, {{"NICE", "LENS", "", ""}, {"METZ", "BREST", "", ""}});
    c.feuille("LENS", 1);
    c.feuille("LENS", 3).infosmatch[1] = "DUBOIS jean";
    c.feuille("LENS", 4);
    c.joueur("LENS", 1).nom = "LEROY";
    c.ouvrir(d.racine());
    G().dossierimages = ressourcesdessources() + "/images/";
    G().nomequipe = "LENS";
    G().journee = 1;
    ouvrirjournee();
    glisser::fixerlanceur([](QDrag*) {});
  }
  void TearDown() override {
    glisser::fixerlanceur(nullptr);
    RepondeurScripte r;  // a sheet still marked is left unsaved
    if (auto* w = qobject_cast<equi*>(fenetres::trouver("equi")); w && w->feuillemodifiee())
      r.message(QString::fromUtf8("Des modifications ont été effectuées."), ui::reponse::Non);
    for (const QString& n : fenetres::chargees()) fenetres::decharger(n);
    fixtures::TestChampionnat::TearDown();
  }

  equi* ouvrirfenetre(int jour = 1) {
    G().journee = int16_t(jour);
    ouvrirjournee();
    auto* w = qobject_cast<equi*>(fenetres::charger("equi"));
    EXPECT_NE(w, nullptr);
    w->activer();
    w->resize(1280, 1000);
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  static QPointF centre(Grille* g, int col, int row) {
    const QRect r = g->vue()->visualRect(g->vue()->model()->index(row - 1, col - 1));
    return QPointF(g->vue()->viewport()->mapTo(g, r.center())) * 15.0;
  }
  // A drag of our MIME data over a cell, dropped when the grid accepts it.
  static bool deposer(Grille* g, int col, int row, const QString& etiquette, const QString& texte) {
    std::unique_ptr<QMimeData> m(glisser::donnees(etiquette, texte));
    // Column 0: the heading row, inside the grid above its cells.
    const QPointF p = col > 0 ? centre(g, col, row) : QPointF(centre(g, 2, 1).x(), 75);
    bool accepte = false;
    Q_EMIT g->DragOver(p.x(), p.y(), m.get(), accepte);
    if (accepte) Q_EMIT g->DragDrop(p.x(), p.y(), m.get());
    return accepte;
  }
  // A name pressed in one sheet grid, dragged and dropped on a cell of another (or the same).
  static bool entregrilles(Grille* source, int c, int r, Grille* cible, int c2, int r2) {
    bool accepte = false;
    glisser::fixerlanceur([&](QDrag* d) {
      const QPointF p = centre(cible, c2, r2);
      Q_EMIT cible->DragOver(p.x(), p.y(), d->mimeData(), accepte);
      if (accepte) Q_EMIT cible->DragDrop(p.x(), p.y(), d->mimeData());
    });
    const QPointF p = centre(source, c, r);
    Q_EMIT source->MouseDown(1, 0, p.x(), p.y());
    Q_EMIT source->MouseMove(1, 0, p.x() + 400, p.y());
    Q_EMIT source->MouseUp(1, 0, p.x() + 400, p.y());
    glisser::fixerlanceur([](QDrag*) {});
    return accepte;
  }
  static void taper(Grille* g, int col, int row, const QString& texte) {
    g->SetActiveCell(col, row);
    g->vue()->setFocus();
    for (QChar c : texte) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  // A drop-down entry chosen: the cell takes it and the grid says so.
  static void choisir(Grille* g, int col, int row, const QString& texte) {
    g->SetText(col, row, texte);
    Q_EMIT g->Change(col, row);
  }
  static void droit(Grille* g, int col, int row) {
    const QPoint p = g->vue()->visualRect(g->vue()->model()->index(row - 1, col - 1)).center();
    QTest::mouseClick(g->vue()->viewport(), Qt::RightButton, Qt::NoModifier, p);
  }
  static uint32_t fond(Grille* g, int col, int row) {
    g->setCol(col);
    g->setRow(row);
    return g->BackColor();
  }
  static bool gras(Grille* g, int col, int row) {
    g->setCol(col);
    g->setRow(row);
    return g->FontBold();
  }
  QString absents() const { return d.chemin("Absents02.BRL"); }
  // Days 1..n blank, as a new absences file holds them, then `modifier`.
  void ecrireabsents(int n, const std::function<void(QByteArray&)>& modifier = {}) {
    QByteArray b;
    for (int k = 0; k < n; ++k) b += QByteArray(3000, ' ') + QByteArray(120, '\0');
    if (modifier) modifier(b);
    QFile f(absents());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
  }
  QByteArray lireabsents() const { return disposition::fichier(absents()); }
  // The long-absence grid: rows of texts from column 1.
  void ecrirelongues(int colonnes, const std::vector<QStringList>& lignes) {
    StockCellules s;
    s.setMaxColonnes(colonnes);
    s.setMaxLignes(int(lignes.size()));
    for (size_t r = 0; r < lignes.size(); ++r)
      for (int c = 0; c < lignes[r].size(); ++c)
        s.celluleModifiable(s.nbEntetesLignes() + int(r), s.nbEntetesColonnes() + c).texte = lignes[r][c];
    QFile f(d.chemin("Abs02.EBR"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(fichiergrille::ecrire(s));
  }
};

TEST_F(EditionEqui, CodesDeSortieEtEffacement) {
  equi* w = ouvrirfenetre();
  Grille* g1 = w->ge(changements);
  const struct {
    const char* choisi;
    const char* code;
    uint32_t fond, texte;
  } cas[] = {{"carton rouge", "C", 0x0000FF, 0xFFFFFF}, {"Blessure", "B", 0xFFFFFF, 0x000000},
             {"C", "", 0xFFFFFF, 0x000000}, {"B", "", 0xFFFFFF, 0x000000}};
  int r = 1;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.choisi);
    choisir(g1, 2, r, QString::fromUtf8(c.choisi));
    EXPECT_EQ(g1->GetText(2, r), c.code);
    EXPECT_EQ(fond(g1, 2, r), c.fond);
    g1->setCol(2);
    g1->setRow(r);
    EXPECT_EQ(g1->ForeColor(), c.texte);
    EXPECT_EQ(g1->ActiveRow(), r + 1);
    EXPECT_TRUE(w->feuillemodifiee());
    ++r;
  }
  // Delete on the red cell: white again and empty.
  g1->SetActiveCell(2, 1);
  g1->vue()->setFocus();
  QTest::keyClick(g1->vue(), Qt::Key_Delete);
  EXPECT_EQ(g1->GetText(2, 1), "");
  EXPECT_EQ(fond(g1, 2, 1), 0xFFFFFFu);
  // Delete on a block of the match data: the labels stay, the values go.
  Grille* g4 = w->ge(donnees);
  g4->SetText(2, 2, "12");
  g4->SetText(4, 2, "3");
  g4->SetText(2, 4, "150");
  g4->SetActiveCell(1, 2);
  g4->SetSelection(1, 2, 4, 4);
  g4->vue()->setFocus();
  QTest::keyClick(g4->vue(), Qt::Key_Delete);
  EXPECT_EQ(g4->GetText(1, 2), "Coups Francs");
  EXPECT_EQ(g4->GetText(3, 2), "Hors jeu");
  EXPECT_EQ(g4->GetText(1, 4), "Spectateurs");
  EXPECT_EQ(g4->GetText(2, 2) + g4->GetText(4, 2) + g4->GetText(2, 4), "");
}

TEST_F(EditionEqui, LeTotalDesNotesSuitLesDeuxColonnes) {
  equi* w = ouvrirfenetre();
  taper(w->ge(titulaires), 3, 1, "7,5");
  EXPECT_EQ(w->ge(donnees)->GetText(4, 1), "7,5");
  taper(w->ge(changements), 5, 1, "6");
  EXPECT_EQ(w->ge(donnees)->GetText(4, 1), "13,5");
  RepondeurScripte r;
  r.message("Enregistrer de Equi");
  taper(w->ge(titulaires), 3, 2, "bon");
  EXPECT_EQ(r.vues.size(), 1u);
  EXPECT_EQ(w->ge(donnees)->GetText(4, 1), "13,5");
}

TEST_F(EditionEqui, DepotsDuSelecteurEtDesGrilles) {
  equi* w = ouvrirfenetre();
  Grille* g0 = w->ge(titulaires);
  Grille* g3 = w->ge(remplacants);
  const QString question = QString::fromUtf8(" est déjà inscrit dans la liste des ");
  ASSERT_TRUE(deposer(g0, 2, 1, "ljo", "DUPONT A."));
  EXPECT_EQ(g0->GetText(2, 1), "DUPONT A.");
  EXPECT_TRUE(w->feuillemodifiee());
  {
    // Among the starters: asked with "titulaires.", No by default; No changes nothing.
    RepondeurScripte r;
    r.message(QStringLiteral("DUPONT A.") + question + QStringLiteral("titulaires."), ui::reponse::Non);
    EXPECT_TRUE(deposer(g3, 2, 1, "ljo", "DUPONT A."));
    EXPECT_EQ(r.vues.at(0).titre, QString::fromUtf8("Equipe de la journée"));
    EXPECT_EQ(r.vues.at(0).style & 0xF00, ui::style::DefautBouton2);
    EXPECT_EQ(g3->GetText(2, 1), "");
  }
  g3->SetText(2, 4, "DUPONT A.");
  {
    RepondeurScripte r;
    r.message(QString::fromUtf8("remplaçants."), ui::reponse::Oui);
    EXPECT_TRUE(deposer(g0, 2, 2, "ljo", "DUPONT A."));
    EXPECT_EQ(g0->GetText(2, 2), "DUPONT A.");
  }
  {
    RepondeurScripte r;  // nothing asked on the changes and the cards, nor on the cell that holds the name
    EXPECT_TRUE(deposer(w->ge(changements), 4, 1, "ljo", "DUPONT A."));
    EXPECT_TRUE(deposer(w->ge(avertissements), 1, 1, "ljo", "DUPONT A."));
    EXPECT_EQ(w->ge(avertissements)->GetText(1, 1), "DUPONT A.");
    w->m_Click(0);  // saved: no longer marked
    ASSERT_FALSE(w->feuillemodifiee());
    EXPECT_TRUE(deposer(g0, 2, 1, "ljo", "dupont a."));
    EXPECT_TRUE(w->feuillemodifiee());
  }
  // Within a grid: onto an empty cell it moves, onto a filled one they swap.
  g0->SetText(2, 1, "DUPONT A.");
  g0->SetText(2, 2, "MARTIN C.");
  w->m_Click(0);
  EXPECT_TRUE(entregrilles(g0, 2, 2, g0, 2, 2));
  EXPECT_FALSE(w->feuillemodifiee());  // back on its own cell
  EXPECT_TRUE(entregrilles(g0, 2, 1, g0, 2, 5));
  EXPECT_EQ(g0->GetText(2, 1), "");
  EXPECT_EQ(g0->GetText(2, 5), "Dupont A.");
  EXPECT_TRUE(w->feuillemodifiee());
  EXPECT_TRUE(entregrilles(g0, 2, 5, g0, 2, 2));
  EXPECT_EQ(g0->GetText(2, 2), "Dupont A.");
  EXPECT_EQ(g0->GetText(2, 5), "Martin C.");
  // The captain arrives in the changes without his mark and keeps it among the starters.
  g0->SetText(2, 6, "LEROY B. (Cap.)");
  EXPECT_TRUE(entregrilles(g0, 2, 6, w->ge(changements), 1, 3));
  EXPECT_EQ(w->ge(changements)->GetText(1, 3), "LEROY B.");
  EXPECT_EQ(g0->GetText(2, 6), "LEROY B. (Cap.)");
  // Refused: the headings, the wrong column, the picker on the match data, another tag; forbidden picture.
  const struct {
    Grille* g;
    int col, row;
    const char* etiquette;
  } refus[] = {{g0, 0, 0, "ljo"}, {g0, 3, 1, "ljo"}, {w->ge(donnees), 2, 3, "ljo"}, {g3, 2, 2, "lc"}};
  for (const auto& c : refus) {
    SCOPED_TRACE(c.etiquette);
    EXPECT_FALSE(deposer(c.g, c.col, c.row, c.etiquette, "MARTIN"));
    EXPECT_EQ(glisser::iconecourante(), "INTERDIT.ico");
    EXPECT_FALSE(w->depotpermis());
  }
  EXPECT_TRUE(deposer(w->ge(donnees), 2, 3, "loup", ""));
  EXPECT_EQ(glisser::iconecourante(), "deplac.ico");
  std::unique_ptr<QMimeData> m(glisser::donnees("ljo", "MARTIN"));
  for (QWidget* cible : {static_cast<QWidget*>(w), static_cast<QWidget*>(w->bt(1))}) {
    QDragEnterEvent e(QPoint(5, 5), Qt::CopyAction, m.get(), Qt::LeftButton, Qt::NoModifier);
    deposer(g0, 2, 7, "ljo", "X");  // an accepted verdict first
    QApplication::sendEvent(cible, &e);
    EXPECT_FALSE(e.isAccepted());
    EXPECT_EQ(glisser::iconecourante(), "INTERDIT.ico");
  }
}

TEST_F(EditionEqui, LaLoupeEtLeCtrlClicSurLesDonneesDuMatch) {
  equi* w = ouvrirfenetre();
  int ouvertures = 0;
  const fenetres::Fabrique avant = fenetres::remplacer("listeq2", [&] {
    ++ouvertures;
    return new QWidget;
  });
  RepondeurScripte r;
  Grille* g4 = w->ge(donnees);
  ASSERT_TRUE(deposer(g4, 3, 2, "loup", ""));
  EXPECT_EQ(G().typeliste, 7);  // "Hors jeu"
  fenetres::decharger("listeq2");
  // Ctrl+click on row 11: the kind chosen last.
  const QPointF p = centre(g4, 1, 11);
  Q_EMIT g4->MouseDown(1, 2, p.x(), p.y());
  Q_EMIT g4->MouseUp(1, 2, p.x(), p.y());
  EXPECT_EQ(G().typeliste, 7);
  EXPECT_EQ(ouvertures, 2);
  // The magnifier on an empty name cell does nothing; on row 11 it is refused.
  EXPECT_FALSE(deposer(w->ge(titulaires), 2, 9, "loup", ""));
  EXPECT_FALSE(deposer(g4, 2, 11, "loup", ""));
  EXPECT_EQ(ouvertures, 2);
  fenetres::decharger("listeq2");
  fenetres::remplacer("listeq2", avant);
}

TEST_F(EditionEqui, CapitaineEtEntraineurPrecedent) {
  equi* w = ouvrirfenetre(4);
  Grille* g0 = w->ge(titulaires);
  g0->SetText(2, 1, "LEROY A.");
  g0->SetText(2, 2, "martin b.");
  droit(g0, 2, 1);
  EXPECT_EQ(g0->GetText(2, 1), "Leroy A. (cap.)");
  EXPECT_TRUE(gras(g0, 2, 1));
  {
    RepondeurScripte r;
    r.message(QString::fromUtf8("Il y a déjà un capitaine pour cette équipe."), ui::reponse::Non);
    droit(g0, 2, 2);
    EXPECT_EQ(r.vues.at(0).titre, QString::fromUtf8("Capitaine de l'équipe"));
    EXPECT_EQ(r.vues.at(0).style & 0xF00, ui::style::DefautBouton2);
    EXPECT_EQ(g0->GetText(2, 2), "martin b.");
    EXPECT_FALSE(gras(g0, 2, 2));
  }
  droit(g0, 2, 1);
  EXPECT_EQ(g0->GetText(2, 1), "Leroy A.");
  EXPECT_FALSE(gras(g0, 2, 1));
  w->opcap(1)->click();
  g0->SetText(2, 1, "Leroy A.");
  droit(g0, 2, 1);
  EXPECT_EQ(g0->GetText(2, 1), "LEROY A. (CAP.)");
  // The coach of the nearest earlier day that has one (day 3), in the name case.
  droit(w->ge(donnees), 3, 8);
  EXPECT_EQ(w->ge(donnees)->GetText(2, 8), "DUBOIS JEAN");
  w->m_Click(0);
  G().journee = 1;
  ouvrirjournee();
  w->activer();
  ASSERT_FALSE(w->feuillemodifiee());
  droit(w->ge(donnees), 1, 8);
  EXPECT_EQ(w->ge(donnees)->GetText(2, 8), "");
  EXPECT_TRUE(w->feuillemodifiee());
}

TEST_F(EditionEqui, OptionsEtTouches) {
  equi* w = ouvrirfenetre();
  Grille* g0 = w->ge(titulaires);
  // The keypad digits move down the rating column and wrap; the main keyboard's do not.
  w->chkpt()->click();
  lireparametres();
  EXPECT_EQ(G().enrpara[65].versentier(), 1);
  g0->SetActiveCell(3, 14);
  g0->vue()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_7, Qt::KeypadModifier);
  EXPECT_EQ(g0->ActiveRow(), 15);
  EXPECT_EQ(g0->GetText(3, 14), "7");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_6, Qt::KeypadModifier);
  EXPECT_EQ(g0->ActiveRow(), 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
  EXPECT_EQ(g0->ActiveRow(), 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  // The name case: written at once, the stored sheet shown again, still marked.
  g0->SetText(2, 3, "durand c.");
  ASSERT_TRUE(w->feuillemodifiee());
  w->opcap(2)->click();
  lireparametres();
  EXPECT_EQ(G().enrpara[38].versentier(), 2);
  EXPECT_EQ(g0->GetText(2, 3), "");
  EXPECT_TRUE(w->feuillemodifiee());
  // The screen option: the settings Integer at offset 4.
  ouvrirreglages();
  {
    RepondeurScripte r;
    r.message(QString::fromUtf8("Vous devez quitter ce module pour entériner la modification."));
    w->chkreso()->click();
    EXPECT_EQ(r.vues.at(0).titre, "BRALO-II");
  }
  const QByteArray reglages = disposition::fichier(dossiersysteme() + "/MSsystjb.Drv");
  EXPECT_EQ(disposition::entier(reglages, 4, 1), 1);
  w->chkreso()->click();
  EXPECT_EQ(disposition::entier(disposition::fichier(dossiersysteme() + "/MSsystjb.Drv"), 4, 1), 0);
}

TEST_F(EditionEqui, F11EnregistreToutesLesJourneesEtRevient) {
  equi* w = ouvrirfenetre(3);
  w->ge(changements)->SetText(1, 1, "SORTANT");  // no minute: the save writes 1
  {
    RepondeurScripte r;
    QTest::keyClick(w, Qt::Key_F11);
  }
  EXPECT_EQ(G().journee, 3);
  EXPECT_EQ(w->lblj()->text(), "3");
  const QByteArray f = disposition::fichier(d.chemin(nomFichierNumerote("EQUIP", 2)));
  const QByteArray jour3 = disposition::enregistrement(f, 3);
  // Every day went through the screen again: the name in the name case.
  EXPECT_EQ(disposition::texte(jour3, disposition::sortants, 1).trimmed(), "Sortant");
  EXPECT_EQ(disposition::entier(jour3, disposition::minutessortie, 1), 1);
  EXPECT_EQ(w->ge(changements)->GetText(1, 1), "Sortant");
  EXPECT_FALSE(fenetres::estchargee("attente"));
}

TEST_F(EditionEqui, EchapEtImpression) {
  ecrireabsents(6);
  equi* w = ouvrirfenetre();
  const fenetres::Fabrique imprit = fenetres::remplacer("imprit", [] {
    auto* d = new QDialog;
    d->setObjectName("imprit");
    return d;
  });
  const fenetres::Fabrique listj = fenetres::remplacer("listj", [] { return new QWidget; });
  RepondeurScripte r;
  // The grid printed is the one last in focus, handed over while the print window shows.
  QPointer<Grille> imprimee;
  const auto imprimer = [&] {
    r.attendre({ui::Boite::Modale, "imprit", {}, [&](const ui::Boite&, QDialog*) { imprimee = G().grilleactive; }});
    w->bouton(5)->trigger();
  };
  imprimer();
  EXPECT_EQ(imprimee, w->ge(titulaires));
  EXPECT_EQ(G().titreimpr, QString::fromUtf8("1ère journée"));
  Q_EMIT w->ge(donnees)->GotFocus();
  imprimer();
  EXPECT_EQ(imprimee, w->ge(donnees));
  // Esc without the absences panel shown writes nothing.
  w->cap()->show();
  w->bouton(9)->trigger();
  ASSERT_TRUE(fenetres::estchargee("listj"));
  const QByteArray avant = lireabsents();
  w->g1()->SetText(1, 1, "NON ENREGISTRE");
  QTest::keyClick(w, Qt::Key_Escape);
  EXPECT_FALSE(w->cap()->isVisible());
  EXPECT_FALSE(fenetres::estchargee("listj"));
  EXPECT_EQ(lireabsents(), avant);
  w->ouvrirabsences();
  ASSERT_TRUE(w->cadabs()->isVisible());
  w->g1()->SetText(1, 2, "PRESENT PAS");
  QTest::keyClick(w, Qt::Key_Escape);
  EXPECT_FALSE(w->cadabs()->isVisible());
  EXPECT_EQ(disposition::texte(lireabsents(), 30, 1, 30).trimmed(), "PRESENT PAS");
  fenetres::decharger("imprit");
  fenetres::remplacer("imprit", imprit);
  fenetres::remplacer("listj", listj);
}

// The player picker opened from the sheet closes with it.
TEST_F(EditionEqui, LeSelecteurSeFermeAvecLaFeuille) {
  equi* w = ouvrirfenetre();
  const fenetres::Fabrique listj = fenetres::remplacer("listj", [] { return new QWidget; });
  w->bouton(9)->trigger();
  ASSERT_TRUE(fenetres::estchargee("listj"));
  fenetres::decharger("equi");
  EXPECT_FALSE(fenetres::estchargee("listj"));
  fenetres::remplacer("listj", listj);
}

// The sheet's keys belong to the sheet: while another window of ours is the
// active one, they reach that window and none of the sheet's actions runs.
TEST_F(EditionEqui, LesTouchesDeLaFeuilleNeSortentPasDeLaFeuille) {
  ecrireabsents(6);
  equi* w = ouvrirfenetre();
  w->ouvrirabsences();
  ASSERT_TRUE(w->cadabs()->isVisible());
  int declenchees = 0;
  for (QAction* a : w->findChildren<QAction*>())
    QObject::connect(a, &QAction::triggered, [&] { ++declenchees; });
  for (QShortcut* s : w->findChildren<QShortcut*>())
    QObject::connect(s, &QShortcut::activated, [&] { ++declenchees; });
  const QKeyCombination touches[] = {
      QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::Key_F11), QKeyCombination(Qt::Key_F4),
      QKeyCombination(Qt::Key_F2),     QKeyCombination(Qt::Key_F5),  QKeyCombination(Qt::Key_F6),
      QKeyCombination(Qt::Key_F7),     Qt::CTRL | Qt::Key_C,         Qt::CTRL | Qt::Key_T,
      Qt::CTRL | Qt::Key_A,            Qt::CTRL | Qt::Key_J,         Qt::CTRL | Qt::Key_S,
      Qt::CTRL | Qt::Key_Z,            Qt::CTRL | Qt::Key_P,         Qt::CTRL | Qt::Key_Q};
  const auto essayer = [&](QWidget* autre, const char* quoi) {
    autre->show();
    autre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(autre)) << quoi;
    for (const QKeyCombination& t : touches) {
      QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : autre;
      if (cible->window() != autre) cible = autre;
      QTest::keyClick(cible, t.key(), t.keyboardModifiers());
    }
    EXPECT_EQ(declenchees, 0) << quoi;
    EXPECT_TRUE(w->cadabs()->isVisible()) << quoi;
  };
  {
    QDialog dialogue;  // the kind of fmatch, absent, butj
    QLineEdit champ(&dialogue);
    champ.setFocus();
    essayer(&dialogue, "dialogue");
  }
  {
    QWidget fenetre;  // the kind of listj
    fenetre.resize(200, 100);
    essayer(&fenetre, "fenetre");
  }
  // The printed sheet itself: Esc closes it and leaves the sheet's panels alone.
  QWidget* f = fenetres::afficher("fmatch");
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f, Qt::Key_Escape);
  EXPECT_FALSE(fenetres::estchargee("fmatch"));
  EXPECT_EQ(declenchees, 0);
  EXPECT_TRUE(w->cadabs()->isVisible());
  // Back on the sheet, its Esc works.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  QTest::keyClick(w, Qt::Key_Escape);
  EXPECT_FALSE(w->cadabs()->isVisible());
}

TEST_F(EditionEqui, AbsencesDeLaJournee) {
  ecrireabsents(6, [](QByteArray& b) {
    // A converted file: its Integers are not all 0.
    for (int i = 0; i < 60; ++i) b[3000 + 2 * i] = char(i + 1);
  });
  equi* w = ouvrirfenetre();
  w->ouvrirabsences();
  Grille* g1 = w->g1();
  EXPECT_EQ(g1->MaxRows(), 60);
  g1->setTopRow(35);
  ASSERT_TRUE(deposer(g1, 1, 40, "ljo", "LEROY A."));
  EXPECT_FALSE(deposer(g1, 1, 41, "gri", "AUTRE"));
  EXPECT_EQ(g1->GetText(1, 41), "");
  g1->SetText(2, 40, "Malade");
  g1->SetText(1, 3, QString(35, 'N'));
  g1->SetText(2, 3, QString::fromUtf8("Absence injustifiée et plus"));
  {
    RepondeurScripte r;
    r.message(QString::fromUtf8("Pour inscrire un joueur, cliquez sur le bouton \"J\" puis faites \"glisser\" le nom "
                                "d'un joueur sur l'emplacement voulu."));
    g1->SetActiveCell(1, 5);
    g1->vue()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), 'x');
    EXPECT_EQ(r.vues.at(0).titre, "Absences");
  }
  EXPECT_EQ(g1->GetText(1, 5), "");
  w->bt(1)->click();
  const QByteArray jour1 = lireabsents().left(longueurabsents);
  EXPECT_EQ(jour1.mid(1170, 30), QByteArray("LEROY A.").leftJustified(30, ' '));
  EXPECT_EQ(jour1.mid(2580, 20), QByteArray("Malade").leftJustified(20, ' '));
  EXPECT_EQ(jour1.mid(60, 30), QByteArray(30, 'N'));
  EXPECT_EQ(jour1.mid(1840, 20), QByteArray("Absence injustifi\xE9" "e "));
  for (int i = 0; i < 60; ++i) EXPECT_EQ(disposition::entier(jour1, 3000, i + 1), i + 1);
  // Shown again in row 40 when the day comes back.
  g1->SetText(1, 40, "");
  w->m_Click(2);
  EXPECT_EQ(g1->GetText(1, 40), "LEROY A.");
}

// A name cell opens no editor, however the user tries: the double click tells
// how names get there; the reason cells keep their list.
TEST_F(EditionEqui, LesNomsDesAbsentsNeSeTapentPas) {
  ecrireabsents(6);
  equi* w = ouvrirfenetre();
  w->ouvrirabsences();
  Grille* g1 = w->g1();
  g1->SetText(1, 5, "LEROY A.");
  QTableView* vue = g1->vue();
  const auto centre = [&](int col, int row) { return vue->visualRect(vue->model()->index(row - 1, col - 1)).center(); };
  const QString aide = QString::fromUtf8("Pour inscrire un joueur, cliquez sur le bouton \"J\" puis faites \"glisser\" le nom "
                                         "d'un joueur sur l'emplacement voulu.");
  {
    RepondeurScripte r;
    r.message(aide);
    QTest::mouseDClick(vue->viewport(), Qt::LeftButton, {}, centre(1, 5));
    EXPECT_FALSE(g1->EditMode());
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_EQ(r.vues.at(0).titre, "Absences");
  }
  {
    RepondeurScripte r;  // neither F2 nor the grid's own edit mode opens one
    g1->SetActiveCell(1, 5);
    vue->setFocus();
    g1->setEditMode(true);
    EXPECT_FALSE(g1->EditMode());
    r.message(aide);
    QTest::keyClick(QApplication::focusWidget(), 'z');
    EXPECT_FALSE(g1->EditMode());
  }
  EXPECT_EQ(g1->GetText(1, 5), "LEROY A.");
  // Delete still clears a name.
  g1->SetActiveCell(1, 5);
  vue->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  EXPECT_EQ(g1->GetText(1, 5), "");
  // A reason cell still opens its list.
  g1->SetActiveCell(2, 5);
  vue->setFocus();
  g1->setEditMode(true);
  EXPECT_TRUE(g1->EditMode());
  EXPECT_NE(qobject_cast<QComboBox*>(QApplication::focusWidget()), nullptr);
}

TEST_F(EditionEqui, SansFichierDAbsencesRienNEstEcrit) {
  equi* w = ouvrirfenetre();
  w->g1()->SetText(1, 1, "GARDE");
  {
    RepondeurScripte r;  // asked whether to create it: no
    r.message(QStringLiteral("Le fichier des absences n'existe pas."), ui::reponse::Non);
    w->ouvrirabsences();
  }
  EXPECT_FALSE(w->cadabs()->isVisible());
  w->lcb()->setValue(2);
  EXPECT_EQ(w->g1()->GetText(1, 1), "GARDE");
  EXPECT_FALSE(QFile::exists(absents()));
}

TEST_F(EditionEqui, AbsencesLonguesAuDepotSurLaFeuille) {
  const struct {
    int colonnes;
    QStringList ligne;
  } grilles[] = {{10, {"LEROY", "", "", "2", "", "", "", "", "5"}}, {9, {"LEROY", "", "2", "", "", "", "", "5"}}};
  for (const auto& c : grilles) {
    SCOPED_TRACE(c.colonnes);
    ecrirelongues(c.colonnes, {c.ligne});
    for (int jour : {2, 3, 4, 5}) {
      SCOPED_TRACE(jour);
      equi* w = ouvrirfenetre(jour);
      RepondeurScripte r;
      if (jour == 3 || jour == 4) r.message(QString::fromUtf8("Attention, LEROY A. ne devrait pas participer à ce match."));
      deposer(w->ge(remplacants), 2, 1, "ljo", "LEROY A.");
      if (!r.vues.empty()) {
        EXPECT_EQ(r.vues[0].titre, "BRALO-II");
        EXPECT_EQ(r.vues[0].style & 0xF0, ui::style::Critique);
      }
      w->m_Click(2);  // cancelled: closing asks nothing
      fenetres::decharger("equi");
    }
  }
  // A damaged file: no warning, no crash.
  QFile f(d.chemin("Abs02.EBR"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(fichiergrille::ecrire(StockCellules()).left(40));
  f.close();
  equi* w = ouvrirfenetre(3);
  RepondeurScripte r;
  EXPECT_TRUE(deposer(w->ge(titulaires), 2, 1, "ljo", "LEROY A."));
}

// The magnifier stays whole above the status line and off the grids, at the
// window's opening size as on a full screen.
TEST_F(EditionEqui, LaLoupeResteVisibleAuDessusDeLaLigneDEtat) {
  equi* w = ouvrirfenetre();
  auto* loupe = w->findChild<QLabel*>("loup");
  auto* etat = w->findChild<QLabel*>("stbar");
  ASSERT_TRUE(loupe && etat);
  for (const QSize taille : {QSize(930, 700), QSize(1280, 990)}) {
    SCOPED_TRACE(taille.height());
    w->resize(taille);
    QApplication::processEvents();
    EXPECT_LE(loupe->geometry().bottom(), etat->y());
    EXPECT_TRUE(w->rect().contains(loupe->geometry()));
    for (int i : {titulaires, changements, avertissements, remplacants, donnees})
      EXPECT_FALSE(loupe->geometry().intersects(w->ge(i)->geometry())) << i;
  }
}


// The notes option reads whole, clear of the magnifier, the starters' heading
// whole in its column and the match data's « Temps de jeu » whole in its cell,
// in both layouts, on a small screen as on a large one, at the opening size,
// maximised on a 1280 x 800 screen and on a full screen.
TEST_F(EditionEqui, LOptionDesNotesEtLEnteteDesTitulairesSeLisentEnEntier) {
  for (const int16_t petit : {0, 1})
    for (const int fixe : {0, 1}) {
      G().petitecran = petit;
      G().enrreglages.memoireseule().feuillefixe() = int16_t(fixe);
      equi* w = ouvrirfenetre();
      auto* loupe = w->findChild<QLabel*>("loup");
      auto* notes = w->findChild<QCheckBox*>("chkpt");
      ASSERT_TRUE(loupe && notes);
      for (const QSize taille : {QSize(930, 700), QSize(1280, 770), QSize(1280, 990)}) {
        SCOPED_TRACE(testing::Message() << petit << " " << fixe << " " << taille.width() << "x" << taille.height());
        w->resize(taille);
        QApplication::processEvents();
        const QRect texte(notes->pos(), notes->sizeHint());
        EXPECT_LE(texte.width(), notes->width()) << "cut";
        EXPECT_FALSE(loupe->geometry().intersects(texte)) << "under the magnifier";
        for (int i : {titulaires, changements, avertissements, remplacants, donnees})
          EXPECT_FALSE(texte.intersects(w->ge(i)->geometry())) << "under grid " << i;
        EXPECT_TRUE(w->rect().contains(texte.united(loupe->geometry())));
        QHeaderView* entetes = w->ge(titulaires)->vue()->horizontalHeader();
        const int colonne = entetes->logicalIndex(0);
        EXPECT_EQ(entetes->model()->headerData(colonne, Qt::Horizontal).toString(), "Titulaires");
        EXPECT_GE(entetes->sectionSize(colonne), entetes->sectionSizeHint(colonne)) << "heading cut";
        QTableView* donnees_ = w->ge(donnees)->vue();
        const QAbstractItemModel* m = donnees_->model();
        QModelIndex temps;
        for (int r = 0; r < m->rowCount() && !temps.isValid(); ++r)
          for (int c = 0; c < m->columnCount(); ++c)
            if (m->index(r, c).data().toString() == "Temps de jeu") temps = m->index(r, c);
        ASSERT_TRUE(temps.isValid());
        QStyleOptionViewItem o;
        o.initFrom(donnees_);
        o.font = donnees_->font();
        if (const QVariant f = temps.data(Qt::FontRole); f.isValid()) o.font = f.value<QFont>();
        o.features |= QStyleOptionViewItem::HasDisplay;
        EXPECT_LE(QFontMetrics(o.font).horizontalAdvance("Temps de jeu") + 4, donnees_->columnWidth(temps.column()))
            << "« Temps de jeu » cut";
      }
      fenetres::decharger("equi");
    }
  G().enrreglages.memoireseule().feuillefixe() = 0;
  G().petitecran = 0;
}

}  // namespace

namespace {

// A sheet filled as a new user would, at the full-screen size and on a 640 x 480
// screen: the grids read left to right and top to bottom without overlapping.
// With BRALO_CAPTURES set to a folder, the window is also saved there as PNG.
class EssaiEqui : public EditionEqui {};

TEST_F(EssaiEqui, UneFeuilleRemplieSeLitSansChevauchement) {
  ecrireabsents(6);
  const struct {
    int16_t petit;
    QSize taille;
    const char* nom;
  } ecrans[] = {{0, QSize(1280, 990), "equi-plein-ecran.png"}, {1, QSize(640, 450), "equi-640x480.png"}};
  for (const auto& e : ecrans) {
    SCOPED_TRACE(e.nom);
    G().petitecran = e.petit;
    equi* w = ouvrirfenetre();
    w->resize(e.taille);
    QApplication::processEvents();
    Grille* g0 = w->ge(titulaires);
    const char* noms[] = {"MARTIN P.", "DURAND J.", "PETIT L.", "ROBERT A.", "RICHARD M.", "DUBOIS T.",
                          "MOREAU S.", "LAURENT F.", "SIMON G.", "MICHEL H.", "LEFEBVRE N."};
    for (int r = 1; r <= 11; ++r) ASSERT_TRUE(deposer(g0, 2, r, "ljo", noms[r - 1]));
    const char* remplacants_[] = {"GARCIA D.", "DAVID R.", "BERTRAND C."};
    for (int r = 1; r <= 3; ++r) ASSERT_TRUE(deposer(w->ge(remplacants), 2, r, "ljo", remplacants_[r - 1]));
    droit(g0, 2, 1);
    Grille* g1 = w->ge(changements);
    deposer(g1, 1, 1, "ljo", "DUBOIS T.");
    choisir(g1, 2, 1, "Blessure");
    taper(g1, 3, 1, "62");
    deposer(g1, 4, 1, "ljo", "GARCIA D.");
    deposer(g1, 1, 2, "ljo", "SIMON G.");
    choisir(g1, 2, 2, "Carton Rouge");
    taper(g1, 3, 2, "80");
    deposer(w->ge(avertissements), 1, 1, "ljo", "ROBERT A.");
    taper(w->ge(avertissements), 2, 1, "35");
    taper(g0, 3, 1, "7,5");
    taper(w->ge(donnees), 2, 1, "6");
    taper(w->ge(donnees), 2, 4, "250");
    const QByteArray captures = qgetenv("BRALO_CAPTURES");
    if (!captures.isEmpty()) w->grab().save(QString::fromLocal8Bit(captures) + "/grilles-" + QString::fromUtf8(e.nom));
    w->cap()->show();
    {
      RepondeurScripte r;
      w->ouvrirabsences();
    }
    ASSERT_TRUE(w->cadabs()->isVisible());
    deposer(w->g1(), 1, 1, "ljo", "LEROY A.");
    choisir(w->g1(), 2, 1, "Blessure");
    w->ge(avertissements)->SetActiveCell(1, 1);
    QApplication::processEvents();
    EXPECT_EQ(g0->GetText(2, 1), "Martin P. (cap.)");
    EXPECT_TRUE(gras(g0, 2, 1));
    EXPECT_EQ(fond(g1, 2, 2), 0x0000FFu);
    EXPECT_EQ(w->ge(donnees)->GetText(4, 1), "7,5");

    const QRect r0 = g0->geometry(), r1 = g1->geometry(), r2 = w->ge(avertissements)->geometry(),
                r3 = w->ge(remplacants)->geometry(), r4 = w->ge(donnees)->geometry();
    EXPECT_LT(r1.right(), r0.left());   // the changes, the starters to their right
    EXPECT_LT(r0.bottom(), r4.top());   // the match data under the starters
    EXPECT_EQ(r4.left(), r0.left());
    EXPECT_LT(r1.bottom(), r2.top());   // the yellow cards under the changes
    EXPECT_LT(r2.right(), r3.left());   // the substitutes to their right
    EXPECT_EQ(r3.top(), r2.top());
    const QRect grilles[] = {r0, r1, r2, r3, r4};
    for (int a = 0; a < 5; ++a)
      for (int b = a + 1; b < 5; ++b) EXPECT_FALSE(grilles[a].intersects(grilles[b])) << a << " " << b;
    if (e.petit == 0) {
      for (const QRect& g : grilles) EXPECT_LE(g.bottom(), w->findChild<QLabel*>("stbar")->y());
      EXPECT_LE(r4.right(), w->width());
    }
    if (!captures.isEmpty()) {
      w->grab().save(QString::fromLocal8Bit(captures) + QLatin1Char('/') + QString::fromUtf8(e.nom));
      if (qEnvironmentVariableIsSet("BRALO_PAUSE")) {
        glisser::fixerlanceur(nullptr);  // a person may drag for real meanwhile
        QTest::qWait(qEnvironmentVariableIntValue("BRALO_PAUSE"));
        glisser::fixerlanceur([](QDrag*) {});
      }
    }
    w->m_Click(2);
    fenetres::decharger("equi");
  }
  G().petitecran = 0;
}

// The starters' rows at 350 twips and the match data's at 300 on a screen high
// enough for that large layout; the 640 x 480 screen, and one too low for it
// (a netbook's 1024 x 600), take the small layout's 180-twip rows in 7 points.
TEST_F(EditionEqui, LesLignesDesTitulairesSelonLEcran) {
  struct Cas {
    QSize ecran;
    int titulaires, donnees;  // pixels
    bool petit;
  } const cas[] = {{{1024, 768}, 23, 20, false},
                   {{1280, 800}, 23, 20, false},
                   {{640, 480}, 12, 12, true},
                   {{1024, 600}, 12, 12, true},
                   {{800, 600}, 12, 12, true}};
  G().enrreglages.memoireseule().feuillefixe() = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.ecran.width() << " x " << c.ecran.height());
    EcranSimule ecran(c.ecran);
    G().petitecran = 0;
    verifierecran();
    equi* w = ouvrirfenetre();
    for (const auto& [i, attendu] : {std::pair{titulaires, c.titulaires}, std::pair{donnees, c.donnees}}) {
      Grille* g = w->ge(i);
      for (int r = 1; r <= g->MaxRows(); ++r) {
        EXPECT_EQ(g->vue()->rowHeight(r - 1), attendu) << "grid " << i << " row " << r;
        g->setCol(1);
        g->setRow(r);
        EXPECT_EQ(g->FontSize() == 7, c.petit) << "grid " << i << " row " << r;
      }
    }
    fenetres::decharger("equi");
  }
  G().petitecran = 0;
}

// The coach's and the ground's names read whole in the match data, typed and read back.
TEST_F(EditionEqui, LEntraineurEtLeStadeSeLisentEnEntier) {
  const QString stade = QString::fromUtf8("Stade de la Mauselaine"), entraineur = "Van Den Berghe Jean";
  equi* w = ouvrirfenetre();
  Grille* g4 = w->ge(donnees);
  g4->SetText(2, 8, entraineur);
  g4->SetText(2, 10, stade);
  QTest::keySequence(w, QKeySequence(Qt::CTRL | Qt::Key_S));
  fenetres::decharger("equi");
  w = ouvrirfenetre();
  g4 = w->ge(donnees);
  QTableView* v = g4->vue();
  for (const auto& [ligne, texte] : {std::pair{8, entraineur}, std::pair{10, stade}}) {
    SCOPED_TRACE(texte.toStdString());
    ASSERT_EQ(g4->GetText(2, ligne), texte);
    const QModelIndex i = v->model()->index(ligne - 1, 1);
    QFont f = v->font();
    if (const QVariant p = i.data(Qt::FontRole); p.isValid()) f = p.value<QFont>();
    EXPECT_LE(QFontMetrics(f).horizontalAdvance(texte) + 4, v->visualRect(i).width());
  }
  fenetres::decharger("equi");
}

}  // namespace

// The large layout while the free height is at least its need less one starters' row, the
// window then scrolling the rest under its status line, which stays along its bottom; lower,
// the small layout.
TEST_F(EditionEqui, LaGrandeDispositionAUneLigneDeTitulairesPres) {
  int besoin = 0;
  {
    EcranSimule grand(QSize(1280, 1024));
    auto* w = qobject_cast<equi*>(fenetres::charger("equi"));
    ASSERT_NE(w, nullptr);
    besoin = w->hauteurgrandedisposition();
    fenetres::decharger("equi");
  }
  // A window framed on the screen: the sheet expects its frame alike, from the start.
  QWidget temoin;
  temoin.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&temoin));
  const int cadre = cadrefenetre(&temoin).top() + cadrefenetre(&temoin).bottom();
  struct Cas {
    int manque;
    bool petit;
  } const cas[] = {{24, true}, {23, false}, {0, false}};
  G().enrreglages.memoireseule().feuillefixe() = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "libre " << besoin - c.manque << " pour " << besoin);
    EcranSimule ecran(QSize(1280, besoin - c.manque + cadre));
    G().petitecran = 0;
    G().journee = 1;
    ouvrirjournee();
    auto* w = qobject_cast<equi*>(fenetres::charger("equi"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->petit(), c.petit);
    w->activer();
    w->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->height() <= besoin - c.manque; })) << w->height();
    const auto* etat = w->findChild<QLabel*>("stbar");
    EXPECT_EQ(etat->parentWidget(), w);
    EXPECT_EQ(etat->geometry().bottom(), w->height() - 1);
    if (!c.petit) {
      QScrollArea* zone = zonededefilement(w);
      ASSERT_NE(zone, nullptr);
      EXPECT_LE(zone->geometry().bottom(), etat->y() - 1);
      const Grille* g4 = w->ge(donnees);
      EXPECT_LE(g4->mapTo(zone->widget(), QPoint(0, g4->height())).y(), zone->widget()->height())
          << "the match data reachable by the scroll";
    }
    fenetres::decharger("equi");
  }
}
