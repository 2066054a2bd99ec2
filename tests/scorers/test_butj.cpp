// The goals grid of the scorers window: the bytes a save writes, the
// captions, the day, team and side changes with their save question, never
// the wrong file, and the departures of the default grid and of a refused
// creation.
#include <QClipboard>
#include <QComboBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QPointer>
#include <QScrollBar>

#include "support/fininstallee.h"
#include "support/flechebarre.h"
#include "support/listeouverte.h"
#include "support/panne.h"
#include "support/temps.h"
#include "butj_fixture.h"
#include "support/saisiegrille.h"
#include "core/enregistrements.h"
#include "core/fichiersdonnees.h"
#include "platform/grille/peintrecellules.h"
#include "platform/ui/barrenavigation.h"
#include "scorers/buts.h"

namespace {

// A blank goals record, from the layout: blank venue and texts, zero numbers.
QByteArray butvierge() {
  // The four parts add up to 2431 bytes, one record. They are the venue and 30 names of 25 (1 +
  // 750), 30 minutes and 30 kinds of 2 bytes (120), 30 origins and 30 passers of 25 (1500), then
  // 60 zero bytes.
  return QByteArray(751, ' ') + QByteArray(120, '\0') + QByteArray(1500, ' ') + QByteArray(60, '\0');
}

// Window title for the team's day 2, with its own goals before the opponent's. The two blanks
// before the side belong to the text compared.
QString olympique = QStringLiteral("Olympique (2)  à l'extérieur contre Stade (1)");

}  // namespace

// Follows a first save from an empty folder to the stored bytes. Day n starts at (n - 1) * 2431,
// so day 2 is the second record.
TEST_F(FenetreButj, LesButsTapesVontDansLeFichierCreeOctetPourOctet) {
  ouvrir(quatreequipes());
  butj* w = charger();
  EXPECT_EQ(w->windowTitle(), "Le fichier des buteurs de Olympique n'a pas été créé.");
  Grille* g = w->g1();
  taper(g, 1, 1, "Roux A.");
  taper(g, 2, 1, "17");
  EXPECT_EQ(g->GetText(3, 1), "Néant");  // entered by Enter: the empty kind shows grey
  g->setCol(3);
  g->setRow(1);
  EXPECT_EQ(g->ForeColor(), 0xC0C0C0u);
  choisir(g, 3, 1, "Droit");
  choisir(g, 4, 1, "Corner");
  taper(g, 5, 1, "Petit J.");
  // Row 2 is left empty on purpose: the save must keep the gap and not move row 3 up.
  taper(g, 1, 3, "Leblanc T.");
  taper(g, 2, 3, "88");
  choisir(g, 3, 3, "Penalty");
  EXPECT_TRUE(w->modifie());

  RepondeurScripte r;
  r.message("Le fichier des buteurs de cette équipe n'existe pas.", ui::reponse::Oui);
  w->commande(1);
  const QByteArray b = octets("BUT02.BRL");
  ASSERT_EQ(b.size(), 14586);  // 6 records of 2431
  const QByteArray e = b.mid(2431, 2431);
  // The venue of the team shown, E for away. The names start one byte further on, 25 bytes a line,
  // so the blank second line stands between the two scorers.
  EXPECT_EQ(e.mid(0, 1), "E");
  EXPECT_EQ(e.mid(1, 75), texte("Roux A.", 25) + texte("", 25) + texte("Leblanc T.", 25));
  // Minutes start at 751 and kinds at 811, both as 2-byte numbers. An empty cell is stored as 0,
  // while "Droit" becomes 2 and "Penalty" 6.
  EXPECT_EQ(e.mid(751, 6), entier(17) + entier(0) + entier(88));
  EXPECT_EQ(e.mid(811, 6), entier(2) + entier(0) + entier(6));
  EXPECT_EQ(e.mid(871, 75), texte("Corner", 75));
  EXPECT_EQ(e.mid(1621, 75), texte("Petit J.", 75));
  EXPECT_EQ(e.mid(2371, 60), QByteArray(60, '\0'));
  // Creating the file writes the other days too, as blank records. A day that is opened later then
  // finds its place.
  for (int k : {0, 2, 3, 4, 5}) EXPECT_EQ(b.mid(k * 2431, 2431), butvierge()) << "record " << k + 1;
  EXPECT_FALSE(w->modifie());
  EXPECT_EQ(w->windowTitle(), olympique);
  EXPECT_EQ(g->GetText(2, 2), "");  // a stored 0
  EXPECT_EQ(g->GetText(2, 3), "88");
  // The save also writes the configuration of the grid, which later tests have to allow for when
  // they compare the folder.
  EXPECT_TRUE(QFileInfo::exists(dossier + "/But_jour.V07"));
}

