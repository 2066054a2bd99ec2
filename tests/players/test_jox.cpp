// The players window: the card written at once by the offsets of the players
// file, the list written when its line is left, the sections and the closing.
#include <QComboBox>

#include "support/panne.h"
#include "core/boutonimage.h"
#include "core/fonds.h"
#include "support/fond.h"
#include "jox_fixture.h"

TEST_F(FenetreJox, ChaqueLigneDeLaCarteVaDansSonChampALaSaisie) {
  fixtures::Championnat c = equipes();
  JoueursRec& j = c.joueur("NICE", 2);
  j.nom = "DUPONT";
  j.reserve1 = 0x0102030405060708;
  j.reserve3 = "gardé";
  j.zones[3] = "zone 4";
  jox* w = carte(c, 2);
  struct Cas {
    const char* quoi;
    int grille, ligne;
    QString tape;
    int offset;
    QByteArray attendu;
  };
  const Cas cas[] = {
      {"prénom, tout caractère", 0, 1, "Jérôme", 25, texte("J\xe9r\xf4me", 25)},
      {"date courte", 0, 2, "050387", 50, texte("05/03/1987", 10)},
      {"date à deux chiffres d'année", 0, 2, "01/02/15", 50, texte("01/02/2015", 10)},
      {"dossard, moitié au pair", 0, 6, "12.5", 1119, QByteArray("\x0c\x00", 2)},
      {"dossard et lettres", 0, 6, "12b", 1119, QByteArray("\x0c\x00", 2)},
      {"dossard sans nombre", 0, 6, "abc", 1119, QByteArray("\x00\x00", 2)},
      {"ville", 0, 10, "Nice", 934, texte("Nice", 30)},
      {"ligne libre", 0, 14, "gaucher", 720, texte("gaucher", 25)},
      {"licence", 1, 4, "L123", 1054, texte("L123", 20)},
      {"date de licence", 1, 6, "01092003", 1109, texte("01/09/2003", 10)},
      {"poids", 1, 10, "72kg", 1150, QByteArray("\x48\x00", 2)},
      {"taille", 1, 11, "180", 1148, QByteArray("\xb4\x00", 2)},
      {"pointure", 1, 12, "43.5", 1146, QByteArray("\x2c\x00", 2)},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    int p = k.grille;
    w->affich(p);
    taper(w->g2(k.grille), 2, k.ligne, k.tape);
    EXPECT_EQ(champ(2, k.offset, int(k.attendu.size())), k.attendu);
  }
  EXPECT_EQ(champ(2, 0, 25), texte("DUPONT", 25));
  EXPECT_EQ(champ(2, 1099, 8), QByteArray("\x08\x07\x06\x05\x04\x03\x02\x01", 8));
  EXPECT_EQ(champ(2, 1121, 25), texte("gard\xe9", 25));
  EXPECT_EQ(champ(2, 470 + 3 * 25, 25), texte("zone 4", 25));
  EXPECT_EQ(octets("J01.BRL").size(), 80 * 1156);
  w->ouvr();
  EXPECT_EQ(w->g2(0)->GetText(2, 2), "01/02/2015");
  EXPECT_EQ(w->g2(0)->GetText(2, 6), "");  // 0 shows blank
}

