#include <QApplication>
#include <QClipboard>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "core/boutonimage.h"
#include "core/enregistrements.h"
#include "core/fichdiversrec.h"
#include "core/ouvrir.h"
#include "core/twips.h"
#include "jx_fixture.h"
#include "platform/ui/dialogues.h"
#include "support/parametrespanne.h"

namespace {

using fixtures::Championnat;

// n teams named EQ01.., days 1..jours of Int(n/2) matches, nothing played.
Championnat equipes(int n, int jours) {
  QStringList noms;
  for (int i = 1; i <= n; ++i) noms << QStringLiteral("EQ%1").arg(i, 2, 10, QLatin1Char('0'));
  Championnat c(noms);
  for (int j = 1; j <= jours; ++j) {
    std::vector<fixtures::Rencontre> m;
    for (int k = 0; k + 1 < n; k += 2) m.push_back({noms[k], noms[k + 1], "", ""});
    c.journee(j, m);
  }
  return c;
}

class GestionJx : public FenetreJx {
 protected:
  // Another championship in a fresh folder, after the window closed (which closes every file).
  void rouvrir(const Championnat& c) {
    if (auto* w = qobject_cast<jx*>(fenetres::trouver("jx"))) w->marquerjournee(0);
    G().grillemodifiee[6] = false;
    {
      RepondeurScripte muet;
      toutdecharger();
    }
    ouvrirreglages();
    ouvrirtextures();
    QDir(d.chemin("Essai.~6K")).removeRecursively();
    ouvrir(c);
  }
  QByteArray lire(const QString& nom) const { return octets(nom); }
  void ecrire(const QString& nom, const QByteArray& o) const {
    QFile f(dossier + "/" + nom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(o);
  }
};

// A goals record by its layout: venue 1, 30 scorers of 25, 30 minutes, 30 kinds,
// 30 origins of 25 at 871, 30 passers of 25 at 1621, 30 integers at 2371.
QByteArray butsremplis(const QString& origine) {
  QByteArray b(2431, 'x');
  for (int i = 0; i < 30; ++i) b.replace(871 + 25 * i, 25, origine.toLatin1().leftJustified(25, ' '));
  return b;
}

TEST_F(GestionJx, NouvelleJourneeAuDelaDuNombreAttendu) {
  struct {
    int equipes;
    const char* resume;
  } cas[] = {{6, " 6 équipes = 10 journées de championnat."},
             {5, " 5 équipes dont un exempt à chaque journée = 10 journées de championnat."}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.equipes);
    rouvrir(equipes(k.equipes, 10));
    ecrire("BUT01.BRL", butsremplis("CORNER").repeated(11));
    RepondeurScripte r;
    jx* w = charger();
    r.message(QStringLiteral("Vous ne devriez pas créer cette 11 ème journée.\r\n\r\n") + QString::fromUtf8(k.resume) +
                  "\r\n\r\nContinuer quand même ?",
              ui::reponse::Oui);
    r.message("Vous allez créer la 11 ème journée.", ui::reponse::OK);
    QTest::keyClick(w, Qt::Key_F2);
    ASSERT_FALSE(r.reste());
    EXPECT_EQ(r.vues[0].titre, "Nouvelle Journée");
    EXPECT_EQ(r.vues[0].style, ui::style::OuiNon | ui::style::DefautBouton2 | ui::style::Critique);
    EXPECT_EQ(G().nbjournees, 11);
    EXPECT_EQ(w->journeeaffichee(), 11);
    EXPECT_TRUE(w->cad1()->isVisibleTo(w)) << "the team panel opens on the new day";
    // Int(N/2) records of 175 bytes: the dates, teams, goal texts, time, place and referees blank, numbers 0.
    QByteArray blanc(175, ' ');
    blanc.replace(92, 4, QByteArray(4, '\0'));
    blanc.replace(171, 4, QByteArray(4, '\0'));
    const QByteArray jour = lire("JOURN11.BRL");
    EXPECT_EQ(jour, blanc.repeated(k.equipes / 2)) << jour.toHex().toStdString();
    QByteArray but(2431, ' ');
    but.replace(751, 120, QByteArray(120, '\0'));
    but.replace(2371, 60, QByteArray(60, '\0'));
    for (int i = 0; i < 30; ++i) but.replace(871 + 25 * i, 25, QByteArray("CORNER").leftJustified(25, ' '));
    EXPECT_EQ(lire("BUT01.BRL").mid(10 * 2431), but);
    EXPECT_EQ(lire("BUT01.BRL").left(10 * 2431), butsremplis("CORNER").repeated(10)) << "earlier days untouched";
  }
}

TEST_F(GestionJx, MatchsRetours) {
  ouvrir(equipes(10, 10));
  RepondeurScripte r;
  jx* w = charger();
  r.message("Le programme va inscrire les matchs retours de la journée n° 10 à la journée n° 18", ui::reponse::Annuler);
  w->m2(4)->trigger();
  EXPECT_EQ(r.vues.back().titre, "Matchs retours");
  EXPECT_EQ(r.vues.back().style, ui::style::OKAnnuler | ui::style::DefautBouton2);
  rouvrir(equipes(10, 8));
  RepondeurScripte r2;
  w = charger();
  r2.message("Vous n'avez pas inscrit la totalité (9) des matchs \"Allers\" .");
  w->m2(4)->trigger();
  EXPECT_EQ(r2.vues.back().titre, "Matchs retours");
  EXPECT_EQ(G().nbjournees, 8);
}

TEST_F(GestionJx, AjouterUneEquipe) {
  ouvrir(equipes(26, 1));
  {
    RepondeurScripte r;
    jx* w = charger();
    r.message(" Vous avez atteint le maximum (26 Clubs).");
    w->m1(13)->trigger();
    EXPECT_EQ(r.vues.back().titre, "Ajouter une équipe");
    EXPECT_EQ(fichier(numero::classem).nombreEnregistrements(), 26);
  }
  rouvrir(equipes(6, 1));
  RepondeurScripte r;
  jx* w = charger();
  // A name another team holds is refused, in any case and with blanks around it.
  r.saisie("Veuillez taper le nom de l'équipe à ajouter.", " eq03 ");
  r.message("L'équipe d' eq03 est déjà inscrite dans la liste.");
  w->m1(13)->trigger();
  EXPECT_EQ(r.vues[0].contexte, 11);
  EXPECT_EQ(r.vues.back().style, ui::style::Critique);
  EXPECT_EQ(fichier(numero::classem).nombreEnregistrements(), 6);
  // So is one that differs from it by what does not print or by its kind of space.
  for (const QString& tape : {QStringLiteral("eq\u00AD03"), QStringLiteral("\u200Beq03\u00A0")}) {
    SCOPED_TRACE(tape.toStdString());
    r.saisie("Veuillez taper le nom de l'équipe à ajouter.", tape);
    r.message("est déjà inscrite dans la liste.");
    w->m1(13)->trigger();
    EXPECT_EQ(fichier(numero::classem).nombreEnregistrements(), 6);
  }
  r.saisie("Veuillez taper le nom de l'équipe à ajouter.", "Paris sg");
  w->m1(13)->trigger();
  EXPECT_EQ(G().nbequipes, 7);
  EXPECT_EQ(G().codeappel, 0) << "back to the chooser";
  EXPECT_FALSE(fenetres::estchargee("jx"));
  const QByteArray classem = octets("CLASSEM.BRL");
  ASSERT_EQ(classem.size(), 7 * 85);
  EXPECT_EQ(classem.mid(6 * 85, 25), QByteArray("Paris sg").leftJustified(25, ' '));
  EXPECT_EQ(classem.mid(6 * 85 + 25), QByteArray(60, '\0'));
}

TEST_F(GestionJx, RenommerPartoutDepuisLaGrille) {
  Championnat c({"NICE", "LENS", "METZ", "BREST"});
  c.journee(1, {{"  nice ", "LENS", "1", "0"}, {"METZ", "BREST", "", ""}});
  c.journee(2, {{"LENS", "Nice", "", ""}, {"BREST", "METZ", "", ""}});
  c.equipe("NICE").nomequipe = " Nice";
  ouvrir(c, [&] { param(1, 20, Valeur::texte("2")); });
  {
    QByteArray divers;
    for (const char* n : {" Nice", "LENS", "METZ", "BREST"}) {
      FichDiversRec v;
      v.nomequipe = n;
      QByteArray b(FichDiversRec::longueur, '\0');
      v.ecrire(b.data());
      divers += b;
    }
    ecrire("FichDivers.BRL", divers);
    fichier(numero::divers).ouvrir(dossier + "/FichDivers.BRL", FichDiversRec::longueur);
  }
  RepondeurScripte r;
  jx* w = charger();
  G().nomequipe = "NICE";
  r.message("Veuillez lire l'aide sur l'action de renommer une équipe svp.", ui::reponse::OK);
  r.message("Modifier NICE en \r\nOgc Nice partout ?", ui::reponse::Oui);
  // The typing of the day is offered for saving before the files change; No keeps the stored name there.
  r.message("Des modifications ont été effectuées.", ui::reponse::Non);
  taper(w, 4, 1, "Ogc Nice");
  ASSERT_FALSE(r.reste());
  EXPECT_EQ(r.vues[1].contexte, 19);
  const QString nv = QString("Ogc Nice").leftJustified(25, ' ');
  EXPECT_EQ(match(1, 1).equipedom, nv);
  EXPECT_EQ(match(2, 1).equipeext, nv);
  EXPECT_EQ(octets("CLASSEM.BRL").left(25), nv.toLatin1());
  EXPECT_EQ(octets("FichDivers.BRL").left(25), nv.toLatin1());
  EXPECT_EQ(G().nomequipe, "OGC NICE");
  EXPECT_EQ(w->g1()->GetText(4, 1), "Ogc Nice");
  EXPECT_EQ(w->lc()->item(0)->text(), "Ogc Nice");
  EXPECT_EQ(w->journeemodifiee(), 0);
}

// A rename given up gives the cell its team back: the current team, the title, the day's
// file and the team reopened next time are the team's, not the name typed.
TEST_F(GestionJx, UnRenommageAbandonneRendSonNomALaCellule) {
  struct Cas {
    const char* quoi;
    int premiere;  // the answer to the help box
    bool question;  // the rename question asked, answered No
  };
  const Cas cas[] = {{"Non", ui::reponse::OK, true}, {"Annuler", ui::reponse::Annuler, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    rouvrir(sixequipes());
    RepondeurScripte r;
    jx* w = charger();
    w->g1()->SetActiveCell(1, 1);
    G().nomequipe = "NICE";
    w->inscrf();
    const QString titre = w->windowTitle();
    r.message("Veuillez lire l'aide sur l'action de renommer une équipe svp.", c.premiere);
    if (c.question) r.message("Modifier NICE en \r\nMetzfc partout ?", ui::reponse::Non);
    taper(w, 1, 1, "Metzfc");
    ASSERT_FALSE(r.reste());
    EXPECT_EQ(w->g1()->GetText(1, 1), "NICE");
    w->g1()->SetActiveCell(1, 1);
    QTest::mouseClick(w->valid(), Qt::LeftButton);
    EXPECT_EQ(G().nomequipe, "NICE");
    EXPECT_EQ(w->windowTitle(), titre);
    EXPECT_EQ(match(1, 1).equipedom, QString("NICE").leftJustified(25, ' '));
    EXPECT_EQ(enregistrementparametres(1)[19].verstexte().trimmed(), "NICE");
  }
}

// A rename given up leaves the day's changed state as it was: Ctrl+Q then asks only when
// something else of the day was typed before.
TEST_F(GestionJx, UnRenommageAbandonneLaisseLaJourneeCommeAvant) {
  struct Cas {
    const char* quoi;
    int premiere;
    bool scoreavant;  // a score typed before the rename
  };
  const Cas cas[] = {{"Non", ui::reponse::OK, false},
                     {"Annuler", ui::reponse::Annuler, false},
                     {"Non, un score tapé avant", ui::reponse::OK, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    rouvrir(sixequipes());
    RepondeurScripte r;
    jx* w = charger();
    if (c.scoreavant) taper(w, 2, 2, "3");
    w->g1()->SetActiveCell(1, 1);
    G().nomequipe = "NICE";
    r.message("Veuillez lire l'aide sur l'action de renommer une équipe svp.", c.premiere);
    if (c.premiere == ui::reponse::OK) r.message("Modifier NICE en \r\nMetzfc partout ?", ui::reponse::Non);
    taper(w, 1, 1, "Metzfc");
    ASSERT_FALSE(r.reste());
    EXPECT_EQ(w->g1()->GetText(1, 1), "NICE");
    EXPECT_EQ(w->journeemodifiee(), c.scoreavant ? -1 : 0);
    if (c.scoreavant) r.message("Des modifications ont été effectuées.", ui::reponse::Non);
    w->g1()->vue()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(r.reste());
    EXPECT_FALSE(fenetres::estchargee("jx") && fenetres::trouver("jx")->isVisible());
  }
}

// The real first box takes the keyboard from the grid: that is no leaving of
// the cell, and the question still names the team the cell held.
TEST_F(GestionJx, LaBoiteDuRenommageNeChangePasLEquipeNommee) {
  Championnat c({"NICE", "LENS", "METZ", "BREST"});
  c.journee(1, {{"NICE", "LENS", "", ""}, {"METZ", "BREST", "", ""}});
  c.journee(2, {{"LENS", "NICE", "", ""}, {"BREST", "METZ", "", ""}});
  ouvrir(c);
  RepondeurScripte r;
  jx* w = charger();
  w->g1()->SetActiveCell(1, 1);
  G().nomequipe = "NICE";
  bool avaitleclavier = false;
  r.boitereelle("Veuillez lire l'aide sur l'action de renommer une équipe svp.", [&](QDialog& d) {
    avaitleclavier = QTest::qWaitFor([&] { return d.isAncestorOf(QApplication::focusWidget()); });
    boutonboite(d, QStringLiteral("OK"))->click();
  });
  r.message("Modifier NICE en \r\nOgc Nice partout ?", ui::reponse::Oui);
  r.message("Des modifications ont été effectuées.", ui::reponse::Non);
  taper(w, 1, 1, "Ogc Nice");
  EXPECT_TRUE(avaitleclavier);
  ASSERT_FALSE(r.reste());
  EXPECT_EQ(match(2, 1).equipeext, QString("Ogc Nice").leftJustified(25, ' '));
}

TEST_F(GestionJx, ForfaitGeneral) {
  Championnat c({"NICE", "LENS", "METZ", "BREST"});
  c.journee(1, {{"NICE", "LENS", "2", "1"}, {"METZ", "BREST", "0", "0"}});
  c.journee(2, {{"LENS", "NICE", "FG", "3"}, {"BREST", "METZ", "", ""}});
  ouvrir(c);
  for (const char* f : {"BUT01.BRL", "Compo01.BRL", "J01.BRL", "EQUIP01.BRL", "Abs01.EBR", "BUT02.BRL", "J02.BRL"})
    ecrire(f, QByteArray(100, 'z'));
  RepondeurScripte r;
  jx* w = charger();
  // Without a current team: the selection message and nothing else.
  G().nomequipe.clear();
  r.message("Positionnez la sélection sur une équipe");
  w->m2(7)->trigger();
  G().nomequipe = "NICE";
  r.message("Veuillez confirmer le forfait général pour:\r\nNICE. ", ui::reponse::OK);
  r.message("Voulez vous supprimer TOUS les fichiers qui concernent \r\nNICE. ", ui::reponse::Oui);
  w->m2(7)->trigger();
  ASSERT_FALSE(r.reste());
  EXPECT_EQ(r.vues[1].contexte, 14);
  EXPECT_EQ(r.vues[2].contexte, 57);
  auto enr = [&](int jour, int k) { return octets(nomFichierNumerote("JOURN", jour)).mid((k - 1) * 175, 175); };
  EXPECT_EQ(enr(1, 1).mid(86, 6), QByteArray("FG    "));
  EXPECT_EQ(enr(2, 1).mid(86, 6), QByteArray("FG FG ")) << "an FG on the other side stays";
  EXPECT_EQ(enr(1, 2).mid(86, 6), QByteArray("0  0  "));
  for (const char* f : {"BUT01.BRL", "Compo01.BRL", "J01.BRL", "EQUIP01.BRL", "Abs01.EBR"})
    EXPECT_FALSE(QFile::exists(dossier + "/" + f)) << f;
  for (const char* f : {"BUT02.BRL", "J02.BRL"}) EXPECT_EQ(octets(f), QByteArray(100, 'z')) << f;
  EXPECT_EQ(w->g1()->GetText(2, 1), "FG");
}

TEST_F(GestionJx, MatchRetourEtVueMiTemps) {
  Championnat c({"NICE", "LENS", "METZ", "BREST"});
  for (int j = 1; j <= 12; ++j) c.journee(j, {{"METZ", "BREST", "", ""}, {"NICE", "LENS", "", ""}});
  c.journee(1, {{"NICE", "LENS", "2", "1"}, {"METZ", "BREST", "1", "0"}});
  c.journee(12, {{"BREST", "METZ", "", ""}, {"LENS", "NICE", "", ""}});
  c.buts("NICE", 1, {45, 46, 0, 10});
  c.buts("LENS", 1, {1});
  ouvrir(c, [&] { param(1, 20, Valeur::texte("3")); });
  RepondeurScripte r;
  jx* w = charger();
  w->g1()->SetActiveCell(1, 2);
  QTest::keyClick(w, Qt::Key_F12);
  EXPECT_EQ(w->journeeaffichee(), 12);
  EXPECT_EQ(w->g1()->ActiveCol(), 4);
  EXPECT_EQ(w->g1()->ActiveRow(), 2);
  // The half-time view of day 1: "?" for teams without a goals file; 45' counts, 46' and 0 do not.
  w->lcb()->setValue(1);
  w->bt_MouseUp(0);
  EXPECT_EQ(w->vuemitemps(), -1);
  EXPECT_EQ(w->g1()->GetText(2, 1), "2");
  EXPECT_EQ(w->g1()->GetText(3, 1), "1");
  EXPECT_EQ(w->g1()->GetText(2, 2), "?");
  EXPECT_EQ(w->g1()->GetText(3, 2), "?");
  // Read-only while shown: typing changes nothing, and saving writes nothing.
  taper(w, 2, 1, "7");
  EXPECT_EQ(w->g1()->GetText(2, 1), "2");
  w->valider();
  EXPECT_EQ(match(1, 2).butsdom.trimmed(), "1") << "not the \"?\" shown";
  EXPECT_EQ(w->g1()->GetText(2, 2), "?") << "the view stays after the save command";
  w->bt_MouseUp(0);
  EXPECT_EQ(w->vuemitemps(), 0);
  EXPECT_EQ(w->g1()->GetText(2, 2), "1");
}

TEST_F(GestionJx, PermuterEtCollerGardentLesControles) {
  ouvrir(sixequipes(), [&] { param(1, 20, Valeur::texte("1")); });
  RepondeurScripte r;
  jx* w = charger();
  w->g1()->SetText(2, 1, "3");
  auto grille = [w] {
    QStringList t;
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 4; ++c) t << w->g1()->GetText(c, r);
    return t;
  };
  const QStringList avant = grille();
  w->marquerjournee(0);
  w->m22(4)->trigger();
  EXPECT_EQ(w->g1()->GetText(1, 1), "LENS");
  EXPECT_EQ(w->g1()->GetText(3, 1), "3");
  w->m22(4)->trigger();
  EXPECT_EQ(grille(), avant);
  EXPECT_EQ(w->journeemodifiee(), -1);
  // Paste: the pasted cells are not checked, the cells typed after are.
  w->g1()->SetActiveCell(1, 2);
  w->m1(8)->trigger();
  w->g1()->SetActiveCell(4, 3);
  w->m1(9)->trigger();
  EXPECT_EQ(w->g1()->GetText(4, 3), "METZ");
  EXPECT_EQ(G().codeappel, 0);
  G().nomequipe = "LENS";
  r.message("BREST est déjà inscrit à la ligne n° 2 (à l'extérieur)", ui::reponse::Non);
  taper(w, 4, 1, "brest");
  EXPECT_EQ(w->g1()->GetText(4, 1), "LENS");
}

TEST_F(GestionJx, CentrageEtBarres) {
  for (int n : {20, 21}) {
    SCOPED_TRACE(n);
    rouvrir(equipes(n, 1));
    RepondeurScripte r;
    jx* w = charger();
    w->bt_MouseUp(6);
    const int haut = w->barremenus()->sizeHint().height();
    const int e = w->height() - haut - w->fr()->height();
    const int f = n == 20 ? 600 : 250;
    EXPECT_EQ(w->g1()->y(), haut + (e - w->g1()->height()) / 2 + int(enpixels(f)));
    EXPECT_GE(w->mlog()->y(), haut) << "never above the window's top";
  }
  rouvrir(sixequipes());
  RepondeurScripte r;
  jx* w = charger();
  const int droite = w->width() - int(enpixels(100));
  EXPECT_EQ(w->cadbt()->x() + w->cadbt()->width(), droite);
  EXPECT_EQ(w->cads()->x() + w->cads()->width(), w->cadbt()->x());
  w->m6(4)->trigger();
  EXPECT_FALSE(w->cadbt()->isVisibleTo(w));
  EXPECT_EQ(w->cads()->x() + w->cads()->width(), droite) << "the keypad at the right edge";
  lireparametres();
  EXPECT_FALSE(G().enrpara[21].versbooleen());
}

TEST_F(GestionJx, NumeroDuMenuContextuel) {
  ouvrir(sixequipes());
  RepondeurScripte r;
  jx* w = charger();
  auto choisir = [&](const QString& reponse) {
    r.saisie("Veuillez taper le numéro du menu à afficher avec un clic Droit sur l'écran.", reponse);
    w->m6(13)->trigger();
    Q_EMIT w->a(8)->aboutToShow();
    return w->m6(13)->text();
  };
  EXPECT_EQ(choisir("6"), "Click Droit sur l'écran = Menu n° 6  (&Statistiques)");
  EXPECT_EQ(r.vues.back().titre, "Menu contextuel");
  QFile f(cheminReglages());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll().mid(26, 2), hex("05 00"));
  f.close();
  for (const char* t : {"0", "11", "abc"}) {
    choisir("6");
    EXPECT_EQ(choisir(t), "Click Droit sur l'écran = Menu n° 1  (&Fichier)") << t;
  }
  choisir("6");
  EXPECT_EQ(choisir(""), "Click Droit sur l'écran = Menu n° 6  (&Statistiques)") << "an empty answer changes nothing";
}

TEST_F(GestionJx, FichierDesJoueursCreeDepuisLaBarre) {
  ouvrir(sixequipes(), [&] { param(1, 20, Valeur::texte("1")); });
  RepondeurScripte r;
  jx* w = charger();
  w->g1()->SetActiveCell(1, 1);
  G().nomequipe = "NICE";
  r.message("Le fichier des joueurs de NICE n'existe pas.\r\n\r\nEn effet, pour accéder au fichier \"Equipes\"",
            ui::reponse::Oui);
  w->bt1_MouseUp(8);
  ASSERT_FALSE(r.reste());
  EXPECT_EQ(r.vues[0].style, ui::style::OuiNon | ui::style::Question | ui::style::BoutonAide | ui::style::DefautBouton3);
  EXPECT_TRUE(fenetres::estchargee("jox"));
  EXPECT_FALSE(fenetres::estchargee("equi")) << "the players window, not the match sheet";
  // The players record of the table: texts blank, the numbers at 1099 (8), 1107, 1119, 1146..1154 zero.
  QByteArray vierge(1156, ' ');
  for (auto [o, l] : {std::pair{1099, 10}, {1119, 2}, {1146, 10}}) vierge.replace(o, l, QByteArray(l, '\0'));
  const QByteArray j = octets("J01.BRL");
  EXPECT_EQ(j.size(), 92480);
  EXPECT_EQ(j, vierge.repeated(80));
  // A goal cell is no team.
  w->g1()->SetActiveCell(2, 1);
  r.message("Positionnez la sélection sur une équipe");
  w->bt1_MouseUp(7);
}

}  // namespace