// A name pasted with a no-break or thin space is the scorer typed with a blank, in the file too.
TEST_F(FenetreButj, UnEspaceDansUnNomCollEstUnBlanc) {
  ouvrir(quatreequipes());
  butj* w = charger();
  // Pastes into row 1 of the given column through the real clipboard, the way by which such
  // characters come in from other programs.
  const auto coller = [](Grille* g, int col, const QString& texte) {
    QGuiApplication::clipboard()->setText(texte);
    g->SetActiveCell(col, 1);
    g->ClipboardPaste();
  };
  coller(w->g1(), 1, QStringLiteral("Roux\u00A0A."));
  coller(w->g1(), 5, QStringLiteral("Petit\u202FJ."));
  coller(w->g2(), 1, QStringLiteral("Durand\u2009P."));
  EXPECT_EQ(w->g2()->GetText(1, 1), "Durand P.");
  RepondeurScripte r;
  r.message("Le fichier des buteurs de cette équipe n'existe pas.", ui::reponse::Oui);
  w->commande(1);
  // The bytes are checked as well as the cell: a special space kept in the file would make a
  // second scorer that looks just like the first.
  const QByteArray e = octets("BUT02.BRL").mid(2431, 2431);
  EXPECT_EQ(e.mid(1, 25), texte("Roux A.", 25));
  EXPECT_EQ(e.mid(1621, 25), texte("Petit J.", 25));
}

// A full disk as the goals are saved: the scorers file as it was, the message says why.
TEST_F(FenetreButj, UnDisquePleinLaisseLeFichierDesButeursIntact) {
  ouvrir(quatreequipes());
  butj* w = charger();
  taper(w->g1(), 1, 1, "Roux A.");
  {
    // This first save creates the file with all its records, so that the next one overwrites
    // existing data. That is the case where an interrupted write could do harm.
    RepondeurScripte r;
    r.message("Le fichier des buteurs de cette équipe n'existe pas.", ui::reponse::Oui);
    w->commande(1);
  }
  const QByteArray avant = octets("BUT02.BRL");
  taper(w->g1(), 1, 2, "Petit J.");
  {
    RepondeurScripte r;
    r.message("Les buteurs de la journée n'ont pas été enregistrés.\r\n\r\nLa taille permise pour un fichier est dépassée.");
    // The limit is 2431 + 1215 = 3646 bytes, well short of the full file. It is lifted at the end
    // of the block.
    LimiteTaille limite(2431 + 2431 / 2);  // halfway through the second day's record
    w->commande(1);
  }
  EXPECT_EQ(octets("BUT02.BRL"), avant);
  // The mark survives the failure, so the same command succeeds below without typing the name
  // again.
  EXPECT_TRUE(w->modifie());
  w->commande(1);
  EXPECT_EQ(octets("BUT02.BRL").mid(2431 + 1 + 25, 25), texte("Petit J.", 25));
}

TEST_F(FenetreButj, UneNatureLaisseeANeantEstEnregistreeZero) {
  fixtures::Championnat c = quatreequipes();
  c.ligne("OLYMPIQUE", 2, 1, {"ROUX A.", 0, 1, "", ""});  // "Néant" stored: shown empty
  ouvrir(c);
  butj* w = charger();
  Grille* g = w->g1();
  EXPECT_EQ(g->GetText(3, 1), "");
  taper(g, 1, 2, "Seul");
  taper(g, 2, 2, "5");  // Enter moves into the empty kind: "Néant" in grey
  EXPECT_EQ(g->GetText(3, 2), "Néant");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);  // left without a choice
  EXPECT_EQ(g->GetText(3, 2), "");
  choisir(g, 3, 1, "Néant");  // chosen: emptied as well
  EXPECT_EQ(g->GetText(3, 1), "");
  w->commande(1);
  const QByteArray e = octets("BUT02.BRL").mid(2431, 2431);
  EXPECT_EQ(e.mid(811, 4), entier(0) + entier(0));
  EXPECT_EQ(e.mid(753, 2), entier(5));
}

