// The career window on a team whose players file holds LEROY / MARC: the
// creation from the panel, typing, honours, saving by the table's bytes, the
// totals and summary, the refusals, a failed save, deletion and closing.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "carriere_fixture.h"
#include "core/boutonimage.h"
#include "core/reglages.h"
#include "jox_fixture.h"
#include "core/modifieailleurs.h"
#include "players/carriere.h"
#include "support/enfant.h"
#include "support/panne.h"

namespace {

// A career file's content from rows given by column (1 to 20).
QByteArray carriereenlignes(const std::vector<std::map<int, QString>>& lignes) {
  QVector<fichiercarriere::Ligne> l;
  for (const auto& m : lignes) {
    fichiercarriere::Ligne r;
    for (auto [c, t] : m) r[size_t(c - 1)] = t;
    l.push_back(r);
  }
  return *fichiercarriere::contenu(l);
}

}  // namespace

class FenetreCarriere : public FenetreJox {
 protected:
  QString commun;

  void SetUp() override {
    FenetreJox::SetUp();
    commun = d.chemin("commun");
    QDir().mkpath(commun + "/Joueurs");
    G().dossiercommun = commun;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  }

  void ouvrirleroy() {
    fixtures::Championnat c = equipes();
    c.joueur("NICE", 1).nom = "LEROY";
    c.joueur("NICE", 1).prenom = "MARC";
    c.joueur("NICE", 70).nom = "ARBITRE";  // an official: not proposed
    ouvrir(c);
  }
  carriere* fenetre() {
    auto* w = qobject_cast<carriere*>(fenetres::afficher("carriere"));
    EXPECT_NE(w, nullptr);
    if (w) {
      w->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }
    return w;
  }
  QString cheminjoueur(const QString& nom) const { return commun + "/Joueurs/" + nom; }
  void ecrirecarriere(const QString& nom, const QByteArray& b) const {
    QFile f(cheminjoueur(nom));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
  }
  QByteArray carrierelue(const QString& nom) const {
    QFile f(cheminjoueur(nom));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("absent");
  }
  QStringList dossierjoueurs() const {
    return QDir(commun + "/Joueurs").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }
  // The settings file's indexcarriere (byte 6), as written on disk.
  QByteArray indexsurdisque() const {
    QFile f(cheminReglages());
    return f.open(QIODevice::ReadOnly) ? f.readAll().mid(6, 2) : QByteArray();
  }
  static void cliquer(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
  }
  // Opens the creation panel and asks for the name typed in tx.
  static void creation(carriere* w, const QString& nom) {
    w->commande(1);
    w->tx()->setText(nom);
    cliquer(w->bt(0));
  }
};

