// The match sheet window driven offscreen: a day shown, the save with the
// copy to the opponent, the save question, the Edition menu, closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QHeaderView>
#include <QTest>
#include <memory>
#include <optional>

#include "core/absentsrec.h"
#include "core/fenetres.h"
#include "core/enregistrements.h"
#include "core/fichiersdonnees.h"
#include "core/globales.h"
#include "core/modifieailleurs.h"
#include "core/journees.h"
#include "core/recherches.h"
#include "core/sources.h"
#include "fixtures/championnat.h"
#include "matchsheets/equi.h"
#include "platform/grille/grille.h"
#include "platform/ui/barrenavigation.h"
#include "support/enfant.h"
#include "support/flechebarre.h"
#include "support/panne.h"
#include "support/repondeur.h"
#include "tests/matchsheets/disposition.h"

namespace {

namespace D = disposition;
using contenufeuille::changements;
using contenufeuille::donnees;
using contenufeuille::titulaires;

const QString question = QString::fromUtf8("Des modifications ont été effectuées.");

class Equi : public fixtures::TestChampionnat {
 protected:
  void SetUp() override {
    fixtures::TestChampionnat::SetUp();
    fixtures::Championnat c({"NICE", "LENS", "METZ", "BREST", "LYON", "LILLE"});
    for (int j = 1; j <= 7; ++j) c.journee(j, {{"NICE", "BREST", "", ""}, {"METZ", "LILLE", "", ""}});
    c.journee(1, {{"NICE", "LENS", "2", "1"}, {"METZ", "BREST", "", ""}});
    c.journee(3, {{"LYON", "LENS", "", ""}, {"METZ", "NICE", "", ""}});
    c.journee(7, {{"LENS", "METZ", "", ""}, {"LYON", "NICE", "", ""}});
    JoueursRec& j = c.joueur("LENS", 1);
    j.nom = "MARTIN";
    j.prenom = "Paul";
    j.dossard = 9;
    c.joueur("METZ", 1).nom = "PETIT";
    EquipRec& f = c.feuille("LENS", 1);
    f.titulaires[0] = "MARTIN P. (Cap.)";
    f.dossardstitulaires[0] = 0;
    f.titulaires[1] = "DURAND";
    const int minutes[] = {70, 12, 55};
    for (int k = 0; k < 3; ++k) {
      f.sortants[size_t(k)] = QStringLiteral("SORTANT %1").arg(minutes[k]);
      f.minutessortie[size_t(k)] = int16_t(minutes[k]);
    }
    f.codessortie[0] = "C";
    f.codessortie[1] = "B";
    f.infosmatch[2] = "???";
    for (int d = 1; d <= 7; ++d) {
      c.feuille("LENS", d).commentaire = QStringLiteral("Lens %1").arg(d);
      EquipRec& l = c.feuille("LYON", d);
      l.infosmatch[1] = "COACH LYON";
      l.compteursmatch[1] = 4;
      l.valeursmatch[4] = 33;
      l.titulaires[0] = "GARDIEN";
      l.commentaire = "Lyon";
      c.feuille("METZ", d).infosmatch[1] = "COACH METZ";
    }
    c.ouvrir(d.racine());
    G().dossierimages = ressourcesdessources() + "/images/";  // the magnifier and the drag icons
    G().nomequipe = "LENS";
    G().journee = 1;
    ouvrirjournee();
  }
  void TearDown() override {
    for (const QString& n : fenetres::chargees()) fenetres::decharger(n);
    fixtures::TestChampionnat::TearDown();
  }