TEST_F(FenetreButj, ChaqueOuvertureRelitLesEquipesEtLaJournee) {
  ouvrir(quatreequipes());
  // The QPointer turns null once the window is really destroyed. The wait below needs this, since
  // a window still alive could be found again instead of a new one being loaded.
  QPointer<butj> w = charger();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->lcl()->count(), 3);
  w->close();
  ASSERT_TRUE(attendre([&] { return w.isNull(); }));
  // Union's players file made meanwhile, and another day.
  ASSERT_TRUE(QFile::copy(dossier + "/J03.BRL", dossier + "/J04.BRL"));
  G().journee = 1;
  w = charger();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->lcl()->count(), 4);
  EXPECT_TRUE(w->lbj()->text().startsWith("1ère")) << w->lbj()->text().toStdString();
}

// Command 13 turns the match round and shows the opponent. Title, team list, goals and players
// must change together, and a second call comes back to the first team.
TEST_F(FenetreButj, LesLegendesDuMatchEtDuMatchInverse) {
  fixtures::Championnat c = quatreequipes();
  c.ligne("OLYMPIQUE", 2, 1, {"ROUX A.", 12, 2, "", ""});
  ouvrir(c);
  butj* w = charger();
  EXPECT_EQ(w->windowTitle(), olympique);
  EXPECT_EQ(w->g1()->GetText(1, 1), "ROUX A.");
  EXPECT_EQ(w->lb()->text(), "Samedi 14 Septembre 2002");
  EXPECT_EQ(w->lbj()->text(), "2 ème  journée du Samedi 14 Septembre 2002");
  EXPECT_EQ(w->lcl()->currentText(), "Olympique");
  EXPECT_EQ(w->lcl()->count(), 3);  // the teams that have a players file
  w->commande(13);
  EXPECT_EQ(w->windowTitle(), "Le fichier des buteurs de Stade n'a pas été créé.");
  EXPECT_EQ(w->lcl()->currentText(), "Stade");
  EXPECT_EQ(w->g1()->GetText(1, 1), "");
  EXPECT_EQ(w->l()->item(0)->text(), "Garnier P.");
  w->commande(13);
  EXPECT_EQ(w->windowTitle(), olympique);
  EXPECT_EQ(w->l()->item(0)->text(), "Roux A.");

  // Once STADE has its goals file.
  ASSERT_TRUE(QFile::copy(dossier + "/BUT02.BRL", dossier + "/BUT01.BRL"));
  w->commande(13);
  EXPECT_EQ(w->windowTitle(), "Stade (1)  à domicile contre Olympique (2)");
}

// A scorers file of a wrong length says so when it is shown, not again at each match day.
TEST_F(FenetreButj, UnFichierDeButeursCoupeLeDit) {
  fixtures::Championnat c = quatreequipes();
  c.ligne("OLYMPIQUE", 2, 1, {"ROUX A.", 12, 2, "", ""});
  ouvrir(c);
  const qint64 taille = QFileInfo(dossier + "/BUT02.BRL").size();
  QFile f(dossier + "/BUT02.BRL");
  ASSERT_TRUE(f.open(QIODevice::Append));
  // The 100 extra bytes follow the last whole record, so the division taille / 2431 still gives
  // the number of usable records, and day 2 can be read below.
  f.write(QByteArray(100, ' '));
  f.close();
  // Set up before charger(), because the message comes up while the window loads.
  RepondeurScripte r;
  r.message(QStringLiteral("La longueur du fichier des buteurs \"BUT02.BRL\" (%1 octets) n'est pas un multiple de "
                           "2431.\r\n\r\nSeuls les %2 enregistrements entiers")
                .arg(taille + 100)
                .arg(taille / 2431));
  butj* w = charger();
  EXPECT_EQ(w->g1()->GetText(1, 1), "ROUX A.");
  w->lcb()->setValue(1);
  // Still one box after the day change: the check belongs to showing the file, not to reading a
  // day.
  EXPECT_EQ(r.vues.size(), 1u);
}