TEST_F(FenetreCarriere, CreationSaisiePalmaresEtEnregistrementSelonLaTable) {
  ouvrirleroy();
  carriere* w = fenetre();
  ASSERT_EQ(w->l()->count(), 1);
  EXPECT_EQ(w->l()->item(0)->text(), "Leroy  Marc");
  w->commande(1);
  EXPECT_TRUE(w->cach()->isVisible());
  EXPECT_EQ(w->windowTitle(), "Création des fichiers \"Carrières des joueurs\"");
  QTest::mouseClick(w->l()->viewport(), Qt::LeftButton, {}, w->l()->visualItemRect(w->l()->item(0)).center());
  EXPECT_EQ(w->tx()->text(), "Leroy  Marc");
  {
    RepondeurScripte r;
    r.message("Vous allez procéder", ui::reponse::OK);
    cliquer(w->bt(0));
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_EQ(r.vues[0].texte, "Vous allez procéder à la création du fichier de : \r\n\r\nLeroy  Marc");
    EXPECT_EQ(r.vues[0].titre, "Création");
    EXPECT_EQ(r.vues[0].style, ui::style::OKAnnuler | ui::style::Information);
  }
  EXPECT_EQ(carrierelue("Leroy  Marc"), QByteArray());
  EXPECT_FALSE(w->cach()->isVisible());
  EXPECT_EQ(w->cb()->currentText(), "Leroy  Marc");
  EXPECT_EQ(w->windowTitle(), "Carrière de Leroy  Marc");
  Grille* g = w->g1(0);
  EXPECT_EQ(g->MaxRows(), 2);

  taper(g, 1, 1, "Entente Sportive Val de Loire");
  taper(g, 2, 1, "1998");
  taper(g, 3, 1, "2001");
  EXPECT_EQ(g->ActiveCol(), 4);  // after the last season, the number of seasons
  EXPECT_EQ(g->ActiveRow(), 1);
  const std::pair<int, const char*> valeurs[] = {{4, "3"}, {5, "4.5"}, {6, "5.5"}, {12, "2"},
                                                 {13, "1"}, {14, "7"}, {15, "12.5"}};
  for (auto [c, t] : valeurs) taper(g, c, 1, t);
  EXPECT_TRUE(w->modifie());

  // The honours of row 1, in a 3900 x 3500 twips panel.
  g->SetActiveCell(1, 1);
  cliquer(w->chk());
  ASSERT_TRUE(w->cachp()->isVisible());
  EXPECT_EQ(w->cachp()->size(), QSize(260, 233));
  Grille* p = w->g1(2);
  EXPECT_EQ(p->MaxRows(), 5);
  EXPECT_EQ(p->GetText(1, -999), "Palmarès avec Entente Sportive Val de L");
  EXPECT_EQ(p->GetText(1, 0), "Leroy  Marc");
  taper(p, 1, 1, "Coupe régionale 2000");
  taper(p, 1, 3, "Coupe de Ligue");
  EXPECT_EQ(g->GetText(16, 1), "Coupe régionale 2000");

  w->commande(9);  // Ajouter
  EXPECT_EQ(g->MaxRows(), 3);
  EXPECT_EQ(g->ActiveRow(), 3);
  w->commande(3);
  EXPECT_FALSE(w->modifie());
  const QByteArray b = carrierelue("Leroy  Marc");
  ASSERT_EQ(b.size(), 714);
  QByteArray attendu = fichecarriere();
  attendu.replace(125, 35, QByteArray("Coupe de Ligue").leftJustified(35, ' '));  // honour index 2
  EXPECT_EQ(b.mid(0, 238), attendu);
  EXPECT_EQ(b.mid(238, 238), ficheblanche());
  EXPECT_EQ(b.mid(476, 238), ficheblanche());

  // "Totalité": every honour of the file, read-only, in a wider panel.
  cliquer(w->chkt());
  EXPECT_EQ(w->cachp()->size(), QSize(433, 353));
  EXPECT_EQ(p->MaxRows(), 2);
  EXPECT_EQ(p->GetText(1, -999), "Palmarès général");
  EXPECT_EQ(p->GetText(2, 2), "Entente Sportive Val de L");
  EXPECT_EQ(p->GetText(1, 2), "Coupe de Ligue");
  p->setCol(1);
  p->setRow(1);
  EXPECT_TRUE(p->Lock());
  cliquer(w->cmd());
  EXPECT_FALSE(w->cachp()->isVisible());
  EXPECT_FALSE(w->chk()->isChecked());

  // Zero and negative counts are stored as typed and shown empty when read again.
  taper(g, 7, 1, "0");
  taper(g, 8, 1, "-2");
  w->commande(3);
  EXPECT_EQ(carrierelue("Leroy  Marc").mid(37, 2), hex("FE FF"));
  w->commande(4);
  EXPECT_EQ(g->GetText(7, 1), "");
  EXPECT_EQ(g->GetText(8, 1), "");
  EXPECT_EQ(g->GetText(5, 1), "4");
}

// A career file of a wrong length says so when it opens, as a day file does; a sound one says nothing.
// The one whose tail is kept as it stands is copied whole before it is saved.
TEST_F(FenetreCarriere, UnFichierDeMauvaiseLongueurLeDit) {
  ouvrirleroy();
  const QByteArray deux = carriereenlignes({{{1, "Tours"}}, {{1, "Blois"}}});
  ecrirecarriere("A court", deux + QByteArray(50, ' '));
  ecrirecarriere("B coupe", deux + QByteArray(200, ' '));
  ecrirecarriere("C sain", deux);
  G().enrreglages.memoireseule().indexcarriere() = -1;
  carriere* w = fenetre();
  const struct {
    int index;
    const char* message;
  } cas[] = {
      {0, "La longueur du fichier de la carrière \"A court\" (526 octets) n'est pas un multiple de 238.\r\n\r\n"
          "Seuls les 2 enregistrements entiers qu'il contient sont pris en compte ; la fin du fichier est conservée "
          "telle quelle.\r\n\r\nAvant sa première modification, le fichier sera copié tel qu'il est sous le nom "
          "\"A court.ANC\"."},
      {1, "Seuls les 2 enregistrements entiers qu'il contient sont pris en compte, et le dernier, coupé, est lu "
          "aussi loin qu'il va."},
      {2, nullptr},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.index);
    RepondeurScripte r;
    if (c.message) r.message(QString::fromUtf8(c.message));
    w->cb()->setCurrentIndex(c.index);
    w->choixfichier();
    EXPECT_EQ(r.vues.size(), c.message ? 1u : 0u);
    w->commande(3);
  }
  EXPECT_EQ(carrierelue("A court.ANC"), deux + QByteArray(50, ' '));
  EXPECT_EQ(carrierelue("A court").size(), 2 * 238);
  EXPECT_EQ(carrierelue("B coupe.ANC"), "absent") << "read whole, nothing said kept";
  EXPECT_EQ(carrierelue("C sain.ANC"), "absent");
}