// The card's dates and numbers typed through the keys, each row after the one
// before it in the same cell: a date in any typed form is written whole, a text
// that is no date is refused in French and the cell and the record keep what
// they held; a number keeps its leading digits, and one past 16 bits is reported.
TEST_F(FenetreJox, LesDatesEtLesNombresDeLaCarteSontDesCellulesDeLeurGenre) {
  fixtures::Championnat c = equipes();
  c.joueur("NICE", 1).nom = "DUPONT";
  jox* w = carte(c, 1);
  const QString forme = "\r\n\r\nTapez une date, sous la forme JJ/MM/AAAA.";
  struct Cas {
    const char* tape;
    int grille, ligne;
    QString message;  // the one box the row shows; empty: none
    int offset;
    QByteArray attendu;
    const char* montre;
  };
  const QByteArray premier = texte("01/09/2025", 10);
  const Cas cas[] = {
      {"1/9/25", 0, 2, {}, 50, premier, "01/09/2025"},
      {"01092025", 0, 2, {}, 50, premier, "01/09/2025"},
      {" 01/09/2025", 0, 2, {}, 50, premier, "01/09/2025"},
      {"31/02/2025", 0, 2, "« 31/02/2025 » n'est pas une date." + forme, 50, premier, "01/09/2025"},
      {"1/9/2O25", 0, 2, "« 1/9/2O25 » n'est pas une date." + forme, 50, premier, "01/09/2025"},
      {"Durand", 0, 2, "« Durand » n'est pas une date." + forme, 50, premier, "01/09/2025"},
      {"1a9b2025", 0, 2, "« 1a9b2025 » n'est pas une date." + forme, 50, premier, "01/09/2025"},
      {"15/03/1948", 0, 2, {}, 50, texte("15/03/1948", 10), "15/03/1948"},
      {"1/9/03", 1, 6, {}, 1109, texte("01/09/2003", 10), "01/09/2003"},
      {"1/9", 1, 6, "« 1/9 » n'est pas une date." + forme, 1109, texte("01/09/2003", 10), "01/09/2003"},
      {"72", 1, 10, {}, 1150, QByteArray("\x48\x00", 2), "72"},
      {"abc", 1, 10, {}, 1150, QByteArray("\x00\x00", 2), ""},
      {"12b", 0, 6, {}, 1119, QByteArray("\x0c\x00", 2), "12"},
      {"40000", 0, 6, "Enregistrer de jox", 1119, QByteArray("\x0c\x00", 2), "12"},
      // The leading number of the text, halves to the even neighbour; shown as kept, blank when 0 or less.
      {"-12-3", 0, 6, {}, 1119, QByteArray("\xf4\xff", 2), ""},
      {"12F", 0, 6, {}, 1119, QByteArray("\x0c\x00", 2), "12"},
      {"abc", 0, 6, {}, 1119, QByteArray("\x00\x00", 2), ""},
      {"12f", 0, 6, {}, 1119, QByteArray("\x0c\x00", 2), "12"},
      {"7.5", 0, 6, {}, 1119, QByteArray("\x08\x00", 2), "8"},
      {"8.5", 1, 11, {}, 1148, QByteArray("\x08\x00", 2), "8"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.tape);
    int p = k.grille;
    w->affich(p);
    RepondeurScripte r;
    if (!k.message.isEmpty()) r.message(k.message);
    taper(w->g2(k.grille), 2, k.ligne, QString::fromUtf8(k.tape));
    EXPECT_EQ(r.vues.size(), k.message.isEmpty() ? 0u : 1u);
    EXPECT_EQ(champ(1, k.offset, int(k.attendu.size())), k.attendu);
    EXPECT_EQ(w->g2(k.grille)->GetText(2, k.ligne), k.montre);
  }
  w->ouvr();
  EXPECT_EQ(w->g2(1)->GetText(2, 10), "");  // 0 shows blank
  EXPECT_EQ(w->g2(0)->GetText(2, 6), "8");
}

// Dates stored as no date can be, by hand or by an older save: shown as they
// are and written back byte for byte when another line of the card is saved.
TEST_F(FenetreJox, UneDateStockeeQuiNEnEstPasResteTelleQuelle) {
  fixtures::Championnat c = equipes();
  c.joueur("NICE", 1).nom = "DUPONT";
  c.joueur("NICE", 1).datenaissance = "1//9//2025";
  c.joueur("NICE", 2).nom = "DURAND";
  c.joueur("NICE", 2).datenaissance = "00/00/0000";
  c.joueur("NICE", 2).datelicence = "en attente";
  c.joueur("NICE", 3).nom = "LEROY";
  c.joueur("NICE", 3).datenaissance = "  /  /    ";
  ouvrir(c);
  jox* w = charger();
  const char* montres[] = {"1//9//2025", "00/00/0000", "  /  /"};
  for (int n : {1, 2, 3}) {
    SCOPED_TRACE(n);
    w->g3()->SetActiveCell(1, n);
    w->ouvr();
    const QByteArray avant = fiche("J01.BRL", n);
    EXPECT_EQ(w->g2(0)->GetText(2, 2), montres[n - 1]);
    taper(w->g2(0), 2, 10, "Nice");
    EXPECT_EQ(champ(n, 934, 30), texte("Nice", 30));
    QByteArray attendu = avant;
    attendu.replace(934, 30, texte("Nice", 30));
    EXPECT_EQ(fiche("J01.BRL", n), attendu);
  }
  EXPECT_EQ(champ(2, 50, 10), QByteArray("00/00/0000"));
  EXPECT_EQ(champ(2, 1109, 10), QByteArray("en attente"));
  EXPECT_EQ(champ(3, 50, 10), QByteArray("  /  /    "));
}