TEST_F(FenetreButj, ChangerDeJourneeOuDEquipeDemandeEtEnregistreCeQuiEtaitMontre) {
  fixtures::Championnat c = quatreequipes();
  c.ligne("OLYMPIQUE", 2, 1, {"ROUX A.", 12, 2, "", ""});
  c.ligne("OLYMPIQUE", 1, 1, {"PETIT J.", 3, 4, "", ""});
  c.ligne("STADE", 2, 1, {"GARNIER P.", 30, 2, "", ""});
  ouvrir(c);
  // Set before the opening so that the end of the test can see it given back.
  G().alexterieur = -1;
  const QString journ02 = fichier(numero::journee).chemin();
  butj* w = charger();
  Grille* g = w->g1();

  // The day: the question first, Yes saves into day 2.
  taper(g, 5, 1, "Leblanc T.");
  {
    // One Yes covers both grids, goals first and misses after. Refusing to create the misses file
    // must not undo the goals already written.
    RepondeurScripte r;
    r.message("Des modifications ont été effectuées.\r\nVoulez-vous les enregistrer ?", ui::reponse::Oui);
    r.message("Le fichier des tirs loupés de cette équipe n'existe pas.", ui::reponse::Non);  // the misses too
    w->lcb()->setValue(1);
  }
  // Day 2 is the second record, and its passers start at 1621. By now the window shows day 1, so
  // this proves that the save went to the day that was left.
  EXPECT_EQ(octets("BUT02.BRL").mid(2431 + 1621, 25), texte("Leblanc T.", 25));
  EXPECT_EQ(w->windowTitle(), "Olympique (3)  à domicile contre Rapid (0)");
  EXPECT_EQ(g->GetText(1, 1), "PETIT J.");
  EXPECT_EQ(G().journee, 1);

  // The team, with a passer still in the cell editor: Yes saves it into OLYMPIQUE's day 1.
  taper(g, 5, 1, "Roux A.", false);
  ASSERT_TRUE(g->EditMode());
  {
    RepondeurScripte r;
    r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
    r.message("Le fichier des tirs loupés de cette équipe n'existe pas.", ui::reponse::Non);
    // Emitted by hand because Qt sends activated() for a choice by the user, not for an index set
    // from code.
    Q_EMIT w->lcl()->activated(w->lcl()->findText("Stade"));
  }
  // With no record before it, day 1 has its passers at 1621 in the file of OLYMPIQUE, the team
  // that was left.
  EXPECT_EQ(octets("BUT02.BRL").mid(1621, 25), texte("Roux A.", 25));
  EXPECT_EQ(w->windowTitle(), "Stade (1)  à l'extérieur contre Union (1)");

  // No: nothing written, the grid shows the next team.
  taper(g, 1, 2, "Morel L.");
  const QByteArray avant = octets("BUT01.BRL");
  {
    RepondeurScripte r;
    r.message("Des modifications ont été effectuées.", ui::reponse::Non);
    // The opponent is taken on the day in view: on day 1 STADE plays UNION, so UNION comes next
    // and not OLYMPIQUE.
    w->commande(13);
  }
  EXPECT_EQ(octets("BUT01.BRL"), avant);
  EXPECT_EQ(w->windowTitle(), "Le fichier des buteurs de Union n'a pas été créé.");

  // Closing gives the opening's context back, number 3 on its day.
  {
    RepondeurScripte muet;
    w->close();
  }
  // The day went from 2 to 1 and the team changed twice, yet closing restores the state of the
  // opening, down to the path of the shared day file.
  EXPECT_EQ(G().nomequipe, "OLYMPIQUE");
  EXPECT_EQ(G().alexterieur, -1);
  EXPECT_EQ(G().journee, 2);
  EXPECT_EQ(G().numequipe, 2);
  EXPECT_EQ(fichier(numero::journee).chemin(), journ02);
}

