// Every command that closes the windows first, met by a match sheet that stays
// open (a text its file cannot hold in the editor, its search panel): nothing
// of the command written, the sheet in front with its typing, the
// championship still open with its lock; once the sheet is settled the same
// command completes, with the files it gives when no window is open.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <utility>

#include "championships/frmform.h"
#include "core/fenetrage.h"
#include "core/fichieraleatoire.h"
#include "core/parametres.h"
#include "core/reglages.h"
#include "core/tables.h"
#include "core/textures.h"
#include "core/verrouchampionnat.h"
#include "matchdays/jx.h"
#include "matchsheets/equi.h"
#include "platform/grille/grille.h"
#include "saisonouverte.h"
#include "standings/triclassg.h"
#include "support/instantane.h"

namespace {

// Confirms every command, declines every save question (unless told to save),
// names the team to add, and keeps every box's text.
class RepondeurRestees : public ui::Repondeur {
 public:
  RepondeurRestees() : precedent_(ui::repondeur()) { ui::installerRepondeur(this); }
  ~RepondeurRestees() override { ui::installerRepondeur(precedent_); }
  ui::Reponse repondre(const ui::Boite& b, QDialog*) override {
    textes << b.texte;
    if (pendant && b.texte.contains(QStringLiteral("Des modifications ont été effectuées"))) std::exchange(pendant, nullptr)();
    ui::Reponse r;
    if (b.genre == ui::Boite::Saisie) {
      r.texte = QStringLiteral("PARIS");
    } else if (b.genre == ui::Boite::Message) {
      const bool question = b.texte.contains(QStringLiteral("Des modifications ont été effectuées"));
      switch (b.style & 7) {
        case ui::style::OuiNon:
        case ui::style::OuiNonAnnuler: r.bouton = question && !sauver ? ui::reponse::Non : ui::reponse::Oui; break;
        default: r.bouton = ui::reponse::OK; break;
      }
    }
    return r;
  }
  bool vu(const QString& morceau) const {
    for (const QString& t : textes)
      if (t.contains(morceau)) return true;
    return false;
  }
  QStringList textes;
  bool sauver = false;
  std::function<void()> pendant;  // run once, while the first save question is up

 private:
  ui::Repondeur* precedent_;
};

jx* jxrestees() { return qobject_cast<jx*>(fenetres::trouver(QStringLiteral("jx"))); }
equi* feuillerestee() { return qobject_cast<equi*>(fenetres::trouver(QStringLiteral("equi"))); }

struct CommandeFermante {
  const char* quoi;
  std::function<void()> lancer;
  bool fermechampionnat;  // the championship is closed once it completes
  const char* arret = nullptr;  // its own message when a window stays
};

struct FaconDeRester {
  const char* quoi;
  std::function<void()> preparer;  // on the open sheet
  std::function<void()> verifier;  // the sheet stayed as it was left
  std::function<void()> regler;    // as the user settles it
  const char* message;             // a box of the stop; null: the sheet's own
};

// A window of the program that stays while `refus` says so, saying nothing.
class FenetreQuiResteChoix : public QWidget {
 public:
  bool refus = true;

 protected:
  void closeEvent(QCloseEvent* e) override { e->setAccepted(!refus); }
};

// The editor of a name cell of the sheet, opened by its first letter as the user types it.
QLineEdit* editeurrestee(QChar premiere) {
  Grille* g = feuillerestee()->ge(0);
  g->SetActiveCell(2, 5);
  g->vue()->setFocus();
  QTest::keyClicks(QApplication::focusWidget(), QString(premiere));
  return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

}  // namespace

class FenetresRestees : public FenetresSurSaison {
 protected:
  QString racine, champ;