TEST_F(FenetreCarriere, TotauxRecapitulationEtTitresImprimes) {
  ouvrirleroy();
  ecrirecarriere("Bernard  Paul", carriereenlignes({{{5, "20000"}}, {{5, "20000"}, {14, "1"}}}));
  ecrirecarriere("Leroy  Marc", carriereenlignes({{{1, "Tours"}, {2, "1998"}, {3, "2001"}, {5, "4"}, {15, "11.5"}},
                                                  {{1, "Blois"}, {2, "2002"}, {5, "10"}},
                                                  {{1, "Vierzon"}, {15, "15"}}}));
  ecrirecarriere("Vide", QByteArray());
  G().enrreglages.memoireseule().indexcarriere() = 1;  // the second file, in name order
  carriere* w = fenetre();
  Grille* g = w->g1(0);
  ASSERT_EQ(w->cb()->currentText(), "Leroy  Marc");
  ASSERT_EQ(g->MaxRows(), 3);
  EXPECT_EQ(g->GetText(15, -999), "13,25");
  EXPECT_EQ(g->GetText(5, -999), "14");
  EXPECT_EQ(g->GetText(6, -999), "");
  EXPECT_EQ(g->GetText(1, -999), "Totaux   >>>");
  int ac = 0, ar = 0, nc = 0, nr = 0;
  EXPECT_TRUE(g->GetCellSpan(2, -999, ac, ar, nc, nr));  // the years lie under the merged label
  EXPECT_EQ(nc, 3);

  // The column tips, over the career grid only.
  double x = 0;
  for (int c = 1; c < 5; ++c) x += g->ColWidth(c);
  Q_EMIT g->MouseMove(0, 0, x + 100, g->RowHeight(0) + g->RowHeight(-999) + 100);
  EXPECT_EQ(w->leg()->text(), "Nombre de matchs joués ");

  auto titre = [&](const char* attendu) {
    RepondeurScripte r;
    QString vu;
    r.attendre({ui::Boite::Modale, "imprit", {}, [&](const ui::Boite&, QDialog*) { vu = G().titreimpr; }});
    w->commande(7);
    EXPECT_EQ(vu, attendu);
  };
  fenetres::Fabrique avant = fenetres::remplacer("imprit", [] {
    auto* d = new QDialog;
    d->setObjectName("imprit");
    return d;
  });
  titre("Carrière de Leroy  Marc");

  cliquer(w->reca());
  EXPECT_EQ(w->windowTitle(), "Récapitulation");
  Grille* s = w->g1(1);
  ASSERT_EQ(s->MaxRows(), 3);
  EXPECT_EQ(s->GetText(1, 1), "Bernard  Paul");
  EXPECT_EQ(s->GetText(3, 1), "40000");
  EXPECT_EQ(s->GetText(12, 1), "1");
  EXPECT_EQ(s->GetText(1, 3), "Vide");
  for (int c = 2; c <= 12; ++c) EXPECT_EQ(s->GetText(c, 3), "") << c;
  EXPECT_EQ(s->GetText(3, -999), "40014");
  for (int n : {3, 4, 5, 9}) EXPECT_FALSE(w->bar(n)->isEnabled()) << n;
  EXPECT_FALSE(w->chk()->isEnabled());
  titre("Carrière des joueurs");

  // Closing while the summary shows goes back to the career grid, box ticked.
  w->close();
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(g->isVisible());
  EXPECT_FALSE(s->isVisible());
  EXPECT_TRUE(w->reca()->isChecked());
  cliquer(w->reca());
  for (int n : {3, 4, 5, 9}) EXPECT_TRUE(w->bar(n)->isEnabled()) << n;
  g->SetActiveCell(1, 1);
  cliquer(w->chk());
  titre("Palmarès");
  fenetres::remplacer("imprit", avant);
}

