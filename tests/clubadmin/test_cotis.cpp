// The fees window driven through its controls: the new-player panel, the
// account typed and saved, the opening named by the players window, the
// list view, delete, rename and the closing.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableView>
#include <QScrollBar>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

#include "../core/appli.h"
#include "clubadmin/fees/cotis.h"
#include "clubadmin/fees/fichiercotis.h"
#include "core/boutonimage.h"
#include "core/enregistrements.h"
#include "core/globales.h"
#include "core/modifieailleurs.h"
#include "core/journees.h"
#include "core/octets.h"
#include "core/parametres.h"
#include "core/reglages.h"
#include "fixtures/championnat.h"
#include "platform/grille/grille.h"
#include "players/fichejoueurs.h"
#include "socle/horloge.h"
#include "support/panne.h"
#include "support/impression.h"
#include "support/enfant.h"
#include "support/fininstallee.h"
#include "support/ecransimule.h"
#include "support/repondeur.h"
#include "gridservices/grilles.h"
#include "support/classeurs.h"

namespace {

QByteArray fichecotis(const QString& categorie, const QString& equipe, float cotisation) {
  QByteArray b(2454, '\0');
  b.replace(0, 40, categorie.toLatin1().leftJustified(40, ' '));
  b.replace(40, 10, QByteArray(10, ' '));
  b.replace(50, 30, equipe.toLatin1().leftJustified(30, ' '));
  octets::ecrireSingle(b.data() + 440, cotisation);
  b.replace(464, 1500, QByteArray(1500, ' '));
  return b;
}

float single(const QByteArray& b, int offset) { return octets::lireSingle(b.constData() + offset); }

}  // namespace

class FenetreCotis : public Appli {
 protected:
  QString cotisations;

  void SetUp() override {
    Appli::SetUp();
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    G().dossiercommun = d.chemin("commun");
    cotisations = d.chemin("commun/Divers/cotisations");
    QDir().mkpath(cotisations);
    fixtures::Championnat c({"NICE", "LENS"});
    c.journee(1, {{"NICE", "LENS", "", ""}});
    c.joueur("LENS", 3);
    c.joueur("LENS", 1).nom = "DUPONT";
    c.joueur("LENS", 1).prenom = "jean";
    c.joueur("LENS", 1).categorie = "Seniors";
    const QString dossier = d.chemin("commun/Essai.~6K");
    QDir().mkpath(dossier);
    c.ouvrir(dossier);
    G().nomchamp = "Essai";
    G().nomequipe = "NICE";
    chercherequipe();
    fichier(numero::optlist).ouvrir(d.chemin("Optlist.BRL"), OptlistRec::longueur);
    OptlistRec l;
    l.elements[0] = "Poussins";
    l.elements[1] = "Seniors";
    l.valeurs[0] = 40;
    l.valeurs[1] = 85;
    for (int n = 1; n <= 11; ++n) ecrireenr(numero::optlist, n, n == 2 ? l : OptlistRec());
  }
  void TearDown() override {
    {
      RepondeurScripte muet;
      toutdecharger();
    }
    Appli::TearDown();
  }

