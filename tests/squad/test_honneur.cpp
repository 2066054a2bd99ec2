// The roll-of-honour window driven through its controls: the first board,
// the overall ranking and its chart, saving and moving between boards, names
// dropped from the picker, fonts, the picture and its options, closing,
// printing, and the files it writes (only its own team's).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QScreen>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

#include "platform/ui/ecran.h"
#include "support/imprimantepdf.h"
#include "support/panne.h"
#include "core/appli.h"
#include "core/boutonimage.h"
#include "core/fenetres.h"
#include "core/finsession.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "core/tables.h"
#include "core/twips.h"
#include "fixtures/championnat.h"
#include "gridservices/graphi2.h"
#include "platform/glisser/glisser.h"
#include "platform/glisser/surlignage.h"
#include "platform/graphique/graphique.h"
#include "platform/graphique/modelegraphique.h"
#include "platform/grille/grille.h"
#include "squad/honneur.h"
#include "support/autreprogramme.h"
#include "support/fininstallee.h"
#include "support/flechebarre.h"
#include "support/impression.h"
#include "support/repondeur.h"

namespace {

QByteArray entierhonneur(int16_t v) {
  QByteArray b(2, '\0');
  b[0] = char(v & 0xFF);
  b[1] = char((v >> 8) & 0xFF);
  return b;
}

// A board from the table: places (30), notes (2), legend (30), the three
// font groups Times New Roman 14 bold italic red, then 14 reserved bytes.
QByteArray plancheoctets(std::array<const char*, 3> noms, std::array<const char*, 3> notes, const char* legende = "",
                   const QByteArray& reserve = QByteArray(14, '\0')) {
  QByteArray b;
  for (const char* n : noms) b += QByteArray(n).leftJustified(30, ' ');
  for (const char* n : notes) b += QByteArray(n).leftJustified(2, ' ');
  b += QByteArray(legende).leftJustified(30, ' ');
  for (int k = 0; k < 3; ++k) b += QByteArray("Times New Roman").leftJustified(20, ' ');
  b += QByteArray::fromHex("000060410000604100006041" "ffffffffffff" "ffffffffffff" "000000000000"
                           "ff000000ff000000ff000000");
  return b + reserve;
}

// A photo record: the picture's path (90), width, height, flag, top, left.
QByteArray fichephotooctets(const QString& chemin, int16_t l, int16_t h, int16_t haut, int16_t gauche) {
  return chemin.toLatin1().leftJustified(90, ' ') + entierhonneur(l) + entierhonneur(h) + entierhonneur(-1) +
         entierhonneur(haut) + entierhonneur(gauche);
}

class FenetreHonneur : public Appli {
 protected:
  QString dossier;
  // BREST is team 4, LENS team 2.
  fixtures::Championnat c{{"NICE", "LENS", "METZ", "BREST"}};