// The window must remember the team and day its grid was read for. Another window may move G() and
// the shared files, and a save that trusted them would write one team's goals over another's.
TEST_F(FenetreButj, UnEnregistrementEcritLaOuLaGrilleAEteLueQuoiQueDiseLeContexte) {
  fixtures::Championnat c = quatreequipes();
  c.journee(6, {{"UNION", "OLYMPIQUE", "", ""}, {"RAPID", "STADE", "", ""}});
  // Both teams have goals and misses on file, so no creation question comes in between, and a
  // write to the wrong team would change bytes that inchanges() compares.
  c.ligne("OLYMPIQUE", 2, 1, {"ROUX A.", 12, 2, "", ""});
  c.ligne("RAPID", 5, 1, {"DURAND", 80, 3, "", ""});
  c.loupes("OLYMPIQUE", 2).joueurs[0] = "PETIT J.";
  c.loupes("RAPID", 5).joueurs[0] = "DURAND";
  ouvrir(c);
  butj* w = charger();
  QMap<QString, QByteArray> avant;
  for (const QString& n : QDir(dossier).entryList(QDir::Files)) avant[n] = octets(n);
  // Behind the window's back.
  const auto deplacer = [this] {
    Globales& g = G();
    g.journee = 5;
    g.nomequipe = "RAPID";
    g.numequipe = 3;
    fichier(numero::buts).ouvrir(cheminCourant("BUT03.BRL"), ButRec::longueur);
    fichier(numero::loupes).ouvrir(cheminCourant("LOUPES03.BRL"), LoupesRec::longueur);
    ouvrirjournee();
  };
  // Compares the folder with the snapshot, apart from the files that the save is meant to write.
  // The configuration But_jour.V07 is among these, as it is saved with the grid.
  const auto inchanges = [&](const QStringList& ecrits) {
    for (auto it = avant.cbegin(); it != avant.cend(); ++it) {
      if (ecrits.contains(it.key())) continue;
      EXPECT_EQ(octets(it.key()), it.value()) << it.key().toStdString();
    }
  };

  taper(w->g1(), 1, 2, "Leblanc T.");
  deplacer();
  w->commande(1);
  EXPECT_EQ(octets("BUT02.BRL").mid(2431, 1), "E");
  // Second name of day 2: 2431 for the record, 1 for the venue and 25 for the first name.
  EXPECT_EQ(octets("BUT02.BRL").mid(2431 + 26, 25), texte("Leblanc T.", 25));
  inchanges({"BUT02.BRL", "But_jour.V07"});
  EXPECT_EQ(w->windowTitle(), olympique);  // read again where it was

  // The misses.
  QTest::mouseClick(w->lbb(), Qt::LeftButton);
  ASSERT_TRUE(w->g2()->isVisible());
  taper(w->g2(), 1, 2, "Roux A.");
  // Needed again, since the save before has put the window's own team and day back in place.
  deplacer();
  w->commande(1);
  // A misses record is 2900 bytes long and begins with the names, without a venue: day 2 starts at
  // 2900 and its second name at 2925.
  EXPECT_EQ(octets("LOUPES02.BRL").mid(2900 + 25, 25), texte("Roux A.", 25));
  EXPECT_EQ(octets("LOUPES02.BRL").mid(2900, 25), texte("PETIT J.", 25));
  inchanges({"BUT02.BRL", "LOUPES02.BRL", "But_jour.V07"});

  // The save question of a day change.
  taper(w->g2(), 1, 3, "Leblanc T.");
  deplacer();
  // A new snapshot, because the saves above have changed the files legitimately.
  for (const QString& n : QDir(dossier).entryList(QDir::Files)) avant[n] = octets(n);
  {
    RepondeurScripte r;
    r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
    w->lcb()->setValue(1);
  }
  EXPECT_EQ(octets("LOUPES02.BRL").mid(2900 + 50, 25), texte("Leblanc T.", 25));
  inchanges({"BUT02.BRL", "LOUPES02.BRL", "But_jour.V07"});
  // The venue of day 2 must still be right after a save made while the context named another
  // match.
  EXPECT_EQ(octets("BUT02.BRL").mid(2431, 1), "E");
}

TEST_F(FenetreButj, LaGrilleParDefautDemandeDAbordDEnregistrer) {
  ouvrir(quatreequipes());
  butj* w = charger();
  taper(w->g1(), 1, 1, "Roux A.");
  RepondeurScripte r;
  // Removing the configuration reloads the grid, so unsaved goals are asked about first.
  // Cancelling the second box leaves the configuration file in place.
  r.message("Des modifications ont été effectuées.", ui::reponse::Non);
  r.message("Vous allez supprimer la configuration du tableau", ui::reponse::Annuler);
  w->commande(3);
  EXPECT_EQ(r.vues.size(), 2u);
  EXPECT_TRUE(QFileInfo::exists(dossier + "/But_jour.V07"));
}

TEST_F(FenetreButj, NonALaCreationGardeLesButsTapes) {
  ouvrir(quatreequipes());
  butj* w = charger();
  taper(w->g1(), 1, 1, "Roux A.");
  RepondeurScripte r;
  // Refusing the creation cancels the save, not the typing: the name stays in the grid and the
  // mark stays set, so it can still be saved later.
  r.message("Le fichier des buteurs de cette équipe n'existe pas.", ui::reponse::Non);
  w->commande(1);
  EXPECT_EQ(w->g1()->GetText(1, 1), "Roux A.");
  EXPECT_TRUE(w->modifie());
  EXPECT_FALSE(QFileInfo::exists(dossier + "/BUT02.BRL"));
}