  void poser(const QString& nom, const QByteArray& b) const {
    QFile f(cotisations + "/" + nom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
  }
  QByteArray lire(const QString& nom) const {
    QFile f(cotisations + "/" + nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  cotis* charger() {
    auto* w = qobject_cast<cotis*>(fenetres::afficher("cotis"));
    EXPECT_NE(w, nullptr);
    if (w) {
      w->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }
    return w;
  }
  static void choisir(QListWidget* l, const QString& texte) {
    const auto trouves = l->findItems(texte, Qt::MatchExactly);
    ASSERT_FALSE(trouves.isEmpty()) << texte.toStdString();
    l->setCurrentItem(trouves.first());
    Q_EMIT l->itemClicked(trouves.first());
  }
  static void cliquer(BoutonImage* b) { Q_EMIT b->clic(); }
  // Typed into a cell, then Enter unless told otherwise.
  static void taper(Grille* g, int col, int row, const QString& texte, bool entree = true) {
    g->SetActiveCell(col, row);
    g->vue()->setFocus();
    for (QChar c : texte) {
      QWidget* cible = QApplication::focusWidget();
      ASSERT_NE(cible, nullptr);
      QKeyEvent appui(QEvent::KeyPress, c.isLetter() ? int(c.toUpper().unicode()) : int(c.unicode()), Qt::NoModifier,
                      QString(c));
      QApplication::sendEvent(cible, &appui);
    }
    if (entree) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  // The close box of the window system.
  static bool fermerparlacase(QWidget* w) {
    QCloseEvent e;
    QSpontaneKeyEvent::setSpontaneous(&e);
    static_cast<QObject*>(w)->event(&e);
    return e.isAccepted();
  }
};

// The championships of the panel are every list's: two folders of one name
// each give their own teams; no link, no folder without teams.
TEST_F(FenetreCotis, LePanneauLitLeDossierDeChaqueChampionnat) {
  fixtures::championnatsjumeaux(G().dossiercommun);
  cotis* w = charger();
  cliquer(w->btg(0));
  QListWidget* l = w->lchp();
  QStringList items;
  for (int i = 0; i < l->count(); ++i) items << l->item(i)->text();
  EXPECT_EQ(items, QStringList({" Bords ", "Essai", "X", "X"}));
  const struct {
    int rang;
    const char* premiere;
  } cas[] = {{3, "Lyon"}, {2, "Paris"}, {0, "Nice"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.premiere);
    l->setCurrentRow(c.rang);
    Q_EMIT l->itemClicked(l->currentItem());
    ASSERT_GE(w->le()->count(), 1);
    EXPECT_EQ(w->le()->item(0)->text(), c.premiere);
  }
}

TEST_F(FenetreCotis, LePanneauCreeLeFichierDuJoueurChoisi) {
  {
    // A record never written reads as zero bytes: an empty place, not a player.
    QFile j(d.chemin("commun/Essai.~6K/J02.BRL"));
    ASSERT_TRUE(j.open(QIODevice::Append));
    j.write(QByteArray(1156, '\0'));
  }
  cotis* w = charger();
  EXPECT_EQ(w->l()->count(), 0);
  EXPECT_EQ(w->lb()->text(), "Créez votre 1er joueur svp.  (bouton \"Ajouter\")  svp");
  cliquer(w->btg(0));
  EXPECT_FALSE(w->cadc()->isHidden());
  EXPECT_EQ(w->windowTitle(), "Ajouter un nouveau joueur");
  EXPECT_EQ(w->lchp()->currentItem()->text(), "Essai");
  EXPECT_EQ(w->le()->currentItem()->text(), "Nice");
  choisir(w->le(), "Lens");
  EXPECT_EQ(w->lc()->count(), 1);
  choisir(w->lc(), "Dupont Jean");
  EXPECT_EQ(w->g2()->GetText(1, 2), "Dupont Jean");
  EXPECT_EQ(w->g2()->GetText(1, 4), "Seniors");
  EXPECT_EQ(w->g2()->GetText(1, 6), "85");
  EXPECT_EQ(w->g2()->GetText(1, 8), "Lens");
  cliquer(w->btg(4));
  EXPECT_EQ(lire("Dupont Jean"), fichecotis("Seniors", "Lens", 85));
  EXPECT_TRUE(w->cadc()->isHidden());
  EXPECT_EQ(w->windowTitle(), "Cotisations");
  ASSERT_NE(w->l()->currentItem(), nullptr);
  EXPECT_EQ(w->l()->currentItem()->text(), "Dupont Jean");
  EXPECT_EQ(w->g1(1)->GetText(2, 3), "85,00");
  // The open championship's context did not move.
  EXPECT_EQ(G().nomequipe, "NICE");
  EXPECT_EQ(G().numequipe, 1);

  cliquer(w->btg(0));
  choisir(w->le(), "Lens");
  choisir(w->lc(), "Dupont Jean");
  {
    RepondeurScripte r;
    r.message("Ce fichier a déjà été créé.");
    cliquer(w->btg(4));
    EXPECT_EQ(r.vues.back().titre, "Cotisations");
    EXPECT_EQ(r.vues.back().style, ui::style::Critique);
    w->g2()->SetText(1, 2, "  ");
    r.message("Aucun joueur n'est inscrit dans la zone prévue.");
    cliquer(w->btg(4));
  }
  EXPECT_FALSE(w->cadc()->isHidden());
  // The close box returns to the entry view first.
  EXPECT_FALSE(fermerparlacase(w));
  EXPECT_TRUE(w->cadc()->isHidden());
  EXPECT_EQ(QDir(cotisations).entryList(QDir::Files | QDir::Hidden), QStringList{"Dupont Jean"});
}

// The list of categories as a first start leaves it (no byte at all), blank,
// or with NUL-filled and control bytes: the panel offers the named categories
// only, each amount of the list, and a new player's file holds no NUL.
TEST_F(FenetreCotis, LePanneauNOffreQueLesCategoriesNommees) {
  QByteArray blanche(OptlistRec::longueur, '\0');
  blanche.replace(0, 625, QByteArray(625, ' '));
  QByteArray melee = blanche;
  melee.replace(25, 25, QByteArray(25, '\0'));
  melee.replace(50, 7, "Seniors");
  melee.replace(75, 10, QByteArray("Ju\x01nio\trs\0x", 11).left(10));
  octets::ecrireSingle(melee.data() + 625 + 8, 85);
  QString zeros;
  for (int k = 0; k < 25; ++k) zeros += "0\t";
  QString montants = zeros;
  montants.replace(4, 1, "85");
  const struct {
    const char* quoi;
    QByteArray fichier;  // records 1 and 2
    QStringList noms;
    QString montants;
  } cas[] = {
      {"vide", {}, {}, zeros},
      {"blanche", blanche + blanche, {}, zeros},
      {"nulle", blanche + QByteArray(OptlistRec::longueur, '\0'), {}, zeros},
      {"mêlée", blanche + melee, {"Seniors", "Juniors"}, montants},
  };
  int n = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    fichier(numero::optlist).fermer();
    d.ecrire("Optlist.BRL", c.fichier);
    fichier(numero::optlist).ouvrir(d.chemin("Optlist.BRL"), OptlistRec::longueur);
    cotis* w = charger();
    Grille* g = w->g2();
    g->setCol(1);
    g->setRow(6);
    EXPECT_EQ(g->TypeComboBoxList(), c.montants);
    cliquer(w->btg(0));
    const QString nom = QString("Joueur %1").arg(++n);
    g->SetText(1, 2, nom);
    g->SetActiveCell(1, 4);
    g->vue()->setFocus();
    g->setEditMode(true);
    auto* b = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(b, nullptr);
    QStringList offertes;
    for (int i = 0; i < b->count(); ++i) offertes << b->itemText(i);
    EXPECT_EQ(offertes, c.noms);
    if (b->count() > 0) b->setCurrentIndex(b->count() - 1);
    QTest::keyClick(b, Qt::Key_Return);
    cliquer(w->btg(4));
    const QByteArray f = lire(nom);
    ASSERT_EQ(f.size(), 2454);
    EXPECT_EQ(f.left(40), QByteArray(c.noms.isEmpty() ? "" : "Juniors").leftJustified(40, ' '));
    RepondeurScripte muet;
    fenetres::decharger("cotis");
  }
  // A player's category found past the NUL-filled item gives its amount.
  cotis* w = charger();
  cliquer(w->btg(0));
  choisir(w->le(), "Lens");
  choisir(w->lc(), "Dupont Jean");
  EXPECT_EQ(w->g2()->GetText(1, 4), "Seniors");
  EXPECT_EQ(w->g2()->GetText(1, 6), "85");
}

TEST_F(FenetreCotis, LeCompteSuitLaSaisieEtSEnregistre) {
  poser("Dupont Jean", fichecotis("Seniors", "Lens", 120));
  cotis* w = charger();
  choisir(w->l(), "Dupont Jean");
  EXPECT_EQ(w->lb()->text(), "Dupont Jean   -  Lens   -   Seniors");
  Grille* s = w->g1(0);
  taper(s, 4, 1, "Stage");
  taper(s, 6, 1, "100");
  taper(s, 7, 1, "40");
  taper(s, 4, 2, "Stage");
  taper(s, 7, 2, "30");
  EXPECT_EQ(s->GetText(6, 2), "60,00");
  EXPECT_EQ(s->GetText(8, 1), "60,00");
  EXPECT_EQ(s->GetText(8, 2), "30,00");
  s->setCol(8);
  s->setRow(2);
  EXPECT_TRUE(s->FontBold());
  s->setRow(1);
  EXPECT_FALSE(s->FontBold());
  EXPECT_EQ(s->GetText(6, -998), "100,00");
  EXPECT_EQ(s->GetText(7, -998), "70,00");
  EXPECT_EQ(s->GetText(8, -998), "30,00");
  taper(s, 2, 1, "50");
  taper(s, 2, 2, "30");
  Grille* p = w->g1(1);
  taper(p, 2, 4, "20");
  EXPECT_EQ(p->GetText(2, 5), "100,00");
  EXPECT_EQ(p->GetText(2, 1), "80,00");
  EXPECT_EQ(p->GetText(2, 7), "20,00");
  {
    RepondeurScripte r;
    r.message("Une somme ne peut pas être négative.");
    taper(s, 7, 3, "-5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  }
  EXPECT_EQ(s->GetText(7, 3), "");
  EXPECT_EQ(w->cotismodifiee(), -1);
  cliquer(w->btg(1));
  EXPECT_EQ(w->cotismodifiee(), 0);
  const QByteArray b = lire("Dupont Jean");
  ASSERT_EQ(b.size(), 2454);
  EXPECT_EQ(single(b, 2444), 20.0f);
  EXPECT_EQ(single(b, 2448), 30.0f);
  EXPECT_EQ(single(b, 320), 50.0f);
  EXPECT_EQ(single(b, 452), 20.0f);
  EXPECT_EQ(single(b, 2204 + 4), 60.0f);
  EXPECT_EQ(b.mid(464 + 50, 50), QByteArray("Stage").leftJustified(50, ' '));
  // Saved again without change: the same bytes.
  w->puter();
  EXPECT_EQ(lire("Dupont Jean"), b);
  // The filter lists learnt the new object.
  EXPECT_GE(w->cbt()->findText("Stage"), 1);
  // The players window reads the same licence account.
  float du = 0;
  CotisationsRec relu;
  ASSERT_EQ(fichiercotis::lire(cotisations + "/Dupont Jean", relu), lectureunique::Etat::lue);
  EXPECT_EQ(fichejoueurs::etatcotisation(relu, du),
            "Réglée partiellement. (Solde débiteur : 20,00)");
  EXPECT_EQ(du, 100.0f);
  RepondeurScripte r;
  r.attendre({ui::Boite::Modale, "imprit", {}, [&](const ui::Boite&, QDialog*) {
                EXPECT_EQ(G().grilleactive, s);
                EXPECT_EQ(G().titreimpr, "Cotisations de Dupont Jean");
                EXPECT_EQ(G().soustitreimpr, "Licences :  Somme versée : 80,00  -   Reste à verser : 20,00");
              }});
  w->commande(5);
}

// A sum below zero, typed or pasted into a payment's column, never reaches the fee file: the keys
// hear it in the window's own box, the text waiting in its editor; a paste says it with its other
// refusals in its one message.
TEST_F(FenetreCotis, UneSommeNegativeEstRefuseeParToutesLesRoutes) {
  poser("Dupont Jean", fichecotis("Seniors", "Lens", 120));
  cotis* w = charger();
  choisir(w->l(), "Dupont Jean");
  Grille* s = w->g1(0);
  for (const int col : {2, 6, 7}) {
    SCOPED_TRACE(col);
    RepondeurScripte r;
    r.message("Une somme ne peut pas être négative.\r\n\r\nVeuillez inscrire un montant positif svp.");
    taper(s, col, 1, "-5");
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_EQ(r.vues[0].titre, "Cotisations");
    EXPECT_EQ(r.vues[0].style, ui::style::Exclamation);
    auto* editeur = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editeur, nullptr);
    EXPECT_EQ(editeur->text(), "-5");
    EXPECT_EQ(editeur->cursorPosition(), 2);
    QTest::keyClick(editeur, Qt::Key_Escape);
    EXPECT_EQ(s->GetText(col, 1), "");
  }
  {
    RepondeurScripte r;
    r.message("3 cellules n'ont pas été collées. La première :\r\n\r\nUne somme ne peut pas être négative.");
    QGuiApplication::clipboard()->setText("10\t-5\n-3\tdouze\n4\t7\n");
    s->SetActiveCell(6, 1);
    s->ClipboardPaste();
    r.message("Une somme ne peut pas être négative.");
    QGuiApplication::clipboard()->setText("-2\n30");
    s->SetActiveCell(2, 1);
    w->commande(8);
  }
  EXPECT_EQ(s->GetText(7, 1), "");
  EXPECT_EQ(s->GetText(6, 2), "");
  EXPECT_EQ(s->GetText(7, 3), "7,00");
  EXPECT_EQ(s->GetText(2, 2), "30,00");
  EXPECT_EQ(w->cotismodifiee(), -1);
  cliquer(w->btg(1));
  const QByteArray b = lire("Dupont Jean");
  ASSERT_EQ(b.size(), 2454);
  for (int o : {320, 2204, 2324})
    for (int k = 0; k < 30; ++k) EXPECT_GE(single(b, o + 4 * k), 0.0f) << o << " " << k;
  EXPECT_EQ(single(b, 2204), 10.0f);
  EXPECT_EQ(single(b, 2204 + 8), 4.0f);
  EXPECT_EQ(single(b, 2324 + 8), 7.0f);
  EXPECT_EQ(single(b, 320 + 4), 30.0f);
}

// An amount written the French way, its thousands parted by a blank, a no-break or a thin
// space, typed or pasted: read as the number in the account, the summary and the new player's
// licence amount.
TEST_F(FenetreCotis, LesMilliersALaFrancaiseSontDesNombres) {
  struct Cas {
    int grille, col, row;
    const char* texte;
    int offset;
    float valeur;
  };
  const Cas cas[] = {
      {0, 2, 1, "2\u202F500", 320, 2500}, {0, 6, 1, "1\u2009000", 2204, 1000}, {0, 7, 1, "1\u00A0000,5", 2324, 1000.5f},
      {0, 2, 2, "3 000", 324, 3000},      {1, 2, 3, "1\u202F234,50", 440, 1234.5f},
  };
  for (const bool colle : {false, true}) {
    SCOPED_TRACE(colle ? "collé" : "tapé");
    poser("Dupont Jean", fichecotis("Seniors", "Lens", 120));
    cotis* w = charger();
    choisir(w->l(), "Dupont Jean");
    for (const Cas& c : cas) {
      Grille* g = w->g1(c.grille);
      if (colle) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.texte));
        g->SetActiveCell(c.col, c.row);
        g->ClipboardPaste();
      } else {
        taper(g, c.col, c.row, QString::fromUtf8(c.texte));
      }
    }
    cliquer(w->btg(1));
    const QByteArray b = lire("Dupont Jean");
    for (const Cas& c : cas) EXPECT_EQ(single(b, c.offset), c.valeur) << c.texte;
    RepondeurScripte muet;
    toutdecharger();
  }
  // The new player's licence amount.
  cotis* w = charger();
  cliquer(w->btg(0));
  choisir(w->le(), "Lens");
  choisir(w->lc(), "Dupont Jean");
  QFile::remove(cotisations + "/Dupont Jean");
  taper(w->g2(), 1, 6, QStringLiteral("1\u202F234,50"));
  EXPECT_EQ(w->g2()->GetText(1, 6), QStringLiteral("1\u202F234,50"));
  cliquer(w->btg(4));
  EXPECT_EQ(lire("Dupont Jean"), fichecotis("Seniors", "Lens", 1234.5f));
}

// Dates of payments as the user types them, kept in the file and at the next opening;
// a date or a sum the cells cannot take refused, the cell as it was.
TEST_F(FenetreCotis, LesDatesTapeesSontCellesDuFichierEtDeLaReouverture) {
  struct Jour {
    Jour() { horloge::fixerAujourdhui(QDate(2026, 12, 17)); }  // "25" is 2025
    ~Jour() { horloge::fixerAujourdhui(std::nullopt); }
  } jour;
  poser("Dupont Jean", fichecotis("Seniors", "Lens", 120));
  cotis* w = charger();
  choisir(w->l(), "Dupont Jean");
  Grille* s = w->g1(0);
  taper(s, 1, 1, "01/09/2025");
  taper(s, 5, 1, "15/10/25");
  taper(s, 5, 2, "10082025");
  {
    const QString plage = "\r\n\r\nTapez une date du 01/01/1990 au 31/12/2100, sous la forme JJ/MM/AAAA.";
    RepondeurScripte r;
    r.message("La date 01/01/1900 est en dehors des dates permises." + plage);
    taper(s, 1, 2, "01/01/1900");
    r.message("« 31/02/2025 » n'est pas une date." + plage);
    taper(s, 5, 1, "31/02/2025");
    r.message("Le nombre 10000000 est en dehors des valeurs permises.\r\n\r\nTapez un nombre de -9 999 999,99 à "
              "9 999 999,99.");
    taper(s, 2, 1, "10000000");
  }
  EXPECT_EQ(s->GetText(1, 2), "");
  EXPECT_EQ(s->GetText(5, 1), "15/10/2025");
  EXPECT_EQ(s->GetText(2, 1), "");
  cliquer(w->btg(1));
  CotisationsRec c;
  ASSERT_EQ(fichiercotis::lire(cotisations + "/Dupont Jean", c), lectureunique::Etat::lue);
  EXPECT_EQ(fichiercotis::textedate(c.dateslicence[0]), "01/09/2025");
  EXPECT_EQ(fichiercotis::textedate(c.datesversements[0]), "15/10/2025");
  EXPECT_EQ(fichiercotis::textedate(c.datesversements[1]), "10/08/2025");
  EXPECT_EQ(c.dateslicence[1], 0.0);
  EXPECT_TRUE(w->close());
  QCoreApplication::processEvents();
  w = charger();
  choisir(w->l(), "Dupont Jean");
  s = w->g1(0);
  EXPECT_EQ(s->GetText(1, 1), "01/09/2025");
  EXPECT_EQ(s->GetText(5, 1), "15/10/2025");
  EXPECT_EQ(s->GetText(5, 2), "10/08/2025");
}

// The toolbar, the images and the title bar take no focus: a payment still in
// its cell's editor is what the print, the save question and the file get.
TEST_F(FenetreCotis, LesActionsSansFocusPrennentLaSaisieEnCours) {
  struct Cas {
    const char* quoi;
    std::function<void(cotis*, RepondeurScripte&)> geste;
    bool enregistre;
  };
  const Cas cas[] = {
      {"l'impression",
       [](cotis* w, RepondeurScripte& r) {
         r.attendre({ui::Boite::Modale, "imprit", {}, [](const ui::Boite&, QDialog*) {
                       EXPECT_EQ(G().soustitreimpr, "Licences :  Somme versée : 50,00  -   Reste à verser : 70,00");
                     }});
         w->bouton(5)->trigger();
         r.message("Des modifications ont été effectuées.", ui::reponse::Non);
         EXPECT_TRUE(w->close());
       },
       false},
      {"Ajouter",
       [](cotis* w, RepondeurScripte& r) {
         r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
         cliquer(w->btg(0));
       },
       true},
      {"la fermeture",
       [](cotis* w, RepondeurScripte& r) {
         r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
         EXPECT_TRUE(w->close());
       },
       true},
      {"un autre compte choisi dans la liste",
       [](cotis* w, RepondeurScripte& r) {
         r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
         choisir(w->l(), "Martin Paul");
         EXPECT_EQ(w->g1(0)->GetText(2, 1).toStdString(), "");
       },
       true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    poser("Dupont Jean", fichecotis("Seniors", "Lens", 120));
    poser("Martin Paul", fichecotis("Seniors", "Lens", 80));
    cotis* w = charger();
    choisir(w->l(), "Dupont Jean");
    taper(w->g1(0), 2, 1, "50", false);
    ASSERT_TRUE(w->g1(0)->EditMode());
    {
      RepondeurScripte r;
      k.geste(w, r);
    }
    if (k.enregistre) { EXPECT_EQ(single(lire("Dupont Jean"), 320), 50.0f); }
    RepondeurScripte muet;
    toutdecharger();
  }
}

TEST_F(FenetreCotis, UnEnregistrementCoupeGardeLAncienFichierEtLeDit) {
  poser("Dupont Jean", fichecotis("Seniors", "Lens", 120));
  cotis* w = charger();
  choisir(w->l(), "Dupont Jean");
  taper(w->g1(0), 2, 1, "50");
  RepondeurScripte r;
  r.message("Les cotisations de Dupont Jean n'ont pas été enregistrées.\r\n\r\nLa taille permise pour un fichier est dépassée.");
  {
    LimiteTaille limite(1024);
    w->puter();
  }
  EXPECT_EQ(lire("Dupont Jean"), fichecotis("Seniors", "Lens", 120));
  EXPECT_EQ(w->cotismodifiee(), -1);
  // The closing still offers what was not saved.
  r.message("Des modifications ont été effectuées.", ui::reponse::Non);
  EXPECT_TRUE(w->close());
}

TEST_F(FenetreCotis, LeJoueurNommeParLesReglagesEstMontreEtGardeALaFermeture) {
  poser("Dupont Jean", fichecotis("Seniors", "Lens", 85));
  poser("Martin Paul", fichecotis("Poussins", "Nice", 40));
  ASSERT_TRUE(ecrirereglage(G().enrreglages.memoireseule(), champs::personnecotisations, "dupont jean"));
  cotis* w = charger();
  ASSERT_NE(w->l()->currentItem(), nullptr);
  EXPECT_EQ(w->l()->currentItem()->text(), "Dupont Jean");
  EXPECT_EQ(w->g1(1)->GetText(2, 3), "85,00");
  choisir(w->l(), "Martin Paul");
  // A save with no account shown (a filter emptied the grids) writes nothing.
  w->cbe()->setCurrentIndex(w->cbe()->findText("Lens"));
  Q_EMIT w->cbe()->activated(w->cbe()->currentIndex());
  EXPECT_EQ(w->l()->count(), 1);
  w->puter();
  EXPECT_EQ(lire("Martin Paul"), fichecotis("Poussins", "Nice", 40));
  EXPECT_TRUE(w->close());
  EXPECT_EQ(lirereglage(champs::personnecotisations), "Martin Paul");
}

TEST_F(FenetreCotis, LaVueDesListesEtSaFermeture) {
  QByteArray b = fichecotis("Seniors", "Lens", 80);
  octets::ecrireSingle(b.data() + 320 + 12, 30);
  octets::ecrireSingle(b.data() + 320 + 28, 20);
  octets::ecrireSingle(b.data() + 2444, 30);
  poser("Dupont Jean", b);
  poser("Martin Paul", fichecotis("Poussins", "Nice", 0));
  cotis* w = charger();
  w->lbb()->setChecked(true);
  w->lbb_Click();
  EXPECT_FALSE(w->cad()->isHidden());
  EXPECT_EQ(w->lbb()->text(), "Par Joueur");
  EXPECT_EQ(w->vueactive(), 2);
  Grille* gl = w->g1(2);
  ASSERT_EQ(gl->MaxRows(), 2);
  EXPECT_EQ(gl->GetText(2, 1), "50,00");
  EXPECT_EQ(gl->GetText(6, -998), "50,00");
  w->op(2)->setChecked(true);
  w->op_Click(2);
  EXPECT_EQ(w->vueactive(), 3);
  Grille* d = w->g1(3);
  ASSERT_EQ(d->MaxRows(), 3);
  for (int r = 1; r <= 3; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(d->GetText(1, r), "Dupont Jean");
    EXPECT_EQ(d->GetText(4, r), "80,00");
    EXPECT_EQ(d->GetText(6, r), "50,00");
    EXPECT_EQ(d->GetText(7, r), "30,00");
  }
  EXPECT_EQ(d->GetText(5, 2), "30,00");
  // Name, object, due, paid in total and left merge down the rows; the date
  // and each payment stay apart.
  for (int c = 1; c <= 7; ++c) {
    SCOPED_TRACE(c);
    d->setCol(c);
    EXPECT_EQ(d->ColMerge(), c == 3 || c == 5 ? 0 : 1);
  }
  // Printing the list hands it to the print set-up with the list's settings.
  {
    RepondeurScripte r;
    r.attendre({ui::Boite::Modale, "imprit", {}, [&](const ui::Boite&, QDialog* imprit) {
                  EXPECT_EQ(G().grilleactive, d);
                  EXPECT_EQ(G().titreimpr, "Cotisations licences");
                  EXPECT_FALSE(imprit->findChild<QCheckBox*>("lv")->isChecked());
                  EXPECT_FALSE(imprit->findChild<QCheckBox*>("teteG")->isChecked());
                }});
    w->commande(5);
  }
  EXPECT_FALSE(fermerparlacase(w));
  EXPECT_TRUE(w->cad()->isHidden());
  EXPECT_EQ(w->vueactive(), 0);
  EXPECT_TRUE(fermerparlacase(w));
}

TEST_F(FenetreCotis, SupprimerDemandeEtRenommerNEcrasePersonne) {
  poser("Dupont Jean", fichecotis("Seniors", "Lens", 85));
  poser("Martin Paul", fichecotis("Poussins", "Nice", 40));
  poser("martin paul", fichecotis("Poussins", "Metz", 40));
  cotis* w = charger();
  choisir(w->l(), "Martin Paul");
  {
    RepondeurScripte r;
    r.saisie("Tapez le nouveau nom svp.", "martin paul");
    r.message("Un autre joueur a déjà un fichier de ce nom");
    cliquer(w->btg(3));
  }
  EXPECT_EQ(lire("Martin Paul"), fichecotis("Poussins", "Nice", 40));
  EXPECT_EQ(lire("martin paul"), fichecotis("Poussins", "Metz", 40));
  {
    RepondeurScripte r;
    r.saisie("Tapez le nouveau nom svp.", "Martin Pierre  ");
    cliquer(w->btg(3));
  }
  EXPECT_EQ(w->fichiercotis(), "Martin Pierre");
  EXPECT_EQ(w->l()->currentItem()->text(), "Martin Pierre");
  EXPECT_EQ(lire("Martin Pierre"), fichecotis("Poussins", "Nice", 40));
  {
    RepondeurScripte r;
    r.message("des cotisations de Martin Pierre ?", ui::reponse::Non);
    cliquer(w->btg(2));
    EXPECT_EQ(r.vues.back().style, ui::style::OuiNon + ui::style::Question + ui::style::DefautBouton2);
    EXPECT_EQ(r.vues.back().titre, "SUPPRIMER");
    r.message("des cotisations de Martin Pierre ?", ui::reponse::Oui);
    cliquer(w->btg(2));
  }
  EXPECT_FALSE(QFile::exists(cotisations + "/Martin Pierre"));
  EXPECT_EQ(w->fichiercotis(), "");
  EXPECT_EQ(w->l()->count(), 2);
  EXPECT_EQ(w->cbe()->findText("Nice"), -1);
}

TEST_F(FenetreCotis, UnDossierCommunSansDiversRecoitLeFichierDuNouveauJoueur) {
  // The common folder as a first start leaves it: no "Divers" at all.
  ASSERT_TRUE(QDir(d.chemin("commun/Divers")).removeRecursively());
  cotis* w = charger();
  cliquer(w->btg(0));
  choisir(w->le(), "Lens");
  choisir(w->lc(), "Dupont Jean");
  cliquer(w->btg(4));
  EXPECT_EQ(lire("Dupont Jean"), fichecotis("Seniors", "Lens", 85));
  ASSERT_NE(w->l()->currentItem(), nullptr);
  EXPECT_EQ(w->l()->currentItem()->text(), "Dupont Jean");
}

TEST_F(FenetreCotis, LesNomsSontGardesCommeLesFichiersLesGardent) {
  poser("Alpha", fichecotis("Seniors", "Lens", 85));
  poser("Beta", fichecotis("Poussins", "Nice", 40));
  cotis* w = charger();
  const QStringList avant = QDir(cotisations).entryList(QDir::Files | QDir::Hidden);
  struct Cas {
    const char* quoi;
    QString nom;
    const char* message;
  };
  const Cas cas[] = {
      {"hors code page", QString::fromUtf8("漢字 Paul"), "« 漢 »"},
      {"tabulation", "Du\tpont", "caractère de contrôle"},
      {"101 caractères", QString(101, 'a'), "Ce nom compte 101 caractères ; il ne peut pas en compter plus de 100."},
      {"blancs autour", QString(" Alpha") + QChar(0x00A0), "Ce fichier a déjà été créé."},
  };
  cliquer(w->btg(0));
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    RepondeurScripte r;
    w->g2()->SetText(1, 2, c.nom);
    r.message(QString::fromUtf8(c.message));
    cliquer(w->btg(4));
    EXPECT_EQ(QDir(cotisations).entryList(QDir::Files | QDir::Hidden), avant);
  }
  cliquer(w->btg(5));  // back to the entry view
  // Renaming follows the same rule, the edges of the answer included.
  choisir(w->l(), "Beta");
  const Cas renommages[] = {
      {"devant un autre", " Alpha", "Un autre joueur a déjà un fichier de ce nom : Alpha"},
      {"hors code page", QString::fromUtf8("Ωmega"), "« Ω »"},
      // A line break pasted is left out of the answer: the name is then the other's.
      {"saut de ligne", "Al\npha", "Un autre joueur a déjà un fichier de ce nom : Alpha"},
  };
  for (const Cas& c : renommages) {
    SCOPED_TRACE(c.quoi);
    RepondeurScripte r;
    r.saisie("Tapez le nouveau nom svp.", c.nom);
    r.message(QString::fromUtf8(c.message));
    // The name's own rule keeps the box open, holding the name; Cancel then.
    if (!QByteArray(c.message).startsWith("Un autre")) r.saisie("Tapez le nouveau nom svp.", "", c.nom);
    cliquer(w->btg(3));
    EXPECT_EQ(QDir(cotisations).entryList(QDir::Files | QDir::Hidden), avant);
    EXPECT_EQ(w->fichiercotis(), "Beta");
  }
  {
    RepondeurScripte r;
    r.saisie("Tapez le nouveau nom svp.", "  Gamma ");
    cliquer(w->btg(3));
  }
  EXPECT_EQ(w->fichiercotis(), "Gamma");
  EXPECT_EQ(w->g1(1)->GetText(4, 5), "Nice");
  EXPECT_EQ(lire("Gamma"), fichecotis("Poussins", "Nice", 40));
  EXPECT_EQ(QDir(d.chemin("commun/Divers")).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(FenetreCotis, DesJumeauxSurLeDisqueOuvrentChacunLeurFichier) {
  poser(" Alpha", fichecotis("Poussins", "Nice", 40));
  poser("Alpha", fichecotis("Seniors", "Lens", 85));
  cotis* w = charger();
  ASSERT_EQ(w->l()->count(), 2);
  RepondeurScripte r;
  // The clean name is no twin; the one with the blanks is offered a rename once in the run.
  r.message("Le nom «  Alpha » et un autre nom", ui::reponse::Non);
  for (const auto& [nom, equipe] : {std::pair{QString("Alpha"), QString("Lens")}, std::pair{QString(" Alpha"), QString("Nice")},
                                    std::pair{QString("Alpha"), QString("Lens")}, std::pair{QString(" Alpha"), QString("Nice")}}) {
    SCOPED_TRACE(nom.toStdString());
    choisir(w->l(), nom);
    EXPECT_EQ(w->fichiercotis(), nom);
    EXPECT_EQ(w->g1(1)->GetText(4, 5), equipe);
  }
  EXPECT_FALSE(r.reste());
  G().renommagesproposes.clear();  // as in the next run
  r.message("ne diffèrent que par des blancs", ui::reponse::Oui);
  r.saisie("Tapez le nouveau nom svp.", "Alpha Bis");
  choisir(w->l(), " Alpha");
  EXPECT_FALSE(r.reste());
  EXPECT_EQ(w->fichiercotis(), "Alpha Bis");
  EXPECT_EQ(lire("Alpha Bis"), fichecotis("Poussins", "Nice", 40));
  EXPECT_EQ(lire("Alpha"), fichecotis("Seniors", "Lens", 85));
  EXPECT_EQ(QDir(cotisations).entryList(QDir::Files | QDir::Hidden), QStringList({"Alpha", "Alpha Bis"}));
}

TEST_F(FenetreCotis, LesFichiersIllisiblesSontNommesUneFoisEtRienNeChange) {
  poser("Dupont Jean", fichecotis("Seniors", "Lens", 85));
  poser("Durand Luc", fichecotis("Poussins", "Nice", 40));
  QByteArray hasard(100, char(0xA7));
  hasard[9] = '\x01';
  poser("Martin Paul", hasard);
  poser("Petit Marc", QByteArray(2454, char(0xA7)));
  const auto avant = contenusdossier(cotisations);
  const QString deux = "Ces fichiers n'ont pas été lus :\r\n\r\n« Martin Paul » : il est endommagé.\r\n« Petit Marc » : il "
                       "est endommagé.\r\n\r\nIls n'ont pas été modifiés.";
  cotis* w = nullptr;
  {
    // The filter lists read every file: one message for the scan, the others read.
    RepondeurScripte r;
    r.message(deux);
    w = charger();
  }
  EXPECT_EQ(w->l()->count(), 4);
  EXPECT_GE(w->cbe()->findText("Lens"), 1);
  EXPECT_GE(w->cbe()->findText("Nice"), 1);
  {
    // A filter reads them again: the damaged ones match nothing.
    RepondeurScripte r;
    r.message(deux);
    w->cbe()->setCurrentIndex(w->cbe()->findText("Lens"));
    Q_EMIT w->cbe()->activated(w->cbe()->currentIndex());
  }
  ASSERT_EQ(w->l()->count(), 1);
  EXPECT_EQ(w->l()->item(0)->text(), "Dupont Jean");
  w->cbe()->setCurrentIndex(0);
  Q_EMIT w->cbe()->activated(w->cbe()->currentIndex());
  choisir(w->l(), "Dupont Jean");
  {
    // Chosen, a damaged file is said and not shown: no save can write the grids over it.
    RepondeurScripte r;
    r.message("Le fichier « Martin Paul » n'a pas été lu : il est endommagé.\r\n\r\nIl n'a pas été modifié.");
    choisir(w->l(), "Martin Paul");
  }
  EXPECT_EQ(w->g1(1)->GetText(2, 3), "");
  EXPECT_EQ(w->g1(0)->GetText(2, 1), "");
  w->puter();
  EXPECT_EQ(contenusdossier(cotisations), avant);
}

// A name and a category with a control byte, read from the players file: the new fee file
// keeps what prints, and its account opens and takes a payment. An older file holding such bytes opens
// with them left out, said once, not refused.
TEST_F(FenetreCotis, UnOctetDeControleVenuDuFichierDesJoueursNeFermePasLeCompte) {
  fixtures::Championnat c({"NICE", "LENS"});
  c.journee(1, {{"NICE", "LENS", "", ""}});
  c.joueur("LENS", 1).nom = "LE\x01" "BRUN";
  c.joueur("LENS", 1).prenom = "paul";
  c.joueur("LENS", 1).categorie = "U\x02" "17";
  c.ouvrir(d.chemin("commun/Essai.~6K"));
  chercherequipe();
  QByteArray ancien = fichecotis("Seniors", "Li\x07lle", 85);
  ancien.replace(464, 6, "Stage\x1F");
  poser("Petit Marc", ancien);
  cotis* w = charger();
  EXPECT_GE(w->cbe()->findText("Lille"), 1);
  cliquer(w->btg(0));
  choisir(w->le(), "Lens");
  choisir(w->lc(), "Lebrun Paul");
  EXPECT_EQ(w->g2()->GetText(1, 4), "U17");
  cliquer(w->btg(4));
  EXPECT_EQ(lire("Lebrun Paul").left(40), QByteArray("U17").leftJustified(40, ' '));
  {
    RepondeurScripte muet;
    fenetres::decharger("cotis");
  }
  w = charger();
  choisir(w->l(), "Lebrun Paul");
  EXPECT_EQ(w->lb()->text(), "Lebrun Paul   -  Lens   -   U17");
  Grille* s = w->g1(0);
  taper(s, 4, 1, "Stage");
  taper(s, 7, 1, "30");
  cliquer(w->btg(1));
  EXPECT_EQ(single(lire("Lebrun Paul"), 2324), 30.0f);
  {
    RepondeurScripte r;
    r.message("Le fichier « Petit Marc » contenait des caractères de contrôle dans ses textes : ils ont été laissés de "
              "côté.");
    choisir(w->l(), "Petit Marc");
    choisir(w->l(), "Lebrun Paul");
    choisir(w->l(), "Petit Marc");
  }
  EXPECT_EQ(w->lb()->text(), "Petit Marc   -  Lille   -   Seniors");
  EXPECT_EQ(w->g1(0)->GetText(4, 1), "Stage");
  EXPECT_EQ(w->g1(1)->GetText(2, 3), "85,00");
}

// The other copy of the program: the same account shown, a payment typed and saved.
TEST_F(FenetreCotis, AutreCopie) {
  if (roleenfant() != "cotis") GTEST_SKIP() << "run by the tests of two copies only";
  G().dossiercommun = argumentsenfant().value(0);
  cotisations = G().dossiercommun + "/Divers/cotisations";
  cotis* w = charger();
  ASSERT_NE(w, nullptr);
  choisir(w->l(), "Dupont Jean");
  taper(w->g1(0), 2, 1, "75");
  cliquer(w->btg(1));
  ASSERT_EQ(single(lire("Dupont Jean"), 320), 75.0f);
  etapeenfant("enregistre");
}

TEST_F(FenetreCotis, LeCompteEnregistreParUneAutreCopieDemandeAvantDEtreEcrase) {
  poser("Dupont Jean", fichecotis("Seniors", "Lens", 120));
  cotis* w = charger();
  choisir(w->l(), "Dupont Jean");
  taper(w->g1(0), 2, 1, "50");
  const QString tape = w->g1(0)->GetText(2, 1);
  {
    Enfant b("FenetreCotis.AutreCopie", "cotis", {G().dossiercommun});
    ASSERT_TRUE(b.attendre("enregistre")) << b.sortie().toStdString();
    ASSERT_EQ(b.finir(), 0) << b.sortie().toStdString();
  }
  const QByteArray sienne = lire("Dupont Jean");
  const QString question = modifieailleurs::question(cotisations + "/Dupont Jean");
  {
    RepondeurScripte r;
    r.message(question, ui::reponse::Non);
    cliquer(w->btg(1));
  }
  EXPECT_EQ(lire("Dupont Jean"), sienne) << "nothing written";
  EXPECT_EQ(w->g1(0)->GetText(2, 1), tape);
  EXPECT_EQ(w->cotismodifiee(), -1) << "still to be saved";
  {
    RepondeurScripte r;
    r.message(question, ui::reponse::Oui);
    cliquer(w->btg(1));
  }
  EXPECT_EQ(single(lire("Dupont Jean"), 320), 50.0f);
  EXPECT_EQ(w->cotismodifiee(), 0);
  // Its own saves after that ask nothing.
  taper(w->g1(0), 2, 1, "55");
  cliquer(w->btg(1));
  EXPECT_EQ(single(lire("Dupont Jean"), 320), 55.0f);
}

namespace {

// On a 1024 × 768 screen the account grid, its scroll bar and the players list
// stay inside the window; « Objets » gives up only what is missing.
TEST_F(FenetreCotis, LaGrilleEtLaListeTiennentDansLaFenetre) {
  struct Cas {
    QSize ecran;
    bool objetsentier;  // « Objets » keeps its 4000 twips
  };
  for (const Cas& c : {Cas{QSize(1024, 768), false}, Cas{QSize(1280, 800), true}}) {
    SCOPED_TRACE(c.ecran.width());
    EcranSimule e(c.ecran);
    cotis* w = charger();
    QCoreApplication::processEvents();
    Grille* s = w->g1(0);
    const QRect fenetre = w->rect();
    EXPECT_TRUE(fenetre.contains(s->geometry())) << s->geometry().right() << " in " << w->width();
    EXPECT_TRUE(s->vue()->verticalScrollBar()->isVisible());
    EXPECT_TRUE(fenetre.contains(w->l()->geometry())) << w->l()->geometry().right() << " in " << w->width();
    EXPECT_EQ(s->ColWidth(4) == 4000, c.objetsentier);
    EXPECT_GE(s->ColWidth(4), 2625);
    RepondeurScripte muet;
    fenetres::decharger("cotis");
  }
}

}  // namespace

// Shown modally as the championship window's menu shows it, holding typing:
// a signal of the end asks its question from inside its own loop, « Oui » stores.
TEST_F(FenetreCotis, UnSignalDeFinDemandeDepuisSaBoucleModale) {
  poser("Dupont Jean", fichecotis("Seniors", "Lens", 120));
  const FinInstallee fin;
  RepondeurScripte r;
  r.modalereelle("cotis", [&](QDialog& f) {
    auto& w = static_cast<cotis&>(f);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    choisir(w.l(), "Dupont Jean");
    taper(w.g1(0), 4, 1, "Stage");
    ::raise(SIGTERM);
  });
  r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
  fenetres::affichermodal("cotis");
  EXPECT_FALSE(r.reste());
  EXPECT_FALSE(fenetres::estchargee("cotis"));
  EXPECT_EQ(lire("Dupont Jean").mid(464, 50), QByteArray("Stage").leftJustified(50, ' '));
  EXPECT_TRUE(QTest::qWaitFor([] { return !signauxfin::demandee(); }));
}

// A text refused in a cell's editor stops the change of every list of the
// window, pressed or clicked as the user does: each names again what the
// window shows, and the editor keeps the text.
TEST_F(FenetreCotis, UnTexteRefuseRemetChaqueListeSurCeQueLaFenetreMontre) {
  fixtures::championnatsjumeaux(G().dossiercommun);
  const auto clic = [](QListWidget* l, const QString& texte) {
    const auto trouves = l->findItems(texte, Qt::MatchExactly);
    ASSERT_FALSE(trouves.isEmpty()) << texte.toStdString();
    // Sent as the list gets it, the focus left in the cell's editor.
    const QPointF ici = l->visualItemRect(trouves.first()).center();
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(t, ici, l->viewport()->mapToGlobal(ici), Qt::LeftButton,
                    t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(l->viewport(), &e);
    }
  };
  const auto courant = [](QListWidget* l) { return l->currentItem() ? l->currentItem()->text() : QString(); };
  struct Cas {
    const char* quoi;
    bool panneau;  // typed in the new-player panel, not in the account
    std::function<void(cotis*)> avant;  // before the text is typed
    std::function<void(cotis*)> geste;
    std::function<void(cotis*)> verifier;
  };
  const Cas cas[] = {
      {"Filtre par équipe", false, nullptr, [](cotis* w) { QTest::keyClick(w->cbe(), Qt::Key_Down); },
       [](cotis* w) {
         EXPECT_EQ(w->cbe()->currentText(), "Totalité");
         EXPECT_EQ(w->l()->count(), 3);
       }},
      {"Filtre par catégorie", false, nullptr, [](cotis* w) { QTest::keyClick(w->cbc(), Qt::Key_Down); },
       [](cotis* w) {
         EXPECT_EQ(w->cbc()->currentText(), "Totalité");
         EXPECT_EQ(w->l()->count(), 3);
       }},
      {"un autre joueur", false, nullptr, [&](cotis* w) { clic(w->l(), "Martin Paul"); },
       [&](cotis* w) {
         EXPECT_EQ(courant(w->l()), "Dupont Jean");
         EXPECT_EQ(w->fichiercotis(), "Dupont Jean");
       }},
      {"l'objet de la liste", false,
       [](cotis* w) {
         w->lbb()->click();
         ASSERT_FALSE(w->cad()->isHidden());
       },
       [](cotis* w) { QTest::keyClick(w->cbt(), Qt::Key_Down); },
       [](cotis* w) { EXPECT_EQ(w->cbt()->currentText(), "Totalité"); }},
      {"un autre championnat", true, nullptr, [&](cotis* w) { clic(w->lchp(), "X"); },
       [&](cotis* w) {
         EXPECT_EQ(courant(w->lchp()), "Essai");
         EXPECT_EQ(courant(w->le()), "Nice");
         EXPECT_EQ(w->le()->count(), 2);
       }},
      {"une autre équipe", true, nullptr, [&](cotis* w) { clic(w->le(), "Lens"); },
       [&](cotis* w) {
         EXPECT_EQ(courant(w->le()), "Nice");
         EXPECT_EQ(w->lc()->count(), 0);
       }},
      {"un joueur du panneau", true, [&](cotis* w) { choisir(w->le(), "Lens"); }, [&](cotis* w) { clic(w->lc(), "Dupont Jean"); },
       [&](cotis* w) {
         EXPECT_EQ(courant(w->lc()), "");
         EXPECT_EQ(w->g2()->GetText(1, 4), "");
       }},
  };
  poser("Dupont Jean", fichecotis("Seniors", "Lens", 85));
  QByteArray martin = fichecotis("Poussins", "Nice", 40);
  martin.replace(464, 5, "Stage");
  poser("Martin Paul", martin);
  poser("Durand Luc", fichecotis("Seniors", "Nice", 85));
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    cotis* w = charger();
    choisir(w->l(), "Dupont Jean");
    if (k.panneau) {
      cliquer(w->btg(0));
      ASSERT_FALSE(w->cadc()->isHidden());
    }
    if (k.avant) k.avant(w);
    taper(k.panneau ? w->g2() : w->g1(0), k.panneau ? 1 : 4, k.panneau ? 2 : 1, "SΩ", false);
    {
      RepondeurScripte r;
      r.message("que les fichiers ne savent pas enregistrer");
      k.geste(w);
    }
    k.verifier(w);
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), "SΩ");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    RepondeurScripte muet;
    toutdecharger();
  }
}

