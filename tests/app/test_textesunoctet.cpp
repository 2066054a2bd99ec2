// The program's files keep a text one byte a character (Windows-1252): a
// character they cannot hold, typed wherever a text goes into such a file, is
// refused with its message and never stored as "?".
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <map>

#include "club/results/syntclub.h"
#include "club/sheet/leclub.h"
#include "club/statistics/resuclub.h"
#include "clubadmin/fees/cotis.h"
#include "core/boutonimage.h"
#include "core/fenetres.h"
#include "core/logo.h"
#include "core/parametres.h"
#include "gridservices/agenc.h"
#include "gridservices/fondsgraphiques.h"
#include "matchdays/fcom.h"
#include "matchdays/jx.h"
#include "matchsheets/equi.h"
#include "platform/grille/grille.h"
#include "players/carriere.h"
#include "players/jox.h"
#include "players/phot.h"
#include "squad/honneur.h"
#include "standings/fclass.h"
#include "tests/app/saisonouverte.h"
#include "welcome/entree.h"

namespace {

const QString refus = QStringLiteral("que les fichiers ne savent pas enregistrer");
const QString sourire = QString::fromUtf8("😀");

// The text typed into the cell as the user types it, the emoji one key (both
// its halves in the key's text), then Enter; false when the cell opens no editor.
bool taper(Grille& g, int col, int row, const QString& texte) {
  g.SetActiveCell(col, row);
  g.vue()->setFocus();
  if (!QApplication::focusWidget()) return false;
  QTest::keyClick(QApplication::focusWidget(), texte.at(0).toLatin1());
  auto* editeur = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (!editeur) return false;
  QTest::sendKeyEvent(QTest::Click, editeur, Qt::Key_unknown, texte.mid(1), Qt::NoModifier);
  QTest::keyClick(editeur, Qt::Key_Return);
  return true;
}

class TextesUnOctet : public FenetresSurSaison {
 protected:
  // The season open, with the application folder and its LOGO_.BRL.
  void saisonavecappli() {
    saisonouverte();
    G().dossierappli = d.chemin("appli");
    QDir().mkpath(G().dossierappli);
    Ouvrlog(0);
  }
  // The window shown by name, set up with its boxes declined; null when none opened.
  static QWidget* montrer(const char* fenetre, const std::function<void(QWidget*)>& preparer) {
    RepondeurQuiDecline muet;
    QWidget* w = fenetres::afficher(QString::fromLatin1(fenetre));
    if (w && preparer) preparer(w);
    return w;
  }
  // Every file of the test's folder, the application folder's among them.
  std::map<QString, QByteArray> fichiers() const {
    std::map<QString, QByteArray> f;
    QDirIterator i(d.racine(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (i.hasNext()) {
      QFile e(i.next());
      if (e.open(QIODevice::ReadOnly)) f[i.filePath()] = e.readAll();
    }
    return f;
  }
};

}  // namespace

// The grids whose cells go into a record file: the text refused stays in the
// cell's editor, the cell keeps what it held.
TEST_F(TextesUnOctet, LesGrillesDesFichiersRefusentUnCaractereQuIlsNeSaventPasGarder) {
  struct Cas {
    const char* fenetre;
    const char* grille;
    int col, row;  // a cell that takes a text
    std::function<void(QWidget*)> preparer = {};
  };
  // A player's career file, blank, chosen in the list as the user chooses it.
  const auto carrierevide = [this](QWidget* w) {
    QFile f(d.chemin("commun/Joueurs/Leroy  Marc"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QByteArray b(238, '\0');
    b.replace(0, 25, QByteArray(25, ' '));
    b.replace(55, 175, QByteArray(175, ' '));
    f.write(b);
    f.close();
    carriere* c = static_cast<carriere*>(w);
    c->rempl();
    c->cb()->setCurrentIndex(0);
    c->choixfichier();
  };
  const Cas cas[] = {
      {"jx", "g1", 1, 1},                // a team of the match day
      {"datrenc", "g1", 9, 3},           // the match's ground, in the match day's file
      {"cal", "g1", 8, 2},               // a match's status, in place of its score
      {"entrain", "g1", 1, 1},           // a player of the session
      {"cotis", "g10", 4, 1},            // an item of the player's fees
      {"cotis", "g2", 1, 8, [](QWidget* w) { static_cast<cotis*>(w)->voir(0); }},  // the new player's team
      {"carriere", "g1_0", 1, 1, carrierevide},  // a club of the career
      {"optld", "g1", 1, 1},             // an option of a drop-down list
      {"listejo", "g1", 1, 1},           // a player of a list
      {"webb", "g1", 2, 2},              // a link's name
      {"triclassg", "g3", 6, 9},         // a text of the rules
      {"triclassg", "g5", 1, 1},         // an option's heading
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.fenetre) + " " + c.grille);
    saisonouverte();
    QWidget* w = nullptr;
    {
      RepondeurQuiDecline muet;
      w = fenetres::charger(QString::fromLatin1(c.fenetre));
      ASSERT_NE(w, nullptr);
      w->show();
      w->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(w));
      if (c.preparer) c.preparer(w);
    }
    auto* g = w->findChild<Grille*>(QString::fromLatin1(c.grille));
    ASSERT_NE(g, nullptr);
    const QString avant = g->GetText(c.col, c.row);
    {
      RepondeurScripte r;
      r.message(QStringLiteral("« Sète ") + sourire + QStringLiteral(" » contient le caractère « ") + sourire +
                QStringLiteral(" », que les fichiers"));
      ASSERT_TRUE(taper(*g, c.col, c.row, QStringLiteral("Sète ") + sourire)) << "no editor";
      auto* editeur = qobject_cast<QLineEdit*>(QApplication::focusWidget());
      ASSERT_NE(editeur, nullptr) << "the refused text stays in its editor";
      EXPECT_EQ(editeur->text(), QStringLiteral("Sète ") + sourire);
      QTest::keyClick(editeur, Qt::Key_Escape);
    }
    EXPECT_EQ(g->GetText(c.col, c.row), avant);
    {
      // A text the file holds is taken.
      RepondeurQuiDecline muet;
      ASSERT_TRUE(taper(*g, c.col, c.row, QStringLiteral("Sète")));
      EXPECT_EQ(g->GetText(c.col, c.row), QStringLiteral("Sète"));
      dechargertout();
    }
  }
}

// The boxes, the panels, the file dialogs and the cells pasted into whose text
// goes into a record: refused with its message, and no file of the folder changed.
TEST_F(TextesUnOctet, LesTextesDesFichiersRefusentUnCaractereQuIlsNeSaventPasGarder) {
  const QString titre = QStringLiteral("FC Sète ") + sourire;
  const QString image = QStringLiteral("/tmp/图/logo.gif");
  struct Cas {
    const char* quoi;
    const char* fenetre;  // opened by name; none for a service
    std::function<void(RepondeurScripte&)> repondre;  // the text the user gives a box
    std::function<void(QWidget*)> faire;
    std::function<void(QWidget*)> preparer = {};  // before the files are noted
    QString message = refus;                        // the start of the refusal's text; empty: said by repondre
  };
  // The window made active, as the user finds it: it reads its team's files then.
  const auto actif = [](QWidget* w) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  };
  // The clipboard pasted over the cell with Ctrl+V, as the user pastes.
  const auto coller = [](Grille& g, int col, int row, const QString& texte) {
    QApplication::clipboard()->setText(texte);
    g.SetActiveCell(col, row);
    QTest::keyClick(g.vue(), Qt::Key_V, Qt::ControlModifier);
  };
  // An input box refuses the text at its OK and comes back holding it; Cancel then.
  const auto boite = [](const char* invite, const QString& texte) {
    return [invite, texte](RepondeurScripte& r) {
      r.saisie(invite, texte).message(refus).saisie(invite, QString(), texte);
    };
  };
  // The font dialog answers a face whose name Windows-1252 cannot hold.
  const auto policechinoise = [](RepondeurScripte& r) {
    ui::Police p;
    p.police = QFont(QStringLiteral("文泉驿"), 12);
    r.attendre({ui::Boite::ChoixPolice, "", {ui::reponse::OK, "", std::nullopt, p}});
  };
  const Cas cas[] = {
      {"the club title of the club statistics", "resuclub",
       boite("Tapez l'intitulé de votre club SVP.", titre),
       [](QWidget* w) { QTest::mouseClick(static_cast<resuclub*>(w)->lab(), Qt::RightButton); }, {}, QString()},
      {"the club title of the club results", "Syntclub",
       boite("Tapez l'intitulé de votre club SVP.", titre),
       [](QWidget* w) { QTest::mouseClick(static_cast<Syntclub*>(w)->lab(), Qt::RightButton); }, {}, QString()},
      {"a picture of the welcome screen", "Entree",
       [&](RepondeurScripte& r) { r.fichier(ui::Boite::FichierOuvrir, image); },
       [](QWidget* w) {
         static_cast<Entree*>(w)->choisir(5);
         static_cast<Entree*>(w)->imlog();
       }},
      {"the animation of the welcome screen", "Entree",
       [&](RepondeurScripte& r) { r.fichier(ui::Boite::FichierOuvrir, image); },
       [](QWidget* w) { static_cast<Entree*>(w)->gifani(); }},
      {"the font of the welcome screen's title", "Entree",
       policechinoise, [](QWidget* w) { static_cast<Entree*>(w)->police(15); }},
      {"a font of the club results", "Syntclub", policechinoise,
       [](QWidget* w) { static_cast<Syntclub*>(w)->lbco_Click(0); }},
      {"a font of the miscellaneous prints", "agenc", policechinoise,
       [](QWidget* w) { static_cast<agenc*>(w)->lbco_Click(0); }},
      {"a chart's background picture", nullptr,
       [](RepondeurScripte& r) { r.fichier(ui::Boite::FichierOuvrir, QStringLiteral("/tmp/图/fond.bmp")); },
       [](QWidget*) { EXPECT_EQ(choisirimagefond(QString()), QString()); }},
      {"a heading of the standings", "FCLASS",
       boite("Tapez le nouvel intitulé de cette cellule svp.", titre),
       [](QWidget* w) { Q_EMIT static_cast<FCLASS*>(w)->g1()->RightClick(1, 2, 0, 0, 0); }, {}, QString()},
      {"a title of the miscellaneous prints", "agenc",
       {},
       [&](QWidget* w) {
         QLineEdit* l = static_cast<agenc*>(w)->lti(0);
         const QString avant = l->text();
         l->setText(titre);
         EXPECT_FALSE(static_cast<agenc*>(w)->puterparam());
         l->setText(avant);  // mended: a refused title would keep the window open
       }},
      {"the caption of an honours table", "honneur",
       {},
       [&](QWidget* w) {
         auto* h = static_cast<honneur*>(w);
         h->lb(0)->setText(QStringLiteral("Martin"));
         h->lbs(0)->setText(QStringLiteral("Martin"));
         h->cbn(0)->setEditText(QStringLiteral("12"));
         const QString avant = h->txt()->text();
         h->txt()->setText(titre);
         EXPECT_FALSE(h->puter());
         h->txt()->setText(avant);  // a refused legend in its box would keep the window at its closing
       }},
      {"the caption of the team's picture", "Phot",
       boite("Tapez la légende voulue svp.", titre),
       [](QWidget* w) {
         QLabel* l = static_cast<Phot*>(w)->lbtx();
         QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), l->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                       Qt::RightButton, Qt::NoModifier);
         QApplication::sendEvent(l, &e);
       },
       {},
       QString()},
      {"a font of the championship window's options", "jx", policechinoise,
       [](QWidget* w) { static_cast<jx*>(w)->m6_Click(0); }},
      {"the default font of a match day's comments", "fcom", policechinoise,
       [](QWidget* w) { static_cast<fcom*>(w)->bar_Click(15); }},
      {"the rating base of the match sheets", "equi",
       boite("Tapez la base de la notation.", QStringLiteral("sur 10 ") + sourire),
       [](QWidget* w) { static_cast<equi*>(w)->m4_Click(2); }, {}, QString()},
      {"the font of the team picture's caption", "Phot", policechinoise,
       [](QWidget* w) {
         QLabel* l = static_cast<Phot*>(w)->lbtx();
         QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), l->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                       Qt::RightButton, Qt::ControlModifier);
         QApplication::sendEvent(l, &e);
       }},
      {"the caption of the club's picture", "leclub",
       boite("Tapez le texte voulu svp.", titre),
       [](QWidget* w) { QTest::mouseClick(static_cast<leclub*>(w)->loga(), Qt::LeftButton, Qt::ControlModifier, QPoint(3, 3)); },
       [](QWidget* w) {
         auto* c = static_cast<leclub*>(w);
         c->tx()->setText(QStringLiteral("Alpha"));
         c->creer();
         c->choisirzone(3);
       },
       QString()},
      {"a phone number pasted into the players' card", "jox",
       {},
       [&](QWidget* w) { coller(*static_cast<jox*>(w)->g2(0), 2, 11, QStringLiteral("06 \u03A9")); },  // the card writes a change at once
       actif,
       QStringLiteral("Le caractère \"\u03A9\" ne peut pas être enregistré dans le fichier des joueurs.")},
      {"a name pasted into the match sheet", "equi",
       {},
       [&](QWidget* w) {
         // The sheet goes to its file when saved: the cell keeps what it held.
         Grille& g = *static_cast<equi*>(w)->ge(0);
         const QString avant = g.GetText(2, 5);
         coller(g, 2, 5, QStringLiteral("Dupont \u03A9"));
         EXPECT_EQ(g.GetText(2, 5), avant);
       },
       actif,
       QStringLiteral("Le caractère \"\u03A9\" ne peut pas être enregistré dans la feuille de match.")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    saisonavecappli();
    QWidget* w = nullptr;
    if (c.fenetre) {
      w = montrer(c.fenetre, c.preparer);
      ASSERT_NE(w, nullptr);
    }
    const auto avant = fichiers();
    {
      RepondeurScripte r;
      if (c.repondre) c.repondre(r);
      if (!c.message.isEmpty()) r.message(c.message);
      c.faire(w);
    }
    EXPECT_TRUE(fichiers() == avant) << "a file changed";
    RepondeurQuiDecline muet;
    dechargertout();
  }
}