  equi* ouvrirfenetre() {
    auto* w = qobject_cast<equi*>(fenetres::charger("equi"));
    EXPECT_NE(w, nullptr);
    w->activer();
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  QByteArray fichierequipe(int n) const { return D::fichier(d.chemin(nomFichierNumerote("EQUIP", n))); }
  // Typed into an emptied cell, then Enter unless told otherwise.
  static void taper(Grille* g, int col, int row, const QString& texte, bool entree = true) {
    g->window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(g->window()));
    g->SetText(col, row, QString());
    g->SetActiveCell(col, row);
    g->vue()->setFocus();
    for (QChar c : texte) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    if (entree) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  static void enregistrer(equi* w) { QTest::keySequence(w, QKeySequence(Qt::CTRL | Qt::Key_S)); }
  static uint32_t fond(Grille* g, int col, int row) {
    g->setCol(col);
    g->setRow(row);
    return g->BackColor();
  }
  static uint32_t texte(Grille* g, int col, int row) {
    g->setCol(col);
    g->setRow(row);
    return g->ForeColor();
  }
  static bool gras(Grille* g, int col, int row) {
    g->setCol(col);
    g->setRow(row);
    return g->FontBold();
  }
};

TEST_F(Equi, UnJourSAfficheSelonLesConventions) {
  equi* w = ouvrirfenetre();
  Grille* g0 = w->ge(titulaires);
  Grille* g1 = w->ge(changements);
  Grille* g4 = w->ge(donnees);
  EXPECT_EQ(w->lcl()->count(), 3);  // LENS, METZ, LYON
  EXPECT_EQ(w->lcl()->currentText(), "Lens");
  EXPECT_EQ(g4->GetText(4, 9), "90");
  EXPECT_EQ(g4->GetText(3, 6), "");
  EXPECT_EQ(g4->GetText(1, 7), QString::fromUtf8("Conditions Atmosphériques"));
  EXPECT_EQ((QStringList{g1->GetText(3, 1), g1->GetText(3, 2), g1->GetText(3, 3)}), (QStringList{"12", "55", "70"}));
  // 12 was "B", 55 blank, 70 "C".
  EXPECT_EQ(fond(g1, 2, 3), 0x0000FFu);
  EXPECT_EQ(texte(g1, 2, 3), 0xFFFFFFu);
  for (int r : {1, 2}) {
    EXPECT_EQ(fond(g1, 2, r), 0xFFFFFFu);
    EXPECT_EQ(texte(g1, 2, r), 0x000000u);
  }
  EXPECT_TRUE(gras(g0, 2, 1));
  EXPECT_FALSE(gras(g0, 2, 2));
  EXPECT_EQ(g0->GetText(1, 1), "9");   // the players file's number
  EXPECT_EQ(g0->GetText(1, 2), "2");
  EXPECT_EQ(g0->GetText(2, 1), "Martin P. (cap.)");
  EXPECT_EQ(g0->GetText(1, 0), "Titulaires");
  EXPECT_EQ(w->windowTitle(), titrejournee() + QString::fromUtf8("  (à l'extérieur)     -     ") + textematch(0));
  EXPECT_EQ(w->lblj()->text(), "1");
  EXPECT_FALSE(w->feuillemodifiee());
  w->lcb()->setValue(2);  // no change: nothing asked
  EXPECT_EQ(G().journee, 2);
  EXPECT_TRUE(w->windowTitle().contains(QString::fromUtf8("(à domicile)")));
}

TEST_F(Equi, LEnregistrementCopieLesDonneesPartageesALAdversaireDuJourSeulement) {
  G().journee = 3;
  ouvrirjournee();
  equi* w = ouvrirfenetre();
  const QByteArray lensavant = fichierequipe(2), lyonavant = fichierequipe(5), metzavant = fichierequipe(3);
  taper(w->ge(donnees), 2, 3, "ARBITRE");
  taper(w->ge(donnees), 2, 4, "1500");
  taper(w->ge(donnees), 2, 8, "COACH");
  taper(w->ge(changements), 1, 5, "REMPLACE");
  EXPECT_TRUE(w->feuillemodifiee());
  enregistrer(w);
  EXPECT_FALSE(w->feuillemodifiee());
  const QByteArray lens = D::enregistrement(fichierequipe(2), 3), lyon = D::enregistrement(fichierequipe(5), 3);
  EXPECT_EQ(D::texte(lens, D::infosmatch, 1), D::rempli("ARBITRE"));
  EXPECT_EQ(D::texte(lens, D::infosmatch, 2), D::rempli("COACH"));
  EXPECT_EQ(D::entier(lens, D::compteursmatch, 1), 90);
  EXPECT_EQ(D::entier(lens, D::minutessortie, 5), 1);  // a player and no minute
  EXPECT_EQ(lens.mid(D::commentaire, 400), D::rempli("Lens 3", 400));
  EXPECT_EQ(D::texte(lyon, D::infosmatch, 1), D::rempli("ARBITRE"));
  EXPECT_FLOAT_EQ(D::simple(lyon, D::valeursmatch, 3), 1500);
  EXPECT_EQ(D::entier(lyon, D::compteursmatch, 1), 90);
  // Nothing of Lyon's own changes: coach, counts, ratings total, players, comment.
  const QByteArray lyonavant3 = D::enregistrement(lyonavant, 3);
  for (auto [debut, fin] : std::vector<std::pair<int, int>>{{0, D::infosmatch}, {D::infosmatch + 25, D::infosmatch + 50},
                                                            {D::valeursmatch + 16, D::compteursmatch},
                                                            {D::compteursmatch + 2, D::compteursmatch + 6},
                                                            {D::compteursmatch + 8, D::longueur}})
    EXPECT_EQ(lyon.mid(debut, fin - debut), lyonavant3.mid(debut, fin - debut)) << debut;
  // Other days and teams untouched; number 6 back on Lens.
  for (int jour : {1, 2, 4, 5, 6, 7}) {
    EXPECT_EQ(D::enregistrement(fichierequipe(2), jour), D::enregistrement(lensavant, jour));
    EXPECT_EQ(D::enregistrement(fichierequipe(5), jour), D::enregistrement(lyonavant, jour));
  }
  EXPECT_EQ(fichierequipe(3), metzavant);
  EXPECT_TRUE(fichier(numero::equip).chemin().endsWith("EQUIP02.BRL"));

  // Day 2: Lens does not play; only its own record changes.
  w->lcb()->setValue(2);
  taper(w->ge(donnees), 2, 3, "AUTRE");
  const QByteArray lyon2 = fichierequipe(5);
  enregistrer(w);
  EXPECT_EQ(fichierequipe(5), lyon2);
  EXPECT_EQ(D::texte(D::enregistrement(fichierequipe(2), 2), D::infosmatch, 1), D::rempli("AUTRE"));
}

TEST_F(Equi, JamaisLeMauvaisFichierQuandUneAutreFenetreDeplaceLeContexte) {
  for (bool parquestion : {false, true}) {
    G().nomequipe = "LENS";
    G().journee = 3;
    ouvrirjournee();
    equi* w = ouvrirfenetre();
    std::map<int, QByteArray> avant;
    for (int n : {2, 3, 5}) avant[n] = fichierequipe(n);
    taper(w->ge(donnees), 2, 3, parquestion ? "PAR QUESTION" : "PAR MENU");
    // Behind the window's back.
    Globales& g = G();
    g.journee = 7;
    ouvrirjournee();
    g.nomequipe = "METZ";
    g.numequipe = 3;
    ASSERT_TRUE(ouvrirequip(3, 0));
    if (parquestion) {
      RepondeurScripte r;
      r.message(question, ui::reponse::Oui);
      w->activer();
    } else {
      enregistrer(w);
    }
    const QString attendu = parquestion ? "PAR QUESTION" : "PAR MENU";
    EXPECT_EQ(D::texte(D::enregistrement(fichierequipe(2), 3), D::infosmatch, 1), D::rempli(attendu.toLatin1()));
    EXPECT_EQ(D::texte(D::enregistrement(fichierequipe(5), 3), D::infosmatch, 1), D::rempli(attendu.toLatin1()));
    for (int n : {2, 3, 5})
      for (int jour = 1; jour <= 7; ++jour)
        if (!(jour == 3 && n != 3)) {
          EXPECT_EQ(D::enregistrement(fichierequipe(n), jour), D::enregistrement(avant[n], jour)) << n << " " << jour;
        }
    EXPECT_EQ(fichierequipe(3), avant[3]);
    fenetres::decharger("equi");
  }
}

// « Spectateurs » and « Recettes » written the French way, their thousands parted by a blank,
// a no-break or a thin space, are read; a text still not a number is error 13 said once, the
// field keeps its stored value and the names typed beside it are saved.
TEST_F(Equi, UnNombreALaFrancaiseEstLuEtUnTexteQuiNEnEstPasLaisseLeResteEnregistre) {
  equi* w = ouvrirfenetre();  // Lens, day 1
  // Typed as the keyboard gives it: a space that is not on the keys comes as its text.
  const auto taperpartout = [](Grille* g, int col, int row, const QString& texte) {
    g->SetText(col, row, QString());
    g->SetActiveCell(col, row);
    g->vue()->setFocus();
    for (QChar c : texte) QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_Space, QString(c), Qt::NoModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  };
  const struct {
    const char* nom;
    QString spectateurs, recettes;
    float lus[2];
    bool erreur;
  } cas[] = {
      {"BLANC", "1 234", "1\u00A0234", {1234, 1234}, false},
      {"NOIR", "1\u202F235", "2\u2009500,5", {1235, 2500.5f}, false},
      {"ROUX", "12a", "1 000", {1235, 1000}, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    taper(w->ge(titulaires), 2, 3, c.nom);
    taperpartout(w->ge(donnees), 2, 4, c.spectateurs);
    taperpartout(w->ge(donnees), 2, 5, c.recettes);
    RepondeurScripte r;
    if (c.erreur) r.message("N° de l'erreur : 13");
    enregistrer(w);
    EXPECT_FALSE(r.reste());
    const QByteArray lens = D::enregistrement(fichierequipe(2), 1);
    EXPECT_EQ(D::texte(lens, D::titulaires, 3), D::rempli(c.nom));
    EXPECT_FLOAT_EQ(D::simple(lens, D::valeursmatch, 3), c.lus[0]);
    EXPECT_FLOAT_EQ(D::simple(lens, D::valeursmatch, 4), c.lus[1]);
  }
}

TEST_F(Equi, LaQuestionGardeLeChangementEtNonNEcritRien) {
  equi* w = ouvrirfenetre();
  const QByteArray avant = fichierequipe(2);
  taper(w->ge(donnees), 2, 3, "X");
  {
    RepondeurScripte r;
    r.message(question, ui::reponse::Non);
    w->lcb()->setValue(2);
  }
  EXPECT_EQ(fichierequipe(2), avant);
  EXPECT_EQ(w->lblj()->text(), "2");
  taper(w->ge(donnees), 2, 3, "Y");
  {
    RepondeurScripte r;
    r.message(question, ui::reponse::Non);
    w->lcl()->setCurrentIndex(1);
    w->lcl()->activated(1);
  }
  EXPECT_EQ(G().nomequipe, "METZ");
  EXPECT_EQ(fichierequipe(2), avant);
  taper(w->ge(donnees), 2, 3, "Z");
  {
    RepondeurScripte r;
    r.message(question, ui::reponse::Non);
    w->close();
  }
  EXPECT_EQ(fichierequipe(2), avant);
  EXPECT_EQ(G().nomequipe, "LENS");  // given back, with its number
  EXPECT_EQ(G().numequipe, 2);
  EXPECT_EQ(G().journee, 1);
}

// The title bar takes no focus: a coach's name still in its cell's editor is
// part of the sheet the closing question saves.
TEST_F(Equi, LaQuestionPrendLaSaisieEnCours) {
  equi* w = ouvrirfenetre();
  taper(w->ge(donnees), 2, 3, "EN COURS", false);
  ASSERT_TRUE(w->ge(donnees)->EditMode());
  {
    RepondeurScripte r;
    r.message(question, ui::reponse::Oui);
    w->close();
  }
  EXPECT_EQ(D::texte(D::enregistrement(fichierequipe(2), 1), D::infosmatch, 1), D::rempli("EN COURS"));
}

TEST_F(Equi, UneFeuilleEnregistreeParUneAutreCopieDemandeAvantDEtreEcrasee) {
  equi* w = ouvrirfenetre();
  taper(w->ge(donnees), 2, 3, "ARBITRE");
  QByteArray autre = fichierequipe(2);
  autre.replace(D::commentaire, 11, "AUTRE COPIE");  // day 1's comment, saved by another copy
  const QString chemin = d.chemin(nomFichierNumerote("EQUIP", 2));
  ecrituredautrecopie(chemin, autre);
  const QString modifie = modifieailleurs::question(chemin);
  {
    RepondeurScripte r;
    r.message(modifie, ui::reponse::Non);
    enregistrer(w);
  }
  EXPECT_EQ(fichierequipe(2), autre) << "nothing written";
  EXPECT_TRUE(w->feuillemodifiee());
  {
    RepondeurScripte r;
    r.message(modifie, ui::reponse::Oui);
    enregistrer(w);
  }
  EXPECT_EQ(D::texte(D::enregistrement(fichierequipe(2), 1), D::infosmatch, 1), D::rempli("ARBITRE"));
  EXPECT_FALSE(w->feuillemodifiee());
  // This copy's own saves ask nothing.
  taper(w->ge(donnees), 2, 3, "AUTRE");
  enregistrer(w);
  EXPECT_EQ(D::texte(D::enregistrement(fichierequipe(2), 1), D::infosmatch, 1), D::rempli("AUTRE"));
}

TEST_F(Equi, LaPremierePeintureMontreDejaLaFeuille) {
  // What the starters' grid holds when anything of the window is first painted.
  struct Guet : QObject {
    std::optional<QString> vu;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Paint && !vu && o->isWidgetType())
        if (auto* w = qobject_cast<equi*>(static_cast<QWidget*>(o)->window())) vu = w->ge(titulaires)->GetText(2, 1);
      return false;
    }
  } guet;
  qApp->installEventFilter(&guet);
  fenetres::afficher(QStringLiteral("equi"));
  QTRY_VERIFY(guet.vu.has_value());
  qApp->removeEventFilter(&guet);
  EXPECT_EQ(*guet.vu, "Martin P. (cap.)") << "no empty sheet shows first";
}

TEST_F(Equi, LAdversaireDuJourEtLaMemeFeuilleALActivation) {
  G().journee = 3;
  ouvrirjournee();
  equi* w = ouvrirfenetre();
  const QByteArray avant = fichierequipe(2);
  taper(w->ge(donnees), 2, 3, "GARDE");
  {
    RepondeurScripte r;  // the same team and day: nothing asked, nothing reloaded
    w->activer();
  }
  EXPECT_EQ(w->ge(donnees)->GetText(2, 3), "GARDE");
  EXPECT_TRUE(w->feuillemodifiee());
  {
    RepondeurScripte r;
    r.message(question, ui::reponse::Non);
    w->voiradversaire();
  }
  EXPECT_EQ(G().nomequipe, "LYON");
  EXPECT_EQ(w->lcl()->currentText(), "Lyon");
  EXPECT_EQ(w->ge(donnees)->GetText(2, 8), "Coach Lyon");
  EXPECT_EQ(fichierequipe(2), avant);
  w->lcb()->setValue(2);  // Lyon does not play on day 2: nothing moves
  w->voiradversaire();
  EXPECT_EQ(G().nomequipe, "LYON");
}

TEST_F(Equi, LeCommentaireOuvertSuitLaFeuille) {
  QWidget* fcom = fenetres::charger("fcom");
  ASSERT_NE(fcom, nullptr);
  equi* w = ouvrirfenetre();
  EXPECT_TRUE(fcom->windowTitle().startsWith("Lens")) << fcom->windowTitle().toStdString();
  w->lcl()->setCurrentIndex(1);
  w->lcl()->activated(1);
  EXPECT_TRUE(fcom->windowTitle().startsWith("Metz")) << fcom->windowTitle().toStdString();
}

// The sheet closed with its comment open (a window kept above the others,
// shown by « Voir le commentaire »): its question comes in front of the
// comment too; and the end of the session closes the comment first, though the
// sheet was the last activated.
TEST_F(Equi, LaQuestionDeLaFeuilleVientDevantLeCommentaire) {
  for (const bool commentaire : {true, false}) {
    SCOPED_TRACE(commentaire ? "comment open" : "no comment");
    equi* w = ouvrirfenetre();
    if (commentaire) {
      w->m4_Click(10);
      QWidget* fcom = fenetres::trouver("fcom");
      ASSERT_NE(fcom, nullptr);
      EXPECT_TRUE(QTest::qWaitForWindowExposed(fcom));
      ASSERT_TRUE(fcom->windowFlags() & Qt::WindowStaysOnTopHint);
    }
    taper(w->ge(donnees), 2, 3, "X");  // the sheet activated again
    const QStringList fin = fenetres::ordrefin();
    if (commentaire) {
      EXPECT_LT(fin.indexOf("fcom"), fin.indexOf("equi")) << fin.join(' ').toStdString();
    }
    RepondeurScripte r;
    r.boitereelle(question, [commentaire](QDialog& b) {
      EXPECT_EQ(bool(b.windowFlags() & Qt::WindowStaysOnTopHint), commentaire);
      boutonboite(b, "Non")->click();
    });
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fenetres::decharger("fcom");
  }
}

TEST_F(Equi, EffacerAnnulerEtReinitialiser) {
  equi* w = ouvrirfenetre();
  Grille* g0 = w->ge(titulaires);
  w->m_Click(6);
  EXPECT_TRUE(w->feuillemodifiee());
  EXPECT_EQ(g0->GetText(2, 1), "");
  EXPECT_EQ(w->ge(donnees)->GetText(1, 9), QString::fromUtf8("Durée totale"));
  QTest::keySequence(w, QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_EQ(g0->GetText(2, 1), "Martin P. (cap.)");
  EXPECT_FALSE(w->feuillemodifiee());
  w->m_Click(6);
  enregistrer(w);
  const QByteArray r1 = D::enregistrement(fichierequipe(2), 1);
  EXPECT_EQ(D::entier(r1, D::dossardstitulaires, 1), 0);
  EXPECT_EQ(D::entier(r1, D::dossardsremplacants, 1), 0);
  EXPECT_EQ(D::texte(r1, D::titulaires, 1), D::rempli(""));
  EXPECT_EQ(D::entier(r1, D::compteursmatch, 1), 90);
  EXPECT_EQ(r1.mid(D::commentaire, 400), D::rempli("Lens 1", 400));

  const QByteArray apres = fichierequipe(2);
  const QString premiere = QString::fromUtf8("irrémédiablement effacé");
  for (int annule : {1, 2}) {
    RepondeurScripte r;
    r.message(premiere, annule == 1 ? ui::reponse::Annuler : ui::reponse::OK);
    if (annule == 2) r.message(QString::fromUtf8("Vous êtes vraiment sûr ?"), ui::reponse::Annuler);
    w->m_Click(8);
    EXPECT_EQ(fichierequipe(2), apres);
  }
  {
    RepondeurScripte r;
    r.message(premiere, ui::reponse::OK).message(QString::fromUtf8("Vous êtes vraiment sûr ?"), ui::reponse::OK);
    w->m_Click(8);
    EXPECT_EQ(r.vues.at(0).titre, QString::fromUtf8("Réinitialisation du fichier"));
    EXPECT_EQ(r.vues.at(0).style & ui::style::DefautBouton2, ui::style::DefautBouton2);
  }
  EquipRec vide;
  vide.vider();
  QByteArray b(D::longueur, '\0');
  vide.ecrire(b.data());
  for (int jour = 1; jour <= 7; ++jour) EXPECT_EQ(D::enregistrement(fichierequipe(2), jour), b) << jour;
  EXPECT_EQ(g0->GetText(1, 1), "1");
}

TEST_F(Equi, UneEcritureQuiEchoueEstSignaleeNeCopieRienEtGardeLaMarque) {
  G().journee = 3;
  ouvrirjournee();
  equi* w = ouvrirfenetre();
  taper(w->ge(donnees), 2, 3, "PANNE");
  const QByteArray lyon = fichierequipe(5);
  const QString chemin = fichier(numero::equip).chemin();
  auto panne = std::make_unique<AppareilPanne>(qint64(D::longueur) + 100);
  panne->setData(fichierequipe(2));
  ASSERT_TRUE(panne->open(QIODevice::ReadWrite));
  fichier(numero::equip).ouvrirSur(std::move(panne), D::longueur, chemin);
  {
    RepondeurScripte r;
    r.message("Enregistrer de Equi");
    enregistrer(w);
  }
  EXPECT_TRUE(w->feuillemodifiee());
  EXPECT_EQ(fichierequipe(5), lyon);
  RepondeurScripte r;  // the sheet still marked: closing asks again
  r.message(question, ui::reponse::Non);
  w->close();
}

// A full disk: the file byte for byte as it was, the report says why, the sheet stays marked.
TEST_F(Equi, UnDisquePleinLaisseLeFichierDesFeuillesIntact) {
  equi* w = ouvrirfenetre();
  taper(w->ge(donnees), 2, 3, "PLEIN");
  const QByteArray avant = fichierequipe(2);
  {
    RepondeurScripte r;
    r.message("Le fichier « EQUIP02.BRL » n'a pas été enregistré. La taille permise pour un fichier est dépassée.");
    LimiteTaille limite(4573 / 2);  // halfway through the first day's record
    enregistrer(w);
  }
  EXPECT_EQ(fichierequipe(2), avant);
  EXPECT_TRUE(w->feuillemodifiee());
  enregistrer(w);  // with room, the typing goes in
  EXPECT_NE(fichierequipe(2), avant);
  EXPECT_FALSE(w->feuillemodifiee());
}

// Coming back to the window after another moved the day saves the sheet left and its
// absences: a full disk is told by the activation's own trap, and the program goes on.
TEST_F(Equi, UnDisquePleinALActivationEstSignaleParSonPiege) {
  const QString absents = d.chemin(nomFichierNumerote("Absents", 2));
  {
    QFile f(absents);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(7 * AbsentsRec::longueur, ' '));
  }
  equi* w = ouvrirfenetre();
  taper(w->ge(donnees), 2, 3, "PLEIN");
  const QByteArray feuilles = fichierequipe(2), avant = D::fichier(absents);
  G().journee = 3;
  {
    RepondeurScripte r;
    r.message(question, ui::reponse::Oui);
    r.message("Le fichier « EQUIP02.BRL » n'a pas été enregistré. La taille permise pour un fichier est dépassée.");
    r.message("Une erreur est survenue dans la procédure Form_Activate de Equi");
    LimiteTaille limite(1024);
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(w, &activation);
    ASSERT_FALSE(r.reste());
    EXPECT_TRUE(r.vues.back().texte.contains("La taille permise pour un fichier est dépassée.")) << r.vues.back().texte.toStdString();
  }
  EXPECT_EQ(fichierequipe(2), feuilles);
  EXPECT_EQ(D::fichier(absents), avant);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->feuillemodifiee());
  RepondeurScripte r;  // the sheet still marked: closing asks again
  r.message(question, ui::reponse::Non);
  w->close();
}

}  // namespace