// Typed as a secretary types a card: Enter or Tab after each value goes to the
// next value, never to a caption; Shift+Tab back; the typing kept each time.
TEST_F(FenetreJox, EntreeEtTabulationVontDeValeurEnValeur) {
  fixtures::Championnat c = equipes();
  c.joueur("NICE", 2).nom = "DUPONT";
  jox* w = carte(c, 2);
  Grille* g = w->g2(0);
  g->SetActiveCell(2, 1);
  g->vue()->setFocus();
  auto saisir = [](const QString& t, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    for (QChar ch : t) frappe(ch);
    touche(k, m);
  };
  saisir("José", Qt::Key_Return);
  saisir("12/03/1995", Qt::Key_Return);
  saisir("Villeurbanne", Qt::Key_Return);
  EXPECT_EQ(champ(2, 25, 25), texte("Jos\xe9", 25));
  EXPECT_EQ(champ(2, 50, 10), texte("12/03/1995", 10));
  EXPECT_EQ(champ(2, 60, 25), texte("Villeurbanne", 25));
  EXPECT_EQ(g->ActiveCol(), 2);
  EXPECT_EQ(g->ActiveRow(), 4);
  saisir("", Qt::Key_Tab);  // the year and the position, lists
  saisir("", Qt::Key_Tab);
  saisir("12", Qt::Key_Tab);
  EXPECT_EQ(champ(2, 1119, 2), QByteArray("\x0c\x00", 2));
  EXPECT_EQ(g->ActiveCol(), 2);
  EXPECT_EQ(g->ActiveRow(), 7);
  saisir("", Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(g->ActiveCol(), 2);
  EXPECT_EQ(g->ActiveRow(), 6);
  // From the last value of column 2, the free line's caption comes before its value.
  g->SetActiveCell(2, 13);
  saisir("", Qt::Key_Tab);
  EXPECT_EQ(g->ActiveCol(), 1);
  EXPECT_EQ(g->ActiveRow(), 14);
}

// The tabs' pictures are opaque: a patterned zone background never shows
// through them, under the tab shown or the others.
TEST_F(FenetreJox, LesOngletsSeLisentSurLaTexture) {
  ouvrir(equipes());
  jox* w = charger();
  QPalette p = w->cach()->palette();
  p.setBrush(QPalette::Window, QBrush(QColor(255, 0, 0), Qt::Dense4Pattern));
  w->cach()->setPalette(p);
  w->cach()->setAutoFillBackground(true);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    QWidget* imv = w->cach()->findChild<QWidget*>(QStringLiteral("imv%1").arg(i));
    ASSERT_NE(imv, nullptr);
    const QImage vu = w->cach()->grab(imv->geometry()).toImage();
    int rouges = 0;
    for (int x = 3; x < 14; ++x)
      for (int y = 3; y < vu.height() - 3; ++y) rouges += vu.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_EQ(rouges, 0);
  }
}

TEST_F(FenetreJox, UnNombreHorsLimitesEstSignaleEtLeResteEstEcrit) {
  fixtures::Championnat c = equipes();
  c.joueur("NICE", 1).nom = "DUPONT";
  c.joueur("NICE", 1).dossard = 9;
  ouvrir(c);
  jox* w = charger();
  w->g3()->SetActiveCell(1, 1);
  w->g2(0)->SetText(2, 1, "Paul");
  RepondeurScripte r;
  r.message("Enregistrer de jox");
  taper(w->g2(0), 2, 6, "40000");
  EXPECT_EQ(r.vues.at(0).titre, "Erreur décelée");
  EXPECT_EQ(entier(champ(1, 1119, 2)), 9);
  EXPECT_EQ(champ(1, 25, 25), texte("Paul", 25));
}

// A full disk as the card is written: the players file as it was, the report says why.
TEST_F(FenetreJox, UnDisquePleinLaisseLeFichierDesJoueursIntact) {
  fixtures::Championnat c = equipes();
  c.joueur("NICE", 1).nom = "DUPONT";
  jox* w = carte(c, 1);
  const QByteArray avant = octets("J01.BRL");
  {
    RepondeurScripte r;
    r.message("Le fichier « PARA.BRL » n'a pas été enregistré. La taille permise pour un fichier est dépassée.");  // the free line's caption
    r.message("Le fichier « J01.BRL » n'a pas été enregistré. La taille permise pour un fichier est dépassée.");
    LimiteTaille limite(1156 / 2);  // halfway through the first card
    taper(w->g2(0), 2, 1, "Paul");
  }
  EXPECT_EQ(octets("J01.BRL"), avant);
  taper(w->g2(0), 2, 1, "Pierre");  // with room, written
  EXPECT_EQ(champ(1, 25, 25), texte("Pierre", 25));
}

