// Copying a team or a player between championships: the captions of the
// copy labels through the copy state, the pastes checked on the bytes of the
// players and photo files, and the pastes refused when the clipboard or the
// source no longer holds what was copied.
#include <QClipboard>
#include <QGuiApplication>

#include "core/boutonimage.h"
#include "jox_fixture.h"
#include "support/panne.h"

namespace {

// These tests follow a copy from one championship folder to another and compare whole files before
// and after the paste. SetUp writes the source folder; autre then builds the target, moves the
// fixture's folder to it and loads a new window. Between the two, the copy lives in the global
// state, where 0 is no copy, 1 a team and 2 a player, and in the clipboard, whose text must still
// match at the paste. Some tests make the copy by pressing the labels, others set that state by
// hand to reach a given case directly.
class CopieJox : public FenetreJox {
 protected:
  QString premier, second;  // the two championship folders

  // Essai.~6K: NICE (DUPONT, MARTIN, official BLANC on record 67) with a photo
  // file, LENS without one.
  void SetUp() override {
    FenetreJox::SetUp();
    fixtures::Championnat c = equipes();
    c.joueur("NICE", 1).nom = "DUPONT";
    c.joueur("NICE", 1).prenom = "Paul";
    c.joueur("NICE", 2).nom = "MARTIN";
    c.joueur("NICE", 67).nom = "BLANC";
    c.joueur("NICE", 67).prenom = "Louis";
    c.joueur("NICE", 67).ville = "Nice";
    c.joueur("LENS", 1).nom = "LEROY";
    ouvrir(c);
    // Kept apart because autre points dossier at the second folder, and the source files are still
    // read after that.
    premier = dossier;
    fichierphotos("Photo01.BRL", {{67, fichephoto("/photos/blanc.jpg", 1000, 1100, 0, 3000, 4000)}});
  }
  // Autre.~6K: PARIS (its players GIRARD on line 1 and ANDRE on line 4) and BREST, NICE's
  // context as a user opens it: the championship, then the team's window.
  jox* autre(bool avecphotos) {
    fixtures::Championnat c({"PARIS", "BREST"});
    c.journee(1, {{"PARIS", "BREST", "", ""}});
    c.joueur("PARIS", 1).nom = "GIRARD";
    c.joueur("PARIS", 4).nom = "ANDRE";
    c.joueur("PARIS", 80);
    c.joueur("BREST", 80);
    dossier = d.chemin("Autre.~6K");
    QDir().mkpath(dossier);
    c.ouvrir(dossier);
    second = dossier;
    // The photo file has to be there before the window loads; without it, a pasted player's photo
    // makes the file be created.
    if (avecphotos) fichierphotos("Photo01.BRL", {{1, fichephoto("/photos/girard.jpg", 1500, 1500, 0, 2000, 4000)}});
    G().nomequipe = "PARIS";
    chercherequipe();
    lireparametres();
    return charger();
  }
  // Reads from the folder it is given, so source and target can be compared whichever is open. A
  // file that cannot be opened gives an empty array, the same as an empty file.
  QByteArray lu(const QString& championnat, const QString& nom) const {
    QFile f(championnat + "/" + nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static QString libelle(BoutonImage* b) { return b->text(); }
  // The colour the caption is drawn in.
  static QColor couleur(BoutonImage* b) { return b->palette().color(b->foregroundRole()); }
  static void presser(BoutonImage* b) { QTest::mouseClick(b, Qt::LeftButton); }
  static QString pressepapiers() { return QGuiApplication::clipboard()->text(); }
};

const QColor noir(0, 0, 0), rouge(255, 0, 0);

}  // namespace

TEST_F(CopieJox, LesLibellesSuiventLEtatDeLaCopie) {
  jox* w = charger();
  w->g3()->SetActiveCell(1, 2);
  w->ouvr();
  struct Etape {
    const char* quoi;
    std::function<void()> faire;
    int16_t etat;
    const char* equipe;
    const char* joueur;
  };
  RepondeurScripte r;
  // The steps run in order on one window, each starting from the copy state the one before it
  // left, so they cannot be reordered or run alone.
  const Etape etapes[] = {
      {"au départ", [] {}, 0, "Copier l'équipe", "Copier le joueur"},
      {"équipe copiée",
       [&] {
         r.message("Vous allez copier toute la liste des joueurs et des dirigeants.\r\nVous pourrez ensuite ouvrir "
                   "ou céer un autre championnat");
         presser(w->bt(2));
       },
       1, "Coller l'équipe", "Copier le joueur"},
      {"non à la question du collage",
       [&] {
         // Answering no leaves the team copied: the label still offers the paste.
         r.message("Attention, cette commande efface les données déja présentes !\r\nCopier quand même ?",
                   ui::reponse::Non);
         presser(w->bt(2));
       },
       1, "Coller l'équipe", "Copier le joueur"},
      {"joueur copié par-dessus", [&] { presser(w->bt(1)); }, 2, "Copier l'équipe", "Coller le joueur"},
      {"équipe copiée par-dessus",
       [&] {
         r.message("Vous allez copier toute la liste");
         presser(w->bt(2));
       },
       1, "Coller l'équipe", "Copier le joueur"},
  };
  for (const Etape& e : etapes) {
    SCOPED_TRACE(e.quoi);
    e.faire();
    EXPECT_EQ(G().etatcopie, e.etat);
    EXPECT_EQ(libelle(w->bt(2)), e.equipe);
    EXPECT_EQ(libelle(w->bt(1)), e.joueur);
    // Red marks the label whose next press pastes, so at most one is red: state 2 gives a red
    // player label and a black team label.
    EXPECT_EQ(couleur(w->bt(2)), e.etat == 1 ? rouge : noir);
    EXPECT_EQ(couleur(w->bt(1)), e.etat == 2 ? rouge : noir);
  }
  // A team copy puts the path of its players file in the clipboard; the player copy made a step
  // earlier has been replaced.
  EXPECT_EQ(pressepapiers(), premier + "/J01.BRL");
  EXPECT_EQ(QByteArray(octets("J01.BRL")), lu(premier, "J01.BRL"));  // nothing written by the copies

  // The state lives through closing the window and opening another championship.
  w->close();
  jox* x = autre(true);
  EXPECT_EQ(G().etatcopie, 1);
  EXPECT_EQ(libelle(x->bt(2)), "Coller l'équipe");
  EXPECT_EQ(couleur(x->bt(2)), rouge);
}

TEST_F(CopieJox, UneEquipeColleeDansUnAutreChampionnat) {
  const QByteArray joueurs = lu(premier, "J01.BRL"), photos = lu(premier, "Photo01.BRL");
  jox* w = charger();
  {
    RepondeurScripte r;
    r.message("Vous allez copier toute la liste");
    presser(w->bt(2));
  }
  w->close();
  jox* x = autre(true);
  x->g3()->SetActiveCell(1, 3);
  x->ouvr();
  {
    RepondeurScripte r;
    r.message("Copier quand même ?", ui::reponse::Oui);
    presser(x->bt(2));
  }
  EXPECT_EQ(lu(second, "J01.BRL"), joueurs);
  EXPECT_EQ(lu(second, "Photo01.BRL"), photos);
  EXPECT_EQ(G().etatcopie, 0);
  EXPECT_EQ(pressepapiers(), "");
  EXPECT_EQ(libelle(x->bt(2)), "Copier l'équipe");
  EXPECT_EQ(x->g3()->ActiveRow(), 1);
  EXPECT_EQ(x->leno()->text(), "DUPONT");
  EXPECT_EQ(x->g3()->GetText(1, 2), "MARTIN");
  // DUPONT and MARTIN count; BLANC, on record 67, is an official and stays out of the players'
  // total.
  EXPECT_EQ(x->g3()->GetText(1, 0), "Joueurs  (2)");

  // A source without a photo file leaves the target's as it was.
  const QByteArray photoscible = lu(second, "Photo01.BRL");
  x->close();
  dossier = premier;
  fixtures::Championnat c = equipes();
  c.joueur("LENS", 1).nom = "LEROY";
  c.ecrire(premier);
  QFile::remove(premier + "/Photo02.BRL");
  // The copy is set by hand, as if LENS had been copied: folder, team number, text and state. The
  // clipboard gets the same text, since a paste is refused when the two differ.
  G().copiedossier = premier;  // LENS copied in the first championship
  G().copieequipe = 2;
  G().copietexte = premier + "/J02.BRL";
  G().etatcopie = 1;
  QGuiApplication::clipboard()->setText(G().copietexte);
  jox* y = autre(false);
  // Written after autre has moved dossier, so it goes to the target folder; the bytes to compare
  // are read only after it.
  fichierphotos("Photo01.BRL", {});
  const QByteArray avant = lu(second, "Photo01.BRL");
  {
    RepondeurScripte r;
    r.message("Copier quand même ?", ui::reponse::Oui);
    presser(y->bt(2));
  }
  // File numbers follow the team's place in its own championship: LENS is second in the source,
  // PARIS first in the target, so J02.BRL becomes J01.BRL.
  EXPECT_EQ(lu(second, "J01.BRL"), lu(premier, "J02.BRL"));
  EXPECT_EQ(lu(second, "Photo01.BRL"), avant);
  // Guards the first half of the test: lu gives an empty array for a missing file.
  EXPECT_NE(photoscible, QByteArray());
}

// Source and target are the same files here, so a paste that emptied its target before reading the
// source would lose the team. The paste still ends the copy as any other does.
TEST_F(CopieJox, UneEquipeColleeSurElleMemeNeChangeRien) {
  const QByteArray joueurs = lu(premier, "J01.BRL"), photos = lu(premier, "Photo01.BRL");
  jox* w = charger();
  RepondeurScripte r;
  r.message("Vous allez copier toute la liste");
  presser(w->bt(2));
  r.message("Copier quand même ?", ui::reponse::Oui);
  presser(w->bt(2));
  EXPECT_EQ(lu(premier, "J01.BRL"), joueurs);
  EXPECT_EQ(lu(premier, "Photo01.BRL"), photos);
  EXPECT_EQ(G().etatcopie, 0);
  EXPECT_EQ(libelle(w->bt(2)), "Copier l'équipe");
}

TEST_F(CopieJox, UnDirigeantCollePrendLaLigneDUnJoueurEtSaPhoto) {
  jox* w = charger();
  presser(w->bt(0));  // the officials
  w->g3()->SetActiveCell(1, 2);
  w->ouvr();
  presser(w->bt(1));
  EXPECT_EQ(G().etatcopie, 2);
  EXPECT_EQ(pressepapiers(), "J01.BRL67\r\n" + premier);
  w->close();
  jox* x = autre(false);
  // The officials' section was showing in the first window; the label is pressed only if the new
  // one is not on the players already, as it switches between the two.
  if (x->section() != 0) presser(x->bt(0));
  x->g3()->SetActiveCell(1, 3);
  x->ouvr();
  presser(x->bt(1));
  EXPECT_EQ(G().etatcopie, 0);
  EXPECT_EQ(libelle(x->bt(1)), "Copier le joueur");
  EXPECT_EQ(pressepapiers(), "");
  EXPECT_EQ(champ(3, 0, 25), texte("BLANC", 25));
  EXPECT_EQ(champ(3, 25, 25), texte("Louis", 25));
  EXPECT_EQ(champ(3, 934, 30), texte("Nice", 30));
  EXPECT_EQ(x->g3()->GetText(1, 3), "BLANC");
  EXPECT_EQ(x->g3()->GetText(1, 0), "Joueurs  (3)");
  // The photo file made with its default records, the pasted path in record 3, its frame untouched.
  const QByteArray photos = octets("Photo01.BRL");
  ASSERT_EQ(photos.size(), 80 * 100);
  for (int n = 1; n <= 80; ++n) {
    SCOPED_TRACE(n);
    // Only the path travels: the source photo's frame was 1000, 1100, 0, 3000, 4000, yet record 3
    // has the same default frame as the other 79.
    EXPECT_EQ(fiche("Photo01.BRL", n, 100),
              fichephoto(n == 3 ? "/photos/blanc.jpg" : "", 2000, 2025, -1, 2500, 5500));
  }
}

TEST_F(CopieJox, UnCollageSansSaSourceNEcritRien) {
  struct Cas {
    const char* quoi;
    bool equipe;
    // Breaks one thing the paste relies on, once the copy has been set up whole.
    std::function<void()> abimer;
  };
  const Cas cas[] = {
      {"équipe, un autre texte dans le presse-papiers", true, [] { QGuiApplication::clipboard()->setText("/etc/J01.BRL"); }},
      {"équipe, source supprimée", true, [this] { QFile::remove(premier + "/J01.BRL"); }},
      {"joueur, un autre texte dans le presse-papiers", false,
       [] { QGuiApplication::clipboard()->setText("J01.BRL01\r\n/tmp"); }},
      {"joueur, source supprimée", false, [this] { QFile::remove(premier + "/J01.BRL"); }},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    // Each case writes the source again, because some cases delete its players file and autre left
    // dossier on the target.
    dossier = premier;
    fixtures::Championnat c = equipes();
    c.joueur("NICE", 1).nom = "DUPONT";
    c.ecrire(premier);
    G().copiedossier = premier;
    G().copieequipe = 1;
    G().copiefiche = 1;
    G().copietexte = k.equipe ? premier + "/J01.BRL" : "J01.BRL01\r\n" + premier;
    G().etatcopie = k.equipe ? 1 : 2;
    QGuiApplication::clipboard()->setText(G().copietexte);
    // Has to come after the clipboard is filled, or the foreign text would be overwritten by the
    // good one.
    k.abimer();
    const QString dansle = QGuiApplication::clipboard()->text();
    jox* x = autre(true);
    // Read after autre, which writes the target's files afresh for each case.
    const QByteArray joueurs = lu(second, "J01.BRL"), photos = lu(second, "Photo01.BRL");
    {
      RepondeurScripte r;
      // A team paste asks its question before it finds the source unusable; a player paste goes
      // straight to the refusal.
      if (k.equipe) r.message("Copier quand même ?", ui::reponse::Oui);
      r.message("Rien n'a été collé.");
      presser(k.equipe ? x->bt(2) : x->bt(1));
    }
    EXPECT_EQ(lu(second, "J01.BRL"), joueurs);
    EXPECT_EQ(lu(second, "Photo01.BRL"), photos);
    // A refused paste leaves the copy state and the clipboard as they were.
    EXPECT_EQ(G().etatcopie, k.equipe ? 1 : 2);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), dansle);
    RepondeurScripte muet;
    // Unloads the windows so that the next case starts with none open on the folders it rewrites.
    toutdecharger();
  }
}

TEST_F(CopieJox, UnCollageDEquipeInterrompuGardeLesFichiersEtLaCopie) {
  jox* w = charger();
  {
    RepondeurScripte r;
    r.message("Vous allez copier toute la liste");
    presser(w->bt(2));
  }
  w->close();
  jox* x = autre(true);
  const QByteArray joueurs = lu(second, "J01.BRL"), photos = lu(second, "Photo01.BRL");
  {
    // The limit holds for this block only and is set after the target's files are built, so it
    // hits the paste and not the set-up.
    LimiteTaille limite(4096);  // the players file cannot be written whole
    RepondeurScripte r;
    r.message("Copier quand même ?", ui::reponse::Oui);
    r.message("L'équipe n'a pas été collée");
    presser(x->bt(2));
  }
  EXPECT_EQ(lu(second, "J01.BRL"), joueurs);
  EXPECT_EQ(lu(second, "Photo01.BRL"), photos);
  // The copy survives the failure, state and clipboard both, so the same paste can be tried again.
  EXPECT_EQ(G().etatcopie, 1);
  EXPECT_EQ(pressepapiers(), premier + "/J01.BRL");
  EXPECT_EQ(x->g3()->GetText(1, 1), "GIRARD");
}