TEST_F(FenetreCarriere, RefusSansRienCreerNiEcrire) {
  ouvrirleroy();
  ecrirecarriere("Leroy  Marc", carriereenlignes({{{1, "Tours"}}}));
  const QByteArray avant = carrierelue("Leroy  Marc");
  carriere* w = fenetre();
  ASSERT_EQ(w->cb()->currentIndex(), -1);  // no file remembered
  for (int c = 16; c <= 20; ++c) {  // the honours stay hidden, even on a grid without rows
    w->g1(0)->setCol(c);
    EXPECT_TRUE(w->g1(0)->ColHidden()) << c;
  }
  const QStringList communavant = QDir(commun).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  const QStringList parentavant = QDir(d.racine()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  const struct {
    const char* nom;
    const char* message;
  } cas[] = {
      {"", "Aucun joueur n'est inscrit dans la zone prévue."},
      {"   ", "Aucun joueur n'est inscrit dans la zone prévue."},
      {"leroy  marc", "Ce fichier a déjà été créé."},
      {"Leroy/Marc", "le signe \"/\""},
      {"../Marc", "le signe \"/\""},
      {"Marc*", "le signe \"*\""},
      {"CON", "le signe \"CON\""},
      {".Marc", "Le nom d'un fichier de carrière ne peut pas commencer par un point."},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.nom);
    RepondeurScripte r;
    r.message(k.message);
    creation(w, k.nom);
    EXPECT_TRUE(w->cach()->isVisible());
  }
  {
    RepondeurScripte r;
    r.message("Vous allez procéder", ui::reponse::Annuler);
    creation(w, "Durand  Luc");
  }
  EXPECT_EQ(dossierjoueurs(), QStringList({"Leroy  Marc"}));
  EXPECT_EQ(QDir(commun).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), communavant);
  EXPECT_EQ(QDir(d.racine()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), parentavant);
  cliquer(w->bt(1));
  EXPECT_FALSE(w->cach()->isVisible());

  // With no file open: the message of aver, and nothing written.
  const QString sansfichier = "Sélectionnez un fichier dans la liste (ou créez un nouveau fichier)";
  for (int n : {3, 9, 5}) {
    SCOPED_TRACE(n);
    RepondeurScripte r;
    r.message(sansfichier);
    w->commande(n);
    EXPECT_EQ(r.vues.at(0).titre, "Carriere d'un joueur");
  }
  {
    RepondeurScripte r;
    r.message(sansfichier);
    w->g1(0)->setMaxRows(1);
    taper(w->g1(0), 1, 1, "A");
    EXPECT_EQ(w->g1(0)->GetText(1, 1), "");
  }
  {
    RepondeurScripte r;
    r.message(sansfichier);
    cliquer(w->chk());
    EXPECT_FALSE(w->chk()->isChecked());
    EXPECT_FALSE(w->cachp()->isVisible());
  }

  // A count that an Integer cannot hold refuses the save; the file stays as it was.
  w->cb()->setCurrentIndex(0);
  Q_EMIT w->cb()->activated(0);
  taper(w->g1(0), 5, 1, "40000");
  {
    RepondeurScripte r;
    r.message("ligne 1, colonne \"J\"");
    w->commande(3);
  }
  EXPECT_EQ(carrierelue("Leroy  Marc"), avant);
  EXPECT_TRUE(w->modifie());
  EXPECT_EQ(w->g1(0)->GetText(5, 1), "40000");
  RepondeurScripte r;
  r.message("Des modifications ont été effectuées.", ui::reponse::Non);
  w->close();
}

TEST_F(FenetreCarriere, UneCarriereEnregistreeParUneAutreCopieDemandeAvantDEtreEcrasee) {
  ouvrirleroy();
  ecrirecarriere("Leroy  Marc", carriereenlignes({{{1, "Tours"}, {5, "3"}}, {}, {}}));
  G().enrreglages.memoireseule().indexcarriere() = 0;
  carriere* w = fenetre();
  Grille* g = w->g1(0);
  ASSERT_EQ(w->fichiercarriere(), "Leroy  Marc");
  taper(g, 5, 1, "9");
  const QByteArray autre = carriereenlignes({{{1, "Blois"}, {5, "4"}}, {}, {}});
  ecrituredautrecopie(cheminjoueur("Leroy  Marc"), autre);
  const QString question = modifieailleurs::question(cheminjoueur("Leroy  Marc"));
  {
    RepondeurScripte r;
    r.message(question, ui::reponse::Non);
    EXPECT_FALSE(w->puter());
  }
  EXPECT_EQ(carrierelue("Leroy  Marc"), autre) << "nothing written";
  EXPECT_EQ(g->GetText(5, 1), "9");
  EXPECT_TRUE(w->modifie());
  {
    RepondeurScripte r;
    r.message(question, ui::reponse::Oui);
    EXPECT_TRUE(w->puter());
  }
  EXPECT_EQ(carrierelue("Leroy  Marc").mid(31, 2), hex("09 00"));
  // Its own saves after that ask nothing.
  taper(g, 5, 1, "7");
  EXPECT_TRUE(w->puter());
  EXPECT_EQ(carrierelue("Leroy  Marc").mid(31, 2), hex("07 00"));
}