TEST_F(FenetreJox, LaLegendeDeLaLigneLibreVautPourToutLeChampionnat) {
  fixtures::Championnat c = equipes();
  c.joueur("NICE", 1).nom = "DUPONT";
  c.joueur("LENS", 1).nom = "DURAND";
  ouvrir(c);
  jox* w = charger();
  EXPECT_EQ(w->g2(0)->GetText(1, 14), "Zone libre");
  taper(w->g2(0), 1, 14, "Club précédent");
  lireparametres();
  EXPECT_EQ(G().enrpara[61].verstexte().trimmed(), "Club précédent");
  w->lcl()->setCurrentText("Lens");
  Q_EMIT w->lcl()->activated(w->lcl()->currentIndex());
  EXPECT_EQ(w->leno()->text(), "DURAND");
  EXPECT_EQ(w->g2(0)->GetText(1, 14), "Club précédent");
}

TEST_F(FenetreJox, UnNomTapeVaAuFichierQuandOnQuitteLaLigne) {
  ouvrir(equipes());
  jox* w = charger();
  taper(w->g3(), 1, 3, "martin");
  EXPECT_EQ(w->g3()->GetText(1, 3), "Martin");
  EXPECT_EQ(w->g3()->GetText(1, 0), "Joueurs  (1)") << "the heading counts the names listed";
  EXPECT_TRUE(w->modifie());
  EXPECT_EQ(champ(3, 0, 25), QByteArray(25, '\0'));  // not written yet
  touche(Qt::Key_Down);
  EXPECT_EQ(champ(3, 0, 25), texte("Martin", 25));
  w->ouvr();  // the heading counts again when the list is read again
  EXPECT_EQ(w->g3()->GetText(1, 0), "Joueurs  (1)");
  // Typing over a name replaces it.
  taper(w->g3(), 1, 3, "lef");
  EXPECT_EQ(w->g3()->GetText(1, 3), "Lef");

  // Refused in a surname, with the message; accepted: ç ù ê, and anything in the card.
  {
    RepondeurScripte r;
    r.message("Vous avez tapé  \"é\"");
    taper(w->g3(), 1, 5, "Hé");
    EXPECT_EQ(r.vues.at(0).titre, "Saisie des joueurs");
    EXPECT_TRUE(r.vues.at(0).texte.contains("N'inscrivez pas de caractère accentué"));
  }
  EXPECT_EQ(w->g3()->GetText(1, 5), "H");
  taper(w->g3(), 1, 6, "çùê");
  EXPECT_EQ(w->g3()->GetText(1, 6), "Çùê");
  {
    RepondeurScripte r;
    r.message("ne peut pas être enregistré");
    taper(w->g3(), 1, 7, "Ő");
  }
  EXPECT_EQ(w->g3()->GetText(1, 7), "");
}

TEST_F(FenetreJox, LaSectionEtLesVoletsAuClavier) {
  ouvrir(equipes());
  jox* w = charger();
  // Tab reaches the section button and the tabs; Space and Enter press them.
  EXPECT_EQ(w->bt(0)->focusPolicy(), Qt::TabFocus);
  QTest::keyClick(w->bt(0), Qt::Key_Space);
  EXPECT_EQ(w->section(), 1);
  QTest::keyClick(w->bt(0), Qt::Key_Return);
  EXPECT_EQ(w->section(), 0);
  QTest::keyClick(w->lbop(1), Qt::Key_Space);
  EXPECT_EQ(w->volet(), 1);
  QTest::keyClick(w->lbop(0), Qt::Key_Enter);
  EXPECT_EQ(w->volet(), 0);
}