  // A fresh season per run, in the same place (the settings keep its path),
  // its settings of its own, the championship window open and locked.
  void ouvrirsaison() {
    racine = d.chemin(QStringLiteral("essai"));
    QDir(racine).removeRecursively();
    champ = racine + QStringLiteral("/Essai.~6K");
    QDir().mkpath(champ);
    Globales& g = G();
    g.dossierappli = racine + QStringLiteral("/bralo");
    g.dossiertextures = g.dossierappli + QStringLiteral("/textures/");
    QDir().mkpath(g.dossiertextures);
    qputenv("XDG_CONFIG_HOME", (racine + QStringLiteral("/config")).toUtf8());
    ouvrirreglages();
    ouvrirtextures();
    saison::ouvrir(saison::championnat(), champ, 3);
    g.dossierimages = ressourcesdessources() + QStringLiteral("/images/");
    g.dossiercommun = racine + QStringLiteral("/commun");
    QDir().mkpath(g.dossiercommun + QStringLiteral("/TESTS"));
    g.nomchamp = QStringLiteral("Essai");
    lireparametres();
    g.enrpara.memoireseule()[10] = Valeur::entier(2);  // opened before: no first-opening help
    ecrireparametres();
    ASSERT_TRUE(verrouchampionnat::prendre(champ, g.nomchamp));
    RepondeurQuiDecline muet;
    jx* w = qobject_cast<jx*>(fenetres::afficher(QStringLiteral("jx")));
    ASSERT_NE(w, nullptr);
    // Placed again once its frame is known, as the user finds it: the grid's
    // centred place, which the closing stores, is then the same in every run.
    QTRY_VERIFY(!placementenattente(w));
    g.nomequipe = QStringLiteral("LENS");
    g.journee = 3;
  }
  // The rules window, open as the deletion finds it.
  static void ouvrirregles() {
    RepondeurQuiDecline muet;
    QWidget* t = fenetres::charger(QStringLiteral("triclassg"));
    ASSERT_NE(t, nullptr);
    t->show();
  }
  void ouvrirfeuille() { ASSERT_NE(montrer(QStringLiteral("equi")), nullptr); }
  void finir() {
    {
      RepondeurQuiDecline muet;
      dechargertout();
    }
    verrouchampionnat::lacher();
    for (int n = 1; n <= numero::dernier; ++n) fichier(n).fermer();
    reinitialiserGlobales();
  }
  // The files as they stand, the lock's own bytes (its time and process) left out.
  Instantane fichiers() const {
    Instantane f = instantane(racine);
    for (auto it = f.begin(); it != f.end(); ++it)
      if (it.key().endsWith(verrouchampionnat::nomfichier)) it.value() = "verrou";
    return f;
  }
};

TEST_F(FenetresRestees, UneFenetreQuiResteArreteLaCommandeAvantToutEcrit) {
  const CommandeFermante commandes[] = {
      {"Gestion des championnats", [] { jxrestees()->gestionchampionnats(); }, true},
      {"fermeture de la fenêtre du championnat", [] { jxrestees()->close(); }, true},
      {"Fichier › Quitter", [] { jxrestees()->m(11)->trigger(); }, true},
      {"insérer une journée", [] { jxrestees()->m1(11)->trigger(); }, false},
      {"supprimer la journée affichée", [] { jxrestees()->m11(0)->trigger(); }, false},
      {"forfait général", [] { jxrestees()->m2(7)->trigger(); }, false},
      {"ajouter une équipe", [] { jxrestees()->m1(13)->trigger(); }, true},
      {"supprimer une équipe (barème)",
       [] {
         auto* t = qobject_cast<triclassg*>(fenetres::trouver(QStringLiteral("triclassg")));
         ASSERT_NE(t, nullptr);
         t->g1()->SetActiveCell(3, 4);
         t->supprimerequipe();
         QCoreApplication::processEvents();  // its return to the chooser, queued
       },
       true, "n'a pas été supprimée : la fenêtre « "},
  };
  const FaconDeRester restees[] = {
      {"un texte refusé dans la grille",
       [] {
         QLineEdit* e = editeurrestee(QLatin1Char('M'));
         ASSERT_NE(e, nullptr);
         e->setText(QStringLiteral("MARTINxΩ"));  // pasted: no key went through the window
       },
       [] {
         ASSERT_TRUE(feuillerestee()->ge(0)->EditMode());
         QLineEdit* e = feuillerestee()->ge(0)->findChild<QLineEdit*>();
         ASSERT_NE(e, nullptr);
         EXPECT_EQ(e->text(), QStringLiteral("MARTINxΩ"));
       },
       [] {
         feuillerestee()->activateWindow();
         QLineEdit* e = feuillerestee()->ge(0)->findChild<QLineEdit*>();
         ASSERT_NE(e, nullptr);
         QTest::keyClick(e, Qt::Key_Escape);
         EXPECT_FALSE(feuillerestee()->ge(0)->EditMode());
       },
       nullptr},
      {"le panneau des recherches", [] { feuillerestee()->ouvrirrecherches(); },
       [] { EXPECT_FALSE(feuillerestee()->cad()->isVisible()) << "the first closing put the panel away"; }, [] {},
       "est restée ouverte : la commande n'a pas été exécutée."},
  };

  for (const CommandeFermante& c : commandes) {
    SCOPED_TRACE(c.quoi);
    // What the command gives with no window open.
    ouvrirsaison();
    if (c.arret) ouvrirregles();
    {
      RepondeurRestees r;
      c.lancer();
    }
    const Instantane attendu = fichiers();
    finir();
    for (const FaconDeRester& k : restees) {
      SCOPED_TRACE(k.quoi);
      ouvrirsaison();
      ouvrirfeuille();
      if (c.arret) ouvrirregles();
      k.preparer();
      const Instantane avant = instantane(racine);
      {
        RepondeurRestees r;
        c.lancer();
        if (const char* m = c.arret ? c.arret : k.message) {
          EXPECT_TRUE(r.vu(QString::fromUtf8(m))) << r.textes.join("\n").toStdString();
        }
        EXPECT_FALSE(r.vu(QStringLiteral("N° de l'erreur"))) << r.textes.join("\n").toStdString();
      }
      EXPECT_EQ(differences(avant, instantane(racine)), QStringList());
      ASSERT_NE(feuillerestee(), nullptr);
      EXPECT_TRUE(feuillerestee()->isVisible());
      if (!fenetres::estchargee(QStringLiteral("triclassg"))) {
        QTRY_COMPARE(QApplication::activeWindow(), feuillerestee());
      }
      k.verifier();
      EXPECT_NE(jxrestees(), nullptr);
      EXPECT_EQ(verrouchampionnat::tenu(), champ);
      EXPECT_TRUE(QFile::exists(champ + "/" + verrouchampionnat::nomfichier));
      if (!c.arret) k.regler();
      if (c.arret) {
        // The sheet cannot be used under the modal rules window: as the box
        // asks, the user closes the rules window, then the sheet, and opens
        // the rules window again.
        RepondeurRestees r;
        ASSERT_TRUE(fenetres::decharger(QStringLiteral("triclassg")));
        k.regler();
        ASSERT_TRUE(fenetres::decharger(QStringLiteral("equi")));
        ouvrirregles();
      }
      QStringList r2;
      {
        RepondeurRestees r;
        c.lancer();
        EXPECT_FALSE(r.vu(QStringLiteral("N° de l'erreur"))) << r.textes.join("\n").toStdString();
        r2 = r.textes;
      }
      EXPECT_EQ(feuillerestee(), nullptr) << r2.join("\n").toStdString();
      EXPECT_EQ(jxrestees() && jxrestees()->isVisible(), !c.fermechampionnat);
      Instantane apres = fichiers();
      EXPECT_EQ(differences(attendu, apres), QStringList());
      finir();
    }
  }
}


// The chooser goes last: its « Quitter » and its close box leave it on show
// while its creation wizard is open or another window stays, with nothing
// written; settled, the same command ends as with nothing open.
TEST_F(FenetresRestees, LeChoixResteTantQuUneFenetreReste) {
  struct CommandeChoix {
    const char* quoi;
    std::function<void(frmForm*)> lancer;
    bool ditlafenetre;  // the closing walk names the window that stayed
  };
  const CommandeChoix commandes[] = {
      {"Quitter", [](frmForm* w) { w->bt_MouseUp(5); }, true},
      {"case de fermeture", [](frmForm* w) { w->close(); }, false},
  };
  struct Obstacle {
    const char* quoi;
    std::function<void(frmForm*)> preparer, regler;
    const char* sien = nullptr;  // a file its own ending writes, as a cancel writes it
  };
  QPointer<FenetreQuiResteChoix> autre;
  const Obstacle obstacles[] = {
      {"l'assistant de création", [](frmForm* w) { w->bt_MouseUp(1); }, [](frmForm*) {}, "bralo/LOGO_.BRL"},
      {"une autre fenêtre",
       [&](frmForm*) {
         autre = new FenetreQuiResteChoix;
         autre->setWindowTitle(QStringLiteral("Fiche restée"));
         autre->show();
       },
       [&](frmForm*) { autre->refus = false; }},
  };
  const fenetres::Fabrique ancienne =
      fenetres::remplacer(QStringLiteral("Apropos"), [&]() -> QWidget* { return autre.data(); });
  const auto ouvrirchoix = [&] {
    ouvrirsaison();
    finir();  // no championship open: only the settings
    Globales& g = G();
    g.dossierappli = racine + QStringLiteral("/bralo");
    g.dossiertextures = g.dossierappli + QStringLiteral("/textures/");
    ouvrirreglages();
    ouvrirtextures();
    g.repertoirecourant = racine;
    RepondeurQuiDecline muet;
    auto* w = qobject_cast<frmForm*>(fenetres::afficher(QStringLiteral("frmForm")));
    EXPECT_NE(w, nullptr);
    return w;
  };
  const auto choix = [] { return qobject_cast<frmForm*>(fenetres::trouver(QStringLiteral("frmForm"))); };
  for (const CommandeChoix& c : commandes) {
    SCOPED_TRACE(c.quoi);
    frmForm* w = ouvrirchoix();
    ASSERT_NE(w, nullptr);
    {
      RepondeurRestees r;
      c.lancer(w);
    }
    EXPECT_FALSE(choix() && choix()->isVisible());
    const Instantane attendu = fichiers();
    finir();
    for (const Obstacle& o : obstacles) {
      SCOPED_TRACE(o.quoi);
      w = ouvrirchoix();
      ASSERT_NE(w, nullptr);
      o.preparer(w);
      if (autre) fenetres::charger(QStringLiteral("Apropos"));  // the registry knows it by its name
      const auto sauf = [&](Instantane i) {
        if (o.sien) i.remove(QString::fromLatin1(o.sien));
        return i;
      };
      const Instantane avant = sauf(instantane(racine));
      {
        RepondeurRestees r;
        c.lancer(w);
        const bool dit = r.vu(QStringLiteral("est restée ouverte : la commande n'a pas été exécutée."));
        // A window whose closing said nothing is named; the chooser's own close box just ends its wizard.
        EXPECT_EQ(dit, c.ditlafenetre || autre) << r.textes.join("\n").toStdString();
        if (autre) {
          EXPECT_TRUE(r.vu(QStringLiteral("« Fiche restée »")));
        }
      }
      EXPECT_EQ(differences(avant, sauf(instantane(racine))), QStringList());
      ASSERT_EQ(choix(), w);
      EXPECT_TRUE(w->isVisible());
      EXPECT_FALSE(w->cadr(1) && w->cadr(1)->isVisible()) << "the wizard is cancelled";
      if (autre) {
        EXPECT_TRUE(autre->isVisible());
      }
      o.regler(w);
      {
        RepondeurRestees r;
        c.lancer(w);
      }
      EXPECT_FALSE(choix() && choix()->isVisible());
      EXPECT_FALSE(autre && autre->isVisible());
      EXPECT_EQ(differences(sauf(attendu), sauf(fichiers())), QStringList());
      delete autre.data();
      finir();
    }
  }
  fenetres::remplacer(QStringLiteral("Apropos"), ancienne);
}

// Two windows: the standings window, loaded first, closes with its own save;
// the sheet, its search panel on show, stays: the return to the chooser stops
// there, nothing of it written.
TEST_F(FenetresRestees, LaPremiereSeFermeAvecSonEnregistrementLaSecondeReste) {
  const auto preparer = [&] {
    ouvrirsaison();
    {
      RepondeurQuiDecline muet;
      ASSERT_NE(fenetres::afficher(QStringLiteral("FCLASS")), nullptr);
    }
    ouvrirfeuille();
    feuillerestee()->ouvrirrecherches();
  };
  // What the standings window's own closing writes.
  preparer();
  const Instantane avant = fichiers();
  {
    RepondeurQuiDecline muet;
    ASSERT_TRUE(fenetres::decharger(QStringLiteral("FCLASS")));
  }
  const Instantane seule = fichiers();
  ASSERT_NE(differences(avant, seule), QStringList()) << "its closing saves a setting";
  finir();

  preparer();
  {
    RepondeurRestees r;
    jxrestees()->gestionchampionnats();
    EXPECT_TRUE(r.vu(QStringLiteral("est restée ouverte : la commande n'a pas été exécutée.")));
  }
  EXPECT_FALSE(fenetres::estchargee(QStringLiteral("FCLASS")));
  ASSERT_NE(feuillerestee(), nullptr);
  EXPECT_TRUE(feuillerestee()->isVisible());
  EXPECT_EQ(differences(seule, fichiers()), QStringList());
  ASSERT_NE(jxrestees(), nullptr);
  EXPECT_TRUE(jxrestees()->isVisible());
  EXPECT_EQ(verrouchampionnat::tenu(), champ);
  finir();
}

// The chooser reached behind the open championship and closed by its close
// box: the standings window stays with the championship window.
TEST_F(FenetresRestees, LeChoixFermeDerriereLeChampionnatLaisseLeClassement) {
  ouvrirsaison();
  QWidget* classement = nullptr;
  {
    RepondeurQuiDecline muet;
    classement = fenetres::afficher(QStringLiteral("FCLASS"));
    ASSERT_NE(classement, nullptr);
  }
  auto* choix = qobject_cast<frmForm*>(fenetres::afficher(QStringLiteral("frmForm")));
  ASSERT_NE(choix, nullptr);
  {
    RepondeurRestees r;
    choix->close();
    EXPECT_TRUE(r.textes.isEmpty()) << r.textes.join("\n").toStdString();
  }
  EXPECT_FALSE(choix->isVisible());
  ASSERT_EQ(fenetres::trouver(QStringLiteral("FCLASS")), classement);
  EXPECT_TRUE(classement->isVisible());
  ASSERT_NE(jxrestees(), nullptr);
  EXPECT_TRUE(jxrestees()->isVisible());
  finir();
}

// The sheet's closing asks its question; the same command started again
// meanwhile (a key, a queued call) does nothing, and the first completes
// once, as with no window open.
TEST_F(FenetresRestees, LaCommandeRelanceePendantLaQuestionNeFaitRien) {
  ouvrirsaison();
  {
    RepondeurRestees r;
    jxrestees()->gestionchampionnats();
  }
  const Instantane attendu = fichiers();
  finir();

  ouvrirsaison();
  ouvrirfeuille();
  QLineEdit* e = editeurrestee(QLatin1Char('D'));
  ASSERT_NE(e, nullptr);
  QTest::keyClicks(e, QStringLiteral("UPONT"));
  QTest::keyClick(e, Qt::Key_Return);
  ASSERT_EQ(feuillerestee()->ge(0)->GetText(2, 5), QStringLiteral("DUPONT"));
  RepondeurRestees r;
  int relances = 0;
  r.pendant = [&] {
    ++relances;
    jxrestees()->gestionchampionnats();
    EXPECT_NE(jxrestees(), nullptr) << "the second call did nothing";
    EXPECT_EQ(verrouchampionnat::tenu(), champ);
  };
  jxrestees()->gestionchampionnats();
  EXPECT_EQ(relances, 1);
  EXPECT_EQ(r.textes.filter(QStringLiteral("Des modifications ont été effectuées")).size(), 1) << r.textes.join("\n").toStdString();
  EXPECT_EQ(feuillerestee(), nullptr);
  EXPECT_EQ(jxrestees(), nullptr);
  EXPECT_EQ(differences(attendu, fichiers()), QStringList());
  finir();
}
