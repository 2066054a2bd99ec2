// What is still in a cell's editor when the day is saved: every save and every
// save question ends the edit as Enter would, so the file holds what the screen shows.
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QScrollBar>

#include "core/boutonimage.h"
#include "jx_fixture.h"
#include "platform/grille/fichiergrille.h"
#include "platform/ui/barrenavigation.h"
#include "platform/ui/dialogues.h"
#include "support/flechebarre.h"
#include "support/collage.h"

namespace {

using fixtures::Championnat;
const QString questionedition = QStringLiteral("Des modifications ont été effectuées.");
const QString refusedition = QStringLiteral("Tapez un chiffre de 0 à 9 ou la lettre \"F\" (forfait)");

// The goal fields of match k of a day, as stored: bytes 86-88 and 89-91 of the record.
QByteArray butsstockes(const QByteArray& jour, int k) {
  return jour.mid(qint64(k - 1) * 175 + 86, 6);
}

TEST_F(FenetreJx, CeQuiResteDansLEditeurEstEnregistre) {
  struct Cas {
    const char* quoi;
    const char* tape;  // typed into the away goal cell of match 1, left in its editor
    std::function<void(jx*, RepondeurScripte&)> enregistrer;
    int jour;  // the day file written
    QByteArray attendu;
  };
  const Cas cas[] = {
      {"Ctrl+S", "1",
       [](jx*, RepondeurScripte&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier); }, 2,
       "2  1  "},
      {"bouton Enregistrer", "1", [](jx* w, RepondeurScripte&) { QTest::mouseClick(w->valid(), Qt::LeftButton); }, 2,
       "2  1  "},
      {"\"F\" enregistré aussitôt", "F",
       [](jx*, RepondeurScripte&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier); }, 2,
       "3  F  "},
      {"journée suivante, Oui", "1",
       [](jx*, RepondeurScripte& r) {
         r.message(questionedition, ui::reponse::Oui);
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
       },
       2, "2  1  "},
      {"retour au choix des championnats, Oui", "1",
       [](jx* w, RepondeurScripte& r) {
         r.message(questionedition, ui::reponse::Oui);
         w->menugestion()->trigger();
       },
       2, "2  1  "},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    ouvrir(sixequipes(), [&] { param(1, 20, Valeur::texte("2")); });
    RepondeurScripte r;
    jx* w = charger();
    taper(w, 2, 1, "2");
    taper(w, 3, 1, c.tape, false);
    ASSERT_TRUE(w->g1()->EditMode());
    c.enregistrer(w, r);
    EXPECT_EQ(butsstockes(octets(QStringLiteral("JOURN0%1.BRL").arg(c.jour)), 1), c.attendu);
    if (fenetres::estchargee("jx") && w->journeeaffichee() == c.jour) {
      EXPECT_EQ(w->g1()->GetText(2, 1).trimmed() + w->g1()->GetText(3, 1).trimmed(),
                QString::fromLatin1(c.attendu).remove(' '))
          << "the screen shows what was saved";
    }
    TearDown();
    SetUp();
  }
}

