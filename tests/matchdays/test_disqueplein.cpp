// A full medium under the handlers that store a setting at once and the paths
// that write before they go on: each failure is said in its window's trap or
// its own message, the program goes on, the control shows what the file
// holds, the files are byte for byte as they were, and memory holds what the
// files hold (the buffers written again change nothing).
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTreeWidget>
#include <memory>

#include "core/astuces.h"
#include "core/enregistrements.h"
#include "core/logo.h"
#include "core/reglages.h"
#include "gridservices/configraph.h"
#include "gridservices/fondsgraphiques.h"
#include "gridservices/graphi2.h"
#include "jx_fixture.h"
#include "matchsheets/equi.h"
#include "platform/graphique/graphique.h"
#include "platform/grille/grille.h"
#include "players/ftxt.h"
#include "standings/triclassg.h"
#include "support/ecrituresbrutes.h"
#include "support/panne.h"
#include "championships/frmform.h"
#include "core/journees.h"
#include "platform/grille/couleurs.h"
#include "players/phot.h"
#include "core/fichiersdonnees.h"
#include "gridservices/config2.h"
#include "matchsheets/fmatch.h"
#include "club/results/syntclub.h"
#include "club/statistics/resuclub.h"
#include "core/logo.h"
#include "club/sheet/leclub.h"
#include "core/boutonimage.h"
#include "players/jox.h"
#include "scorers/classbut.h"
#include "squad/honneur.h"
#include "standings/fclass.h"
#include "welcome/paraclub.h"
#include "welcome/entree.h"
#include "championshipstats/vutot.h"
#include "squad/compo.h"
#include "core/texture.h"
#include "core/fonds.h"
#include "players/listejo.h"
#include "players/carriere.h"
#include "clubadmin/pitches/gesterrain.h"
#include "clubadmin/journeesterrain_fixture.h"
#include <QListWidget>
#include <QComboBox>
#include "squad/terrain.h"
#include "core/textures.h"
#include "platform/ui/clavier.h"