namespace {

// The starters' heading is the match's date and time: its column shows it
// whole, and the grid stays inside the window.
TEST_F(Equi, LEnTeteDesTitulairesSeLitEnEntier) {
  JournRec m;
  lireenr(numero::journee, 1, m);
  m.datematch = "12/10/2026";
  m.heure = 1500;
  ecrireenr(numero::journee, 1, m);
  for (int16_t petit : {0, 1}) {  // the large layout, and the small one a screen up to 1280 x 800 gets
    SCOPED_TRACE(petit);
    G().petitecran = petit;
    equi* w = ouvrirfenetre();
    Grille* g0 = w->ge(0);
    ASSERT_EQ(g0->GetText(1, 0), "Match joué le 12/10/2026 à 15h00");
    const QHeaderView* h = g0->vue()->horizontalHeader();
    EXPECT_GE(h->sectionSize(0), h->sectionSizeHint(0));
    EXPECT_LT(g0->geometry().right(), w->width());
    EXPECT_LE(w->width(), 1020) << "within a 1024-pixel screen";
    fenetres::decharger("equi");
  }
  G().petitecran = 0;
}

}  // namespace

// One click on the day bar's arrow with a name typed: one question, whose Yes
// saves the day it was typed in; the bar one day on and still. The box left up
// until the repeat had its chance, with the release after it, or answered at
// once having taken the release (as under a window manager).
TEST_F(Equi, UnClicSurLaFlecheDuJourDemandeUneFoisPourLeJourTape) {
  G().journee = 5;
  ouvrirjournee();
  equi* w = ouvrirfenetre();
  const QByteArray avant = fichierequipe(2);
  const struct {
    bool attendre;  // Yes once the bar's repeat fired or stopped, or at once
    bool relache;   // the release reaches the bar
  } cas[] = {{true, true}, {false, false}};
  for (int jour = 5; const auto& c : cas) {
    SCOPED_TRACE(jour);
    taper(w->ge(donnees), 2, 3, QStringLiteral("LEROY%1").arg(jour));
    {
      RepondeurScripte r;
      r.boitereelle(question, repondreapres(w->lcb(), QStringLiteral("Oui"), c.attendre));
      appuyerbarre(w->lcb());
      EXPECT_FALSE(w->lcb()->enfoncee()) << "the box took the release";
      if (c.relache) relacherbarre(w->lcb());
      EXPECT_FALSE(w->lcb()->repete()) << "a repeat left running would step and ask again";
    }
    EXPECT_EQ(D::texte(D::enregistrement(fichierequipe(2), jour), D::infosmatch, 1),
              D::rempli(QStringLiteral("LEROY%1").arg(jour).toLatin1()));
    --jour;
    EXPECT_EQ(D::enregistrement(fichierequipe(2), jour), D::enregistrement(avant, jour));
    EXPECT_EQ(w->lcb()->value(), jour);
    EXPECT_EQ(G().journee, jour);
    EXPECT_EQ(w->lblj()->text(), QString::number(jour));
  }
}

// Held down with nothing typed, the arrow still browses the days, and stops with its release.
TEST_F(Equi, UnAppuiTenuSurLaFlecheParcourtLesJours) {
  G().journee = 7;
  ouvrirjournee();
  equi* w = ouvrirfenetre();
  RepondeurScripte r;
  appuyerbarre(w->lcb());
  QTRY_VERIFY(w->lcb()->value() <= 4);
  relacherbarre(w->lcb());
  const int jour = w->lcb()->value();
  EXPECT_FALSE(w->lcb()->repete());
  QCoreApplication::processEvents();
  EXPECT_EQ(w->lcb()->value(), jour);
  EXPECT_EQ(G().journee, jour);
  EXPECT_EQ(w->lblj()->text(), QString::number(jour));
}
