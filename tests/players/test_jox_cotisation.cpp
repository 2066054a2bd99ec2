// The fee state of the card from fee files written by the fee file's offsets,
// the drop-down lists of the card, the free-text file and the file deletion.
#include <QComboBox>

#include "jox_fixture.h"
#include "core/reglages.h"
#include "players/fichejoueurs.h"

namespace {

// The amounts a fee file is built from. The amount due is the fee less the credit, and the sum of
// the payments is set against it: fee 100, credit 20 and payments 50 and 30 leave nothing owed.
struct Cotisation {
  float cotisation = 0, avoir = 0;
  std::vector<float> versements;
};

// A fee file: Singles of the payments at 320, the fee at 440, the credit at 452.
QByteArray fichiercotis(const Cotisation& c) {
  QByteArray b(2454, '\0');
  b.replace(0, 40, QByteArray(40, ' '));
  // Payments sit 4 bytes apart, so thirty fit between 320 and 440; a thirty-first would land on
  // the fee, which is written after it and would replace it.
  for (size_t k = 0; k < c.versements.size(); ++k) octets::ecrireSingle(b.data() + 320 + 4 * qsizetype(k), c.versements[k]);
  octets::ecrireSingle(b.data() + 440, c.cotisation);
  octets::ecrireSingle(b.data() + 452, c.avoir);
  return b;
}

}  // namespace

class CotisationJox : public FenetreJox {
 protected:
  // DUPONT Jean on line 1 of NICE; his fee file, when given, in the common folder.
  jox* preparer(const std::optional<Cotisation>& c, const QString& nom = "DUPONT") {
    // The order matters: the common folder is set and the fee file written before charger, so that
    // the window finds both when it loads the card.
    fixtures::Championnat ch = equipes();
    ch.joueur("NICE", 1).nom = nom;
    ch.joueur("NICE", 1).prenom = "jean";
    ouvrir(ch);
    G().dossiercommun = d.chemin("commun");
    QDir().mkpath(d.chemin("commun/DIVERS/cotisations"));
    if (c) {
      // The file name is fixed whatever nom is given. It reads Dupont Jean while the card is given
      // DUPONT and jean, so the lookup has to change the case of both.
      QFile f(d.chemin("commun/DIVERS/cotisations/Dupont Jean"));
      // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
      // function returns a pointer.
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(fichiercotis(*c));
    }
    return charger();
  }
};

TEST_F(CotisationJox, LEtatDeLaCotisationEtLeMontantDu) {
  struct Cas {
    const char* quoi;
    std::optional<Cotisation> c;
    QString etat, du;
  };
  // The sign counts: a fee of 0 with a credit of 20 makes -20 due, which is unpaid when nothing
  // was paid, while a payment of -20 equals it and gives the undetermined text because the fee is
  // 0. In both cases the amount due is left blank.
  const Cas cas[] = {
      {"réglée", Cotisation{100, 20, {50, 30}}, "Réglée", "80"},
      {"partiellement", Cotisation{100, 20, {50}}, "Réglée partiellement. (Solde débiteur : 30,00)", "80"},
      {"créditeur", Cotisation{100, 0, {60, 60}}, "Réglée.  (Solde créditeur :  20,00)", "100"},
      {"rien versé", Cotisation{100, 0, {}}, "Non réglée", "100"},
      {"rien de dû", Cotisation{0, 0, {}}, "Cotisation non déterminée", ""},
      {"dû négatif", Cotisation{0, 20, {}}, "Non réglée", ""},
      {"versé égal, cotisation nulle", Cotisation{0, 20, {-20}}, "Cotisation non déterminée", ""},
      {"décimales", Cotisation{1234.5f, 0, {1000}}, "Réglée partiellement. (Solde débiteur : 234,50)", "1234,5"},
      {"pas de fichier", std::nullopt, "", ""},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    jox* w = preparer(k.c);
    EXPECT_EQ(w->g2(1)->GetText(2, 7), k.etat);
    EXPECT_EQ(w->g2(1)->GetText(1, 8), k.du);
    {
      RepondeurScripte muet;
      toutdecharger();
    }
    // The common folder is cleared between cases; otherwise the last one, which writes no file,
    // would find the fee file of the one before.
    QDir(d.chemin("commun")).removeRecursively();
  }
}