namespace {

// The trap's report of a full disk, with the handler's label.
RepondeurScripte::Attendu piege(const QString& libelle) {
  // A case tells one handler from another by `contient`, which holds the fixed sentence and the
  // handler's own label. The system's reason is left to the action below, so a right label with a
  // wrong reason still fails.
  RepondeurScripte::Attendu a;
  a.contient = QStringLiteral("Une erreur est survenue dans la procédure ") + libelle;
  // The full medium is played with a limit on file size, hence the rlim_t values further down. The
  // reason read in the box is therefore the one about the permitted size of a file, not one about
  // free space.
  a.action = [](const ui::Boite& b, QDialog*) { EXPECT_TRUE(b.texte.contains("La taille permise pour un fichier est dépassée.")) << b.texte.toStdString(); };
  return a;
}

// The message of a parameters setting that could not be stored.
RepondeurScripte::Attendu parametrenonenregistre() {
  // This box carries no handler label. It is recognised by its first sentence, and the reason has
  // to be the very end of the text, which is why endsWith is used here where the trap's check uses
  // contains.
  RepondeurScripte::Attendu a;
  a.contient = QStringLiteral("Ce réglage n'a pas été enregistré dans les paramètres du championnat");
  a.action = [](const ui::Boite& b, QDialog*) { EXPECT_TRUE(b.texte.endsWith("La taille permise pour un fichier est dépassée.")); };
  return a;
}

// The colour dialog, answered with a colour.
RepondeurScripte::Attendu couleurchoisie() {
  // The request is recognised by its kind alone. The colour returned is an arbitrary one, and the
  // cases that use it need it to differ from the stored colour, otherwise a control left on the
  // refused colour would look right.
  RepondeurScripte::Attendu c;
  c.genre = ui::Boite::Couleur;
  c.reponse.couleur = QColor(10, 20, 30);
  return c;
}

// A file that cannot be opened reads as an empty array, so a path that has no file compares equal
// before and after a case instead of stopping it.
QByteArray contenu(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A page of triclassg is in front of its siblings.
bool devant(triclassg* w, int i) {
  // Qt keeps a parent's children in stacking order and moves a raised widget to the end of the
  // list, so the page with the highest index is in front. With page 1 at index 7 and page 2 at
  // index 9, page 1 is covered and the answer is false.
  for (int k = 0; k < 4; ++k)
    if (k != i && w->mh3(k)->parentWidget()->children().indexOf(w->mh3(k)) >
                      w->mh3(i)->parentWidget()->children().indexOf(w->mh3(i)))
      return false;
  return true;
}

// The check box at the bottom of the chart settings.
QCheckBox* aideautomatique(configraph& w) {
  // The box is recognised by the beginning of its tooltip. Changing that text in the window means
  // changing it here too, or the search ends in the failure below.
  for (QCheckBox* b : w.findChildren<QCheckBox*>())
    if (b->toolTip().startsWith("Active l'aide automatique")) return b;
  ADD_FAILURE() << "no automatic help box";
  return nullptr;
}

// The accessors give the window that is already loaded, or load it on first use. A case calls them
// again and again, from its set-up to its checks, and has to reach the same window each time: one
// loaded afresh after the refused write would show the file's value whatever the handler had done.
class DisquePlein : public FenetreJx {
 protected:
  // The fixture owns it because the set-up, the action and the checks of a case are separate
  // functions that share it. The loop destroys it before it unloads the windows and deletes the
  // chart it was made for.
  std::unique_ptr<configraph> reglages_;  // the chart settings, made by hand as their chart window does
  QString cheminReglages() const { return dossiersysteme() + "/MSsystjb.Drv"; }
  triclassg* parametres() {
    // The cases call this repeatedly and count on getting back the window with its current page
    // and cells, not a new one. A null result is reported here but still returned to the caller.
    auto* w = qobject_cast<triclassg*>(fenetres::charger("triclassg"));
    EXPECT_TRUE(w);
    return w;
  }
  // The match sheet of NICE's first day, shown.
  equi* feuille() {
    return dujour<equi>("equi", [](equi* w) {
      w->activer();
      w->show();
    });
  }
  // Window `nom` on NICE's first day, loaded and `montrer` once.
  template <class W>
  W* dujour(const char* nom, const std::function<void(W*)>& montrer) {
    // A window already loaded is returned before the globals are touched, so a later call made to
    // read a control neither reopens the day nor runs `montrer` a second time.
    if (auto* w = qobject_cast<W*>(fenetres::trouver(nom))) return w;
    // The order matters: team and day are chosen, then the day is opened, and the window is loaded
    // last, once the current match is in place.
    G().nomequipe = "NICE";
    G().journee = 1;
    ouvrirjournee();
    auto* w = qobject_cast<W*>(fenetres::charger(nom));
    EXPECT_TRUE(w);
    if (w) montrer(w);
    return w;
  }
  // Unlike `dujour`, this needs a team but no day. The pending events are processed so that the
  // window has finished showing before a case clicks in it.
  honneur* tableau() {
    if (auto* w = qobject_cast<honneur*>(fenetres::trouver("honneur"))) return w;
    G().nomequipe = "NICE";
    auto* w = qobject_cast<honneur*>(fenetres::afficher("honneur"));
    EXPECT_TRUE(w);
    QCoreApplication::processEvents();
    return w;
  }
  // The team's name is set before chercherequipe, which works from it, and both come before the
  // window is loaded. Later calls return the window at the top and leave the current team alone.
  Phot* photos() {
    if (auto* w = qobject_cast<Phot*>(fenetres::trouver("Phot"))) return w;
    G().nomequipe = "NICE";
    chercherequipe();
    auto* w = qobject_cast<Phot*>(fenetres::charger("Phot"));
    EXPECT_TRUE(w);
    if (w) w->show();
    return w;
  }
  // The welcome window is displayed at the first call and found again afterwards, so the zone
  // chosen by a set-up is still the chosen one when the action and the checks run.
  Entree* accueil() {
    auto* e = dynamic_cast<Entree*>(fenetres::trouver("Entree"));
    if (!e) e = dynamic_cast<Entree*>(fenetres::afficher("Entree"));
    EXPECT_TRUE(e);
    return e;
  }
};

// A later write of another setting (through memory, as any writer of the
// record does) stores only that setting: the file becomes `avant` with it.
template <class Rec, class Changer, class Ecrire>
void autreecriture(const QString& chemin, const QByteArray& avant, const Changer& changer, const Ecrire& ecrire) {
  // `lire` and `ecrire` work on a raw pointer over a whole record, so a shorter file must stop
  // here. The assertion leaves this helper only; the loop ends the test later, through
  // HasFatalFailure.
  ASSERT_GE(avant.size(), Rec::longueur);
  Rec r;
  r.lire(avant.constData());
  changer(r);
  // The expected file is the old one with record 1 rewritten in place at offset 0. Bytes after
  // that record stay as they were, so a write that disturbs the following records is caught as
  // well.
  QByteArray attendu = avant;
  r.ecrire(attendu.data());
  // This is where a refused value left in memory would come out: the buffer goes to the file
  // whole, so the next writer would store the refused setting along with its own, and the
  // comparison would show both.
  ecrire();
  EXPECT_EQ(contenu(chemin), attendu) << "another setting written: " << chemin.toStdString();
}

}  // namespace

TEST_F(DisquePlein, UneEcritureRefuseeLaisseToutCommeAvant) {
  // The two limits decide which files refuse. At 4096 a settings record of 1977 bytes still fits
  // while the 7952 bytes of PARA.BRL do not, so an action that stores in both brings one box. At
  // 1000 the settings are refused too, and PARA.BRL with them.
  constexpr rlim_t applipleine = 1000;  // the settings (1977 bytes) and LOGO_.BRL (1120) cannot be rewritten
  constexpr rlim_t championnatplein = 4096;  // PARA.BRL (7952) and the match sheets neither; the settings can
  // One table serves the whole test: the loop opens the championship from it again for each case.
  // Whatever a case needs beyond it, such as a stored value or a folder, is put in place by its
  // own set-up.
  fixtures::Championnat c = sixequipes();
  c.feuille("NICE", 1).commentaire = "Feuille gardée";
  c.feuillebuts("NICE", 1).lieu = "D";
  c.ligne("NICE", 1, 1, {"MARTY C.", 60, 9});  // an own goal: the scorers' own-goal options are on
  c.joueur("NICE", 1).nom = "DUPONT";
  c.joueur("NICE", 1).prenom = "Jean";
  // These two are shared by the cases: the action fills them and the checks read them back. The
  // lambdas hold them by reference, so they must be declared outside the list and outlive it. A
  // value from the previous case stays there until an action overwrites it.
  QString avant;       // the control's stored value, taken before the write
  Valeur stocke;       // the same for a value of memory
  // The loop runs the members in this order: `preparer` with the medium free, `faire` under the
  // limit with the scripted answers, `verifier` once the limit is lifted, then `ensuite`. Anything
  // a window writes while it loads therefore belongs in `preparer`, or it would be refused too.
  struct Cas {
    const char* quoi;
    rlim_t limite;
    std::function<void()> preparer;                // before the medium fills
    std::function<void(RepondeurScripte&)> faire;  // the user's action, with the boxes it brings
    std::function<void()> verifier;                // the controls and memory afterwards
    std::function<void()> ensuite = nullptr;       // once the medium is free again and the files compared
  };
  // A control that stores its setting at once: it shows `montre`, memory holds
  // `memoire`; after the refused write both are what they were.
  const auto controle = [&](const char* quoi, rlim_t limite, std::function<void()> preparer,
                            std::function<QString()> montre, std::function<QString()> memoire,
                            std::function<void(RepondeurScripte&)> changer) {
    // The functions received are copied into the lambdas, as they run long after this call has
    // returned. `avant` alone is taken by reference, because the action and the checks have to see
    // the same string.
    return Cas{quoi, limite, std::move(preparer),
               [=, &avant](RepondeurScripte& r) {
                 // The old value is read before the change, and `changer` may use it to pick a
                 // different one. The control and memory have to agree at the start, so both
                 // functions must write a value the same way, for instance "1" and not "-1" for a
                 // checked box.
                 avant = montre();
                 ASSERT_EQ(memoire(), avant);
                 changer(r);
               },
               [=, &avant] {
                 // Comparing both with the old value separates two failures: a control left on the
                 // refused choice, and a buffer that kept it although the file did not.
                 EXPECT_EQ(montre(), avant);
                 EXPECT_EQ(memoire(), avant);
               }};
  };
  const auto coche = [](QAbstractButton* b) { return QString::number(b->isChecked() ? 1 : 0); };
  // Which of n radio buttons is checked.
  const auto choisi = [](int n, const std::function<QAbstractButton*(int)>& bouton) {
    // The buttons are asked for by number because each window has its own accessor. With none
    // checked the result is an empty string, which cannot equal a stored number and so fails the
    // comparison.
    for (int i = 0; i < n; ++i)
      if (bouton(i)->isChecked()) return QString::number(i);
    return QString();
  };
  // Different non-zero values count alike: a slot holding -1 and one holding 1 both give "1", the
  // text `coche` gives for a checked box.
  const auto entier = [](const Valeur& v) { return QString::number(v.versentier() != 0 ? 1 : 0); };
  std::vector<Cas> cas = {
      {"graphi2: image de fond", applipleine,
       [&] {
         // The buffer is changed first and written straight after, so memory and the settings file
         // already agree when the medium fills. Left unwritten, this value would make the later
         // rewriting of the buffers change the file.
         G().enrreglages.memoireseule().textures() = 1;
         ecrirereglages();
         graphi2::fenetre();
       },
       [&](RepondeurScripte& r) {
         graphi2* w = graphi2::fenetre();
         avant = fondgraphique(w->graph1()->modele().tag());
         // The answers are listed in the order the boxes come: the picture is chosen first, and
         // the refusal is reported when its name is to be stored.
         r.fichier(ui::Boite::FichierOuvrir, d.chemin("fond.bmp"));
         r.attendre(piege("\"Graph1_MouseUp\" de graphi2."));
         // The signal is emitted directly with both modifiers, which reaches the handler without a
         // real click on the chart.
         Q_EMIT w->graph1()->sourisRelachee(Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
       },
       [&] {
         graphi2* w = graphi2::existante();
         ASSERT_TRUE(w);
         EXPECT_EQ(fondgraphique(w->graph1()->modele().tag()), avant);
         EXPECT_FALSE(w->graph1()->modele().image().contains("fond.bmp"));  // not drawn
       }},
      {"equi: Réinitialiser (effacer) toutes les journées", championnatplein,
       [&] {
         G().nomequipe = "NICE";
         G().journee = 1;
         ouvrirjournee();
         auto* w = qobject_cast<equi*>(fenetres::charger("equi"));
         ASSERT_TRUE(w);
         w->activer();
         w->show();
       },
       [&](RepondeurScripte& r) {
         auto* w = fenetres::charger("equi");
         ASSERT_TRUE(w);
         QAction* reinit = nullptr;
         // The menu entry is looked for by its exact text among the window's actions. If the text
         // no longer matches, the assertion below stops the case before boxes are announced that
         // would never come.
         for (QAction* a : w->findChildren<QAction*>())
           if (a->text() == "Réinitialiser (effacer) toutes les journées") reinit = a;
         ASSERT_TRUE(reinit);
         // Both confirmations are accepted, so the erasing really starts and meets the refused
         // file. The comment checked afterwards shows that the sheet was not emptied on the way.
         r.message("ATTENTION !!!");
         r.message("Vous êtes vraiment sûr ?");
         r.attendre(piege("m_Click de Equi"));
         reinit->trigger();
       },
       [&] {
         // The sheet is read from the file into a record of its own, so a copy still held by the
         // window or by the global buffers cannot make the check pass.
         EquipRec f;
         lireenr(numero::equip, 1, f);
         EXPECT_EQ(f.commentaire.trimmed(), "Feuille gardée");
       }},
      {"ftxt: fermé après un enregistrement refusé", applipleine,
       [&] {
         G().ftxtdepuisjx = -1;
         auto* w = qobject_cast<ftxt*>(fenetres::afficher("ftxt"));
         ASSERT_TRUE(w);
         // The typed word makes the text a modified one, which is what brings the question when
         // the window closes.
         QTest::keyClicks(w->tx(), "Note");
       },
       [&](RepondeurScripte& r) {
         auto* w = qobject_cast<ftxt*>(fenetres::trouver("ftxt"));
         ASSERT_TRUE(w);
         avant = G().enrreglages.texte(champs::dernierfichiertexte);
         // The settings write is refused first and the question follows. Answering Non leaves the
         // typed text unsaved, so the one refusal expected is that of the settings.
         r.attendre(piege("\"Form_Unload\" de ftxt"));
         r.message("Des modifications ont été effectuées.", ui::reponse::Non);  // the question still comes
         w->close();
       },
       [&] { EXPECT_EQ(G().enrreglages.texte(champs::dernierfichiertexte), avant); }},

      {"triclassg: onglet", championnatplein,
       [&] { parametres()->show(); },
       [&](RepondeurScripte& r) {
         triclassg* w = parametres();
         stocke = G().enrpara[43];
         // Page 1 must not be the stored one already: clicking its tab would then store the value
         // the slot holds, and the check of memory afterwards would prove nothing.
         ASSERT_NE(stocke.versentier(), 1);
         r.attendre(parametrenonenregistre());
         w->op(1)->click();
       },
       [&] {
         triclassg* w = parametres();
         // This is why the case does not use `controle`: the tab stays where the user put it, page
         // 1 in front with its button checked, while slot 43 keeps the earlier number. What is
         // shown and what is stored are meant to differ here.
         EXPECT_EQ(w->page(), 1);
         EXPECT_TRUE(w->op(1)->isChecked());
         EXPECT_TRUE(devant(w, 1));
         EXPECT_EQ(G().enrpara[43].versentier(), stocke.versentier());
       }},
      {"jx: Paramètres généraux", championnatplein,
       [&] {
         // Pages are numbered 0 to 3, so 4 names none of them. It is written to the file and read
         // back, which gives memory and the file the same starting value.
         param(1, 43, Valeur::entier(4));  // a new championship's: no page yet, one box all the same
         lireparametres();
       },
       [&](RepondeurScripte& r) {
         jx* w = qobject_cast<jx*>(fenetres::trouver("jx"));
         stocke = G().enrpara[43];
         ASSERT_NE(stocke.versentier(), 3);
         // The refusal comes before the window opens and does not prevent it: the second answer
         // plays the modal window, which has to be on page 3 although slot 43 could not be set to
         // 3.
         r.attendre(parametrenonenregistre());
         r.attendre({ui::Boite::Modale, "triclassg", {}, [](const ui::Boite&, QDialog* f) {
                       f->show();  // activated as its loop would
                       auto* t = qobject_cast<triclassg*>(f);
                       ASSERT_TRUE(t);
                       EXPECT_EQ(t->page(), 3);
                       EXPECT_TRUE(devant(t, 3));
                     }});
         w->m6(15)->trigger();
       },
       [&] { EXPECT_EQ(G().enrpara[43].versentier(), stocke.versentier()); }},
      // One box for the one file refused, whatever else was changed.
      {"jx: Gestion des championnats, une journée modifiée", championnatplein,
       [&] { taper(qobject_cast<jx*>(fenetres::trouver("jx")), 2, 1, "3"); },
       [&](RepondeurScripte& r) {
         jx* w = qobject_cast<jx*>(fenetres::trouver("jx"));
         r.attendre(parametrenonenregistre());
         // Non gives up the typed score, so the day's file is not written and the refused
         // parameters remain the one failure. The window then closes and the championship list
         // takes its place.
         r.message("Des modifications ont été effectuées.", ui::reponse::Non);
         w->m(0)->trigger();
       },
       [&] {
         EXPECT_FALSE(fenetres::estchargee("jx"));
         EXPECT_TRUE(fenetres::trouver("frmForm") && fenetres::trouver("frmForm")->isVisible());
       }},
      {"jx: Gestion des championnats, rien de modifié", championnatplein, nullptr,
       [&](RepondeurScripte& r) {
         // No cell was edited, so no question about changes is announced. The refused parameter
         // alone must not be taken for a change to save.
         r.attendre(parametrenonenregistre());
         qobject_cast<jx*>(fenetres::trouver("jx"))->m(0)->trigger();
       },
       [&] { EXPECT_TRUE(fenetres::trouver("frmForm") && fenetres::trouver("frmForm")->isVisible()); }},
      {"astuces: Afficher les astuces au démarrage", applipleine,
       [&] { fenetres::afficher("astuces"); },
       [&](RepondeurScripte& r) {
         QWidget* w = fenetres::trouver("astuces");
         ASSERT_TRUE(w);
         auto* chk = w->findChild<QCheckBox*>();
         ASSERT_TRUE(chk);
         // The state is noted as "0" or "1" so that the same string can be compared with the box
         // and then with the number in the settings buffer.
         avant = QString::number(chk->isChecked() ? 1 : 0);
         r.attendre(piege("\"chk_Click\" de astuces."));
         chk->click();
       },
       [&] {
         auto* w = fenetres::trouver("astuces");
         ASSERT_TRUE(w);
         EXPECT_EQ(QString::number(w->findChild<QCheckBox*>()->isChecked() ? 1 : 0), avant);
         EXPECT_EQ(QString::number(G().enrreglages.astucesdemarrage()), avant);
       }},
      {"configraph: Fond", applipleine,
       [&] {
         // The active chart is named before the settings window is made, and the window is made
         // before the medium fills. The loop clears this pointer when it deletes the chart.
         G().graphactif = graphi2::fenetre()->graph1();
         reglages_ = std::make_unique<configraph>();
       },
       [&](RepondeurScripte& r) {
         Graphique* g = graphi2::fenetre()->graph1();
         avant = fondgraphique(g->modele().tag());
         // The click has to ask for a real change: 3 is chosen unless it is the stored background,
         // in which case 4 is. With "3" stored, button 4 is clicked.
         const int autre = avant.trimmed() == "3" ? 4 : 3;
         r.attendre(piege("\"configraph\" de configraph."));
         QTest::mouseClick(reglages_->coul(autre), Qt::LeftButton);
       },
       [&] { EXPECT_EQ(fondgraphique(graphi2::existante()->graph1()->modele().tag()), avant); }},
      {"configraph: aide automatique", championnatplein,
       [&] {
         G().graphactif = graphi2::fenetre()->graph1();
         reglages_ = std::make_unique<configraph>();
       },
       [&](RepondeurScripte& r) {
         stocke = G().enrpara[30];
         // Slot 30 belongs to the championship's parameters, yet this window reports the refusal
         // through its trap. The box to expect depends on the handler, not on the file that was
         // refused.
         r.attendre(piege("\"configraph\" de configraph."));
         aideautomatique(*reglages_)->click();
       },
       [&] {
         EXPECT_EQ(G().enrpara[30].versentier(), stocke.versentier());
         EXPECT_EQ(aideautomatique(*reglages_)->isChecked(), stocke.versentier() != 0);
       }},
  };
  // « Paramètres généraux » › « Options diverses »: the seven boxes of g4, rows 5 to 11.
  struct Option {
    // `ligne` is the row of the box in grid g4, and `limite` follows from where the value lives:
    // the smaller limit for the settings and the welcome record, the larger for the parameters.
    // `memoire` gives the stored value as an integer.
    const char* quoi;
    int ligne;
    rlim_t limite;
    std::function<int()> memoire;
  };
  const Option options[] = {
      {"triclassg: Afficher les textures", 5, applipleine, [] { return int(G().enrreglages.textures()); }},
      {"triclassg: Afficher l'écran de démarrage", 6, applipleine,
       [] { return G().enrlogo[slotlogo::afficherentree].versentier(); }},
      {"triclassg: Afficher les astuces au démarrage", 7, applipleine,
       [] { return int(G().enrreglages.astucesdemarrage()); }},
      {"triclassg: option 8 (slot 45)", 8, championnatplein, [] { return G().enrpara[45].versentier(); }},
      {"triclassg: option 9 (slot 4)", 9, championnatplein, [] { return G().enrpara[4].versbooleen() ? 1 : 0; }},
      {"triclassg: option 10 (slot 51)", 10, championnatplein, [] { return G().enrpara[51].versbooleen() ? 1 : 0; }},
      {"triclassg: Dossier commun actif", 11, applipleine, [] { return int(G().enrreglages.dossiercommunactif()); }},
  };
  for (const Option& o : options) {
    // The lambdas run after this loop is over, so the row is copied into a local and captured by
    // value, and the reader of memory is copied too. The other captures refer to the fixture and
    // to variables of the test, which are still there.
    const int ligne = o.ligne;
    cas.push_back(controle(
        o.quoi, o.limite, [&] { parametres(); }, [&, ligne] { return parametres()->g4()->GetText(7, ligne); },
        [m = o.memoire] { return QString::number(m() != 0 ? 1 : 0); },
        [&, ligne](RepondeurScripte& r) {
          Grille* g4 = parametres()->g4();
          // The new value is the opposite of what column 7 shows, so the case works whichever way
          // the box starts: a "1" becomes "0", and anything else becomes "1".
          const QString nouveau = g4->GetText(7, ligne) == "1" ? "0" : "1";
          r.attendre(piege("\"Paramètres\" de triclassg."));
          // The cell already holds the new value when the handler hears of it. On a refusal the
          // handler therefore has to put the old value back in the cell, and that is what the
          // later reading of the same cell checks.
          g4->SetText(7, ligne, nouveau);  // as the grid's click does before it tells
          Q_EMIT g4->ButtonClicked(7, ligne, nouveau.toInt());
        }));
  }
  // The sheet is loaded in the set-up, with the medium still free. The later calls of `feuille`
  // find it loaded and do no more than read or click its box.
  cas.push_back(controle(
      "equi: Points des arbitres (chkpt)", championnatplein, [&] { feuille(); },
      [&] { return coche(feuille()->chkpt()); }, [&] { return entier(G().enrpara[65]); },
      [&](RepondeurScripte& r) {
        r.attendre(parametrenonenregistre());
        feuille()->chkpt()->click();
      }));
  cas.push_back(controle(
      "equi: Aide dans la barre d'état (m4 18)", championnatplein, [&] { feuille(); },
      [&] { return QString::number(feuille()->m4(18)->isChecked() ? 1 : 0); }, [&] { return entier(G().enrpara[57]); },
      [&](RepondeurScripte& r) {
        r.attendre(parametrenonenregistre());
        feuille()->m4(18)->trigger();
      }));
  // Slot 38 holds the number of the checked button, 0 to 3, so the index found by `choisi` and the
  // stored integer can be compared as they are.
  cas.push_back(controle(
      "equi: casse des noms (opcap)", championnatplein, [&] { feuille(); },
      [&] { return choisi(4, [&](int n) -> QAbstractButton* { return feuille()->opcap(n); }); },
      [&] { return QString::number(G().enrpara[38].versentier()); },
      [&](RepondeurScripte& r) {
        // With button 1 stored the case clicks 2, otherwise 1, so the click lands on a button that
        // is not yet checked.
        const int autre = avant == "1" ? 2 : 1;
        r.attendre(parametrenonenregistre());
        feuille()->opcap(autre)->click();
      }));
  // This box lives in the settings and not in the parameters, hence the smaller limit and the
  // handler's trap. Only the value 1 counts as on, so the stored number is compared with 1 instead
  // of being read as non-zero.
  cas.push_back(controle(
      "equi: feuille fixe (chkreso)", applipleine, [&] { feuille(); }, [&] { return coche(feuille()->chkreso()); },
      [&] { return QString::number(G().enrreglages.feuillefixe() == 1 ? 1 : 0); },
      [&](RepondeurScripte& r) {
        r.attendre(piege("chkreso_MouseUp de Equi"));
        feuille()->chkreso()->click();
      }));
  // The welcome screen's panel: a zone chosen, then its box.
  struct CaseAccueil {
    // `boite` is a pointer to member, which lets one pair of lambdas read and click either box of
    // whatever welcome window is open at that moment. `slot` is the place of the value in the
    // welcome record.
    const char* quoi;
    int zone;
    QCheckBox* Entree::*boite;
    int slot;
  };
  const CaseAccueil accueils[] = {
      {"Entree: Ajuster l'image (chki)", 5, &Entree::chki, 11},
      {"Entree: bordure de l'image (chk)", 5, &Entree::chk, 57},
  };
  for (const CaseAccueil& a : accueils)
    cas.push_back(controle(
        a.quoi, applipleine,
        [&, a] {
          // The panel shows the boxes of the chosen zone, so the choice comes first. Both settings
          // are about a picture, and the assertion makes sure that the zone has one.
          accueil()->choisir(a.zone);
          ASSERT_FALSE(accueil()->fichierimage[0].isEmpty());
        },
        [&, a] { return coche(accueil()->*a.boite); }, [&, a] { return entier(G().enrlogo[a.slot]); },
        [&, a](RepondeurScripte& r) {
          r.attendre(piege("\"Entree\" de Bralo"));
          (accueil()->*a.boite)->click();
        }));
  // The index leads to the slot: box 0 goes with slot 37 and box 1 with slot 38. It is captured by
  // value, since the loop is over when the lambdas run.
  for (int i = 0; i < 2; ++i)  // the animated picture's transparent background, its animation
    cas.push_back(controle(
        i == 0 ? "Entree: fond transparent (chtrans 0)" : "Entree: animation (chtrans 1)", applipleine,
        [&] { accueil()->choisir(15); }, [&, i] { return coche(accueil()->chtrans[size_t(i)]); },
        [&, i] { return entier(G().enrlogo[37 + i]); },
        [&, i](RepondeurScripte& r) {
          r.attendre(piege("\"Entree\" de Bralo"));
          accueil()->chtrans[size_t(i)]->click();
        }));
  // The first title's font: the label drawn as the record holds it.
  cas.push_back(controle(
      "Entree: Polices... (texte n° 1)", applipleine, [&] { accueil()->choisir(1); },
      [&] {
        // Family and weight are joined in one string, for example "Courier|1", to match slots 14
        // and 17 of the record read the same way. A label that got its old family back but kept
        // the new weight still fails.
        const QFont f = accueil()->mlog[0]->font();
        return f.family() + "|" + QString::number(f.bold());
      },
      [] { return G().enrlogo[14].verstexte().trimmed() + "|" + QString::number(G().enrlogo[17].versbooleen()); },
      [&](RepondeurScripte& r) {
        ui::Police p;
        // The font proposed differs in both respects. From "Courier|1" it is Helvetica without
        // bold, and from another family that is not bold it is Courier in bold.
        p.police = QFont(avant.startsWith("Courier") ? "Helvetica" : "Courier", 19);
        p.police.setBold(!avant.endsWith("1"));
        r.attendre({ui::Boite::ChoixPolice, "", {ui::reponse::OK, "", std::nullopt, p}, {}});
        r.attendre(piege("\"Entree\" de Bralo"));
        QTest::mouseClick(accueil()->cmd[0], Qt::LeftButton);
      }));
  // The pictures: the file shown is the file stored (picture 1, element 6; the animated one, 20).
  struct ImageAccueil {
    // A null `fichier` marks the removal, which opens no file dialog, and so none is announced for
    // it. `bouton` is the index in `cmd` of the button to click.
    const char* quoi;
    int zone;
    int bouton;            // cmd: 1 change, 2 remove
    const char* fichier;   // the one chosen, from the program's pictures
  };
  const ImageAccueil images[] = {
      {"Entree: Changer d'image", 5, 1, "textures.png"},
      {"Entree: Effacer (l'image)", 5, 2, nullptr},
      {"Entree: Changer d'image (GIF animé)", 15, 1, "Auteur.gif"},
  };
  for (const ImageAccueil& a : images)
    cas.push_back(controle(
        a.quoi, applipleine, [&, a] { accueil()->choisir(a.zone); },
        [&, a] { return a.zone == 15 ? accueil()->fichiergif : accueil()->fichierimage[0]; },
        [a] { return G().enrlogo[a.zone == 15 ? 20 : 6].verstexte().trimmed(); },
        [&, a](RepondeurScripte& r) {
          if (a.fichier) r.fichier(ui::Boite::FichierOuvrir, G().dossierimages + a.fichier);
          r.attendre(piege("\"Entree\" de Bralo"));
          QTest::mouseClick(accueil()->cmd[size_t(a.bouton)], Qt::LeftButton);
        }));
  cas.push_back(controle(
      "jx: numéro du menu contextuel", applipleine, {},
      [] { return QString::number(G().enrreglages.menucontextuel()); },
      [] {
        // No control shows this number, so memory takes the part of the control and a record read
        // afresh from the file takes the part of memory. The comparison is then directly between
        // the buffer and the disk.
        ReglagesRec f;
        lireenr(numero::reglages, 1, f);
        return QString::number(f.menucontextuel());
      },
      [&](RepondeurScripte& r) {
        r.saisie("Veuillez taper le numéro du menu", avant == "2" ? "4" : "3");
        r.attendre(piege("\"m6_Click\" de JX"));
        qobject_cast<jx*>(fenetres::trouver("jx"))->m6(13)->trigger();
      }));
  for (int i = 0; i < 2; ++i) {
    // The two boxes are neighbours but their slots are not, so the number is worked out here and
    // captured by value with the index.
    const int slot = i == 0 ? 64 : 44;  // the border, the display
    cas.push_back(controle(
        i == 0 ? "honneur: bordure (chkim 0)" : "honneur: affichage (chkim 1)", championnatplein, [&] { tableau(); },
        [&, i] { return coche(tableau()->chkim(i)); }, [&, slot] { return entier(G().enrpara[slot]); },
        [&, i](RepondeurScripte& r) {
          r.attendre(parametrenonenregistre());
          QTest::mouseClick(tableau()->chkim(i), Qt::LeftButton);
        }));
  }
  // Three views, so three buttons are examined, and slot 17 holds the index of the checked one. As
  // for the sheet's buttons, the click goes to 2 when 1 is stored and to 1 otherwise.
  cas.push_back(controle(
      "Phot: vue (op)", championnatplein, [&] { photos(); },
      [&] { return choisi(3, [&](int i) -> QAbstractButton* { return photos()->Op(i); }); },
      [&] { return QString::number(G().enrpara[17].versentier()); },
      [&](RepondeurScripte& r) {
        r.attendre(parametrenonenregistre());
        QTest::mouseClick(photos()->Op(avant == "1" ? 2 : 1), Qt::LeftButton);
      }));
  cas.push_back(controle(
      "triclassg: couleur du texte de l'équipe suivie", applipleine, [&] { parametres(); },
      [] { return QString::number(G().enrreglages.couleurtextesuivie()); },
      [] {
        // The settings are read from the file into a separate record, so that the colour in memory
        // is compared with what was really stored and not with itself.
        ReglagesRec f;
        lireenr(numero::reglages, 1, f);
        return QString::number(f.couleurtextesuivie());
      },
      [&](RepondeurScripte& r) {
        r.attendre(couleurchoisie());
        r.attendre(piege("\"Paramètres\" de triclassg."));
        Q_EMIT parametres()->g4()->Click(5, 8);
      }));
  cas.push_back(controle(
      "frmForm: couleur des championnats", applipleine, [] { fenetres::charger("frmForm"); },
      [] { return qobject_cast<frmForm*>(fenetres::trouver("frmForm"))->fichier()->palette().color(QPalette::Text).name(); },
      [] { return couleurs::versQColor(uint32_t(G().enrreglages->couleurs[1])).name(); },
      [&](RepondeurScripte& r) {
        r.attendre(couleurchoisie());
        r.attendre(piege("\"m_Click\" de Frmform."));
        qobject_cast<frmForm*>(fenetres::trouver("frmForm"))->m(0)->trigger();
      }));
  cas.push_back(controle(
      "frmForm: fermé", applipleine,
      [] {
        // Another name is stored beforehand so that closing has a change to write. With the open
        // championship already there, a value unchanged after the close would say nothing about
        // the refusal.
        ASSERT_TRUE(enregistrerreglage(champs::dernierchampionnat, "Autre"));  // not the one open
        ASSERT_TRUE(fenetres::afficher("frmForm"));
      },
      [] { return lirereglage(champs::dernierchampionnat); }, [] { return lirereglage(champs::dernierchampionnat); },
      [&](RepondeurScripte& r) {
        r.attendre(piege("\"QueryUnload\" de Frmform."));
        fenetres::trouver("frmForm")->close();
      }));
  // Memory's record 1 and the file's hold the same slot.
  const auto parametre = [](int slot) {
    // Each call also compares memory with record 1 as read from the file. Cases that give this
    // function for both sides of `controle` are thus not comparing a value with itself: the file
    // takes part in each reading.
    EXPECT_EQ(G().enrpara[slot], enregistrementparametres(1)[slot]) << "slot " << slot;
    return G().enrpara[slot].verstexte();
  };
  // The results table dragged with Ctrl: it stays where the stored place puts it.
  const auto tableau2 = [] { return qobject_cast<vutot*>(fenetres::trouver("vutot")); };
  cas.push_back(controle(
      "vutot: tableau déplacé", championnatplein,
      [&] {
        // The window is made active before anything is moved, and its present position is then
        // stored while the medium is still free, so table and slot 2 start from the same place.
        G().nomequipe = "NICE";
        G().journee = 1;
        ASSERT_TRUE(fenetres::afficher("vutot"));
        tableau2()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tableau2()));
        // Where it shows, stored: a new file's place is shown lower, in memory only.
        modifierenrpara([&](ParaRec& r1) { r1[2] = Valeur::simple(float(tableau2()->g1()->Top())); });
      },
      [&] { return QString::number(qRound(tableau2()->g1()->Top())); },
      [&] { return QString::number(qRound(parametre(2).toDouble())); },
      [&](RepondeurScripte& r) {
        // The drag is played by moving the table 300 units down and then sending the mouse press.
        // The handler finds a place that differs from the stored one, tries to store it, and on a
        // refusal has to bring the table back up.
        Grille* g = tableau2()->g1();
        g->setTop(g->Top() + 300);
        r.attendre(piege("\"Vue d'ensemble des résultats\" de vutot."));
        Q_EMIT g->MouseDown(1, clavier::ctrl, 0, 0);  // the mouse already up: no drag loop
      }));
  // No control shows the base permanently, so slot 29 is read for both sides. The input box is
  // answered first with 17, and the refusal follows.
  cas.push_back(controle(
      "equi: Base de la notation", championnatplein, [&] { feuille(); }, [&] { return parametre(29); },
      [&] { return parametre(29); },
      [&](RepondeurScripte& r) {
        r.saisie("Tapez la base de la notation.", "17");
        r.attendre(parametrenonenregistre());
        feuille()->m4(2)->trigger();
      }));
  cas.push_back({"fmatch: Néant (F2)", championnatplein,
                 [&] {
                   G().nomequipe = "NICE";
                   G().journee = 1;
                   // The steps build on each other: the day is opened, the team's number is found,
                   // and that number is used to open its sheet. The window is displayed last
                   // because it draws the sheet that is open.
                   ouvrirjournee();
                   chercherequipe();
                   ASSERT_TRUE(ouvrirequip(G().numequipe, 0));
                   fenetres::afficher("fmatch");
                 },
                 [&](RepondeurScripte& r) {
                   auto* w = qobject_cast<fmatch*>(fenetres::trouver("fmatch"));
                   ASSERT_TRUE(w);
                   // The string still holds the previous case's value and the loop below appends
                   // to it, so it is emptied first.
                   avant.clear();
                   // Column 2 of the page is joined row by row with a separator. A text that moved
                   // from one row to the next then gives a different string, which plain joining
                   // would hide.
                   for (int l = 1; l <= w->g1()->MaxRows(); ++l) avant += w->g1()->GetText(2, l) + "|";
                   stocke = G().enrpara[26];
                   r.attendre(parametrenonenregistre());
                   QTest::keyRelease(w, Qt::Key_F2);
                 },
                 [&] {
                   auto* w = qobject_cast<fmatch*>(fenetres::trouver("fmatch"));
                   QString page;
                   for (int l = 1; l <= w->g1()->MaxRows(); ++l) page += w->g1()->GetText(2, l) + "|";
                   EXPECT_EQ(page, avant);  // the sheet as the stored setting draws it
                   EXPECT_EQ(parametre(26), stocke.verstexte());
                 }});
  cas.push_back({"honneur: fermé (tableau affiché)", championnatplein, [&] { tableau(); },
                 [&](RepondeurScripte& r) {
                   // The slot is noted under the limit but before the close. Closing with the
                   // table displayed is what tries to write slot 27, and the refusal comes through
                   // the trap of the window's unloading.
                   stocke = G().enrpara[27];
                   r.attendre(piege("\"Unload\" de honneur"));
                   tableau()->close();
                 },
                 [&] { EXPECT_EQ(parametre(27), stocke.verstexte()); }});
  // The grid settings on the championship window's grid.
  const auto reglagesgrille = [] {
    // The grid to be set up is named before the window is loaded, and the window is activated
    // before it is shown.
    G().grilleactive = qobject_cast<jx*>(fenetres::trouver("jx"))->g1();
    auto* f = qobject_cast<config2*>(fenetres::charger("config2"));
    ASSERT_TRUE(f);
    f->activer();
    f->show();
  };
  // OK (the door) after a rule changed: the first record refused stops the others.
  cas.push_back({"triclassg: OK, le mode de classement changé", championnatplein, [&] { parametres()->show(); },
                 [&](RepondeurScripte& r) {
                   triclassg* w = parametres();
                   stocke = G().enrpara[25];
                   // The rule exists twice, in slot 25 and in a global used by the program. They
                   // must agree at the start, and the checks compare both with the old value,
                   // since a refused OK that changed the global alone would rank the teams by a
                   // rule that was not stored.
                   ASSERT_EQ(G().confrontdirecte, stocke.versentier());
                   // The grid gets the wording of the opposite rule: a non-zero slot becomes
                   // "Générale", zero becomes "Particulière". One box is expected after OK, and
                   // the window still closes.
                   w->g3()->SetText(5, 3, stocke.versentier() != 0 ? "Générale" : "Particulière");
                   r.attendre(parametrenonenregistre());
                   Q_EMIT w->cadr(2)->relache(Qt::LeftButton, {});
                 },
                 [&] {
                   EXPECT_FALSE(fenetres::estchargee("triclassg"));
                   EXPECT_EQ(parametre(25), stocke.verstexte());
                   EXPECT_EQ(G().confrontdirecte, stocke.versentier());
                 }});
  cas.push_back({"config2: fermé après un déplacement", championnatplein, reglagesgrille,
                 [&](RepondeurScripte& r) {
                   auto* f = qobject_cast<config2*>(fenetres::trouver("config2"));
                   // The shift gives the closing window a place other than the one it opened at,
                   // so there is something to store in slot 66.
                   f->move(f->pos() + QPoint(37, 23));
                   stocke = G().enrpara[66];
                   r.attendre(piege("\"Unload\" de config2."));
                   f->close();
                 },
                 [&] { EXPECT_EQ(parametre(66), stocke.verstexte()); }});
  cas.push_back({"config2: onglet", championnatplein, reglagesgrille,
                 [&](RepondeurScripte& r) {
                   auto* f = qobject_cast<config2*>(fenetres::trouver("config2"));
                   stocke = G().enrpara[13];
                   // Tabs count from 0 and the slot from 1. A stored 2 is the tab at index 1, so
                   // index 2 is clicked; in the other cases index 1 is. Taking the two numberings
                   // for the same would end up clicking the tab that is already in front.
                   const int autre = stocke.versentier() == 2 ? 2 : 1;  // from 0
                   r.attendre(parametrenonenregistre());
                   QTest::mouseClick(f->tab1(), Qt::LeftButton, {}, f->tab1()->tabRect(autre).center());
                   // Calls queued to the window by the click are delivered at once. Left in the
                   // queue, they would run after this block, when the medium is free again and the
                   // scripted answers are gone.
                   QCoreApplication::sendPostedEvents(f, QEvent::MetaCall);
                   // Here the shared string holds the tab that was clicked, not an old value: the
                   // page is expected to follow the click while slot 13 stays as it was.
                   avant = QString::number(autre);
                 },
                 [&] {
                   auto* f = qobject_cast<config2*>(fenetres::trouver("config2"));
                   EXPECT_EQ(QString::number(f->cach()->currentIndex()), avant);  // the page clicked shows
                   EXPECT_EQ(parametre(13), stocke.verstexte());
                 }});
  // The club's title, typed after a right click on it (club results, club statistics).
  struct Intitule {
    // Both windows show the same stored title and have the same gesture to change it. What differs
    // is the window's name and the label of its trap.
    const char* quoi;
    const char* fenetre;
    const char* libelle;
  };
  const Intitule intitules[] = {
      {"Syntclub: intitulé du club", "Syntclub", "\"Syntclub\" de SYNTCLUB."},
      {"resuclub: intitulé du club", "resuclub", "\"lab_MouseUp\" de resuclub"},
  };
  for (const Intitule& t : intitules) {
    // The label is looked up at each call because it belongs to the window open at that moment.
    // The name is copied into the lambda, as the loop that supplies it ends before the cases run.
    const auto etiquette = [nom = t.fenetre]() -> QLabel* {
      QWidget* w = fenetres::trouver(nom);
      if (auto* s = qobject_cast<Syntclub*>(w)) return s->lab();
      if (auto* s = dynamic_cast<resuclub*>(w)) return s->lab();
      ADD_FAILURE() << nom;
      return nullptr;
    };
    cas.push_back(controle(
        t.quoi, applipleine, [nom = t.fenetre] { ASSERT_TRUE(fenetres::afficher(nom)); },
        [=] { return etiquette()->text().trimmed(); }, [] { return intituleclub().trimmed(); },
        [=, libelle = t.libelle](RepondeurScripte& r) {
          r.saisie("Tapez l'intitulé de votre club SVP.", "AS Essai");
          r.attendre(piege(libelle));
          QTest::mouseClick(etiquette(), Qt::RightButton);
        }));
  }
  // The day and the team are set by `dujour`, which then displays the window once. Pending events
  // are processed so that the box has its final state before it is read.
  const auto classement = [&] {
    return dujour<classbut>("classbut", [](classbut*) {
      fenetres::afficher("classbut");
      QCoreApplication::processEvents();
    });
  };
  cas.push_back(controle(
      "classbut: buts contre son camp (lb2)", championnatplein, [&] { classement(); },
      [&] { return coche(classement()->lb2()); }, [&] { return entier(G().enrpara[16]); },
      [&](RepondeurScripte& r) {
        // A disabled box ignores the click and no refusal would come. The assertion names that
        // cause directly; the own goal in the table is what enables the box.
        ASSERT_TRUE(classement()->lb2()->isEnabled());
        r.attendre(parametrenonenregistre());
        QTest::mouseClick(classement()->lb2(), Qt::LeftButton);
      }));
  cas.push_back({"leclub: zone", championnatplein, [] { ASSERT_TRUE(fenetres::afficher("leclub")); },
                 [&](RepondeurScripte& r) {
                   auto* w = qobject_cast<leclub*>(fenetres::trouver("leclub"));
                   stocke = G().enrpara[14];
                   r.attendre(parametrenonenregistre());
                   // The zone asked for differs from the stored one: 2 if slot 14 holds 1,
                   // otherwise 1. The control is told of the release directly, and the stored slot
                   // is what this case checks.
                   Q_EMIT w->chkp(stocke.versentier() == 1 ? 2 : 1)->relache(Qt::LeftButton, {});
                 },
                 [&] { EXPECT_EQ(parametre(14), stocke.verstexte()); }});
  cas.push_back({"jox: volet", championnatplein,
                 [] {
                   G().nomequipe = "NICE";
                   chercherequipe();
                   ASSERT_TRUE(fenetres::afficher("jox"));
                 },
                 [&](RepondeurScripte& r) {
                   auto* w = qobject_cast<jox*>(fenetres::trouver("jox"));
                   stocke = G().enrpara[3];
                   r.attendre(parametrenonenregistre());
                   // Same principle for the card's panel: 0 is asked for when slot 3 holds 1, and
                   // 1 otherwise, so the handler has a new value to store.
                   Q_EMIT w->lbop(stocke.versentier() == 1 ? 0 : 1)->relache(Qt::LeftButton, {});
                 },
                 [&] { EXPECT_EQ(parametre(3), stocke.verstexte()); }});
  const auto fiches = [] {
    G().nomequipe = "NICE";
    chercherequipe();
    auto* w = qobject_cast<jox*>(fenetres::afficher("jox"));
    ASSERT_TRUE(w);
    // Typed keys go to the widget that has the focus, which needs an active window. The card
    // itself is opened last, by `ouvr`.
    w->activateWindow();  // keys reach its card
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->ouvr();
  };
  const auto carte = [](int i) { return qobject_cast<jox*>(fenetres::trouver("jox"))->g2(i); };
  // The free row's caption, for the whole championship, saved with the card.
  cas.push_back(controle(
      "jox: fiche enregistrée, légende de la ligne libre", championnatplein, fiches,
      [&] { return carte(0)->GetText(1, 14); }, [&] { return parametre(61); },
      [&](RepondeurScripte& r) {
        r.attendre(piege("Enregistrer de jox"));
        Grille* g = carte(0);
        // The cell is made current and its view focused before the keys are sent. Enter ends the
        // edit and brings the save, whose refusal has to put the old caption back in the cell as
        // well as leave slot 61 alone.
        g->SetActiveCell(1, 14);
        g->vue()->setFocus();
        for (QChar k : QStringLiteral("Ancien club")) QTest::keyClick(QApplication::focusWidget(), k.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      }));
  // The dues button names the person for the dues window, in the settings.
  cas.push_back(controle(
      "jox: bouton des cotisations", applipleine,
      [&] {
        // A different name is stored before the card opens, so the button has a change to write
        // when it is pressed.
        ASSERT_TRUE(enregistrerreglage(champs::personnecotisations, "Autre Personne"));
        fiches();
      },
      [] { return lirereglage(champs::personnecotisations); }, [] { return lirereglage(champs::personnecotisations); },
      [&](RepondeurScripte& r) {
        r.attendre(piege("\"g2_ButtonClicked\" de jox"));
        Q_EMIT carte(1)->ButtonClicked(2, 8, 0);
        // The dues window takes its person from the settings. Since the name could not be stored,
        // opening it would show the dues of "Autre Personne", so the handler must stop before
        // that.
        EXPECT_FALSE(fenetres::estchargee("cotis"));
      }));
  // The lambda has the same name as the `compo` used with `::` further down. The two do not clash,
  // because a name placed before `::` is looked up among types and namespaces and variables are
  // skipped.
  const auto compo = [] {
    if (auto* w = qobject_cast<terrain*>(fenetres::trouver("terrain"))) return w;
    G().nomequipe = "NICE";
    G().journee = 1;
    auto* w = qobject_cast<terrain*>(fenetres::afficher("terrain"));
    EXPECT_TRUE(w);
    QCoreApplication::processEvents();
    return w;
  };
  cas.push_back(controle(
      "terrain: journée modèle", championnatplein,
      [&] {
        // Day 3 is stored as the model before the window opens on day 1, so making the current day
        // the model is a real change, and the label has to keep the wording for day 3.
        modifierparametres(1, [](ParaRec& r1) { r1[11] = Valeur::entier(3); });
        compo();
      },
      [&] { return compo()->lbmod(1)->text(); }, [] { return compo::libellemodele(G().enrpara[11].versentier()); },
      [&](RepondeurScripte& r) {
        // The confirmation is accepted, so the write is attempted. A refusal expected after Non
        // would never come.
        r.message("va devenir la journée modéle", ui::reponse::Oui);
        r.attendre(parametrenonenregistre());
        QTest::mouseClick(compo()->lbmod(0), Qt::LeftButton);
      }));
  // The title's colour, in the textures record of the application folder.
  cas.push_back(controle(
      "terrain: couleur du titre", applipleine, [&] { compo(); },
      [&] { return compo()->eti()->styleSheet(); },
      [&] {
        // The record is read afresh from the file to compare its colour with the one in memory.
        // The string returned is the label's style, so the three places where the colour lives are
        // covered: file, buffer and screen.
        TexturesRec f;
        lireenr(numero::textures, 1, f);
        EXPECT_EQ(G().enrtextures->couleurs[0], f.couleurs[0]);
        return compo()->eti()->styleSheet();
      },
      [&](RepondeurScripte& r) {
        r.attendre(couleurchoisie());
        r.attendre(piege("\"terrain\" (composition des équipes sur le terrain)"));
        QLabel* l = compo()->eti();
        const QPointF p(2, 2);
        // Press and release are sent one after the other with the right button. On the release the
        // set of buttons still held is empty, as it is for a real one. Sending is immediate, so
        // both boxes come while the limit is in force.
        QMouseEvent appui(QEvent::MouseButtonPress, p, l->mapToGlobal(p), Qt::RightButton, Qt::RightButton, {});
        QMouseEvent lache(QEvent::MouseButtonRelease, p, l->mapToGlobal(p), Qt::RightButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(l, &appui);
        QCoreApplication::sendEvent(l, &lache);
      }));
  // Windows that store where the user was when they close.
  const auto commun = [&] {
    // The shared folder is the test's own directory, so the windows that look for common files
    // find those the cases write there. The players' folder must exist before a list is written or
    // read.
    G().dossiercommun = d.racine();
    QDir().mkpath(d.chemin("Joueurs"));
  };
  cas.push_back(controle(
      "listejo: fermé, une liste choisie", championnatplein,
      [&] {
        commun();
        fixtures::ecrireliste(d.racine(), "Seniors_LJX", QByteArray());
        G().nomequipe = "NICE";
        chercherequipe();
        auto* w = qobject_cast<listejo*>(fenetres::afficher("listejo"));
        ASSERT_TRUE(w);
        // One list was written, so one entry is expected, and row 0 is the one to choose. The
        // signal is emitted by hand because setting the current row does not count as a click for
        // Qt.
        ASSERT_EQ(w->fichier()->count(), 1);
        w->fichier()->setCurrentRow(0);
        Q_EMIT w->fichier()->itemClicked(w->fichier()->item(0));
      },
      [&] { return parametre(52); }, [&] { return parametre(52); },
      [&](RepondeurScripte& r) {
        // Closing with the first list chosen stores its number. If slot 52 already held 1, nothing
        // would change and the check after the refusal would be empty.
        ASSERT_NE(avant.toInt(), 1);
        r.attendre(piege("\"QueryUnload\" de listejo."));
        fenetres::trouver("listejo")->close();
      }));
  // Two pitch days, the second shown: the day and the hours go to two files, each refused once.
  cas.push_back(controle(
      "gesterrain: fermé, une autre journée et d'autres heures", applipleine,
      [&] {
        commun();
        QDir().mkpath(d.chemin("Divers"));
        for (const char* j : {"01-05-2026", "02-04-2026"}) ecrirejourterrain(d.chemin("Divers/") + j + ".TER", {});
        auto* w = qobject_cast<gesterrain*>(fenetres::afficher("gesterrain"));
        ASSERT_TRUE(w);
        // The index is set and the handler then called directly, so that the second day is the one
        // displayed when the window closes.
        w->cb()->setCurrentIndex(1);
        w->cb_Click();
      },
      [] { return QString::number(G().enrreglages.choixterrain()); },
      [] { return QString::number(G().enrreglages.choixterrain()); },
      [&](RepondeurScripte& r) {
        ASSERT_NE(avant, "1");
        auto* w = qobject_cast<gesterrain*>(fenetres::trouver("gesterrain"));
        // The changed hour gives the second file something to store. The refusals are announced in
        // the order of the writes: the day in the settings through the trap, then the hours in the
        // parameters.
        w->tx(0)->setText("9");
        r.attendre(piege("\"Form_Unload\" de gesterrain"));
        r.attendre(parametrenonenregistre());
        w->close();
      }));
  cas.push_back(controle(
      "carriere: fermé, un autre joueur", applipleine,
      [&] {
        commun();
        // The championship has few players, and 5 is not the position of the one shown, which the
        // action asserts. Closing therefore has a different index to write.
        modifierreglages([](ReglagesRec& r) { r.indexcarriere() = 5; });  // not the one shown
        G().nomequipe = "NICE";
        chercherequipe();
        ASSERT_TRUE(fenetres::afficher("carriere"));
      },
      [] { return QString::number(G().enrreglages.indexcarriere()); },
      [] { return QString::number(G().enrreglages.indexcarriere()); },
      [&](RepondeurScripte& r) {
        ASSERT_NE(qobject_cast<carriere*>(fenetres::trouver("carriere"))->cb()->currentIndex(), 5);
        r.attendre(piege("\"Form_Unload\" de carriere"));
        fenetres::trouver("carriere")->close();
      }));
  // A name stored in the settings when the window closes: another one stored before.
  struct NomFerme {
    const char* quoi;
    const char* fenetre;
    // The field is a reference to one of the settings' own descriptors and is not copied. The same
    // descriptor is used to store the other name, to read it back and to name what the window
    // writes.
    const ChampTexte& champ;
    const char* libelle;
  };
  const NomFerme nomsfermes[] = {
      {"previ: fermé", "previ", champs::fichiercompo, "\"Form_Unload\" de previ"},
      {"cotis: fermé", "cotis", champs::personnecotisations, "\"Form_Unload\" de cotis."},
      {"Convoca: fermé", "Convoca", champs::notesouconvocation, "\"Form_Unload\" de Convoca."},
  };
  // The readers may keep a reference to the element because it lives in the array above until the
  // end of the test. Turning that array into a temporary would leave the cases with dangling
  // references.
  for (const NomFerme& n : nomsfermes)
    cas.push_back(controle(
        n.quoi, applipleine,
        [&, n] {
          // The set-up is the sum of what the three windows need: the common folders, a current
          // team and an open day. Another name is stored as well, so that closing tries to replace
          // it.
          commun();
          QDir().mkpath(d.chemin("Divers/cotisations"));
          ASSERT_TRUE(enregistrerreglage(n.champ, "Autre"));
          G().nomequipe = "NICE";
          chercherequipe();
          G().journee = 1;
          ouvrirjournee();
          ASSERT_TRUE(fenetres::afficher(n.fenetre));
        },
        [&n] { return lirereglage(n.champ); }, [&n] { return lirereglage(n.champ); },
        [&, n](RepondeurScripte& r) {
          r.attendre(piege(n.libelle));
          fenetres::trouver(n.fenetre)->close();
        }));
  // « Appliquer » of the cell types, answered Annuler: the warning not shown again.
  cas.push_back(controle(
      "config2: types, plus d'avertissement", applipleine,
      [] {
        G().grilleactive = qobject_cast<jx*>(fenetres::trouver("jx"))->g1();
        auto* f = qobject_cast<config2*>(fenetres::charger("config2"));
        ASSERT_TRUE(f);
        f->activer();
        f->show();
      },
      [] { return QString::number(G().enrreglages.avertissementtypes()); },
      [] { return QString::number(G().enrreglages.avertissementtypes()); },
      [&](RepondeurScripte& r) {
        // A value of 0 would mean that the warning is already off and its box would not come.
        // Annuler leaves the cells' type alone, but the choice about the warning is still to be
        // stored, and that is the write refused here.
        ASSERT_NE(avant, "0");
        r.message("modifier le type d'une cellule", ui::reponse::Annuler);
        r.attendre(piege("\"btstyl_MouseUp\" de config2."));
        qobject_cast<config2*>(fenetres::trouver("config2"))->btstyl()->click();
      }));
  // A zone's background chosen in the textures window: the zone shows the stored entry.
  QFrame panneau;
  // This panel plays the zone whose background is chosen. The global pointer refers to it, so it
  // is declared outside the cases and outlives the windows that draw on it. It gets a size because
  // a background is drawn to fill it.
  panneau.resize(120, 120);
  const auto textures = [] { return static_cast<texture*>(fenetres::trouver("texture")); };
  struct Texture {
    const char* quoi;
    // The entry is written by the set-up, so each row starts from a known background. In the
    // second row "33.JPG" makes both readings "1"; a system colour kept after the refusal would
    // turn one of them into "0".
    const char* entree;  // the zone's before
    std::function<void(texture*)> choisir;
  };
  const Texture texturesvues[] = {
      {"texture: image d'une zone", "",
       [](texture* t) {
         t->l()->setCurrentRow(33);
         Q_EMIT t->l()->itemClicked(t->l()->item(33));
       }},
      {"texture: couleur système d'une zone", "33.JPG",
       [](texture* t) {
         for (BoutonImage* b : t->findChildren<BoutonImage*>())
           if (b->toolTip().startsWith("Couleur ")) Q_EMIT b->relache(Qt::LeftButton, {});
       }},
  };
  for (const Texture& t : texturesvues)
    cas.push_back(controle(
        t.quoi, applipleine,
        [&, t] {
          // The picture has to exist and textures have to be switched on before the zone can show
          // one. The entry is written next, and the window is loaded last because it takes the
          // zone, its kind and its control from the globals.
          tuile("33.JPG");
          modifierreglages([](ReglagesRec& r) { r.textures() = 1; });
          inscrireentreetexture(66, t.entree);
          G().numzone = 66;
          G().typezone = 2;
          G().controleactif = &panneau;
          fenetres::charger("texture")->show();
        },
        [&] { return QString::number(!fond::image(&panneau).isNull()); },
        [] { return QString::number(entreetexture(66).endsWith(".JPG")); },
        [&, t](RepondeurScripte& r) {
          // The choice is made through the row's own function, and the same trap is expected
          // whether a picture or a system colour was asked for.
          r.attendre(piege("\"Click\" de texture."));
          t.choisir(textures());
        }));
  cas.push_back(controle(
      "FCLASS: lignes de séparation (chktr)", championnatplein,
      [&] {
        // The slots are given as text, and they are stored before the window opens so that its box
        // can have an effect on the table displayed.
        modifierparametres(1, [](ParaRec& r1) {
          r1[47] = Valeur::texte("2");  // two go up, one goes down: the lines can be drawn
          r1[48] = Valeur::texte("1");
        });
        ASSERT_TRUE(fenetres::afficher("FCLASS"));
      },
      [] { return QString::number(dynamic_cast<FCLASS*>(fenetres::trouver("FCLASS"))->chktr()->isChecked() ? 1 : 0); },
      [&] { return entier(G().enrpara[50]); },
      [&](RepondeurScripte& r) {
        r.attendre(piege("\"Classement Général\" de FCLASS."));
        dynamic_cast<FCLASS*>(fenetres::trouver("FCLASS"))->chktr()->click();
      }));
  cas.push_back(controle(
      "paraclub: dossier commun par défaut (chkdef)", applipleine,
      [&] {
        G().dossiercommun = d.chemin("commun");
        // The folder is created and its path stored in memory and in the settings before the
        // window opens. Without a usable folder the box could be disabled, and clicking a disabled
        // box does nothing, hence the assertion that ends the set-up.
        QDir().mkpath(G().dossiercommun);
        ASSERT_TRUE(enregistrerreglage(champs::dossiercommun, G().dossiercommun));
        ASSERT_TRUE(fenetres::afficher("paraclub"));
        ASSERT_TRUE(dynamic_cast<paraclub*>(fenetres::trouver("paraclub"))->chkdef()->isEnabled());
      },
      [] { return QString::number(dynamic_cast<paraclub*>(fenetres::trouver("paraclub"))->chkdef()->isChecked() ? 1 : 0); },
      [] { return QString::number(G().enrreglages.dossiercommunactif() == 1 ? 1 : 0); },
      [&](RepondeurScripte& r) {
        r.attendre(piege("\"chkdef_MouseUp\" de paraclub"));
        dynamic_cast<paraclub*>(fenetres::trouver("paraclub"))->chkdef()->click();
      }));
  cas.push_back({"Phot: fermé après une option changée", championnatplein, [&] { photos(); },
                 [&](RepondeurScripte& r) {
                   stocke = G().enrpara[31];
                   QCheckBox* j = photos()->chkj(0);
                   // The option is changed without a refusal being expected yet: it is written
                   // when the window closes, and so the trap is that of the closing.
                   j->setChecked(!j->isChecked());
                   r.attendre(piege("\"Form_QueryUnload\" de Phot"));
                   photos()->close();
                 },
                 [&] { EXPECT_EQ(parametre(31), stocke.verstexte()); }});
  cas.push_back({"leclub: fermé après un intitulé changé", applipleine,
                 [] { ASSERT_TRUE(fenetres::afficher("leclub")); },
                 [&](RepondeurScripte& r) {
                   auto* w = qobject_cast<leclub*>(fenetres::trouver("leclub"));
                   avant = intituleclub();
                   stocke = G().enrpara[68];
                   w->txc()->setText("AS Essai");
                   // Two files are refused by one closing. The parameters come first with their
                   // own message, then the notice about the changed title, then the settings
                   // through the trap. The checks therefore look at both: the general title and
                   // slot 68.
                   r.attendre(parametrenonenregistre());  // the club shown, in the championship's parameters
                   r.message("Vous avez modifié l'intitulé de votre club.");
                   r.attendre(piege("\"Unload\" de leclub"));
                   w->close();
                 },
                 [&] {
                   EXPECT_EQ(intituleclub(), avant);
                   EXPECT_EQ(parametre(68), stocke.verstexte());
                 }});
  // Closing the championship window (Fichier › Quitter, the close box): one box
  // for each file refused. PARA.BRL gets the labels' places, then the day to
  // reopen; once the first is refused the second is not tried.
  const auto ferme = [&] {
    // The window may be gone or merely hidden, so either is accepted. What matters is that the
    // refusal did not keep it on screen.
    QWidget* w = fenetres::trouver("jx");
    EXPECT_TRUE(!w || !w->isVisible());
    // The program's files closed with it, reopened as they were, not read: the
    // loop's writes of memory show what it holds.
    fichier(numero::para).ouvrir(dossier + "/PARA.BRL", ParaRec::longueur);
    // Reopening is also what lets the loop go on: it skips the writes of the parameters when their
    // file is closed, and `parametre` reads the file for its comparison.
    fichier(numero::reglages).ouvrir(cheminReglages(), ReglagesRec::longueur);
    fichier(numero::textures).ouvrir(fichiertextures(), TexturesRec::longueur);
    EXPECT_EQ(parametre(19), stocke.verstexte());
    EXPECT_EQ(parametre(0), avant);
  };
  const auto fermeture = [&](const char* quoi, rlim_t limite, std::function<void()> preparer,
                             std::function<void(RepondeurScripte&, jx*)> fermer) {
    // `fermer` is a parameter and is copied, while the shared strings and `ferme` belong to the
    // test and can be referred to. Slot 19 and slot 0 are noted before closing, since both writes
    // of the closing aim at them.
    return Cas{quoi, limite, std::move(preparer),
               [&, fermer](RepondeurScripte& r) {
                 G().nomequipe = "LENS";  // another day to reopen than the stored one
                 stocke = G().enrpara[19];
                 avant = G().enrpara[0].verstexte();
                 r.attendre(parametrenonenregistre());
                 fermer(r, qobject_cast<jx*>(fenetres::trouver("jx")));
               },
               ferme};
  };
  cas.push_back(fermeture("jx: Fichier › Quitter, une étiquette déplacée", championnatplein, nullptr,
                          [](RepondeurScripte&, jx* w) {
                            QLabel* l = w->mlog();
                            const QPointF prise(3, 3), lache(40, 25);
                            QMouseEvent appui(QEvent::MouseButtonPress, prise, l->mapToGlobal(prise), Qt::LeftButton,
                                              Qt::LeftButton, {});
                            QMouseEvent deplace(QEvent::MouseMove, lache, l->mapToGlobal(lache), Qt::NoButton,
                                                Qt::LeftButton, {});
                            QMouseEvent relache(QEvent::MouseButtonRelease, lache, l->mapToGlobal(lache),
                                                Qt::LeftButton, Qt::NoButton, {});
                            // The label's place is noted before the drag, and the assertion after
                            // it makes sure that the drag took. Had the label not moved, there
                            // would be no place to store and the expected box would have another
                            // cause.
                            const QPoint place = l->pos();
                            for (QMouseEvent* e : {&appui, &deplace, &relache}) QCoreApplication::sendEvent(l, e);
                            ASSERT_NE(l->pos(), place);
                            w->m(11)->trigger();
                          }));
  // Every file refused, a day typed: the day's save, refused in the trap, stops
  // the closing before anything else of it is written or unloaded; the scores
  // stay in the grid, and once the medium is free the next closing saves them.
  const auto journeerefusee = [&](const char* quoi, std::function<void(jx*)> fermer) {
    const auto fenetre = [] { return qobject_cast<jx*>(fenetres::trouver("jx")); };
    return Cas{quoi, 400,
               [=] {
                 // This window opens in front and takes the activation, so the championship window
                 // is made active again before the score is typed into its grid.
                 ASSERT_TRUE(fenetres::afficher("FCLASS"));  // the closing unloads it first
                 fenetre()->activateWindow();
                 ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre()));
                 taper(fenetre(), 2, 1, "3");
               },
               [=](RepondeurScripte& r) {
                 // The answers follow the order of the closing: the standings window goes first
                 // with its own refused setting, then comes the question about the typed day, then
                 // the refused save. Answering Oui is what makes the save happen and fail.
                 r.message("Ce réglage n'a pas été enregistré");  // the standings window's own setting
                 r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
                 r.attendre(piege("\"Queryunload\" de JX"));
                 fermer(fenetre());
               },
               [=] {
                 ASSERT_TRUE(fenetre() && fenetre()->isVisible());
                 EXPECT_FALSE(fenetres::estchargee("FCLASS"));
                 EXPECT_EQ(fenetre()->g1()->GetText(2, 1), "3");
               },
               [=, this] {
                 // The day is noted before the second closing, because the global may no longer
                 // name it afterwards. This closing has its own answers and no limit, so the same
                 // question now leads to a save, and the score is read back from the file of that
                 // day.
                 const int jour = G().journee;
                 RepondeurScripte r;
                 r.message("Des modifications ont été effectuées.", ui::reponse::Oui);
                 fermer(fenetre());
                 EXPECT_FALSE(fenetre() && fenetre()->isVisible());
                 EXPECT_EQ(match(jour, 1).butsdom.trimmed(), "3");
               }};
  };
  // The three rows differ in the way the user leaves, and they must behave alike: a path that went
  // round the question or the refused save would lose the typed score.
  cas.push_back(journeerefusee("jx: case de fermeture, une journée modifiée", [](jx* w) { w->close(); }));
  cas.push_back(journeerefusee("jx: Fichier › Quitter, une journée modifiée", [](jx* w) { w->m(11)->trigger(); }));
  cas.push_back(journeerefusee("jx: Ctrl+Q, une journée modifiée", [](jx* w) {
    // The shortcut is sent to whatever has the focus, so the grid's view gets it first, as when
    // the user presses the keys while typing scores.
    w->g1()->vue()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
  }));
  // The cases run one after the other in a single test, each from a fresh championship and with
  // its windows unloaded at the end. The trace adds the case's name to any failure, including
  // those raised inside the shared lambdas.
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    ouvrirreglages();  // closed with the last case's championship
    ouvrirtextures();
    ouvrir(c);
    charger();
    Ouvrlog(1);
    if (k.preparer) k.preparer();
    // The order of the first three is relied on below, where they are taken by index: settings,
    // welcome record, textures. The championship's files are added after the set-up, so those it
    // created are compared too.
    QStringList fichiers{cheminReglages(), G().dossierappli + "/LOGO_.BRL", fichiertextures()};
    for (const QString& f : QDir(dossier).entryList(QDir::Files)) fichiers << dossier + "/" + f;
    std::vector<QByteArray> octets;
    {
      // The block decides how long the limit and the answers last. Both end at its closing brace,
      // the limit first, so the comparisons and the checks that follow run with a medium that
      // accepts writes again.
      RepondeurScripte r;
      // Files are read once the window's own set-up has written what it writes.
      const auto prendre = [&] {
        octets.clear();
        for (const QString& f : fichiers) octets.push_back(contenu(f));
      };
      prendre();
      // The limit comes after the files are read and immediately before the action. Put earlier,
      // it could refuse writes that belong to the set-up and bring boxes nobody announced.
      LimiteTaille limite(k.limite);
      k.faire(r);
    }
    // The files are compared before `verifier` runs and before anything is written again, so a
    // difference found here comes from the refused action itself.
    for (size_t i = 0; i < size_t(fichiers.size()); ++i)
      EXPECT_EQ(contenu(fichiers[qsizetype(i)]), octets[i]) << fichiers[qsizetype(i)].toStdString();
    k.verifier();
    // Memory holds what the files hold: writing the buffers again changes nothing.
    ecrirereglages();
    // Some cases close the championship or never have these files open at this point. Writing is
    // tried only on an open file, so the check adapts to where the case ended.
    if (fichier(numero::logo).estOuvert()) ecrirelogo();
    if (fichier(numero::para).estOuvert()) ecrireparametres();
    // The same bytes are expected a second time. A setting that was refused but stayed in a buffer
    // has now reached its file and shows up as a difference, even if no control displayed it.
    for (size_t i = 0; i < size_t(fichiers.size()); ++i)
      EXPECT_EQ(contenu(fichiers[qsizetype(i)]), octets[i]) << "written again: " << fichiers[qsizetype(i)].toStdString();
    // No row touches these: the window's animation, a colour of the textures, slot 0 of the welcome record, slot 9
    // of record 1.
    autreecriture<ReglagesRec>(fichiers[0], octets[0], [](ReglagesRec& r) { r.animation() = 5; },
                               [] { modifierreglages([](ReglagesRec& r) { r.animation() = 5; }); });
    // The colour changed is entry 1, not entry 0 which the title's case handles, so a leftover of
    // that case would appear beside the 77 written here.
    autreecriture<TexturesRec>(fichiers[2], octets[2], [](TexturesRec& r) { r.couleurs[1] = 77; },
                               [] { modifiertextures([](TexturesRec& r) { r.couleurs[1] = 77; }); });
    if (fichier(numero::logo).estOuvert())
      autreecriture<LogoRec>(fichiers[1], octets[1], [](LogoRec& r) { r[0] = Valeur::entier(77); },
                             [] { modifierlogo([](LogoRec& r) { r[0] = Valeur::entier(77); }); });
    // The parameters' place in the list depends on the folder's listing, so it is searched for.
    // The result is -1 when the file was not listed, and the check is then skipped.
    const qsizetype para = fichiers.indexOf(dossier + "/PARA.BRL");
    if (fichier(numero::para).estOuvert() && para >= 0)
      autreecriture<ParaRec>(fichiers[para], octets[size_t(para)], [](ParaRec& r) { r[9] = Valeur::entier(77); }, [] {
        // The change and the write are given together, and the write receives the record to store.
        // It aims at record 1, which is the one the expected bytes were built from.
        G().enrpara.modifier([](ParaRec& r) { r[9] = Valeur::entier(77); },
                             [](const ParaRec& r) { ecrireenr(numero::para, 1, r); });
      });
    // This comes after the rewriting checks, because it may save for real and so change files
    // whose old bytes were still needed above. The windows are still loaded at this point.
    if (k.ensuite) k.ensuite();
    {
      // Unloading may raise questions, and this responder turns them down, so nothing is saved on
      // the way out and no box waits for an answer.
      RepondeurQuiDecline muet;
      // The order goes from the dependent to what it depends on: the chart's settings window, the
      // loaded windows, the chart, and last the pointer to it, which would otherwise refer to a
      // deleted chart in the next case.
      reglages_.reset();
      toutdecharger();
      if (graphi2* g = graphi2::existante()) delete g;
      G().graphactif = nullptr;
    }
    // A fatal assertion inside a lambda or helper leaves that function only, and the loop would
    // carry on. The test stops here instead, once the case has been cleaned up, so that the
    // following cases do not fail from a broken start.
    ASSERT_FALSE(HasFatalFailure());
  }
}