TEST_F(FenetreJox, LesDirigeantsEtLaFermeture) {
  fixtures::Championnat c = equipes();
  c.joueur("NICE", 66).nom = "PRESIDENT";
  c.joueur("NICE", 77).nom = "SOIGNEUR";
  c.joueur("NICE", 77).poste = "Kiné";
  ouvrir(c);
  liste(1, {"Gardien", "Libero"});
  liste(5, {"Président", "Soigneur"});
  jox* w = charger();
  EXPECT_EQ(w->bt(0)->text(), "Dirigeants");
  QTest::mouseClick(w->bt(0), Qt::LeftButton);
  EXPECT_EQ(w->section(), 1);
  EXPECT_EQ(w->g3()->GetText(1, 0), "Dirigeants  (2)");
  EXPECT_EQ(w->g3()->MaxRows(), 15);
  w->g3()->setCol(1);
  w->g3()->setRow(3);
  EXPECT_EQ(w->g3()->BackColor(), couleurs::rgb(255, 255, 223));
  EXPECT_EQ(w->g2(0)->GetText(1, 5), "Statut");
  w->g2(0)->setCol(2);
  w->g2(0)->setRow(5);
  EXPECT_EQ(w->g2(0)->TypeComboBoxList(), "Président\tSoigneur\t");
  w->g2(0)->setRow(6);
  EXPECT_TRUE(w->g2(0)->RowHidden());
  w->g2(1)->setRow(1);
  EXPECT_TRUE(w->g2(1)->RowHidden());
  EXPECT_EQ(w->bt(0)->text(), "Joueurs");

  w->g3()->SetActiveCell(1, 12);
  w->ouvr();
  EXPECT_EQ(w->leno()->text(), "SOIGNEUR");
  EXPECT_EQ(w->g2(0)->GetText(2, 5), "Kiné");
  // The close box saves the typed surname too.
  taper(w->g3(), 1, 12, "masseur");
  w->lcl()->setCurrentText("Lens");  // a team shown, then given back on closing
  G().nomequipe = "LENS";
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(champ(77, 0, 25), texte("Masseur", 25));
  const ParaRec r2 = enregistrementparametres(2);
  EXPECT_EQ(r2[47].versentier(), 11);
  EXPECT_EQ(r2[48].versentier(), 1);
  EXPECT_EQ(G().nomequipe, "NICE");
  EXPECT_EQ(G().numequipe, 1);
  EXPECT_TRUE(fichier(numero::joueurs).chemin().endsWith("J01.BRL"));

  jox* v = charger();
  EXPECT_EQ(v->section(), 1);
  EXPECT_EQ(v->g3()->ActiveRow(), 12);
  EXPECT_EQ(v->leno()->text(), "Masseur");
}

TEST_F(FenetreJox, UnNomTapeVaAuFichierAChaqueSauvegardeEnAttente) {
  struct Cas {
    const char* quoi;
    std::function<void(jox*)> action;
  };
  const Cas cas[] = {
      {"bouton Enregistrer", [](jox* w) { w->bar(2)->trigger(); }},
      {"autre équipe", [](jox* w) {
         w->lcl()->setCurrentText("Lens");
         Q_EMIT w->lcl()->activated(w->lcl()->currentIndex());
       }},
      {"dirigeants", [](jox* w) { QTest::mouseClick(w->bt(0), Qt::LeftButton); }},
      {"bouton Quitter", [](jox* w) { w->qt0()->trigger(); }},
  };
  int ligne = 1;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    ouvrir(equipes());
    jox* w = charger();
    taper(w->g3(), 1, ligne, "petit");
    // Enter takes the keyboard to the card's first line.
    QCoreApplication::processEvents();
    EXPECT_EQ(Grille::de(QApplication::focusWidget()), w->g2(0));
    EXPECT_EQ(champ(ligne, 0, 25), QByteArray(25, '\0'));
    k.action(w);
    EXPECT_EQ(champ(ligne, 0, 25), texte("Petit", 25));
    {
      RepondeurScripte muet;
      toutdecharger();
    }
    ++ligne;
  }
}

// The tabs lie on their images, the name and the label buttons on their own
// background: the window's texture shows through none of them, whichever tab
// is shown.
TEST_F(FenetreJox, LesOngletsEtLeNomSeLisentSurLaTexture) {
  fixtures::Championnat c = equipes();
  c.joueur("NICE", 1).nom = "LEROY";
  ouvrir(c);
  jox* w = charger();
  const QColor texture(255, 0, 255);
  fond::couleur(w->cach(), texture);
  ASSERT_GT(pointsdufond(w->cach(), texture), 0);
  for (int volet = 0; volet < 3; ++volet) {
    QTest::mouseClick(w->lbop(volet), Qt::LeftButton);
    for (const char* nom : {"imv0", "imv1", "imv2", "leno", "bt0"}) {
      auto* l = w->findChild<QLabel*>(QString::fromLatin1(nom));
      ASSERT_NE(l, nullptr) << nom;
      EXPECT_EQ(pointsdufond(l, texture), 0) << nom << ", tab " << volet;
    }
  }
}