TEST_F(FenetreButj, UneMinuteOuUnNomQueLeFichierNePeutTenirEstRefuse) {
  fixtures::Championnat c = quatreequipes();
  c.ligne("OLYMPIQUE", 2, 1, {"ROUX A.", 12, 2, "", ""});
  ouvrir(c);
  butj* w = charger();
  Grille* g = w->g1();
  // One refused entry: its column, the text given, what the cell must hold afterwards and the
  // message expected.
  struct Cas {
    int col;
    QString saisi, garde, message;
  } cas[] = {
      {2, "40000", "12", "La minute doit être un nombre de -32768 à 32767."},
      {1, QString::fromUtf8("Łukasz"), "ROUX A.",
       QString::fromUtf8("Le texte « Łukasz » contient le caractère « Ł », que les fichiers ne savent pas enregistrer.")},
      {5, QString::fromUtf8("Ωmega"), "",
       QString::fromUtf8("Le texte « Ωmega » contient le caractère « Ω », que les fichiers ne savent pas enregistrer.")},
  };
  // Typing and pasting reach the cell by different ways, so each text is tried by both.
  for (const Cas& k : cas)
    for (const bool colle : {false, true}) {
      SCOPED_TRACE(k.saisi.toStdString() + (colle ? " collé" : " tapé"));
      RepondeurScripte r;
      r.message(k.message);
      donneracellule(g, k.col, 1, k.saisi, colle);
      // A refused text stays in the editor when it was typed. It has to be given up before the
      // cell can be compared.
      if (!colle) abandonnersaisie();
      EXPECT_FALSE(r.reste());
      EXPECT_EQ(g->GetText(k.col, 1), k.garde);
    }
  EXPECT_FALSE(w->modifie());
  // The lowest value allowed must be accepted: the bounds belong to the range.
  choisir(g, 2, 1, "-32768");
  EXPECT_EQ(g->GetText(2, 1), "-32768");
  EXPECT_TRUE(w->modifie());
}