// A text refused once it is whole stays where it was typed: « abc », a pasted
// « Ω » (the line's own Paste), OK, the message, OK; the box is back holding
// « abcΩ », the caret after the « Ω », nothing selected; Backspace, « def », OK:
// « abcdef » is stored, after one message.
TEST_F(TextesUnOctet, UnTexteRefuseResteOuIlAEteTape) {
  const QString omega = QStringLiteral("\u03A9");
  // The user's typing in a line: « abc », then « Ω » pasted by the line's own menu.
  const auto taperabc = [omega](QLineEdit* l) {
    l->selectAll();
    QTest::keyClicks(l, QStringLiteral("abc"));
    QApplication::clipboard()->setText(omega);
    l->paste();
  };
  // The line after the refusal: its typing kept, the caret after the « Ω »; then corrected.
  const auto corriger = [omega](QLineEdit* l) {
    EXPECT_EQ(l->text(), QStringLiteral("abc") + omega);
    EXPECT_FALSE(l->hasSelectedText());
    EXPECT_EQ(l->cursorPosition(), 4);
    QTest::keyClick(l, Qt::Key_Backspace);
    QTest::keyClicks(l, QStringLiteral("def"));
  };
  const auto boite = [&](QDialog& b) {
    auto* l = b.findChild<QLineEdit*>(QStringLiteral("saisie"));
    ASSERT_NE(l, nullptr);
    taperabc(l);
    QTest::mouseClick(boutonboite(b, QStringLiteral("OK")), Qt::LeftButton);
    ASSERT_TRUE(b.isVisible()) << "the box closed on a refused text";
    corriger(l);
    QTest::mouseClick(boutonboite(b, QStringLiteral("OK")), Qt::LeftButton);
  };
  const auto titreclub = [] { return intituleclub().trimmed(); };
  struct Cas {
    const char* quoi;
    const char* fenetre;
    const char* invite;
    std::function<void(QWidget*)> ouvrir;  // what opens the box
    std::function<QString(QWidget*)> stocke;
    std::function<void(QWidget*)> preparer = {};
  };
  const Cas cas[] = {
      {"the club title of the club statistics", "resuclub", "Tapez l'intitulé de votre club SVP.",
       [](QWidget* w) { QTest::mouseClick(static_cast<resuclub*>(w)->lab(), Qt::RightButton); },
       [&](QWidget* w) {
         EXPECT_EQ(static_cast<resuclub*>(w)->lab()->text(), "abcdef");
         return titreclub();
       }},
      {"the club title of the club results", "Syntclub", "Tapez l'intitulé de votre club SVP.",
       [](QWidget* w) { QTest::mouseClick(static_cast<Syntclub*>(w)->lab(), Qt::RightButton); },
       [&](QWidget* w) {
         EXPECT_EQ(static_cast<Syntclub*>(w)->lab()->text(), "abcdef");
         return titreclub();
       }},
      {"a heading of the standings", "FCLASS", "Tapez le nouvel intitulé de cette cellule svp.",
       [](QWidget* w) { Q_EMIT static_cast<FCLASS*>(w)->g1()->RightClick(1, 2, 0, 0, 0); },
       [](QWidget* w) {
         EXPECT_EQ(static_cast<FCLASS*>(w)->g1()->GetText(2, 0), "abcdef");
         return enregistrementparametres(4)[8].verstexte().trimmed();
       }},
      {"the caption of the team's picture", "Phot", "Tapez la légende voulue svp.",
       [](QWidget* w) {
         QLabel* l = static_cast<Phot*>(w)->lbtx();
         QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), l->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                       Qt::RightButton, Qt::NoModifier);
         QApplication::sendEvent(l, &e);
       },
       [](QWidget* w) { return static_cast<Phot*>(w)->lbtx()->text(); }},
      {"the rating base of the match sheets", "equi", "Tapez la base de la notation.",
       [](QWidget* w) { static_cast<equi*>(w)->m4_Click(2); },
       [](QWidget*) { return G().enrpara[29].verstexte().trimmed(); }},
      {"the caption of the club's picture", "leclub", "Tapez le texte voulu svp.",
       [](QWidget* w) { QTest::mouseClick(static_cast<leclub*>(w)->loga(), Qt::LeftButton, Qt::ControlModifier, QPoint(3, 3)); },
       [](QWidget* w) { return static_cast<leclub*>(w)->loga()->text(); },
       [](QWidget* w) {
         auto* c = static_cast<leclub*>(w);
         c->tx()->setText(QStringLiteral("Alpha"));
         c->creer();
         c->choisirzone(3);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    saisonavecappli();
    QWidget* w = montrer(c.fenetre, c.preparer);
    ASSERT_NE(w, nullptr);
    {
      RepondeurScripte r;
      r.saisiereelle(QString::fromUtf8(c.invite), boite).message(refus);
      c.ouvrir(w);
      EXPECT_FALSE(r.reste());
    }
    EXPECT_EQ(c.stocke(w), "abcdef");
    RepondeurQuiDecline muet;
    dechargertout();
  }

  // A scripted answer refused: the box asked again holds it, the caret after the « Ω »; Cancel gives up.
  {
    saisonouverte();
    RepondeurQuiDecline muet;
    QWidget* w = fenetres::afficher(QStringLiteral("Syntclub"));
    ASSERT_NE(w, nullptr);
    const QString avant = titreclub();
    {
      RepondeurScripte r;
      r.saisie("Tapez l'intitulé", QStringLiteral("abc") + omega).message(refus);
      r.saisie("Tapez l'intitulé", QString(), QStringLiteral("abc") + omega);
      QTest::mouseClick(static_cast<Syntclub*>(w)->lab(), Qt::RightButton);
      ASSERT_EQ(r.vues.size(), 3u);
      EXPECT_EQ(r.vues[2].curseur, 4);
    }
    EXPECT_EQ(titreclub(), avant);
    dechargertout();
  }

  // The controls judged at their command: the control keeps its typing and
  // takes the focus back, nothing selected, however its focus-in selects.
  struct Controle {
    const char* quoi;
    const char* fenetre;
    std::function<QLineEdit*(QWidget*)> ligne;
    std::function<void(QWidget*)> commande;  // judges the whole text
    std::function<QString(QWidget*)> stocke;
    std::function<void(QWidget*)> preparer = {};
  };
  const Controle controles[] = {
      {"the caption of an honours table", "honneur", [](QWidget* w) { return static_cast<honneur*>(w)->txt(); },
       [](QWidget* w) { static_cast<honneur*>(w)->puter(); },
       [](QWidget*) { return G().enrhonneur.legende.trimmed(); },
       [](QWidget* w) {
         auto* h = static_cast<honneur*>(w);
         h->cmd_Click(0);  // the editing panel
         h->lb(0)->setText(QStringLiteral("Martin"));
         h->lbs(0)->setText(QStringLiteral("Martin"));
         h->cbn(0)->setEditText(QStringLiteral("12"));
       }},
  };
  for (const Controle& c : controles) {
    SCOPED_TRACE(c.quoi);
    saisonouverte();
    QWidget* w = montrer(c.fenetre, c.preparer);
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QLineEdit* l = c.ligne(w);
    l->setFocus();
    QCoreApplication::processEvents();
    taperabc(l);
    {
      RepondeurScripte r;
      r.boitereelle(refus, [](QDialog& b) { QTest::mouseClick(boutonboite(b, "OK"), Qt::LeftButton); });
      c.commande(w);
    }
    // The window manager gives the window back the keyboard once the box is gone.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == l; })) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() + " " + QApplication::focusWidget()->metaObject()->className() : std::string("aucun"));
    QCoreApplication::processEvents();  // what the focus-in queued
    corriger(l);
    {
      RepondeurQuiDecline muet;
      c.commande(w);
    }
    EXPECT_EQ(c.stocke(w), "abcdef");
    RepondeurQuiDecline muet;
    dechargertout();
  }
  // The careers window, modal as the program opens it: its new player's name box.
  saisonouverte();
  {
    RepondeurScripte r;
    r.modalereelle(QStringLiteral("carriere"), [&](QDialog& f) {
      auto* w = qobject_cast<carriere*>(&f);
      ASSERT_NE(w, nullptr);
      w->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(w));
      w->commande(1);
      QLineEdit* l = w->tx();
      ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == l; }));
      QCoreApplication::processEvents();  // the focus-in's selection
      taperabc(l);
      r.boitereelle(refus, [](QDialog& b) { QTest::mouseClick(boutonboite(b, "OK"), Qt::LeftButton); });
      QTest::mouseClick(w->bt(0), Qt::LeftButton);
      w->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(w));
      ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == l; }));
      QCoreApplication::processEvents();
      corriger(l);
      r.message(QStringLiteral("Vous allez procéder"), ui::reponse::OK);
      QTest::mouseClick(w->bt(0), Qt::LeftButton);
      EXPECT_EQ(w->cb()->currentText(), "abcdef");
      RepondeurQuiDecline muet;  // the season here keeps no settings file for the window's last choice
      w->close();
    });
    fenetres::affichermodal(QStringLiteral("carriere"));
    EXPECT_FALSE(r.reste());
  }
  EXPECT_TRUE(QFileInfo::exists(G().dossiercommun + QStringLiteral("/Joueurs/abcdef")));
  RepondeurQuiDecline muet;
  dechargertout();
}