// Opened for a team of few players after one of many, the remembered line is
// active and the list stays on the team's players; a new player's name shows
// on the card as soon as it is typed.
TEST_F(FenetreJox, LaLigneRetenueSansQuitterLesJoueursDeLEquipe) {
  fixtures::Championnat c = equipes();
  for (int k = 1; k <= 40; ++k) c.joueur("NICE", k).nom = QStringLiteral("NICOIS%1").arg(k);
  for (int k = 1; k <= 3; ++k) c.joueur("LENS", k).nom = QStringLiteral("LENSOIS%1").arg(k);
  ouvrir(c);
  jox* w = charger();
  // Closed on line 35, then opened for that team.
  const auto rouvrir = [&](const char* equipe) {
    w->g3()->SetActiveCell(1, 35);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    G().nomequipe = equipe;
    chercherequipe();
    w = charger();
  };
  rouvrir("LENS");
  EXPECT_EQ(w->g3()->ActiveRow(), 35);
  EXPECT_EQ(w->g3()->TopRow(), 1);
  EXPECT_EQ(w->g3()->GetText(1, 3), "LENSOIS3");
  QTableView* v = w->g3()->vue();
  QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(3, 0)).center());
  ASSERT_EQ(w->g3()->ActiveRow(), 4);
  EXPECT_EQ(w->leno()->text(), "");
  for (QChar ch : QString("dupuis")) frappe(ch);
  touche(Qt::Key_Return);
  EXPECT_EQ(w->leno()->text(), "Dupuis");
  // Back for the team of many: the line is shown where it lies.
  rouvrir("NICE");
  EXPECT_EQ(w->g3()->ActiveRow(), 35);
  EXPECT_GT(w->g3()->TopRow(), 1);
}

// Leaving the first player's line for the second's: what was typed on the
// first, a value still in its cell's editor and a surname, goes to record 1;
// record 2 stays as stored and its card shows.
// A value still in the card's editor when a toolbar button is pressed (it takes
// no focus) goes to the player whose card it is, before the command runs.
TEST_F(FenetreJox, LaBarrePrendLaSaisieDeLaCarteAvantSaCommande) {
  struct Cas {
    const char* quoi;
    int commande;
  };
  for (const Cas& k : {Cas{"Enregistrer", 2}, Cas{"tri", 7}}) {
    SCOPED_TRACE(k.quoi);
    jox* w = carte(deuxjoueurs({"MARTIN", "Luc"}, {"DUPONT", "Paul"}), 1);
    w->g2(0)->SetActiveCell(2, 1);
    w->g2(0)->vue()->setFocus();
    for (QChar x : QString("Jean")) frappe(x);
    ASSERT_TRUE(w->g2(0)->EditMode());
    w->bar(k.commande)->trigger();
    // Sorted or not, MARTIN has the first name typed and DUPONT keeps his own.
    const int martin = champ(1, 0, 25).trimmed().toUpper() == "MARTIN" ? 1 : 2, dupont = 3 - martin;
    EXPECT_EQ(champ(dupont, 0, 25).trimmed().toUpper(), "DUPONT");
    EXPECT_EQ(champ(martin, 25, 25), texte("Jean", 25));
    EXPECT_EQ(champ(dupont, 25, 25), texte("Paul", 25));
    w->close();
  }
}

TEST_F(FenetreJox, QuitterUneLigneEcritLaPremiereEtMontreLaSeconde) {
  jox* w = carte(deuxjoueurs({"DUPONT", "Paul"}, {"MARTIN", "Luc"}), 1);
  const QByteArray deux = fiche("J01.BRL", 2);
  QTableView* v = w->g3()->vue();
  const auto cliquer = [v](int ligne) {
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(ligne - 1, 0)).center());
  };
  taper(w->g3(), 1, 1, "dupond");
  w->g2(0)->SetActiveCell(2, 1);
  w->g2(0)->vue()->setFocus();
  for (QChar k : QString("Jean")) frappe(k);
  ASSERT_TRUE(w->g2(0)->EditMode());
  cliquer(2);
  EXPECT_EQ(champ(1, 0, 25), texte("Dupond", 25));
  EXPECT_EQ(champ(1, 25, 25), texte("Jean", 25));
  EXPECT_EQ(fiche("J01.BRL", 2), deux);
  EXPECT_EQ(w->leno()->text(), "MARTIN");
  EXPECT_EQ(w->g2(0)->GetText(2, 1), "Luc");
  EXPECT_FALSE(w->modifie());
}