// A pasted letter in a score is refused as it comes: the digit before it stays in the
// editor and goes in. A name the files cannot keep is refused by every command that asks
// for it, each with its message: « Enregistrer » twice, a day change, the closing.
TEST_F(FenetreJx, UnTexteRefuseEstDitAChaqueCommande) {
  ouvrir(sixequipes(), [&] { param(1, 20, Valeur::texte("2")); });
  const QByteArray avant = octets("JOURN02.BRL");
  RepondeurScripte r;
  jx* w = charger();
  taper(w, 2, 1, "", false);
  w->g1()->setEditMode(true);
  r.message(refusedition);
  auto* editeur = qobject_cast<QLineEdit*>(colleraucontrole("2x"));
  ASSERT_NE(editeur, nullptr);
  EXPECT_FALSE(r.reste());
  EXPECT_TRUE(w->g1()->EditMode());
  EXPECT_EQ(editeur->text(), "2");
  QTest::keyClick(editeur, Qt::Key_Escape);

  taper(w, 1, 1, "Nice ", false);
  editeur = qobject_cast<QLineEdit*>(colleraucontrole(QStringLiteral("\u03A9")));
  ASSERT_NE(editeur, nullptr);
  const QString refusnom = QStringLiteral("que les fichiers du championnat ne savent pas enregistrer");
  for (int fois = 1; fois <= 2; ++fois) {
    SCOPED_TRACE(fois);
    r.message(refusnom);
    w->valider();
    EXPECT_FALSE(r.reste());
    EXPECT_EQ(octets("JOURN02.BRL"), avant);
    ASSERT_TRUE(w->g1()->EditMode());
    EXPECT_EQ(QApplication::focusWidget(), editeur);
    EXPECT_EQ(editeur->text(), QStringLiteral("Nice \u03A9"));
  }
  r.message(refusnom);
  w->lcb()->setValue(3);
  EXPECT_FALSE(r.reste());
  EXPECT_EQ(w->journeeaffichee(), 2);
  EXPECT_EQ(w->lcb()->value(), 2);
  // The closing asks the editor too: refused, the window stays, nothing of the closing done.
  r.message(refusnom);
  fenetres::decharger("jx");
  EXPECT_FALSE(r.reste());
  EXPECT_TRUE(fenetres::estchargee("jx"));
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->fermee());
  EXPECT_TRUE(fichier(numero::classem).estOuvert()) << "the championship stays open";
  EXPECT_EQ(octets("JOURN02.BRL"), avant);
  QTest::keyClick(editeur, Qt::Key_Escape);  // given up
  EXPECT_FALSE(w->g1()->EditMode());
  EXPECT_EQ(w->g1()->GetText(2, 1), "");
}