// The row the keys move to is the one the window acts on, as a click's: the
// account shown and saved is the highlighted player's, the panel's team and
// player those highlighted; the question about a changed account comes first.
TEST_F(FenetreCotis, LaLigneChoisieAuClavierEstCelleDontLaFenetreSeSert) {
  poser("Dupont Jean", fichecotis("Seniors", "Lens", 120));
  poser("Martin Paul", fichecotis("Seniors", "Nice", 80));
  const auto bas = [](QListWidget* l) {
    l->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(l, Qt::Key_Down);
    QCoreApplication::processEvents();
  };
  {
    cotis* w = charger();
    ASSERT_EQ(w->l()->count(), 2);
    choisir(w->l(), "Dupont Jean");
    taper(w->g1(0), 2, 1, "50");
    {
      RepondeurScripte r;
      r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
      bas(w->l());
    }
    EXPECT_EQ(w->l()->currentItem()->text(), "Martin Paul");
    EXPECT_EQ(w->fichiercotis(), "Martin Paul");
    EXPECT_TRUE(w->lb()->text().startsWith("Martin Paul"));
    taper(w->g1(0), 2, 1, "30");
    cliquer(w->btg(1));
    EXPECT_EQ(single(lire("Dupont Jean"), 320), 50.0f);
    EXPECT_EQ(single(lire("Martin Paul"), 320), 30.0f);
    // A click on another row: one question, and that player's account.
    taper(w->g1(0), 2, 2, "5");
    {
      RepondeurScripte r;
      r.message("Des modifications ont été effectuées.", ui::reponse::Non);
      QTest::mouseClick(w->l()->viewport(), Qt::LeftButton, {}, w->l()->visualItemRect(w->l()->item(0)).center());
      QCoreApplication::processEvents();
    }
    EXPECT_EQ(w->fichiercotis(), "Dupont Jean");
    EXPECT_EQ(w->g1(0)->GetText(2, 1), "50,00");
    RepondeurScripte muet;
    toutdecharger();
  }
  // The panel: Down from Nice to Lens lists Lens's players, Down there names the first.
  cotis* w = charger();
  cliquer(w->btg(0));
  ASSERT_EQ(w->le()->currentItem()->text(), "Nice");
  bas(w->le());
  EXPECT_EQ(w->le()->currentItem()->text(), "Lens");
  EXPECT_EQ(w->g2()->GetText(1, 8), "Lens");
  ASSERT_EQ(w->lc()->count(), 1);
  bas(w->lc());
  EXPECT_EQ(w->g2()->GetText(1, 2), "Dupont Jean");
  w->g2()->SetText(1, 2, "Durand Luc");
  cliquer(w->btg(4));
  EXPECT_EQ(lire("Durand Luc"), fichecotis("Seniors", "Lens", 85));
}