TEST_F(FenetreButj, LesTouchesDeLaFenetreEtDeLaGrille) {
  fixtures::Championnat c = quatreequipes();
  c.ligne("OLYMPIQUE", 2, 1, {"ROUX A.", 12, 2, "", ""});
  ouvrir(c);
  butj* w = charger();
  Grille* g = w->g1();
  g->SetActiveCell(1, 1);
  g->vue()->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  // Delete empties the active cell alone; the minute next to it stays.
  EXPECT_EQ(g->GetText(1, 1), "");
  EXPECT_EQ(g->GetText(2, 1), "12");
  EXPECT_TRUE(w->modifie());
  {
    RepondeurScripte r;
    r.message("Saut de page ajouté avant la ligne n° 2");
    // The page break goes before the row of the active cell, so the message names row 2.
    g->SetActiveCell(2, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  }
  // The height is set on row 1 alone. F2 carries it to the others, as row 30 shows.
  g->setRowHeight(1, 600);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  EXPECT_EQ(g->RowHeight(30), 600);
  QTest::keyClick(w, Qt::Key_Escape);  // swallowed
  EXPECT_TRUE(w->isVisible());
}

// The kinds of a goal open as the system's lists do: Alt+Down, or one click on the arrow.
TEST_F(FenetreButj, LaListeDesNaturesSOuvreAuClavierEtDUnClic) {
  ouvrir(quatreequipes());
  butj* w = charger();
  Grille* g = w->g1();
  g->SetActiveCell(3, 1);
  g->vue()->setFocus();
  QTest::keyClick(g->vue(), Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(fermerlisteouverte(), buts::natures());
  // Ends the first cell's editing, so that the click below has to open a list by itself.
  g->setEditMode(false);
  QTableView* v = g->vue();
  QTest::mouseClick(v->viewport(), Qt::LeftButton, {},
                    PeintreCellules::boutonListe(v->visualRect(v->model()->index(3, 2))).center());
  EXPECT_EQ(fermerlisteouverte(), buts::natures());
  EXPECT_EQ(std::pair(g->ActiveCol(), g->ActiveRow()), std::pair(3, 4));
}

TEST_F(FenetreButj, UnJourSansMatchMontreLEquipeSeuleEtSEnregistreADomicile) {
  fixtures::Championnat c = quatreequipes();
  c.journee(4, {});  // days 3 and 4 without matches
  c.ligne("OLYMPIQUE", 2, 1, {"ROUX A.", 12, 2, "", ""});
  ouvrir(c);
  butj* w = charger();
  // The team has no match that day, so there is neither opponent nor side to show. The save still
  // needs a venue in the record and stores D.
  w->lcb()->setValue(3);
  EXPECT_EQ(w->windowTitle(), "Olympique");
  taper(w->g1(), 1, 1, "Petit J.");
  w->commande(1);
  // Day 3 is the third record, so two records of 2431 bytes come before it.
  EXPECT_EQ(octets("BUT02.BRL").mid(2 * 2431, 1), "D");
  EXPECT_EQ(octets("BUT02.BRL").mid(2 * 2431 + 1, 25), texte("Petit J.", 25));
}

// The toolbar takes no focus: a scorer still in its cell's editor goes into
// its line first, and the row inserted or the cell cleared is the one typed in.
TEST_F(FenetreButj, LesLignesDeLaBarrePrennentLaSaisieEnCours) {
  struct Cas {
    const char* quoi;
    int commande;
    std::array<const char*, 3> colonne1, colonne5;  // rows 1 to 3 afterwards
  };
  const Cas cas[] = {
      {"insérer", 7, {"", "ROUX A.", "PETIT J."}, {"", "Leblanc T.", ""}},
      {"effacer", 9, {"ROUX A.", "PETIT J.", ""}, {"", "", ""}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    fixtures::Championnat c = quatreequipes();
    c.ligne("OLYMPIQUE", 2, 1, {"ROUX A.", 12, 2, "", ""});
    c.ligne("OLYMPIQUE", 2, 2, {"PETIT J.", 30, 2, "", ""});
    ouvrir(c);
    butj* w = charger();
    Grille* g = w->g1();
    taper(g, 5, 1, "Leblanc T.", false);
    ASSERT_TRUE(g->EditMode());
    // Triggered through the action, which leaves the focus and the open editor as they are.
    w->bar(k.commande)->trigger();
    // If the command had left the editor open, its text would land here in the wrong row or in the
    // cell just cleared.
    g->validerEdition();  // as a later save would
    for (int r = 1; r <= 3; ++r) {
      EXPECT_EQ(g->GetText(1, r), k.colonne1[size_t(r - 1)]) << r;
      EXPECT_EQ(g->GetText(5, r), k.colonne5[size_t(r - 1)]) << r;
    }
    // The next case makes the championship again, so this window is unloaded first, without its
    // save question.
    G().grillemodifiee[20] = false;
    RepondeurScripte muet;
    toutdecharger();
  }
}

// One click on the day bar's arrow with a scorer typed: one question, left up a
// while, whose Yes saves the day it was typed in; the bar one day on and still.
TEST_F(FenetreButj, UnClicSurLaFlecheDuJourDemandeUneFoisPourLeJourTape) {
  fixtures::Championnat c = quatreequipes();
  c.journee(3, {{"OLYMPIQUE", "UNION", "2", "0"}, {"RAPID", "STADE", "", ""}});
  c.ligne("OLYMPIQUE", 3, 1, {"ROUX A.", 12, 2, "", ""});
  ouvrir(c);
  G().journee = 3;
  ouvrirjournee();
  butj* w = charger();
  ASSERT_EQ(w->lcb()->value(), 3);
  // Day 2 is where the bar arrives. Its record is kept to show that the typing wasn't saved under
  // the new day.
  const QByteArray jour2 = octets("BUT02.BRL").mid(2431, 2431);
  taper(w->g1(), 5, 1, "Leblanc T.");
  {
    RepondeurScripte r;
    // A real box, answered after a delay: while it is up, the bar could receive the end of the
    // click or go on repeating.
    r.boitereelle("Des modifications ont été effectuées.", repondreapres(w->lcb(), QStringLiteral("Oui")));
    r.message("Le fichier des tirs loupés de cette équipe n'existe pas.", ui::reponse::Non);
    appuyerbarre(w->lcb());
    EXPECT_FALSE(w->lcb()->enfoncee()) << "the box took the release";
    relacherbarre(w->lcb());
    EXPECT_FALSE(w->lcb()->repete()) << "a repeat left running would step and ask again";
  }
  // Two records and the passers' offset, 4862 + 1621 = 6483: day 3, where the name was typed.
  EXPECT_EQ(octets("BUT02.BRL").mid(2 * 2431 + 1621, 25), texte("Leblanc T.", 25));
  EXPECT_EQ(octets("BUT02.BRL").mid(2431, 2431), jour2);
  EXPECT_EQ(G().journee, 2);
  EXPECT_EQ(w->lcb()->value(), 2);
}

// Shown modally, as the program shows it: the arrow held down browses the
// days; with a scorer typed, the question stops it at the first step.
TEST_F(FenetreButj, DansLaFenetreModaleUnAppuiTenuParcourtLesJours) {
  fixtures::Championnat c = quatreequipes();
  // Gives the later days a match of OLYMPIQUE too, so that the browsing from day 6 passes over
  // real matches.
  for (int j = 3; j <= 6; ++j) c.journee(j, {{"OLYMPIQUE", "UNION", "", ""}, {"RAPID", "STADE", "", ""}});
  c.ligne("OLYMPIQUE", 1, 1, {"ROUX A.", 12, 2, "", ""});
  ouvrir(c);
  G().journee = 6;
  ouvrirjournee();
  RepondeurScripte r;
  int tape = 0;
  // Registered before affichermodal(), which returns when the window is closed. The whole scenario
  // therefore runs in this callback.
  r.modalereelle(QStringLiteral("butj"), [&](QDialog& d) {
    auto* w = qobject_cast<butj*>(&d);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->lcb()->value(), 6);
    appuyerbarre(w->lcb());
    // Going from 6 to 3 takes at least three steps, which a single press can give only by
    // repeating.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->lcb()->value() <= 3; }, 5000)) << w->lcb()->value();
    relacherbarre(w->lcb());
    EXPECT_FALSE(w->lcb()->repete());
    // The exact stop depends on timing, so it is noted here, and the later days and offsets are
    // worked out from it.
    tape = w->lcb()->value();
    EXPECT_EQ(G().journee, tape);
    taper(w->g1(), 5, 1, "Leblanc T.");
    r.boitereelle("Des modifications ont été effectuées.", repondreapres(w->lcb(), QStringLiteral("Oui")));
    r.message("Le fichier des tirs loupés de cette équipe n'existe pas.", ui::reponse::Non);
    appuyerbarre(w->lcb());
    EXPECT_FALSE(w->lcb()->repete()) << "the box took the press";
    relacherbarre(w->lcb());
    // One step for the second press: the question stopped the repeat, and Yes didn't start it
    // again.
    EXPECT_EQ(w->lcb()->value(), tape - 1);
    EXPECT_EQ(G().journee, tape - 1);
    d.close();
  });
  fenetres::affichermodal(QStringLiteral("butj"));
  EXPECT_FALSE(r.reste());
  // The day typed in is tape, so its record starts at (tape - 1) * 2431. With tape at 3, that is
  // 4862.
  EXPECT_EQ(octets("BUT02.BRL").mid((tape - 1) * 2431 + 1621, 25), texte("Leblanc T.", 25));
}

// Modal over the main loop, holding typing: a signal of the end asks its
// question, « Oui » stores, and the walk goes on.
TEST_F(FenetreButj, UnSignalDeFinDemandeEtEnregistreLesButs) {
  fixtures::Championnat c = quatreequipes();
  c.ligne("OLYMPIQUE", 2, 1, {"ROUX A.", 12, 2, "", ""});
  ouvrir(c);
  butj* w = charger();
  ASSERT_TRUE(w->isModal());
  taper(w->g1(), 5, 1, "Leblanc T.");
  // Must be in place before the signal is raised: by default SIGTERM would end the test process at
  // once.
  const FinInstallee fin;
  RepondeurScripte r;
  r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
  r.message("Le fichier des tirs loupés de cette équipe n'existe pas.", ui::reponse::Non);
  ::raise(SIGTERM);
  // The signal is dealt with from the event loop, so the test lets it run until both questions are
  // answered.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !r.reste(); }));
  // The end is complete when the window is unloaded and the request is no longer pending. The file
  // is compared after that.
  EXPECT_TRUE(QTest::qWaitFor([] { return !fenetres::estchargee("butj") && !signauxfin::demandee(); }));
  EXPECT_EQ(octets("BUT02.BRL").mid(2431 + 1621, 25), texte("Leblanc T.", 25));
}