// A team's name whose first letter is composed (dead keys, compose, or a key with the letter
// on it) keeps that letter, first key or later key alike, in the file as in the grid; the
// championship asks for names in their proper form.
TEST_F(FenetreJx, UneLettreComposeeEnTeteDuNomEstGardee) {
  struct Cas {
    const char* quoi;
    bool commit;          // an input method's commit, else a key whose text is the letter
    const char* avant;    // typed before it
    const char* lettre;
    QByteArray attendu;   // the home team field of match 1, in the file's code page
  };
  const Cas cas[] = {
      {"première touche, méthode de saisie", true, "", "ê", "\xCAtoile"},
      {"première touche, touche", false, "", "Ê", "\xCAtoile"},
      {"touche suivante, méthode de saisie", true, "F", "Ê", "F\xEAtoile"},
      {"touche suivante, touche", false, "F", "ê", "F\xEAtoile"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    Championnat ch = sixequipes();
    ch.journee(1, {{"", "", "", ""}, {"METZ", "BREST", "", ""}, {"SAINT ETIENNE", "LYON", "", ""}});
    ouvrir(ch, [&] { param(1, 37, Valeur::entier(1)); });
    RepondeurScripte r;
    jx* w = charger();
    ASSERT_EQ(w->journeeaffichee(), 1);
    taper(w, 1, 1, QString::fromUtf8(c.avant), false);
    QWidget* cible = QApplication::focusWidget();
    const QString lettre = QString::fromUtf8(c.lettre);
    if (c.commit) {
      QInputMethodEvent m;
      m.setCommitString(lettre);
      QApplication::sendEvent(cible, &m);
    } else {
      QTest::sendKeyEvent(QTest::Click, cible, Qt::Key(lettre[0].toUpper().unicode()), lettre, Qt::NoModifier);
    }
    for (char k : std::string("toile")) QTest::keyClick(QApplication::focusWidget(), k);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    w->valider();
    EXPECT_FALSE(r.reste());
    const QByteArray nom = octets("JOURN01.BRL").mid(36, 25);  // bytes 36-60 of record 1
    EXPECT_EQ(nom.trimmed(), c.attendu);
    EXPECT_EQ(w->g1()->GetText(1, 1), QString::fromLatin1(c.attendu));
    TearDown();
    SetUp();
  }
}

// The grid's own paste, no editor open (Ctrl+V on a selected cell): what does not print is
// left out, a line break ends the row, a decomposed accent is composed, a no-break space in
// a team is a blank, and a score meets the rule of the goal keys, in one message.
TEST_F(FenetreJx, LaCollePasseCeQuiSImprime) {
  struct Cas {
    const char* quoi;
    int col;
    QString colle;
    QByteArray attendu;  // the field of match 1 in the day file, trimmed, in its code page
    bool refuse = false;
  };
  const Cas cas[] = {
      {"contrôle dans un score", 2, "2\u00011", "21"},
      {"CR seul dans un score", 2, "2\r1", "2"},
      {"DEL dans un score", 2, "2\u007F1", "21"},
      {"trait d'union conditionnel dans un score", 2, "2\u00AD1", "21"},
      {"un « 1 » de page web", 3, "\u200B1\u00AD", "1"},
      {"lettre dans un score", 2, "1a", "", true},
      {"forfait général copié d'une autre journée", 3, "fg", "FG"},
      {"trait d'union conditionnel dans une équipe", 1, "Nan\u00ADtes", "Nantes"},
      {"espace insécable dans une équipe", 4, "Saint\u00A0Etienne", "Saint Etienne"},
      {"espace fine insécable dans une équipe", 1, "Saint\u202FEtienne", "Saint Etienne"},
      {"accent décomposé", 1, "e\u0301toile", "\xE9toile"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    Championnat ch = sixequipes();
    ch.journee(1, {{"", "", "", ""}, {"METZ", "BREST", "", ""}, {"SAINT ETIENNE", "LYON", "", ""}});
    ouvrir(ch);
    RepondeurScripte r;
    jx* w = charger();
    ASSERT_EQ(w->journeeaffichee(), 1);
    if (c.refuse) r.message(refusedition);
    QApplication::clipboard()->setText(c.colle);
    w->g1()->SetActiveCell(c.col, 1);
    w->g1()->vue()->setFocus();
    QTest::keyClick(w->g1()->vue(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(r.reste());
    // The icon of the same character typed.
    if (c.refuse) {
      EXPECT_EQ(r.vues.back().style & 0x70, ui::style::Critique);
    }
    EXPECT_FALSE(w->g1()->EditMode());
    w->valider();
    const int champ[] = {0, 36, 86, 89, 61};
    const int largeur[] = {0, 25, 3, 3, 25};
    EXPECT_EQ(octets("JOURN01.BRL").mid(champ[c.col], largeur[c.col]).trimmed(), c.attendu);
    EXPECT_EQ(w->g1()->GetText(c.col, 1), QString::fromLatin1(c.attendu));
    TearDown();
    SetUp();
  }
}

TEST_F(FenetreJx, EnregistrerEcritLaDispositionJourneesV07) {
  ouvrir(sixequipes(), [&] { param(1, 20, Valeur::texte("2")); });
  RepondeurScripte r;
  jx* w = charger();
  w->g1()->setColWidth(1, 3456);
  QTest::keyClick(w->g1()->vue(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(QFile::exists(dossier + "/Journees.V07"));
  auto g = std::make_unique<Grille>();
  EXPECT_EQ(fichiergrille::charger(*g, dossier + "/Journees.V07"), fichiergrille::Lecture::lue);
  EXPECT_EQ(g->ColWidth(1), 3456);
  EXPECT_EQ(g->MaxRows(), 3);
}

}  // namespace

// One click on the day bar's arrow with a score typed: one question, left up a
// while, whose Yes saves the day it was typed in; the bar one day on and still.
// Held down with nothing typed, the arrow browses the days.
TEST_F(FenetreJx, UnClicSurLaFlecheDuJourDemandeUneFoisPourLeJourTape) {
  ouvrir(sixequipes(), [&] { param(1, 20, Valeur::texte("2")); });
  RepondeurScripte r;
  jx* w = charger();
  ASSERT_EQ(w->journeeaffichee(), 2);
  const QByteArray jour1 = octets("JOURN01.BRL");
  taper(w, 2, 1, "2");
  taper(w, 3, 1, "1");
  r.boitereelle(questionedition, repondreapres(w->lcb(), QStringLiteral("Oui")));
  appuyerbarre(w->lcb());
  EXPECT_FALSE(w->lcb()->enfoncee()) << "the box took the release";
  relacherbarre(w->lcb());
  EXPECT_FALSE(w->lcb()->repete()) << "a repeat left running would step and ask again";
  EXPECT_FALSE(r.reste());
  EXPECT_EQ(r.vues.size(), 1u);
  EXPECT_EQ(butsstockes(octets("JOURN02.BRL"), 1), "2  1  ");
  EXPECT_EQ(octets("JOURN01.BRL"), jour1);
  EXPECT_EQ(w->journeeaffichee(), 1);
  EXPECT_EQ(w->lcb()->value(), 1);

  appuyerbarre(w->lcb(), QStyle::SC_ScrollBarAddLine);
  QTRY_VERIFY(w->lcb()->value() >= 4);
  relacherbarre(w->lcb(), QStyle::SC_ScrollBarAddLine);
  const int jour = w->lcb()->value();
  EXPECT_FALSE(w->lcb()->repete());
  QCoreApplication::processEvents();
  EXPECT_EQ(w->lcb()->value(), jour);
  EXPECT_EQ(w->journeeaffichee(), jour);
  EXPECT_EQ(r.vues.size(), 1u);
}

// A click in the day bar's trough, on either side of its thumb, moves one day.
TEST_F(FenetreJx, UnClicDansLeCouloirDeLaBarreChangeDUnJour) {
  ouvrir(sixequipes(), [&] { param(1, 20, Valeur::texte("4")); });
  RepondeurScripte r;
  jx* w = charger();
  ASSERT_EQ(w->journeeaffichee(), 4);
  const struct {
    QStyle::SubControl couloir;
    int jour;
  } cas[] = {{QStyle::SC_ScrollBarAddPage, 5}, {QStyle::SC_ScrollBarSubPage, 4}, {QStyle::SC_ScrollBarSubPage, 3}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.jour);
    QTest::mouseClick(w->lcb(), Qt::LeftButton, Qt::NoModifier, pointbarre(w->lcb(), c.couloir));
    EXPECT_EQ(w->lcb()->value(), c.jour);
    EXPECT_EQ(w->journeeaffichee(), c.jour);
  }
  EXPECT_TRUE(r.vues.empty());
}

// Delete in a goal cell's editor deletes the score typed; the change it makes is not
// an Enter's, even right after one: the cursor stays on its cell.
TEST_F(FenetreJx, SupprDansLEditeurNeDeplacePasLeCurseur) {
  Championnat c = sixequipes();
  c.journee(1, {{"NICE", "LENS", "", ""}, {"METZ", "BREST", "1", "0"}, {"SAINT ETIENNE", "LYON", "", ""}});
  ouvrir(c);
  jx* w = charger();
  ASSERT_NE(w, nullptr);
  Grille* g = w->g1();
  taper(w, 2, 1, "3");  // Enter: the last key the grid heard
  ASSERT_EQ(g->ActiveCol(), 3);
  QWidget* cases = g->vue()->viewport();
  auto centre = [&](int col, int row) { return g->vue()->visualRect(g->vue()->model()->index(row - 1, col - 1)).center(); };
  // The mouse alone opens the editor of (2, 2); its « 1 » selected.
  QTest::mouseClick(cases, Qt::LeftButton, {}, centre(2, 2));
  QTest::mouseDClick(cases, Qt::LeftButton, {}, centre(2, 2));
  auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(e, nullptr);
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Delete);
  EXPECT_EQ(e->text(), "");
  // The save ends the edit where it is.
  QTest::mouseClick(w->valid(), Qt::LeftButton);
  EXPECT_FALSE(g->EditMode());
  EXPECT_EQ(butsstockes(octets("JOURN01.BRL"), 2), "   0  ");
  EXPECT_EQ(g->ActiveCol(), 2);
  EXPECT_EQ(g->ActiveRow(), 2);
}