// A press on the panel's teams while a text refused stays in the name's
// editor: the refusal is said once as the editor loses the keyboard, the
// team shown stays chosen, and « Appliquer » makes the account with it.
TEST_F(FenetreCotis, UnAppuiQueLeRefusInterromptLaisseLEquipeMontree) {
  cotis* w = charger();
  cliquer(w->btg(0));
  ASSERT_EQ(w->le()->currentItem()->text(), "Nice");
  taper(w->g2(), 1, 2, "SΩ", false);
  QListWidget* le = w->le();
  const QPoint ici = le->viewport()->mapTo(w, le->visualItemRect(le->item(1)).center());
  {
    RepondeurScripte r;
    r.message("que les fichiers ne savent pas enregistrer");
    QTest::mousePress(w->windowHandle(), Qt::LeftButton, {}, ici);
    QTest::mouseRelease(w->windowHandle(), Qt::LeftButton, {}, ici);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(le->currentItem()->text(), "Nice");
  EXPECT_FALSE(le->item(1)->isSelected());
  EXPECT_EQ(w->g2()->GetText(1, 8), "Nice");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  w->g2()->SetText(1, 2, "Durand Luc");
  cliquer(w->btg(4));
  EXPECT_EQ(lire("Durand Luc").mid(50, 30), QByteArray("Nice").leftJustified(30, ' '));
}

// A workbook imported into one account: the payments grid keeps its rows and its columns'
// kinds, what the sums and dates cannot hold is refused in one message, the account is
// changed (its closing asks), and another account then shows and saves all its rows.
// An import meets the window's rules as a paste does: the sums below zero and the words are
// left out and counted in its one message, the rest taken; the closing asks, and what it saves
// holds nothing below zero.
TEST_F(FenetreCotis, UnImportRefuseLesSommesNegativesDansSonSeulMessage) {
  poser("Dupont Jean", fichecotis("Seniors", "Lens", 120));
  cotis* w = charger();
  choisir(w->l(), "Dupont Jean");
  Grille* s = w->g1(0);
  const QString f = d.chemin("negatifs.xlsx");
  classeurs::executerpython(QStringLiteral("import sys, openpyxl\n"
                                           "wb = openpyxl.Workbook()\n"
                                           "ws = wb.active\n"
                                           "ws.append([None, -5, None, 'Stage', None, 'douze', 10])\n"
                                           "ws.append([None, 30, None, None, None, 4, -3])\n"
                                           "wb.save(sys.argv[1])\n"),
                            f);
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierOuvrir, f)
        .message("3 cellules n'ont pas été importées : elles restent vides. La première, « -5 » :\r\n\r\n"
                 "Une somme ne peut pas être négative.");
    importerexcel(*s);
    EXPECT_FALSE(r.reste());
  }
  EXPECT_EQ(s->GetText(2, 1), "");
  EXPECT_EQ(s->GetText(6, 1), "");
  EXPECT_EQ(s->GetText(7, 1), "10,00");
  EXPECT_EQ(s->GetText(2, 2), "30,00");
  EXPECT_EQ(s->GetText(6, 2), "4,00");
  EXPECT_EQ(s->GetText(7, 2), "");
  {
    RepondeurScripte r;
    r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
    w->close();
    EXPECT_FALSE(r.reste());
  }
  const QByteArray b = lire("Dupont Jean");
  ASSERT_EQ(b.size(), 2454);
  for (int o : {320, 2204, 2324})
    for (int k = 0; k < 30; ++k) EXPECT_GE(single(b, o + 4 * k), 0.0f) << o << " " << k;
  EXPECT_EQ(single(b, 320 + 4), 30.0f);
  EXPECT_EQ(single(b, 2204 + 4), 4.0f);
  EXPECT_EQ(single(b, 2324), 10.0f);
}