TEST_F(FenetreCarriere, SauvegardeRateeSuppressionEtFermeture) {
  ouvrirleroy();
  ecrirecarriere("Adam", QByteArray());
  ecrirecarriere("Leroy  Marc", carriereenlignes({{{1, "Tours"}, {5, "3"}}, {}, {}}));
  const QByteArray avant = carrierelue("Leroy  Marc");
  G().enrreglages.memoireseule().indexcarriere() = 1;
  carriere* w = fenetre();
  Grille* g = w->g1(0);
  ASSERT_EQ(w->fichiercarriere(), "Leroy  Marc");
  taper(g, 5, 1, "9");
  {
    LimiteTaille limite(300);
    RepondeurScripte r;
    r.message("n'a pas été enregistrée");
    EXPECT_FALSE(w->puter());
  }
  EXPECT_EQ(carrierelue("Leroy  Marc"), avant);
  EXPECT_EQ(dossierjoueurs(), QStringList({"Adam", "Leroy  Marc"}));  // no scratch file left
  EXPECT_TRUE(w->modifie());

  // What the cell editor still holds is saved.
  g->SetActiveCell(6, 1);
  g->vue()->setFocus();
  frappe('8');
  ASSERT_TRUE(g->EditMode());
  w->commande(3);
  EXPECT_EQ(carrierelue("Leroy  Marc").mid(31, 4), hex("09 00 08 00"));

  // A player clicked in the creation panel does not change the file saved.
  w->commande(1);
  QTest::mouseClick(w->l()->viewport(), Qt::LeftButton, {}, w->l()->visualItemRect(w->l()->item(0)).center());
  cliquer(w->bt(1));
  EXPECT_EQ(w->tx()->text(), "");
  taper(g, 1, 2, "Blois");
  w->commande(3);
  EXPECT_EQ(dossierjoueurs(), QStringList({"Adam", "Leroy  Marc"}));
  EXPECT_EQ(carrierelue("Leroy  Marc").mid(238, 5), "Blois");

  // Down on the last row adds a row only when its first eight columns hold something.
  g->SetActiveCell(1, 3);
  g->vue()->setFocus();
  touche(Qt::Key_Down);
  EXPECT_EQ(g->MaxRows(), 3);
  taper(g, 8, 3, "1");
  g->SetActiveCell(1, 3);
  touche(Qt::Key_Down);
  EXPECT_EQ(g->MaxRows(), 4);

  // Closing with the creation panel shown only hides it; then the save question.
  w->commande(1);
  w->close();
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->cach()->isVisible());
  {
    RepondeurScripte r;
    r.message("Des modifications ont été effectuées.", ui::reponse::Non);
    w->close();
  }
  EXPECT_EQ(indexsurdisque(), hex("01 00"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // The next opening opens that file again; deleting it leaves nothing open.
  w = fenetre();
  EXPECT_EQ(w->fichiercarriere(), "Leroy  Marc");
  EXPECT_EQ(w->g1(0)->MaxRows(), 3);
  {
    RepondeurScripte r;
    r.message("Voulez-vous vraiment supprimer Leroy  Marc ?", ui::reponse::Oui);
    w->commande(5);
    EXPECT_EQ(r.vues.at(0).style, ui::style::OuiNon | ui::style::Question | ui::style::DefautBouton2);
  }
  EXPECT_EQ(dossierjoueurs(), QStringList({"Adam"}));
  EXPECT_EQ(w->cb()->currentIndex(), -1);
  EXPECT_EQ(w->g1(0)->MaxRows(), 0);
  EXPECT_EQ(w->fichiercarriere(), "");
  w->close();
  EXPECT_EQ(indexsurdisque(), hex("FF FF"));
}

namespace {

// With no career in the list, closing the creation panel leaves no title text,
// yet not an empty one, which Qt would replace by the program's name.
TEST_F(FenetreCarriere, SansCarriereLeTitreResteSansTexte) {
  ouvrirleroy();
  carriere* w = fenetre();
  ASSERT_TRUE(w->cb()->currentText().isEmpty());
  w->commande(1);
  cliquer(w->bt(1));
  EXPECT_FALSE(w->cach()->isVisible());
  ASSERT_NE(w->windowHandle(), nullptr);
  EXPECT_FALSE(w->windowHandle()->title().isEmpty());
  EXPECT_EQ(w->windowHandle()->title().trimmed(), "");
}

}  // namespace