TEST_F(CotisationJox, UnNomQuiSortDuDossierNOuvreRien) {
  QDir().mkpath(d.chemin("commun/DIVERS"));
  // From the cotisations folder, ../x Jean leads to this file. It is a complete fee file with 100
  // due, so had it been read the card would say Non réglée instead of staying blank.
  QFile f(d.chemin("commun/DIVERS/x Jean"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(fichiercotis({100, 0, {}}));
  f.close();
  jox* w = preparer(std::nullopt, "../x");
  EXPECT_EQ(w->g2(1)->GetText(2, 7), "");
  EXPECT_FALSE(fichier(numero::cotis).estOuvert());
}

TEST_F(CotisationJox, UnFichierIllisibleEstDitEtLaCarteNAfficheRien) {
  fixtures::Championnat ch = equipes();
  ch.joueur("NICE", 1).nom = "DUPONT";
  ch.joueur("NICE", 1).prenom = "jean";
  ouvrir(ch);
  G().dossiercommun = d.chemin("commun");
  QDir().mkpath(d.chemin("commun/DIVERS/cotisations"));
  // 100 of the 2454 bytes: the cut falls before the payments at 320, so no amount can be read from
  // it.
  const QByteArray court = fichiercotis({100, 0, {}}).left(100);
  QFile f(d.chemin("commun/DIVERS/cotisations/Dupont Jean"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(court);
  f.close();
  jox* w = nullptr;
  {
    RepondeurScripte r;
    r.message("Le fichier « Dupont Jean » n'a pas été lu : il est endommagé.\r\n\r\nIl n'a pas été modifié.");
    w = charger();
  }
  EXPECT_EQ(w->g2(1)->GetText(2, 7), "");
  EXPECT_EQ(w->g2(1)->GetText(1, 8), "");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), court);
}

TEST_F(CotisationJox, LesListesDeLaCarte) {
  fixtures::Championnat c = equipes();
  c.joueur("NICE", 1).nom = "DUPONT";
  c.joueur("NICE", 1).auclubdepuis = "1995";
  ouvrir(c);
  liste(2, {"Seniors", "Vétérans"}, {45, 30});
  liste(3, {"Française", "", "Belge"});
  jox* w = charger();
  Grille* b = w->g2(1);
  // The drop-down list is that of the current cell, so column and row are set first. Each entry
  // ends with a tab, and the blank one between Française and Belge is dropped.
  b->setCol(2);
  b->setRow(2);
  EXPECT_EQ(b->TypeComboBoxList(), "Française\tBelge\t");
  w->g2(0)->setCol(2);
  w->g2(0)->setRow(4);
  EXPECT_TRUE(w->g2(0)->TypeComboBoxList().startsWith("1960\t1961\t"));
  EXPECT_TRUE(w->g2(0)->TypeComboBoxList().endsWith("2049\t2050\t"));
  EXPECT_EQ(w->g2(0)->Value(), "35");  // 1995: entry 35, 1960 being entry 0
  // A category chosen writes its licence amount beside the button, and is stored.
  b->SetText(2, 1, "Seniors");
  Q_EMIT b->Change(2, 1);
  EXPECT_EQ(b->GetText(1, 8), "45");
  EXPECT_EQ(champ(1, 822, 25), texte("Seniors", 25));
  // A category missing from list 2 has no amount, so the 45 of the one before must be cleared.
  b->SetText(2, 1, "Poussins");
  Q_EMIT b->Change(2, 1);
  EXPECT_EQ(b->GetText(1, 8), "");
}

TEST_F(CotisationJox, LeFichierTexteDUnJoueur) {
  fixtures::Championnat c = equipes();
  c.joueur("NICE", 1).nom = "DUPONT";
  c.joueur("NICE", 1).prenom = "Jean";
  c.joueur("NICE", 2).nom = "A/B";
  ouvrir(c);
  jox* w = charger();
  {
    RepondeurScripte r;
    r.message("Le fichier  de DUPONT J. n'existe pas.", ui::reponse::Non);
    w->bar(5)->trigger();
  }
  EXPECT_EQ(G().joueurtexte, "DUPONT J.~");
  w->g3()->SetActiveCell(1, 2);
  w->ouvr();
  {
    RepondeurScripte r;
    r.message("Le nom de ce joueur contient des caractères interdits dans un nom de fichier.");
    w->bar(5)->trigger();
  }
  EXPECT_EQ(QDir(dossier).entryList({"*~*"}, QDir::Files).size(), 0);
  w->g3()->SetActiveCell(1, 3);
  w->ouvr();
  {
    RepondeurScripte r;
    r.message("Sélectionnez un joueur SVP");
    w->bar(5)->trigger();
  }
}

TEST_F(CotisationJox, CtrlSupprEffaceLeFichierDesJoueurs) {
  ouvrir(equipes());
  QFile p(dossier + "/Photo01.BRL");
  ASSERT_TRUE(p.open(QIODevice::WriteOnly));
  p.write(QByteArray(8100, ' '));
  p.close();
  ASSERT_NE(charger(), nullptr);
  {
    RepondeurScripte r;
    r.message("Le fichier des joueurs de Nice va être définitivement supprimé !!!", ui::reponse::Non);
    touche(Qt::Key_Delete, Qt::ControlModifier);
  }
  EXPECT_TRUE(QFile::exists(dossier + "/J01.BRL"));
  {
    RepondeurScripte r;
    r.message("va être définitivement supprimé", ui::reponse::Oui);
    touche(Qt::Key_Delete, Qt::ControlModifier);
  }
  // Objects given to deleteLater are destroyed when their DeferredDelete event is handled; no
  // event loop runs here, so such events are delivered by hand before the window is looked for.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(QFile::exists(dossier + "/J01.BRL"));
  EXPECT_TRUE(QFile::exists(dossier + "/Photo01.BRL"));
  EXPECT_FALSE(fenetres::estchargee("jox"));
}

TEST_F(CotisationJox, DetailDonneLeNomDuFichierAuxCotisations) {
  jox* w = preparer(Cotisation{100, 0, {}});
  {
    RepondeurScripte r;
    r.attendre({ui::Boite::Modale, "cotis", {}, {}});
    Q_EMIT w->g2(1)->ButtonClicked(2, 8, 0);
  }
  EXPECT_EQ(lirereglage(champs::personnecotisations), "Dupont Jean");
  // A person without a fee file: the text is blanked.
  w->g2(0)->SetText(2, 1, "Pierre");
  Q_EMIT w->g2(0)->Change(2, 1);
  {
    RepondeurScripte r;
    r.attendre({ui::Boite::Modale, "cotis", {}, {}});
    Q_EMIT w->g2(1)->ButtonClicked(2, 8, 0);
  }
  EXPECT_EQ(lirereglage(champs::personnecotisations), "");
}