TEST_F(FenetreCotis, UnImportGardeLesLignesEtLeGenreDesColonnesEtMarqueLeCompte) {
  poser("Dupont Jean", fichecotis("Seniors", "Lens", 120));
  poser("Martin Paul", fichecotis("Seniors", "Lens", 90));
  cotis* w = charger();
  Grille* s = w->g1(0);
  choisir(w->l(), "Martin Paul");
  taper(s, 4, 5, "Maillot");
  taper(s, 4, 6, "Short");
  taper(s, 4, 7, "Bas");
  cliquer(w->btg(1));
  const QByteArray martin = lire("Martin Paul");
  choisir(w->l(), "Dupont Jean");
  const int lignes = s->MaxRows();
  ASSERT_GT(lignes, 7);
  const QString f = d.chemin("versements.xlsx");
  classeurs::executerpython(QStringLiteral("import sys, openpyxl\n"
                                           "wb = openpyxl.Workbook()\n"
                                           "ws = wb.active\n"
                                           "ws.append(['01/09/2025', 50, None, 'Stage', None, 20, 10])\n"
                                           "ws.append(['31/02/2002', 'XY'])\n"
                                           "ws.append([None, None, None, 'Sac'])\n"
                                           "wb.save(sys.argv[1])\n"),
                            f);
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierOuvrir, f)
        .message("2 cellules n'ont pas été importées : elles restent vides. La première, « 31/02/2002 »");
    importerexcel(*s);
    EXPECT_FALSE(r.reste());
  }
  EXPECT_EQ(s->MaxRows(), lignes);
  EXPECT_EQ(s->GetText(2, 1), "50,00");
  EXPECT_EQ(s->GetText(1, 2), "");
  EXPECT_EQ(s->GetText(2, 2), "");
  EXPECT_EQ(s->GetText(4, 3), "Sac");
  EXPECT_EQ(s->GetText(8, 1), "10,00");  // the totals follow
  s->setRow(2);
  s->setCol(1);
  EXPECT_EQ(s->CellType(), typecellule::date);
  s->setCol(2);
  EXPECT_EQ(s->CellType(), typecellule::nombre);
  EXPECT_EQ(w->cotismodifiee(), -1);
  {
    RepondeurScripte r;
    r.message("Des modifications ont été effectuées.", ui::reponse::Non);
    choisir(w->l(), "Martin Paul");
    EXPECT_FALSE(r.reste());
  }
  // The next account whole, and saved whole.
  EXPECT_EQ(s->MaxRows(), lignes);
  EXPECT_EQ(s->GetText(4, 7), "Bas");
  w->puter();
  EXPECT_EQ(lire("Martin Paul"), martin);
  // Imported again into the first account: its closing asks.
  choisir(w->l(), "Dupont Jean");
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierOuvrir, f).message("n'ont pas été importées");
    importerexcel(*s);
  }
  RepondeurScripte r;
  r.message("Des modifications ont été effectuées.", ui::reponse::Non);
  w->close();
  EXPECT_FALSE(r.reste());
}