namespace {

TEST_F(GestionJx, InsererEtSupprimerDemandentPourLaJourneeQuiReste) {
  ouvrir(sixequipes(), [&] { param(1, 20, Valeur::texte("3")); });
  RepondeurScripte r;
  jx* w = charger();
  w->marquerjournee(0);
  taper(w, 2, 1, "5");
  // Inserting before day 3: the typing of day 3 is offered first and follows it to day 4.
  r.message("Une journée va être inscrite avant la journée n° 3. ", ui::reponse::OK);
  r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
  w->m1(11)->trigger();
  ASSERT_FALSE(r.reste());
  EXPECT_EQ(r.vues[0].contexte, 15);
  EXPECT_EQ(G().nbjournees, 11);
  EXPECT_EQ(w->journeeaffichee(), 3);
  EXPECT_TRUE(w->g1()->GetText(1, 1).isEmpty()) << "the inserted day is blank";
  EXPECT_EQ(match(4, 1).butsdom.trimmed(), "5");
  // Deleting the displayed day asks nothing of its typing.
  taper(w, 2, 2, "7");
  r.message("Voulez-vous vraiment détruire la journée N° 3 ? ", ui::reponse::Oui);
  w->m11(0)->trigger();
  EXPECT_EQ(G().nbjournees, 10);
  EXPECT_EQ(w->g1()->GetText(2, 1), "5") << "the next day comes down in its place";
  // A range that leaves the displayed day: its typing is offered, and the wait window counts down.
  w->lcb()->setValue(5);
  taper(w, 3, 1, "2");
  r.saisie("Tapez le n° de la 1ère journée à supprimer", "1");
  r.saisie("Tapez le n° de la dernière journée à supprimer", "2,4");
  r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
  w->m11(2)->trigger();
  ASSERT_FALSE(r.reste());
  EXPECT_EQ(r.vues[r.vues.size() - 3].contexte, 13);
  EXPECT_EQ(G().nbjournees, 8);
  EXPECT_EQ(w->journeeaffichee(), 1);
  EXPECT_EQ(match(3, 1).butsext.trimmed(), "2") << "old day 5 is day 3";
  EXPECT_EQ(octets("BUT01.BRL").size(), 0) << "no goals file appears";
}

// A day added, then deleted, nothing typed: closing asks nothing and the layout
// file is not written, at the first opening (its centring is the program's own) as later.
TEST_F(GestionJx, UneJourneeAjouteePuisSupprimeeNeDemandeRienALaFermeture) {
  struct {
    const char* quoi;
    int ouverture;  // record 1 slot 10: 0 the first opening
  } const cas[] = {{"ouverture suivante", 2}, {"première ouverture", 0}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    rouvrir(equipes(6, 10));
    param(1, 10, Valeur::entier(c.ouverture));
    RepondeurScripte r;
    auto* w = qobject_cast<jx*>(fenetres::afficher("jx"));
    ASSERT_NE(w, nullptr);
    r.message("Vous ne devriez pas créer cette 11 ème journée.", ui::reponse::Oui);
    r.message("Vous allez créer la 11 ème journée.", ui::reponse::OK);
    w->m2(0)->trigger();
    r.message("Voulez-vous vraiment détruire la journée N° 11 ? ", ui::reponse::Oui);
    w->m11(0)->trigger();
    EXPECT_EQ(G().nbjournees, 10);
    toutdecharger();
    EXPECT_FALSE(r.reste());
    EXPECT_FALSE(QFile::exists(dossier + "/Journees.V07"));
  }
}

TEST_F(GestionJx, MiseAJourDesClassements) {
  Championnat c = sixequipes();
  c.journee(1, {{"NICE", "LENS", "2", "0"}, {"METZ", "BREST", "1", "1"}, {"SAINT ETIENNE", "LYON", "0", "3"}});
  c.journee(2, {{"LENS", "NICE", "1", "0"}, {"BREST", "METZ", "", ""}, {"LYON", "SAINT ETIENNE", "", ""}});
  ouvrir(c, [&] { param(1, 20, Valeur::texte("7")); });
  RepondeurScripte r;
  jx* w = charger();
  QTest::keyClick(w, Qt::Key_F6);
  EXPECT_EQ(G().journee, 2);
  EXPECT_EQ(w->journeeaffichee(), 2);
  EXPECT_EQ(fixtures::equipeLue("NICE").points, 3);
  EXPECT_EQ(fixtures::equipeLue("LYON").points, 3);
  EXPECT_TRUE(G().histoclassement.existe(1, 2));
}

// A full disk refuses the date label's font, the centring option and the colour
// of the penalty-kick matches: each control as it was, record 1 in the shared
// buffer; and while a font dialog is open, the event loop finds record 1 there.
TEST_F(GestionJx, UnDisquePleinRefuseLesReglagesSansToucherAuRecord1) {
  ouvrir(sixequipes());
  RepondeurScripte r;
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  const QFont police = w->lbd()->font();
  const qlonglong couleur = w->lbt(3)->property("couleur").toLongLong();
  const bool centre = w->m6(8)->isChecked();
  const std::array<bool, 3> bascules{w->m6(4)->isChecked(), w->m6(5)->isChecked(), w->m6(7)->isChecked()};
  ui::Police p;
  p.police = QFont("Liberation Serif", 20);
  RepondeurScripte::Attendu choix;
  choix.genre = ui::Boite::ChoixPolice;
  choix.reponse.police = p;
  struct Cas {
    const char* nom;
    std::function<void()> sauver;
    std::function<bool()> commeavant;
    std::vector<RepondeurScripte::Attendu> dialogues;
  } cas[] = {
      {"m6(8)", [&] { w->m6(8)->trigger(); }, [&] { return w->m6(8)->isChecked() == centre; }, {}},
      {"m6(4)", [&] { w->m6(4)->trigger(); }, [&] { return w->m6(4)->isChecked() == bascules[0]; }, {}},
      {"m6(5)", [&] { w->m6(5)->trigger(); }, [&] { return w->m6(5)->isChecked() == bascules[1]; }, {}},
      {"m6(7)", [&] { w->m6(7)->trigger(); }, [&] { return w->m6(7)->isChecked() == bascules[2]; }, {}},
      {"m6(1)", [&] { w->m6(1)->trigger(); }, [&] { return w->lbd()->font() == police; }, {choix}},
      {"lbt(3)", [&] { w->lbt_MouseUp(3); }, [&] { return w->lbt(3)->property("couleur").toLongLong() == couleur; },
       {panneparametres::couleur(QColor(1, 2, 3))}},
  };
  for (Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ASSERT_TRUE(c.commeavant());
    panneparametres::refuser(c.sauver, std::move(c.dialogues));
    EXPECT_TRUE(c.commeavant());
  }
  for (int i : {1, 0}) {
    r.attendre(panneparametres::dialoguegardantrecord1(ui::Boite::ChoixPolice));
    w->m6(i)->trigger();
  }
}

TEST_F(GestionJx, PoliceDuTitreEtModeleDeTableau) {
  ouvrir(sixequipes());
  RepondeurScripte r;
  jx* w = charger();
  ui::Police p;
  p.police = QFont("Liberation Serif");
  p.police.setPointSize(20);
  p.police.setItalic(true);
  p.couleur = QColor(255, 0, 0);
  p.souligne = true;
  RepondeurScripte::Attendu a;
  a.genre = ui::Boite::ChoixPolice;
  a.reponse.police = p;
  r.attendre(a);
  w->m6(0)->trigger();
  lireparametres();
  EXPECT_EQ(G().enrpara[6].verstexte().trimmed(), "Liberation Serif");
  EXPECT_EQ(G().enrpara[7].verstexte().trimmed(), "20");
  EXPECT_FALSE(G().enrpara[8].versbooleen());
  EXPECT_TRUE(G().enrpara[9].versbooleen());
  EXPECT_TRUE(G().enrpara[12].versbooleen());
  EXPECT_EQ(G().enrpara[5].versentier(), 0x0000FF);
  EXPECT_TRUE(w->mlog()->font().underline());
  // The model: the look of this grid, without its data, for another championship.
  w->g1()->setColWidth(1, 4800);
  Q_EMIT w->a(8)->aboutToShow();
  EXPECT_FALSE(w->m6(11)->isEnabled());
  w->m6(10)->trigger();
  EXPECT_TRUE(QFile::exists(G().dossierappli + "/Journees.DEF"));
  EXPECT_EQ(w->g1()->GetText(1, 1), "NICE") << "the day is shown again";
  rouvrir(equipes(10, 1));
  jx* w2 = charger();
  EXPECT_NE(w2->g1()->ColWidth(1), 4800);
  Q_EMIT w2->a(8)->aboutToShow();
  ASSERT_TRUE(w2->m6(11)->isEnabled());
  w2->m6(11)->trigger();
  EXPECT_EQ(w2->g1()->ColWidth(1), 4800);
  EXPECT_EQ(w2->g1()->MaxRows(), 5);
  EXPECT_EQ(w2->g1()->GetText(1, 1), "EQ01");
}

TEST_F(GestionJx, ToutesLesEquipesEtLaToucheCtrl) {
  Championnat c({"NICE", "LENS", "METZ", "BREST", "LYON"});
  c.journee(1, {{"", "", "", ""}, {"", "", "", ""}});
  ouvrir(c, [&] { param(1, 20, Valeur::texte("1")); });
  RepondeurScripte r;
  jx* w = charger();
  w->m2(2)->trigger();
  ASSERT_TRUE(w->cad1()->isVisible());
  // The right button on a team while the active cell is a goal cell enters nothing.
  w->g1()->SetActiveCell(2, 1);
  QTest::mouseClick(w->lc()->viewport(), Qt::RightButton, {}, w->lc()->visualItemRect(w->lc()->item(2)).center());
  EXPECT_TRUE(w->g1()->GetText(2, 1).isEmpty());
  EXPECT_EQ(w->journeemodifiee(), 0);
  // Ctrl alone enters the list's team into the active cell at its release and
  // selects the next one; a Ctrl chord runs its own command only.
  w->lc()->setCurrentRow(4);
  w->g1()->SetActiveCell(4, 2);
  w->g1()->vue()->setFocus();
  struct Cas {
    const char* quoi;
    Qt::Key entre;  // the key pressed while Ctrl is held; Key_unknown = none
    const char* cellule;
    int selection;
  };
  const Cas cas[] = {{"Ctrl alone", Qt::Key_unknown, "Lyon", 0}, {"Ctrl+C copies", Qt::Key_C, "Lyon", 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    QApplication::clipboard()->clear();
    QWidget* focus = QApplication::focusWidget();
    QTest::keyPress(focus, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(c.entre != Qt::Key_unknown || w->g1()->GetText(4, 2).isEmpty()) << "nothing at the key down";
    if (c.entre != Qt::Key_unknown) QTest::keyClick(focus, c.entre, Qt::ControlModifier);
    QTest::keyRelease(focus, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(w->g1()->GetText(4, 2), c.cellule);
    EXPECT_EQ(w->lc()->currentRow(), c.selection);
    if (c.entre == Qt::Key_C) {
      EXPECT_TRUE(QApplication::clipboard()->text().contains("Lyon"));
    }
  }
  r.message("Inscrire toutes les équipes ?", ui::reponse::Oui);
  w->tota_MouseUp(0);
  EXPECT_EQ(r.vues.back().contexte, 18);
  // Five teams: the fifth is exempt.
  EXPECT_EQ(w->g1()->GetText(1, 1), "Nice");
  EXPECT_EQ(w->g1()->GetText(4, 1), "Lens");
  EXPECT_EQ(w->g1()->GetText(1, 2), "Metz");
  EXPECT_EQ(w->g1()->GetText(4, 2), "Brest");
  EXPECT_FALSE(w->cad1()->isVisible());
  EXPECT_EQ(G().panneauequipes, 0);
  EXPECT_EQ(w->g1()->ActiveRow(), 1);
  EXPECT_EQ(w->journeemodifiee(), -1);
}

}  // namespace

TEST_F(GestionJx, ReduireToutNeRameneAucuneFenetreFermeeOuCachee) {
  RepondeurScripte r;
  jx* w = charger();
  QWidget* cachee = fenetres::charger(QStringLiteral("points"));
  QWidget* montree = fenetres::afficher(QStringLiteral("vutot"));
  ASSERT_TRUE(cachee && montree);
  w->bt_MouseUp(7);
  EXPECT_FALSE(cachee->isVisible());
  EXPECT_FALSE(cachee->windowState() & Qt::WindowMinimized);
  EXPECT_TRUE(montree->windowState() & Qt::WindowMinimized);
  fenetres::decharger(QStringLiteral("points"));
  fenetres::decharger(QStringLiteral("vutot"));
}

// A layout centred in the session, kept when closing, opens again as it was
// left: the grid, the title and the date where the user saw them.
TEST_F(GestionJx, LaDispositionRevientApresLaFermeture) {
  ouvrir(equipes(10, 2));
  RepondeurScripte r;
  jx* w = charger();
  const int dessin = w->g1()->y();
  w->bt_MouseUp(6);
  const std::vector<QWidget*> zones{w->g1(), w->mlog(), w->lbd()};
  std::vector<QPoint> avant;
  for (QWidget* z : zones) avant.push_back(z->pos());
  ASSERT_GT(w->g1()->y(), dessin + 50) << "the centring moves the grid down";
  r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
  toutdecharger();
  ASSERT_FALSE(r.reste());
  ouvrirreglages();
  ouvrirtextures();
  G().repertoirecourant = dossier;
  Ouvrir();
  w = charger();
  QCoreApplication::processEvents();
  const std::vector<QWidget*> apres{w->g1(), w->mlog(), w->lbd()};
  for (size_t i = 0; i < apres.size(); ++i) EXPECT_EQ(apres[i]->pos(), avant[i]) << apres[i]->objectName().toStdString();
}

// The day bar at the window's opening size: a 46-day season shows every day at
// once on a 1280-pixel screen and wider, each cell wide enough for its two
// digits and a click on the last day shows it; a longer one scrolls, and no
// bar runs under the totals.
TEST_F(GestionJx, LaBarreDesJourneesEntiereEtAGaucheDesTotaux) {
  struct Cas {
    int jours, largeur;
    bool toutes;
  };
  for (const Cas& c : {Cas{46, 1280, true}, Cas{46, 1600, true}, Cas{60, 1280, false}}) {
    SCOPED_TRACE(QStringLiteral("%1 journées, %2 px").arg(c.jours).arg(c.largeur).toStdString());
    rouvrir(equipes(24, c.jours));
    RepondeurScripte r;
    jx* w = charger();
    w->resize(c.largeur, 760);
    QCoreApplication::processEvents();
    Grille* k = w->kjo();
    ASSERT_EQ(k->MaxCols(), c.jours);
    EXPECT_LT(k->geometry().right(), w->eti(0)->x());
    k->setCol(1);
    k->setRow(1);
    QFont police(k->FontName());
    police.setPointSizeF(k->FontSize());
    const int cellule = int(k->ColWidth(1) / 15.0);
    EXPECT_GE(cellule, QFontMetrics(police).horizontalAdvance("88"));
    EXPECT_EQ(k->width() >= c.jours * cellule, c.toutes);
    if (!c.toutes) continue;
    QTest::mouseClick(k->vue()->viewport(), Qt::LeftButton, {}, QPoint(c.jours * cellule - cellule / 2, 8));
    EXPECT_EQ(w->journeeaffichee(), c.jours);
  }
}

// While the save question of a changed day is up, the day bar, the scroll bar
// and the day's label show the day asked about; the answer moves them on.
TEST_F(GestionJx, LaQuestionMontreLaJourneeDontElleParle) {
  rouvrir(equipes(6, 4));
  RepondeurScripte r;
  jx* w = charger();
  Grille* k = w->kjo();
  ASSERT_EQ(w->journeeaffichee(), 1);
  const auto fond = [k](int c) {
    k->setCol(c);
    k->setRow(1);
    return k->BackColor();
  };
  const uint32_t montree = fond(1), autre = fond(3);
  ASSERT_NE(montree, autre);
  struct Cas {
    const char* quoi;
    std::function<void()> geste;
  };
  const Cas cas[] = {
      {"a click on the day bar",
       [&] { QTest::mouseClick(k->vue()->viewport(), Qt::LeftButton, {}, k->vue()->visualRect(k->vue()->model()->index(0, 2)).center()); }},
      {"the scroll bar", [&] { w->lcb()->setValue(3); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    w->lcb()->setValue(1);
    const QString libelle = w->mul(0)->text();
    w->marquerjournee(-1);
    RepondeurScripte::Attendu a;
    a.contient = "Des modifications ont été effectuées.";
    a.reponse.bouton = ui::reponse::Non;
    a.action = [&](const ui::Boite&, QDialog*) {
      EXPECT_EQ(k->ActiveCol(), 1);
      EXPECT_EQ(fond(1), montree);
      EXPECT_EQ(fond(3), autre);
      EXPECT_EQ(w->lcb()->value(), 1);
      EXPECT_EQ(w->mul(0)->text(), libelle);
    };
    r.attendre(std::move(a));
    c.geste();
    EXPECT_EQ(w->journeeaffichee(), 3);
    EXPECT_EQ(k->ActiveCol(), 3);
    EXPECT_EQ(fond(3), montree);
    EXPECT_EQ(fond(1), autre);
    EXPECT_EQ(w->lcb()->value(), 3);
    EXPECT_NE(w->mul(0)->text(), libelle);
  }
}

TEST_F(GestionJx, UnTitreGardeSousLaGrilleNEstPasRepris) {
  RepondeurScripte r;
  jx* w = charger();
  // The title and the date kept from a centring whose grid place was not kept: below the grid.
  for (QLabel* z : {w->mlog(), w->lbd()}) {
    z->setProperty("place", true);
    z->move(z->x(), w->g1()->y() + w->g1()->height() + 10);
  }
  w->resize(w->width() + 1, w->height());
  QCoreApplication::processEvents();
  EXPECT_LT(w->mlog()->geometry().bottom(), w->g1()->y());
  EXPECT_LT(w->lbd()->geometry().bottom(), w->g1()->y());
}

namespace {

// The image and the menu take no focus: a team still in its cell's editor is
// the one whose players' file is asked for.
TEST_F(GestionJx, LeFichierDesJoueursEstCeluiDeLEquipeEnCours) {
  const struct {
    const char* quoi;
    std::function<void(jx*)> geste;
  } cas[] = {
      {"l'image", [](jx* w) { Q_EMIT w->findChild<BoutonImage*>("bt18")->relache(Qt::LeftButton, {}); }},
      {"le menu", [](jx* w) { w->m4(0)->trigger(); }},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.quoi);
    Championnat c = sixequipes();
    c.journee(1, {{"", "", "", ""}, {"METZ", "BREST", "", ""}, {"SAINT ETIENNE", "LYON", "", ""}});
    ouvrir(c, [&] { param(1, 20, Valeur::texte("1")); });
    RepondeurScripte r;
    jx* w = charger();
    taper(w, 1, 1, "NICE", false);
    ASSERT_TRUE(w->g1()->EditMode());
    r.message("Le fichier des joueurs de NICE n'existe pas.", ui::reponse::Non);
    k.geste(w);
    EXPECT_FALSE(r.reste());
    TearDown();
    SetUp();
  }
}

}  // namespace

namespace {

// However narrow the window (a 1024-pixel screen, or less), the grid ends
// short of the digit pad and its « Enregistrer ».
TEST_F(GestionJx, LaGrilleNePasseSousAucuneBarre) {
  rouvrir(equipes(20, 4));
  RepondeurScripte r;
  jx* w = charger();
  // Laid out by the window, then at a place kept from a wider screen.
  for (const bool gardee : {false, true})
  for (int largeur : {1020, 760, 700}) {
    SCOPED_TRACE(std::to_string(largeur) + (gardee ? ", place gardée" : ""));
    if (gardee) {
      w->resize(1280, 700);
      QCoreApplication::processEvents();
      w->g1()->move(250, w->g1()->y());
      w->g1()->setProperty("place", true);
    }
    w->resize(largeur, 700);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->cads()->isVisible());
    const int droite = w->g1()->geometry().right();
    EXPECT_LT(droite, w->cads()->x());
    EXPECT_LT(droite, w->valid()->x());
    EXPECT_LT(droite, w->cadbt()->x());
  }
}

// A place kept from a wider screen stands only where the whole grid fits
// beside the digit pad; elsewhere the grid comes left, whole, or is centred
// (a place beyond the window). « Ctr » leaves it whole, with no sideways bar.
TEST_F(GestionJx, UnePlaceGardeeLaisseLaGrilleEntiere) {
  rouvrir(equipes(20, 4));
  RepondeurScripte r;
  jx* w = charger();
  w->resize(1920, 700);
  QCoreApplication::processEvents();
  const int entiere = w->g1()->width();
  const auto entiereavantlepave = [&] {
    EXPECT_EQ(w->g1()->width(), entiere);
    EXPECT_FALSE(w->g1()->vue()->horizontalScrollBar()->isVisible());
    EXPECT_GE(w->g1()->x(), 4);
    EXPECT_LT(w->g1()->geometry().right(), w->cads()->x());
  };
  const struct {
    int largeur;
    int x;
    bool gardee;
  } cas[] = {
      {1020, 250, false}, {1020, 650, false}, {1020, 700, false}, {1020, 850, false}, {1020, 900, false}, {1020, 1100, false},
      {1280, 250, true},  {1280, 650, false}, {1280, 700, false}, {1280, 850, false}, {1280, 900, false}, {1280, 1100, false},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(std::to_string(k.largeur) + " x " + std::to_string(k.x));
    w->resize(1920, 700);
    QCoreApplication::processEvents();
    w->g1()->move(k.x, w->g1()->y());
    w->g1()->setProperty("place", true);
    w->resize(k.largeur, 700);
    QCoreApplication::processEvents();
    entiereavantlepave();
    if (k.gardee)
      EXPECT_EQ(w->g1()->x(), k.x);
    else
      EXPECT_LT(w->g1()->x(), k.x);
    w->bt_MouseUp(6);
    QCoreApplication::processEvents();
    entiereavantlepave();
  }
  // Narrowed in a window too small for it, whole again once the window is wide enough.
  w->resize(760, 700);
  QCoreApplication::processEvents();
  ASSERT_LT(w->g1()->width(), entiere);
  w->resize(1020, 700);
  QCoreApplication::processEvents();
  entiereavantlepave();
}
}  // namespace