  void SetUp() override {
    Appli::SetUp();
    remplirtables();
    c.journee(1, {{"NICE", "LENS", "1", "0"}, {"METZ", "BREST", "2", "2"}});
  }
  void TearDown() override {
    glisser::fixerlanceur(nullptr);
    {
      RepondeurScripte muet;
      toutdecharger();
    }
    Appli::TearDown();
  }
  void ouvrir() {
    dossier = d.chemin("Essai.~6K");
    QDir().mkpath(dossier);
    c.ouvrir(dossier);
    G().nomchamp = "Essai";
    lireparametres();
  }
  honneur* afficher(const QString& equipe = "BREST") {
    G().nomequipe = equipe;
    auto* w = qobject_cast<honneur*>(fenetres::afficher("honneur"));
    EXPECT_NE(w, nullptr);
    QCoreApplication::processEvents();
    return w;
  }
  void fermer(honneur* w) {
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QByteArray octets(const QString& nom) const {
    QFile f(dossier + "/" + nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void ecrireoctets(const QString& nom, const QByteArray& b) const {
    QFile f(dossier + "/" + nom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
  }
  // A team's photo file: records 1 to 80 with the given pictures, record 81 as given.
  void ecrirephotos(const QString& nom, const std::map<int, QString>& photos, const QByteArray& fiche81) const {
    QByteArray b;
    for (int n = 1; n <= 80; ++n)
      b += fichephotooctets(photos.count(n) ? photos.at(n) : QString(), 2000, 2200, 2500, 5500);
    ecrireoctets(nom, b + fiche81);
  }
  QString image(const QString& nom, QColor couleur) const {
    QImage i(60, 80, QImage::Format_RGB32);
    i.fill(couleur);
    const QString chemin = d.chemin(nom);
    i.save(chemin);
    return chemin;
  }
  int16_t para(int slot) const {
    lireparametres();
    return int16_t(G().enrpara[slot].versentier());
  }
  static bool survoler(QWidget* cible, const QString& etiquette, const QString& texte) {
    std::unique_ptr<QMimeData> m(glisser::donnees(etiquette, texte));
    QDragEnterEvent e(QPoint(4, 4), Qt::CopyAction, m.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cible, &e);
    return e.isAccepted();
  }
  static void deposer(QWidget* cible, const QString& etiquette, const QString& texte, QPoint p = QPoint(4, 4)) {
    // As a real drag: entered, then dropped.
    std::unique_ptr<QMimeData> m(glisser::donnees(etiquette, texte));
    QDragEnterEvent entre(p, Qt::CopyAction, m.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cible, &entre);
    QDropEvent e(p, Qt::CopyAction, m.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cible, &e);
  }
  // The edit panel opened, the window active, `texte` typed over the legend box's text.
  static void taperlegende(honneur* w, const char* texte) {
    if (!w->cach(0)->isVisible()) QTest::mouseClick(w->cmd(0), Qt::LeftButton);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->txt()->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();  // its focus-in selection done
    QTest::keyClicks(w->txt(), texte);
  }
  // The file of one board, « ROUX P. » and « Premier », kept as `avant`, and the window on it.
  QByteArray avant;
  honneur* afficherunseul() {
    ouvrir();
    ecrireoctets("tablho04.BRL", plancheoctets({"ROUX P.", "", ""}, {"12", "", ""}, "Premier"));
    avant = octets("tablho04.BRL");
    return afficher();
  }
  static void quitter(QWidget* w) {
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
  }
  static void souris(QWidget* w, QEvent::Type t, Qt::MouseButton b, Qt::MouseButtons tenus, QPointF p) {
    QMouseEvent e(t, p, w->mapToGlobal(p), b, tenus, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  static void apercu(QWidget* w, const QString& nom) {
    const QString d = qEnvironmentVariable("BRALO_APERCUS");
    if (!d.isEmpty()) w->grab().save(d + "/" + nom + ".png");
  }
  static ui::Reponse police(const char* nom, double taille, QColor couleur, bool souligne) {
    ui::Reponse r;
    QFont f(QString::fromLatin1(nom));
    f.setPointSizeF(taille);
    r.police = ui::Police{f, couleur, souligne, false};
    return r;
  }
};

TEST_F(FenetreHonneur, PremiereOuvertureUnTableauParDefaut) {
  ouvrir();
  honneur* w = afficher();
  ASSERT_TRUE(w && w->isVisible());
  EXPECT_EQ(octets("tablho04.BRL").toHex(' '), plancheoctets({"", "", ""}, {"", "", ""}, "De la semaine").toHex(' '));
  EXPECT_EQ(w->windowTitle(), "Le Tableau d'honneur");
  EXPECT_EQ(w->lbt(0)->text(), "Tableau d'honneur n° 1");
  EXPECT_EQ(w->lbt(1)->text(), "Brest");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(w->lbs(i)->text(), "");
    EXPECT_EQ(w->lb(i)->text(), "");
    ASSERT_EQ(w->cbn(i)->count(), 21);
    EXPECT_EQ(w->cbn(i)->itemText(0), "20");
    EXPECT_EQ(w->cbn(i)->itemText(20), " 0");
  }
  EXPECT_EQ(w->lgh()->text(), "De la semaine");
  for (QLabel* l : {static_cast<QLabel*>(w->lbs(0)), static_cast<QLabel*>(w->lbg(0)), static_cast<QLabel*>(w->lgh())}) {
    SCOPED_TRACE(l->objectName().toStdString());
    EXPECT_EQ(l->font().family(), "Times New Roman");
    EXPECT_EQ(l->font().pointSizeF(), 14);
    EXPECT_TRUE(l->font().bold());
    EXPECT_TRUE(l->font().italic());
    EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  }
  EXPECT_EQ(entwips(w->Shape1(0)->y() - w->lbs(0)->y() - w->lbs(0)->height()), 240);
  EXPECT_EQ(entwips(w->Shape1(5)->y() - w->lbg(0)->y() - w->lbg(0)->height()), 240);
  EXPECT_EQ(w->lcb()->minimum(), 1);
  EXPECT_EQ(w->lcb()->maximum(), 2);
  EXPECT_EQ(w->nbtableaux(), 1);
  apercu(w, "honneur_premier");
}

TEST_F(FenetreHonneur, ClassementTotalSonPodiumEtSonGraphique) {
  ouvrir();
  ecrireoctets("tablho04.BRL", plancheoctets({"ROUX P.", "FAURE L.", "BLANC J."}, {"18", "15", " 9"}) +
                                   plancheoctets({"FAURE L.", "roux p.", ""}, {"20", "12", ""}) +
                                   plancheoctets({"BLANC J.", "", ""}, {"16", "", ""}));
  honneur* w = afficher();
  Grille* t = w->g1(1);
  ASSERT_EQ(t->MaxRows(), 4);
  const std::array<const char*, 5> attendu[] = {{"Faure L.", "35", "1", "1", "0"},
                                                {"Roux P.", "30", "1", "1", "0"},
                                                {"Blanc J.", "25", "1", "0", "1"},
                                                {"", "0", "0", "1", "1"}};
  for (int k = 1; k <= 4; ++k)
    for (int col = 1; col <= 5; ++col) EXPECT_EQ(t->GetText(col, k), attendu[k - 1][size_t(col - 1)]) << k << col;
  EXPECT_EQ(t->GetText(6, 1), "");
  for (int col = 3; col <= 5; ++col) {
    t->setCol(col);
    t->setRow(3);
    const bool compte = col != 4;
    EXPECT_EQ(t->ForeColor(), compte ? 0xFF0000u : 0xC0C0C0u) << col;
    EXPECT_EQ(t->FontBold(), compte) << col;
  }
  EXPECT_EQ(w->lbg(0)->text(), "Faure L.");
  EXPECT_EQ(w->lbg(1)->text(), "Roux P.");
  EXPECT_EQ(w->lbg(2)->text(), "Blanc J.");
  Grille* l = w->g1(0);
  ASSERT_EQ(l->MaxRows(), 3);
  EXPECT_EQ(l->GetText(2, 2), "Faure L.");
  EXPECT_EQ(l->GetText(5, 2), "12");
  EXPECT_EQ(l->GetText(7, 1), "9");
  EXPECT_EQ(l->GetText(7, 2), "");

  {
    RepondeurScripte r;
    r.attendre({ui::Boite::Modale, "graphi2", {}, [](const ui::Boite&, QDialog* f) {
                  const ModeleGraphique& m = static_cast<graphi2*>(f)->graph1()->modele();
                  EXPECT_EQ(m.titre(), "Tableau d'honneur");
                  ASSERT_EQ(m.nombrePoints(), 3);
                  const int couleurs[] = {12, 11, 14};
                  const double valeurs[] = {35, 30, 25};
                  for (int p = 1; p <= 3; ++p) {
                    EXPECT_EQ(m.valeur(1, p), valeurs[p - 1]) << p;
                    EXPECT_EQ(m.couleur(p), couleurs[p - 1]) << p;
                  }
                }});
    QTest::mouseClick(w->cmd(0), Qt::LeftButton);
    ASSERT_TRUE(w->cach(0)->isVisible());
    w->txg()->setText("3");
    w->bouton(11)->trigger();
  }
  {
    RepondeurScripte r;
    r.message("Vous dépassez le nombre de joueurs inscrits dans les tableaux d'honneur (4)");
    w->txg()->selectAll();
    QTest::keyClicks(w->txg(), "6");  // typed
    quitter(w->txg());
    EXPECT_EQ(r.vues.at(0).titre, "Graphique");
  }
  EXPECT_EQ(w->txg()->text(), "4");
  {
    // A count no whole number holds, asked before the box is left: no chart, no box.
    RepondeurScripte r;
    w->txg()->setText("99999999999999999999");
    w->bouton(11)->trigger();
    EXPECT_TRUE(r.vues.empty());
    w->txg()->setText("4");
  }
  w->bar_ButtonClick(4);
  w->bar_ButtonClick(2);
  EXPECT_TRUE(w->cach(1)->isVisible() && w->cach(2)->isVisible());
  EXPECT_TRUE(w->bouton(13)->isEnabled());
  apercu(w, "honneur_classement");
}

// A full disk as a board is saved: the boards file as it was, the message says why, the board stays marked.
TEST_F(FenetreHonneur, UnDisquePleinLaisseLeFichierDesTableauxIntact) {
  ouvrir();
  ecrireoctets("tablho04.BRL", plancheoctets({"ROUX P.", "FAURE L.", "BLANC J."}, {"18", "15", " 9"}) +
                                   plancheoctets({"FAURE L.", "roux p.", ""}, {"20", "12", ""}));
  const QByteArray avant = octets("tablho04.BRL");
  honneur* w = afficher();
  QTest::mouseClick(w->cmd(0), Qt::LeftButton);
  deposer(w->lb(2), "ljo", "PETIT M.");
  {
    RepondeurScripte r;
    r.message("Le tableau d'honneur n° 1 n'a pas été enregistré.\r\n\r\nLa taille permise pour un fichier est dépassée.");
    LimiteTaille limite(242 / 2);  // halfway through the first board
    QTest::mouseClick(w->bti(0), Qt::LeftButton);
  }
  EXPECT_EQ(octets("tablho04.BRL"), avant);
  EXPECT_NE(w->tabmodifie(), 0);
  QTest::mouseClick(w->bti(0), Qt::LeftButton);
  EXPECT_EQ(octets("tablho04.BRL").mid(60, 30), QByteArray("PETIT M.").leftJustified(30, ' '));
}

TEST_F(FenetreHonneur, EnregistrerAjouterEtRefuser) {
  ouvrir();
  const QByteArray reserve = QByteArray::fromHex("0102030405060708090a0b0c0d0e");
  ecrireoctets("tablho04.BRL", plancheoctets({"ROUX P.", "FAURE L.", "BLANC J."}, {"18", "15", " 9"}, "", reserve) +
                                   plancheoctets({"FAURE L.", "roux p.", ""}, {"20", "12", ""}, "", reserve) +
                                   plancheoctets({"BLANC J.", "", ""}, {"16", "", ""}));
  const QByteArray avant = octets("tablho04.BRL");
  honneur* w = afficher();
  ASSERT_EQ(w->numtableau(), 1);
  QTest::mouseClick(w->cmd(0), Qt::LeftButton);

  // Another board after a change: the question once; No leaves the file as it was.
  deposer(w->lb(0), "ljo", "MOREL A.");
  EXPECT_NE(w->tabmodifie(), 0);
  {
    RepondeurScripte r;
    r.message("Des modifications ont été effectuées.", ui::reponse::Non);
    w->lcb()->setValue(2);
  }
  EXPECT_EQ(octets("tablho04.BRL"), avant);
  EXPECT_EQ(w->numtableau(), 2);
  EXPECT_EQ(w->lbs(0)->text(), "FAURE L.");

  // Yes with the first note missing: the board stays, with its changes.
  deposer(w->lb(2), "ljo", "PETIT M.");
  w->cbn(0)->setEditText("");
  {
    RepondeurScripte r;
    r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
    r.message("Vous n'avez pas inscrit la note du lauréat du tableau d'honneur n° 2.");
    w->lcb()->setValue(3);
  }
  EXPECT_EQ(w->numtableau(), 2);
  EXPECT_EQ(w->lcb()->value(), 2);
  EXPECT_EQ(w->lb(2)->text(), "PETIT M.");
  EXPECT_NE(w->tabmodifie(), 0);
  EXPECT_EQ(octets("tablho04.BRL"), avant);

  // A note typed in the box rather than chosen: the board is not marked by
  // it, even when the box answers for a typed item as it loses the focus; it
  // is saved with the board.
  w->cbn(0)->lineEdit()->clear();
  QTest::keyClicks(w->cbn(0)->lineEdit(), "17");
  Q_EMIT w->cbn(0)->lineEdit()->editingFinished();
  EXPECT_EQ(w->cbn(0)->currentText(), "17");
  EXPECT_NE(w->tabmodifie(), 0);  // still marked by the drop
  w->cbn(1)->lineEdit()->clear();
  QTest::keyClicks(w->cbn(1)->lineEdit(), "12");
  Q_EMIT w->cbn(1)->lineEdit()->editingFinished();
  QTest::mouseClick(w->bti(0), Qt::LeftButton);
  EXPECT_EQ(w->tabmodifie(), 0);
  QByteArray apres = octets("tablho04.BRL");
  ASSERT_EQ(apres.size(), 726);
  EXPECT_EQ(apres.mid(242 + 60, 30), QByteArray("PETIT M.").leftJustified(30, ' '));
  EXPECT_EQ(apres.mid(242 + 90, 4), "1712");
  EXPECT_EQ(apres.mid(242 + 228, 14), reserve);
  EXPECT_EQ(apres.left(242), avant.left(242));

  QTest::keyClicks(w->cbn(2)->lineEdit(), "10");
  Q_EMIT w->cbn(2)->lineEdit()->editingFinished();
  EXPECT_EQ(w->tabmodifie(), 0);
  // Chosen from the list once it opened.
  w->cbn(2)->showPopup();
  w->cbn(2)->hidePopup();
  w->cbn(2)->setCurrentIndex(5);
  Q_EMIT w->cbn(2)->activated(5);
  EXPECT_NE(w->tabmodifie(), 0);
  QTest::mouseClick(w->bti(0), Qt::LeftButton);
  apres = octets("tablho04.BRL");
  EXPECT_EQ(apres.mid(242 + 94, 2), "15");

  // The new-board position: refusals first, then a fourth board.
  w->lcb()->setValue(4);
  ASSERT_EQ(w->numtableau(), 4);
  EXPECT_EQ(w->lgh()->text(), "De la semaine");
  {
    RepondeurScripte r;
    r.message("Vous n'avez pas inscrit le lauréat du tableau d'honneur n° 4.");
    QTest::mouseClick(w->bti(0), Qt::LeftButton);
    EXPECT_EQ(r.vues.at(0).titre, "Tableau d'honneur");
    EXPECT_EQ(r.vues.at(0).style & 0x70, ui::style::Critique);
  }
  deposer(w->lb(0), "ljo", "DE LA FONTAINE-MONTMORENCY JEAN");  // 34 characters with the initial
  {
    RepondeurScripte r;
    r.message("Vous n'avez pas inscrit la note du lauréat du tableau d'honneur n° 4.");
    QTest::mouseClick(w->bti(0), Qt::LeftButton);
  }
  EXPECT_EQ(octets("tablho04.BRL"), apres);
  w->cbn(0)->setCurrentIndex(2);
  QTest::mouseClick(w->bti(0), Qt::LeftButton);
  apres = octets("tablho04.BRL");
  ASSERT_EQ(apres.size(), 968);
  EXPECT_EQ(apres.mid(726, 30), "DE LA FONTAINE-MONTMORENCY JEA");
  EXPECT_EQ(apres.mid(726 + 90, 2), "18");
  EXPECT_EQ(apres.left(242).mid(228, 14), reserve);
  EXPECT_EQ(w->g1(0)->MaxRows(), 4);
  EXPECT_EQ(w->lcb()->maximum(), 5);
  EXPECT_EQ(w->nbtableaux(), 4);
}

TEST_F(FenetreHonneur, UnClicSurUnLaureatOuvreLaListeEtLesTouchesNeVontPasAuxNotes) {
  ouvrir();
  honneur* w = afficher();
  QTest::mouseClick(w->cmd(0), Qt::LeftButton);
  w->cbn(0)->setFocus();
  QTest::mouseClick(w->lb(0), Qt::LeftButton);
  QWidget* l = fenetres::trouver(QStringLiteral("listj"));
  ASSERT_NE(l, nullptr);
  // Inside the screen and off the laureates' fields its names are dropped on.
  for (int k = 0; k < 3; ++k)
    EXPECT_FALSE(l->frameGeometry().intersects(QRect(w->lbs(k)->mapToGlobal(QPoint(0, 0)), w->lbs(k)->size()))) << k;
  EXPECT_TRUE(ui::zoneecran(l).contains(l->frameGeometry()));
  w->activateWindow();
  w->lb(0)->setFocus();
  if (QWidget* f = QApplication::focusWidget()) QTest::keyClicks(f, QStringLiteral("Garcia"));
  EXPECT_EQ(w->cbn(0)->currentText(), QString());
  // It goes with the board.
  w->close();
  EXPECT_FALSE(fenetres::estchargee(QStringLiteral("listj")));
}

// The laureate field under a name from the picker shows where it lands: lit
// while the drag is over it, dark once it leaves or the name is dropped;
// another source lights nothing.
TEST_F(FenetreHonneur, LeLaureatSousLeNomGlisseSAllume) {
  ouvrir();
  honneur* w = afficher();
  QTest::mouseClick(w->cmd(0), Qt::LeftButton);
  for (QLabel* cible : std::initializer_list<QLabel*>{w->lb(0), w->lbs(2)}) {
    SCOPED_TRACE(cible->objectName().toStdString());
    survoler(cible, "lbut", "MOREL A.");
    EXPECT_FALSE(glisser::cibleallumee(cible));
    survoler(cible, "ljo", "MOREL A.");
    EXPECT_TRUE(glisser::cibleallumee(cible));
    for (int i = 0; i < 3; ++i) {
      for (QLabel* autre : std::initializer_list<QLabel*>{w->lb(i), w->lbs(i)}) {
        if (autre != cible) {
          EXPECT_FALSE(glisser::cibleallumee(autre));
        }
      }
    }
    QDragLeaveEvent sortie;
    QApplication::sendEvent(cible, &sortie);
    EXPECT_FALSE(glisser::cibleallumee(cible));
    deposer(cible, "ljo", "MOREL A.");
    EXPECT_EQ(cible->text(), "MOREL A.");
    EXPECT_FALSE(glisser::cibleallumee(cible));
  }
  RepondeurScripte r;
  r.message("Des modifications ont été effectuées.", ui::reponse::Non);
  w->close();
}

TEST_F(FenetreHonneur, GlisserDesNomsEtChoisirLesPolices) {
  ouvrir();
  ecrireoctets("tablho04.BRL", plancheoctets({"ROUX P.", "", ""}, {"12", "", ""}));
  honneur* w = afficher();
  QTest::mouseClick(w->cmd(0), Qt::LeftButton);

  EXPECT_FALSE(survoler(w->lb(1), "lbut", "MOREL A."));
  deposer(w->lb(1), "lbut", "MOREL A.");
  EXPECT_EQ(w->lb(1)->text(), "");
  EXPECT_TRUE(survoler(w->lbs(1), "ljo", "MOREL A."));
  EXPECT_EQ(glisser::iconecourante(), "");  // no running drag of the service here
  {
    RepondeurScripte r;
    r.message("ROUX P. est déjà inscrit pour ce podium.");
    deposer(w->lb(1), "ljo", "roux p.");
    EXPECT_EQ(r.vues.at(0).titre, "Tableau d'honneur");
  }
  EXPECT_EQ(w->lb(1)->text(), "");
  EXPECT_EQ(w->lbs(1)->text(), "");
  EXPECT_EQ(w->tabmodifie(), 0);
  // The board's podium takes it without the check.
  deposer(w->lbs(2), "ljo", "roux p.");
  EXPECT_EQ(w->lbs(2)->text(), "roux p.");
  EXPECT_EQ(w->lb(2)->text(), "roux p.");
  EXPECT_NE(w->tabmodifie(), 0);
  QTest::mouseClick(w->bti(0), Qt::LeftButton);
  ASSERT_EQ(w->tabmodifie(), 0);
  deposer(w->lbs(0), "ljo", " ROUX P. ");
  EXPECT_EQ(w->tabmodifie(), 0);

  // The legend under the podium letter by letter; leaving the box saves the board.
  w->txt()->clear();
  QTest::keyClicks(w->txt(), "M");
  EXPECT_EQ(w->lgh()->text(), "M");
  QTest::keyClicks(w->txt(), "ai");
  QTest::keyClick(w->txt(), Qt::Key_Return);
  EXPECT_EQ(w->lgh()->text(), "Mai");
  quitter(w->txt());
  EXPECT_EQ(octets("tablho04.BRL").mid(96, 30), QByteArray("Mai").leftJustified(30, ' '));

  // The first-place label's font, written at once as font group 0.
  {
    RepondeurScripte r;
    r.attendre({ui::Boite::ChoixPolice, "", police("Arial", 18, QColor(0, 0, 255), true), {}});
    QTest::mouseClick(w->lbs(0), Qt::LeftButton);
  }
  const QByteArray b = octets("tablho04.BRL");
  EXPECT_EQ(b.mid(126, 20), QByteArray("Arial").leftJustified(20, ' '));
  EXPECT_EQ(b.mid(186, 4).toHex(' '), "00 00 90 41");  // 18
  EXPECT_EQ(b.mid(198, 2).toHex(), "0000");
  EXPECT_EQ(b.mid(210, 2).toHex(), "ffff");
  EXPECT_EQ(b.mid(216, 4).toHex(' '), "00 00 ff 00");
  EXPECT_EQ(b.mid(146, 20), QByteArray("Times New Roman").leftJustified(20, ' '));
  EXPECT_EQ(entwips(w->Shape1(0)->y() - w->lbs(0)->y() - w->lbs(0)->height()), 240);

  // At the new-board position only the screen changes.
  w->lcb()->setValue(2);
  EXPECT_EQ(w->lbs(0)->font().family(), "Arial");
  {
    RepondeurScripte r;
    r.attendre({ui::Boite::ChoixPolice, "", police("Courier New", 11, QColor(0, 128, 0), false), {}});
    QTest::mouseClick(w->lbg(0), Qt::LeftButton);
  }
  EXPECT_EQ(w->lbg(0)->font().family(), "Courier New");
  EXPECT_EQ(octets("tablho04.BRL"), b);
}

// The legend typed and not yet left is saved with its board by whatever takes
// the window elsewhere without the focus: the scroll bar, the arrows, the
// panel's and the window's close boxes; nothing is asked.
TEST_F(FenetreHonneur, LaLegendeTapeeSuitLaBarreLesFlechesEtLaFermeture) {
  ouvrir();
  const QByteArray depart = plancheoctets({"ROUX P.", "", ""}, {"12", "", ""}, "Premier") +
                            plancheoctets({"FAURE L.", "", ""}, {"14", "", ""}, "Second");
  const QByteArray champions = plancheoctets({"ROUX P.", "", ""}, {"12", "", ""}, "Champions");
  struct Cas {
    const char* quoi;
    std::function<void(honneur*)> geste;
    int tableau;  // shown after it (0: the window closed)
  };
  const std::vector<Cas> cas = {
      {"la barre", [](honneur* w) { QTest::mouseClick(w->lcb(), Qt::LeftButton, {}, pointbarre(w->lcb(), QStyle::SC_ScrollBarAddLine)); }, 2},
      {"la flèche du panneau", [](honneur* w) { QTest::mouseClick(w->bti(5), Qt::LeftButton); }, 2},
      {"la flèche du tableau", [](honneur* w) { QTest::mouseClick(w->bti(6), Qt::LeftButton); }, 2},
      {"la flèche sur le premier", [](honneur* w) { QTest::mouseClick(w->bti(4), Qt::LeftButton); }, 1},
      {"Enregistrer", [](honneur* w) { QTest::mouseClick(w->bti(0), Qt::LeftButton); }, 1},
      {"la case du panneau", [](honneur* w) { QTest::mouseClick(w->bt(0), Qt::LeftButton); }, 1},
      {"la case de la fenêtre", [this](honneur* w) { fermer(w); }, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    ecrireoctets("tablho04.BRL", depart);
    honneur* w = afficher();
    taperlegende(w, "Champions");
    {
      RepondeurScripte r;  // no box
      c.geste(w);
    }
    EXPECT_EQ(octets("tablho04.BRL").left(242).toHex(' '), champions.toHex(' '));
    if (c.tableau == 0) continue;
    EXPECT_EQ(w->numtableau(), c.tableau);
    if (c.tableau == 1) {
      // Left once: the box's real focus loss saves no second time, a new typing does.
      if (w->txt()->isVisible()) {
        ecrireoctets("tablho04.BRL", depart);
        w->cbn(0)->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(octets("tablho04.BRL"), depart);
        w->txt()->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(w->txt(), "s");
        w->cbn(0)->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(octets("tablho04.BRL").mid(96, 30), QByteArray("Championss").leftJustified(30, ' '));
      }
    } else {
      w->lcb()->setValue(1);
      EXPECT_EQ(w->txt()->text(), "Champions");
    }
    fermer(w);
  }
}

// A legend the board cannot take is said once, and keeps the board, the panel and the window;
// left for another control, it keeps the keys.
TEST_F(FenetreHonneur, UneLegendeRefuseeGardeLeTableauEtLaFenetre) {
  ouvrir();
  ecrireoctets("tablho04.BRL", plancheoctets({"ROUX P.", "", ""}, {"12", "", ""}, "Premier"));
  const QByteArray avant = octets("tablho04.BRL");
  honneur* w = afficher();
  w->lcb()->setValue(2);  // the new board: no laureate
  taperlegende(w, "Champions");
  const QString refus = "Vous n'avez pas inscrit le lauréat du tableau d'honneur n° 2.";
  for (const auto& [quoi, geste] : std::vector<std::pair<const char*, std::function<void()>>>{
           {"la barre", [w] { QTest::mouseClick(w->lcb(), Qt::LeftButton, {}, pointbarre(w->lcb())); }},
           {"la flèche", [w] { QTest::mouseClick(w->bti(4), Qt::LeftButton); }},
           {"la case du panneau", [w] { QTest::mouseClick(w->bt(0), Qt::LeftButton); }},
           {"la case de la fenêtre", [w] { w->close(); }}}) {
    SCOPED_TRACE(quoi);
    RepondeurScripte r;
    r.message(refus + "\r\n\r\nAbandonner ce qui a été tapé ?", ui::reponse::Non);
    geste();
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_EQ(r.vues[0].style & 0x30F, ui::style::OuiNon | ui::style::DefautBouton2);
    EXPECT_EQ(w->numtableau(), 2);
    EXPECT_EQ(w->lcb()->value(), 2);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->cach(0)->isVisible());
    EXPECT_EQ(w->txt()->text(), "Champions");
  }
  EXPECT_EQ(octets("tablho04.BRL"), avant);
  // Left by a click into « Graphique »: refused once, the legend takes the focus back, and the
  // close box asks before it drops the typing.
  {
    RepondeurScripte r;
    r.message(refus);
    QTest::mouseClick(w->txg(), Qt::LeftButton);
    EXPECT_EQ(r.vues.size(), 1u);
  }
  EXPECT_EQ(QApplication::focusWidget(), w->txt());
  EXPECT_FALSE(w->txt()->hasSelectedText());
  EXPECT_EQ(w->txt()->text(), "Champions");
  QPointer<honneur> garde(w);
  {
    RepondeurScripte r;
    r.message(refus + "\r\n\r\nAbandonner ce qui a été tapé ?", ui::reponse::Oui);
    w->close();
  }
  EXPECT_TRUE(garde.isNull() || !garde->isVisible());
  EXPECT_EQ(octets("tablho04.BRL"), avant);
}

// An X11 logout with the legend « Zut » refused (a new board, no laureate) and « Oui » to
// dropping it: the questions go on, the box keeping « Zut » as typed until the session manager
// says the logout goes on. Cancelled, the box holds « Zut », and the close box asks again; the
// manager's Die (a Quit to the application) puts the entry's text back before the windows close.
TEST_F(FenetreHonneur, UneDeconnexionNAbandonneLaFrappeQuAuDie) {
  ouvrir();
  ecrireoctets("tablho04.BRL", plancheoctets({"ROUX P.", "", ""}, {"12", "", ""}, "Premier"));
  const QByteArray avant = octets("tablho04.BRL");
  const QString refus = "Vous n'avez pas inscrit le lauréat du tableau d'honneur n° 2.";
  const QString question = refus + "\r\n\r\nAbandonner ce qui a été tapé ?";
  FinInstallee fin;
  for (const bool die : {false, true}) {
    SCOPED_TRACE(die ? "Die" : "annulée");
    QPointer<honneur> w = afficher();
    w->lcb()->setValue(2);  // the new board
    const QString entree = w->txt()->text();
    taperlegende(w, "Zut");
    {
      RepondeurScripte r;
      r.message(question, ui::reponse::Oui);
      EXPECT_TRUE(finsession::enregistrersansfermer());
    }
    EXPECT_EQ(w->txt()->text(), "Zut");
    EXPECT_TRUE(w->isVisible());
    if (!die) {
      RepondeurScripte r;
      r.message(question, ui::reponse::Oui);
      fermer(w);
    } else {
      RepondeurScripte r;  // nothing asked again
      QEvent quitter(QEvent::Quit);
      QCoreApplication::sendEvent(qApp, &quitter);
      if (w) {
        EXPECT_EQ(w->txt()->text(), entree);
        fermer(w);
      }
    }
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(octets("tablho04.BRL"), avant);
  }
}

// A write that fails as the legend is left is said as it stands, with no question about the
// typing, and does not hold the command that left it: the bar goes on to the next board.
TEST_F(FenetreHonneur, UneEcritureEchoueeEnQuittantLaLegendeNeDemandeRien) {
  honneur* w = afficherunseul();
  taperlegende(w, "Champions");
  {
    RepondeurScripte r;
    r.message("Le tableau d'honneur n° 1 n'a pas été enregistré.");
    LimiteTaille limite(rlim_t(avant.size()) - 1);
    QTest::mouseClick(w->lcb(), Qt::LeftButton, {}, pointbarre(w->lcb(), QStyle::SC_ScrollBarAddLine));
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_FALSE(r.vues[0].texte.contains("Abandonner")) << r.vues[0].texte.toStdString();
    EXPECT_TRUE(r.vues[0].texte.contains("La taille permise pour un fichier est dépassée."));
  }
  EXPECT_EQ(w->numtableau(), 2);
  EXPECT_EQ(octets("tablho04.BRL"), avant);
}

// A box only clicked into holds nothing typed: the bar and the closing go on with no word,
// where its text as shown would be refused (a new board, no laureate), and nothing is written.
TEST_F(FenetreHonneur, UneBoiteSansFrappeNArreteNiLaBarreNiLaFermeture) {
  ouvrir();
  ecrireoctets("tablho04.BRL", plancheoctets({"ROUX P.", "", ""}, {"12", "", ""}, "Premier"));
  const QByteArray avant = octets("tablho04.BRL");
  honneur* w = afficher();
  w->lcb()->setValue(2);  // the new board: no laureate
  taperlegende(w, "");
  RepondeurScripte r;  // no box
  QTest::mouseClick(w->lcb(), Qt::LeftButton, {}, pointbarre(w->lcb()));
  EXPECT_EQ(w->numtableau(), 1);
  w->lcb()->setValue(2);
  w->txt()->setFocus(Qt::MouseFocusReason);
  QPointer<honneur> garde(w);
  fermer(w);
  EXPECT_TRUE(garde.isNull());
  EXPECT_EQ(octets("tablho04.BRL"), avant);
}

// On the new board: a letter typed and erased is no typing (the bar, the arrow back and the
// close box go with no word, no board written); a legend typed with no laureate asks once at
// the close box whether to drop it, and Oui closes the window with no board written.
TEST_F(FenetreHonneur, UneFrappeEffaceeOuAbandonneeNArretePasLaFenetre) {
  ouvrir();
  ecrireoctets("tablho04.BRL", plancheoctets({"ROUX P.", "", ""}, {"12", "", ""}, "Premier"));
  const QByteArray avant = octets("tablho04.BRL");
  const auto nouveau = [this] {
    honneur* w = afficher();
    w->lcb()->setValue(2);  // the new board: no laureate
    return w;
  };
  for (const auto& [quoi, geste, tableau] : std::vector<std::tuple<const char*, std::function<void(honneur*)>, int>>{
           {"la barre", [](honneur* w) { QTest::mouseClick(w->lcb(), Qt::LeftButton, {}, pointbarre(w->lcb())); }, 1},
           {"précédent", [](honneur* w) { QTest::mouseClick(w->bti(4), Qt::LeftButton); }, 1},
           {"la case de la fenêtre", [this](honneur* w) { fermer(w); }, 0}}) {
    SCOPED_TRACE(quoi);
    QPointer<honneur> w = nouveau();
    taperlegende(w, "");
    QTest::keyClick(w->txt(), Qt::Key_End);
    QTest::keyClick(w->txt(), Qt::Key_C);
    QTest::keyClick(w->txt(), Qt::Key_Backspace);
    {
      RepondeurScripte r;  // no box
      geste(w);
    }
    if (tableau == 0) EXPECT_TRUE(w.isNull());
    else EXPECT_EQ(w->numtableau(), tableau);
    EXPECT_EQ(octets("tablho04.BRL"), avant);
    if (w) fermer(w);
  }
  QPointer<honneur> w = nouveau();
  taperlegende(w, "Champions");
  {
    RepondeurScripte r;
    r.message("Vous n'avez pas inscrit le lauréat du tableau d'honneur n° 2.\r\n\r\nAbandonner ce qui a été tapé ?",
              ui::reponse::Oui);
    fermer(w);
  }
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(octets("tablho04.BRL"), avant);
}

// The chart's count as shown is no typing: left on a one-board file, it is not refused. A
// legend refused as its box is left is said once, and the box keeps the keys; so is one
// refused at the closing whose refusal takes the focus elsewhere.
TEST_F(FenetreHonneur, UnRefusParSortieEstDitUneFois) {
  honneur* w = afficherunseul();
  taperlegende(w, "");
  {
    RepondeurScripte r;  // no box
    w->txg()->setFocus(Qt::MouseFocusReason);
    w->txt()->setFocus(Qt::MouseFocusReason);
  }
  for (QChar k : QString::fromUtf8("Zoe ω")) QTest::sendKeyEvent(QTest::Click, w->txt(), Qt::Key_unknown, QString(k), {});
  {
    RepondeurScripte r;
    r.message(QString::fromUtf8("contient le caractère « ω »"));
    w->txg()->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(r.vues.size(), 1u);
  }
  EXPECT_EQ(QApplication::focusWidget(), w->txt());
  EXPECT_EQ(octets("tablho04.BRL"), avant);
  w->txt()->setText("Premier");  // nothing left to refuse at the end

  // The legend left by the closing, the board's note refused: the refusal takes the focus
  // to the note, which leaves the legend again while its save runs; said once all the same.
  taperlegende(w, "Champions");
  w->cbn(0)->setEditText(QString::fromUtf8("ω"));
  {
    RepondeurScripte r;
    r.message(QString::fromUtf8("contient le caractère « ω »"), ui::reponse::Non);
    w->close();
    EXPECT_EQ(r.vues.size(), 1u);
  }
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(octets("tablho04.BRL"), avant);
  w->cbn(0)->setEditText("12");
  w->txt()->setText("Premier");
}

// Another program taking the keys leaves the legend as typed: nothing saved or
// said until the user comes back, to the box as it was, and leaves it.
TEST_F(FenetreHonneur, UnAutreProgrammeNeQuittePasLaLegende) {
  honneur* w = afficherunseul();
  taperlegende(w, "Champions");
  {
    RepondeurScripte r;  // no box
    AutreProgramme autre;
    EXPECT_EQ(octets("tablho04.BRL"), avant);
    AutreProgramme::revenir(w);
  }
  // Back as it was left: the caret after the typing, nothing selected.
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), w->txt());
  EXPECT_FALSE(w->txt()->hasSelectedText());
  EXPECT_EQ(w->txt()->cursorPosition(), 9);
  EXPECT_EQ(octets("tablho04.BRL"), avant);
  w->cbn(0)->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(octets("tablho04.BRL").mid(96, 30), QByteArray("Champions").leftJustified(30, ' '));
}

TEST_F(FenetreHonneur, LImageDeplaceeRetailleeEtSesOptions) {
  c.effectif("BREST", {"ROUX/Paul", "FAURE/Louis"});
  ouvrir();
  ecrireoctets("tablho04.BRL", plancheoctets({"ROUX P.", "", ""}, {"12", "", ""}));
  const QString roux = image("roux.png", Qt::red);
  const QByteArray zeros = QByteArray(90, ' ') + QByteArray(10, '\0');
  ecrirephotos("Photo04.BRL", {{1, roux}}, zeros);
  fixtures::ecrireslotpara(1, 44, Valeur::entier(1));
  fixtures::ecrireslotpara(1, 41, Valeur::entier(0));
  fixtures::ecrireslotpara(1, 64, Valeur::entier(1));
  honneur* w = afficher();
  QLabel* img = w->img();
  ASSERT_TRUE(img->isVisible());
  EXPECT_FALSE(img->pixmap().isNull());
  EXPECT_EQ(w->etatphoto(), 3);
  EXPECT_EQ(entwips(img->width()), 1815);
  EXPECT_EQ(entwips(img->height()), 2205);
  EXPECT_EQ(entwips(img->y()), 1230);
  EXPECT_EQ(entwips(img->x()), 4020);
  EXPECT_EQ(img->frameShape(), QFrame::Box);
  EXPECT_EQ(octets("Photo04.BRL").mid(8000), zeros);
  QTest::mouseClick(w->cmd(1), Qt::LeftButton);
  ASSERT_TRUE(w->cach(3)->isVisible());
  EXPECT_TRUE(w->op(0)->isEnabled());
  EXPECT_FALSE(w->btim()->isEnabled());
  apercu(w, "honneur_image");

  // Left button: dragged under the tag "img", dropped on the board; the grabbed point under the pointer.
  glisser::Contenu porte;
  glisser::fixerlanceur([&](QDrag* d) { porte = glisser::lire(d->mimeData()); });
  souris(img, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPointF(10, 20));
  souris(img, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPointF(10, 20));
  EXPECT_EQ(porte.etiquette, "img");
  deposer(w->centr(), "img", QString(), QPoint(300, 100));
  QByteArray f81 = octets("Photo04.BRL").mid(8000);
  EXPECT_EQ(f81.mid(90, 4), entierhonneur(1815) + entierhonneur(2205));
  EXPECT_EQ(f81.mid(96, 4), entierhonneur(int16_t(entwips(80))) + entierhonneur(int16_t(entwips(290))));
  // Right button: the lower right corner follows the pointer.
  souris(img, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, QPointF(5, 5));
  souris(img, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, QPointF(50, 60));
  souris(img, QEvent::MouseMove, Qt::NoButton, Qt::RightButton, QPointF(-4, 30));  // past the corner: ignored
  souris(img, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, QPointF(-4, 30));
  f81 = octets("Photo04.BRL").mid(8000);
  EXPECT_EQ(f81.mid(90, 4), entierhonneur(750) + entierhonneur(900));
  EXPECT_EQ(f81.mid(96, 4), entierhonneur(int16_t(entwips(80))) + entierhonneur(int16_t(entwips(290))));

  // A leader typed by hand: no photo of his, the other picture chosen (value 41 = 1).
  deposer(w->lbs(0), "ljo", "DUPONT X.");
  w->cbn(0)->setEditText("15");
  QTest::mouseClick(w->bti(0), Qt::LeftButton);
  EXPECT_EQ(w->lbg(0)->text(), "Dupont X.");
  EXPECT_FALSE(w->op(0)->isEnabled());
  EXPECT_TRUE(w->op(1)->isChecked());
  EXPECT_EQ(para(41), 1);
  EXPECT_TRUE(w->btim()->isEnabled());

  // Another picture through the dialog; a path of 91 characters is refused.
  const QString autre = image("autre.png", Qt::blue);
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierOuvrir, autre);
    QTest::mouseClick(w->btim(), Qt::LeftButton);
    EXPECT_EQ(r.vues.at(0).titre, "BRALO-II");
  }
  EXPECT_EQ(octets("Photo04.BRL").mid(8000, 90), autre.toLatin1().leftJustified(90, ' '));
  const QByteArray choisie = octets("Photo04.BRL");
  {
    RepondeurScripte r;
    r.fichier(ui::Boite::FichierOuvrir, "/" + QString(86, 'a') + ".png");
    r.message("90 caractères");
    QTest::mouseClick(w->btim(), Qt::LeftButton);
  }
  EXPECT_EQ(octets("Photo04.BRL"), choisie);

  // The options, written at once.
  QTest::mouseClick(w->chkim(0), Qt::LeftButton);
  EXPECT_EQ(para(64), 0);
  EXPECT_EQ(img->frameShape(), QFrame::NoFrame);
  QTest::mouseClick(w->lbchk(1), Qt::LeftButton);
  EXPECT_FALSE(w->chkim(1)->isChecked());
  EXPECT_EQ(para(44), 0);
  EXPECT_FALSE(img->isVisible());
  for (QWidget* o : {static_cast<QWidget*>(w->op(0)), static_cast<QWidget*>(w->op(1)),
                     static_cast<QWidget*>(w->chkim(0)), static_cast<QWidget*>(w->btim())})
    EXPECT_FALSE(o->isEnabled()) << o->objectName().toStdString();
  QTest::mouseClick(w->lbchk(1), Qt::LeftButton);
  EXPECT_TRUE(img->isVisible());
  EXPECT_TRUE(w->op(1)->isEnabled() && w->chkim(0)->isEnabled() && w->btim()->isEnabled());
  EXPECT_FALSE(w->op(0)->isEnabled());
}

TEST_F(FenetreHonneur, UneImageDuProgrammeWindowsOuUnMetafichierEstSignalee) {
  c.effectif("BREST", {"ROUX/Paul"});
  ouvrir();
  ecrireoctets("tablho04.BRL", plancheoctets({"ROUX P.", "", ""}, {"12", "", ""}));
  const QString wmf = d.chemin("coupe.wmf");
  QFile f(wmf);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray::fromHex("d7cdc69a0000") + QByteArray(40, '\0'));  // a placeable metafile's header
  f.close();
  fixtures::ecrireslotpara(1, 44, Valeur::entier(1));
  fixtures::ecrireslotpara(1, 41, Valeur::entier(1));
  for (const QString& chemin : {QStringLiteral("C:\\Images\\coupe.bmp"), wmf}) {
    SCOPED_TRACE(chemin.toStdString());
    ecrirephotos("Photo04.BRL", {}, fichephotooctets(chemin, 1815, 2025, 1380, 1950));
    const QByteArray avant = octets("Photo04.BRL");
    honneur* w = nullptr;
    {
      RepondeurScripte r;
      r.message("n'a pas été trouvée ou n'est pas conforme.", ui::reponse::Annuler);
      w = afficher();
      ASSERT_NE(w, nullptr);
      EXPECT_TRUE(r.vues.at(0).texte.contains(chemin));
    }
    EXPECT_TRUE(w->img()->pixmap().isNull());
    EXPECT_EQ(octets("Photo04.BRL"), avant);
    fermer(w);
    G().reponseimage = 0;
  }
}

TEST_F(FenetreHonneur, FermerImprimerEtBarreDOutils) {
  ouvrir();
  ecrireoctets("tablho04.BRL", plancheoctets({"ROUX P.", "", ""}, {"12", "", ""}) + plancheoctets({"FAURE L.", "", ""}, {"14", "", ""}) +
                                   plancheoctets({"BLANC J.", "", ""}, {"16", "", ""}));
  honneur* w = afficher();
  w->lcb()->setValue(3);
  fermer(w);
  EXPECT_EQ(para(27), 3);
  w = afficher();
  EXPECT_EQ(w->numtableau(), 3);
  EXPECT_EQ(w->lbt(0)->text(), "Tableau d'honneur n° 3");
  fermer(w);
  ecrireoctets("tablho04.BRL", octets("tablho04.BRL") + plancheoctets({"PETIT M.", "", ""}, {"10", "", ""}));
  for (const auto& [stocke, montre] : {std::pair{9, 4}, std::pair{0, 1}}) {
    fixtures::ecrireslotpara(1, 27, Valeur::entier(int16_t(stocke)));
    w = afficher();
    EXPECT_EQ(w->numtableau(), montre) << stocke;
    fermer(w);
  }

  w = afficher();
  // One key down each, as the system sends them: any key with Shift and Alt
  // held, or the Alt key pressed while Shift is held (X11 gives it the state before it).
  auto touche = [w](Qt::Key k, Qt::KeyboardModifiers m) {
    QKeyEvent e(QEvent::KeyPress, k, m);
    QApplication::sendEvent(w, &e);
  };
  touche(Qt::Key_A, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_TRUE(w->bar()->isHidden());
  touche(Qt::Key_Alt, Qt::ShiftModifier);
  EXPECT_FALSE(w->bar()->isHidden());
  touche(Qt::Key_S, Qt::ShiftModifier);
  EXPECT_FALSE(w->bar()->isHidden());

  // A list panel open: that list, titled.
  w->bar_ButtonClick(4);
  {
    RepondeurScripte r;
    r.attendre({ui::Boite::Modale, "imprit", {}, [w](const ui::Boite&, QDialog*) {
                  EXPECT_EQ(G().titreimpr, "Tableau d'honneur");
                  EXPECT_EQ(G().champimpr, "Classement total");
                  EXPECT_EQ(G().soustitreimpr, "");
                  EXPECT_EQ(G().grilleactive.data(), w->g1(1));
                }});
    w->bouton(9)->trigger();
  }
  // Both panels closed: the screen, after the question, then the toolbar and arrows back.
  QTest::mouseClick(w->bt(2), Qt::LeftButton);
  ASSERT_FALSE(w->cach(2)->isVisible());
  EXPECT_FALSE(w->bouton(13)->isEnabled());
  const QString pdf = dossier + "/honneur.pdf";
  {
    const SansImprimante sans;
    RepondeurScripte r;
    r.message("Imprimer l'écran ?", ui::reponse::Annuler);
    w->bouton(9)->trigger();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    r.message("Imprimer l'écran ?", ui::reponse::OK);
    r.fichier(ui::Boite::FichierEnregistrer, pdf);
    w->bouton(9)->trigger();
    EXPECT_EQ(r.vues.at(1).titre, "Impression");
    // Into a folder that is gone: said, no file, the window as it was.
    r.message("Imprimer l'écran ?", ui::reponse::OK);
    r.fichier(ui::Boite::FichierEnregistrer, dossier + "/parti/honneur.pdf");
    r.message("L'impression n'a pas pu commencer.");
    w->bouton(9)->trigger();
    EXPECT_FALSE(QFileInfo::exists(dossier + "/parti/honneur.pdf"));
  }
  EXPECT_GT(QFileInfo(pdf).size(), 1000);
  EXPECT_FALSE(w->bar()->isHidden());
  EXPECT_FALSE(w->bti(6)->isHidden());
  EXPECT_FALSE(w->bti(7)->isHidden());
  EXPECT_FALSE(w->cmd(0)->isHidden());
}

TEST_F(FenetreHonneur, JamaisLeFichierDUneAutreEquipe) {
  c.effectif("BREST", {"ROUX/Paul"});
  c.effectif("LENS", {"MOREL/Alain"});
  ouvrir();
  const QString roux = image("roux.png", Qt::red);
  ecrireoctets("tablho04.BRL", plancheoctets({"ROUX P.", "", ""}, {"12", "", ""}));
  ecrireoctets("tablho02.BRL", plancheoctets({"MOREL A.", "", ""}, {"10", "", ""}));
  ecrirephotos("Photo04.BRL", {{1, roux}}, fichephotooctets("", 1815, 2025, 1380, 1950));
  ecrirephotos("Photo02.BRL", {{1, roux}}, fichephotooctets("", 1815, 2025, 1380, 1950));
  fixtures::ecrireslotpara(1, 44, Valeur::entier(1));
  fixtures::ecrireslotpara(1, 41, Valeur::entier(0));
  honneur* w = afficher();
  ASSERT_EQ(w->etatphoto(), 3);
  QTest::mouseClick(w->cmd(0), Qt::LeftButton);

  const QStringList autres = {"tablho02.BRL", "Photo02.BRL", "J02.BRL"};
  std::map<QString, QByteArray> avant;
  for (const QString& n : autres) avant[n] = octets(n);
  Globales& g = G();
  g.nomequipe = "LENS";
  g.numequipe = 2;
  fichier(numero::honneur).ouvrir(dossier + "/tablho02.BRL", 242);
  fichier(numero::photos).ouvrir(dossier + "/Photo02.BRL", 100);
  fichier(numero::joueurs).ouvrir(dossier + "/J02.BRL", 1156);

  deposer(w->lb(1), "ljo", "FAURE L.");
  w->cbn(1)->setEditText("11");
  QTest::mouseClick(w->bti(0), Qt::LeftButton);
  EXPECT_EQ(octets("tablho04.BRL").mid(30, 30), QByteArray("FAURE L.").leftJustified(30, ' '));
  fichier(numero::honneur).ouvrir(dossier + "/tablho02.BRL", 242);
  {
    RepondeurScripte r;
    r.attendre({ui::Boite::ChoixPolice, "", police("Arial", 12, QColor(0, 0, 0), false), {}});
    QTest::mouseClick(w->lbs(0), Qt::LeftButton);
  }
  EXPECT_EQ(octets("tablho04.BRL").mid(126, 20), QByteArray("Arial").leftJustified(20, ' '));
  fichier(numero::photos).ouvrir(dossier + "/Photo02.BRL", 100);
  glisser::fixerlanceur([](QDrag*) {});
  souris(w->img(), QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPointF(0, 0));
  deposer(w->centr(), "img", QString(), QPoint(30, 45));
  EXPECT_EQ(octets("Photo04.BRL").mid(8096, 4), entierhonneur(675) + entierhonneur(450));

  for (const QString& n : autres) EXPECT_EQ(octets(n), avant[n]) << n.toStdString();
  EXPECT_EQ(w->etatphoto(), 3);  // still among BREST's players
  EXPECT_EQ(fichier(numero::joueurs).chemin(), dossier + "/J02.BRL");
}

}  // namespace
