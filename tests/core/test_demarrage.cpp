// The start of the program: first start, folders, markers, access code, read-only files.
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>
#include <QTextBrowser>
#include <filesystem>
#include <random>
#include <dlfcn.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <QLocale>

#include "appli.h"
#include "core/astuces.h"
#include "core/choixdossier.h"
#include "core/codeacces.h"
#include "core/demarrage.h"
#include "core/droits.h"
#include "core/fenetres.h"
#include "core/installation.h"
#include "core/globales.h"
#include "core/logo.h"
#include "core/logorec.h"
#include "core/messages.h"
#include "core/reglages.h"
#include "core/sources.h"
#include "platform/shell/aide.h"
#include "platform/son/moduleson.h"
#include "support/dossiertemp.h"
#include "support/ecrituresbrutes.h"
#include "support/enfant.h"
#include "support/repondeur.h"

namespace {

class Demarrage : public ::testing::Test {
 protected:
  void SetUp() override {
    anciens_ = {qgetenv("XDG_DATA_HOME"), qgetenv("XDG_CONFIG_HOME")};
    qputenv("XDG_DATA_HOME", d.chemin("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", d.chemin("config").toUtf8());
    reinitialiserGlobales();
    QDir(d.racine()).mkpath("courant");
    G().repertoirecourant = d.chemin("courant");
  }
  void TearDown() override {
    attendreinstallation();  // no sync outlives the test's folder
    if (shell::fenetreAide()) shell::fenetreAide()->close();
    toutdecharger();
    reinitialiserGlobales();
    qputenv("XDG_DATA_HOME", anciens_[0]);
    qputenv("XDG_CONFIG_HOME", anciens_[1]);
  }
  QString appli() const { return d.chemin("data/bralo"); }
  QByteArray reglages() const { return d.lire("config/bralo/MSsystjb.Drv"); }
  // Settings written by an earlier run, then the run forgotten.
  void reglagesprecedents(const std::function<void()>& regler) {
    ouvrirreglages();
    regler();
    ecrirereglages();
    reinitialiserGlobales();
    G().repertoirecourant = d.chemin("courant");
  }
  // The tip of the day answered, as every start with the default settings shows it.
  static void repondreastuces(RepondeurScripte& r) { r.attendre({ui::Boite::Modale, "astuces", {}, {}}); }
  // The chooser as the welcome screen's closing brings it up: built then, on the start folder.
  static QString dossierchoix() {
    auto* c = dynamic_cast<ChoixDossier*>(fenetres::charger("frmForm"));
    return c ? c->dossierpointe() : QString("(pas de choix)");
  }

  DossierTemp d;

 private:
  std::array<QByteArray, 2> anciens_;
};

}  // namespace

TEST_F(Demarrage, PremierDemarrage) {
  G().repertoirecourant.clear();  // as the program starts: no current folder until the start chooses one
  RepondeurScripte r;
  r.attendre({ui::Boite::Modale, "astuces", {}, [](const ui::Boite& b, QDialog* f) {
                EXPECT_EQ(b.titre, "Astuce du jour");
                auto* a = dynamic_cast<astuces*>(f);
                ASSERT_NE(a, nullptr);
                EXPECT_EQ(a->tips().size(), 30) << "the program's own tips";
              }});
  Main();
  const Globales& g = G();
  EXPECT_EQ(g.dossierappli, appli());
  EXPECT_EQ(g.dossierimages, appli() + "/images/");
  EXPECT_EQ(g.fichieraide, appli() + "/BRALO.HLP");
  const QByteArray t = d.lire("data/bralo/textures/textures.BRL");
  ASSERT_EQ(t.size(), 3056);
  EXPECT_EQ(t.mid(192, 12), QByteArray("0~25525400  "));
  const QByteArray s = reglages();
  ASSERT_EQ(s.size(), 1977);
  EXPECT_EQ(s.mid(1827, 150), QByteArray(150, ' ')) << "the common folder cleared";
  EXPECT_EQ(s.mid(24, 2), hex("00 00"));
  attendreinstallation();  // the help pages are copied on a thread of their own
  for (const char* f : {"images/h_arrow.cur", "images/eureka2.gif", "images/carhorn.wav", "textures/73.JPG",
                        "help/index.html", "ASTU_BR.TXT"})
    EXPECT_TRUE(QFileInfo::exists(appli() + "/" + f)) << f;
  EXPECT_FALSE(fenetres::estchargee("frmForm")) << "the chooser is built when first shown";
  EXPECT_EQ(dossierchoix(), appli());
  EXPECT_TRUE(fenetres::estchargee("Entree"));
  EXPECT_EQ(g.repertoirecourant, appli());
  EXPECT_EQ(g.dossiercommun, appli());
  EXPECT_EQ(g.nommois[8], "Août");
  EXPECT_TRUE(fichier(numero::reglages).estOuvert());
  EXPECT_TRUE(fichier(numero::textures).estOuvert());
  // The welcome screen's record, written by its first load.
  const QByteArray logo = d.lire("data/bralo/LOGO_.BRL");
  ASSERT_EQ(logo.size(), 1120);
  LogoRec l;
  l.lire(logo.constData());
  EXPECT_EQ(l[59].type(), Valeur::Entier);
  EXPECT_EQ(l[59].versentier(), 1);
  EXPECT_EQ(l[44], Valeur::texte("11"));
  EXPECT_EQ(l[45], Valeur::texte("15"));
  EXPECT_TRUE(fenetres::trouver("Entree")->isVisible());
}

// Qt Multimedia is no part of the start: the sound module that links it is opened
// at the first warning sound. Seen in a process of its own, where no other test
// has played one.
TEST_F(Demarrage, LeModuleDesSonsNEstOuvertQuAuPremierAvertissement) {
  Enfant e("Demarrage.SonsDUnProcessusNeuf", "sons");
  const bool sortie = e.attendre("sortie");
  EXPECT_EQ(e.finir(), 0) << e.sortie().toStdString();
  EXPECT_TRUE(sortie || e.sortie().contains("etape:sanssortie")) << e.sortie().toStdString();
}

TEST_F(Demarrage, SonsDUnProcessusNeuf) {
  if (roleenfant() != "sons") GTEST_SKIP() << "run by the test of the sound module only";
  const auto charge = [](const QByteArray& f) {
    void* h = dlopen(f.constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (h) dlclose(h);
    return h != nullptr;
  };
  const QByteArray module = QFile::encodeName(modulesonduprogramme());
  ASSERT_TRUE(QFileInfo::exists(modulesonduprogramme())) << module.constData();
  RepondeurScripte r;
  repondreastuces(r);
  ASSERT_TRUE(Main());
  EXPECT_FALSE(charge(module));
  EXPECT_FALSE(charge("libQt6Multimedia.so.6"));
  EXPECT_FALSE(charge("libQt6Network.so.6"));

  jouerson(0);
  EXPECT_TRUE(charge(module));
  EXPECT_TRUE(charge("libQt6Multimedia.so.6"));
  const auto dernier = reinterpret_cast<moduleson::Dernier>(fonctionson(moduleson::dernier));
  ASSERT_NE(dernier, nullptr);
  const auto fichierjoue = [&] {
    int n = 0;
    const char16_t* c = dernier(&n);
    return c ? QString(reinterpret_cast<const QChar*>(c), n) : QString();
  };
  EXPECT_EQ(fichierjoue(), appli() + "/images/carhorn.wav");
  jouerson(1);
  EXPECT_EQ(fichierjoue(), appli() + "/images/impossi.wav");
  jouerson(0);
  EXPECT_EQ(fichierjoue(), appli() + "/images/carhorn.wav");

  // Where there is an audio output the effect plays; without one (CI) the sounds stay silent.
  const auto sortie = reinterpret_cast<moduleson::Indicateur>(fonctionson(moduleson::sortie));
  const auto joue = reinterpret_cast<moduleson::Indicateur>(fonctionson(moduleson::joue));
  ASSERT_TRUE(sortie && joue);
  if (!sortie()) {
    etapeenfant("sanssortie");
    return;
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return joue() == 1; }, 10000));
  if (joue() == 1) etapeenfant("sortie");
}

TEST_F(Demarrage, AccueilDesactiveMontreLeChoix) {
  QDir().mkpath(appli());
  G().dossierappli = appli();
  G().dossierimages = appli() + "/images/";
  Ouvrlog(0);
  G().enrlogo.memoireseule()[59] = Valeur::entier(0);
  ecrirelogo();
  reinitialiserGlobales();
  G().repertoirecourant = d.chemin("courant");
  RepondeurScripte r;
  repondreastuces(r);
  Main();
  EXPECT_FALSE(fenetres::estchargee("Entree"));
  ASSERT_TRUE(fenetres::estchargee("frmForm"));
  EXPECT_TRUE(fenetres::trouver("frmForm")->isVisible());
  EXPECT_EQ(dossierchoix(), appli());
}

TEST_F(Demarrage, LeDernierDossierNExistePlus) {
  reglagesprecedents([&] { ecrirereglage(G().enrreglages.memoireseule(), champs::dernierdossier, d.chemin("parti/Foot")); });
  RepondeurScripte r;
  repondreastuces(r);
  r.message("Le dernier répertoire utilisé :  " + d.chemin("parti/Foot").toUpper());
  Main();
  ASSERT_EQ(r.vues.size(), 2u);
  const ui::Boite& b = r.vues[1];
  EXPECT_EQ(b.titre, "Information");
  EXPECT_EQ(b.style, ui::style::OK | ui::style::Information);
  EXPECT_EQ(b.texte, "Le dernier répertoire utilisé :  " + d.chemin("parti/Foot").toUpper() +
                         "\r\nn'existe plus ou n'est pas disponible.\r\n\r\nLe répertoire ouvert sera donc le "
                         "répertoire courant :\r\n" + appli());
  EXPECT_EQ(dossierchoix(), appli());
  EXPECT_EQ(G().repertoirecourant, appli());
  EXPECT_EQ(G().dossiercourant, appli()) << "the folder the chooser lists, whose championships its commands act on";
}

TEST_F(Demarrage, LeDernierDossierEtLeDossierCommun) {
  QDir(d.racine()).mkpath("saisons");
  QDir(d.racine()).mkpath("club");
  reglagesprecedents([&] { ecrirereglage(G().enrreglages.memoireseule(), champs::dernierdossier, d.chemin("saisons") + "/"); });
  {
    RepondeurScripte r;
    repondreastuces(r);
    Main();
    EXPECT_EQ(dossierchoix(), d.chemin("saisons"));
    EXPECT_EQ(G().dossiercourant, d.chemin("saisons"));
  }
  TearDown();
  SetUp();
  // A common folder in use wins over the last folder.
  reglagesprecedents([&] {
    ecrirereglage(G().enrreglages.memoireseule(), champs::dernierdossier, d.chemin("saisons"));
    ecrirereglage(G().enrreglages.memoireseule(), champs::dossiercommun, d.chemin("club"));
    G().enrreglages.memoireseule().dossiercommunactif() = 1;
  });
  RepondeurScripte r;
  repondreastuces(r);
  Main();
  EXPECT_EQ(G().dossiercommun, d.chemin("club"));
  EXPECT_EQ(dossierchoix(), d.chemin("club"));
}

// With two championships in the last folder, the one last opened is selected, whatever the list's order.
TEST_F(Demarrage, LeDernierChampionnatOuvertEstSelectionne) {
  QDir(d.racine()).mkpath("saisons/Alpha.~6K");
  QDir(d.racine()).mkpath("saisons/Beta.~6K");
  reglagesprecedents([&] {
    ecrirereglage(G().enrreglages.memoireseule(), champs::dernierdossier, d.chemin("saisons"));
    ecrirereglage(G().enrreglages.memoireseule(), champs::dernierchampionnat, "beta ");
  });
  RepondeurScripte r;
  repondreastuces(r);
  Main();
  EXPECT_EQ(dossierchoix(), d.chemin("saisons"));
  EXPECT_EQ(G().nomchamp, "Beta");
}

TEST_F(Demarrage, UnDossierCommunEgalAuDossierDeLApplicationEstEfface) {
  reglagesprecedents([&] {
    ecrirereglage(G().enrreglages.memoireseule(), champs::dossiercommun, appli());
    G().enrreglages.memoireseule().dossiercommunactif() = 1;
    G().enrreglages.memoireseule().astucesdemarrage() = 0;
  });
  RepondeurScripte r;  // no tip of the day
  Main();
  EXPECT_EQ(reglages().mid(1827, 150), QByteArray(150, ' '));
  EXPECT_EQ(reglages().mid(24, 2), hex("00 00"));
  EXPECT_EQ(G().enrreglages.dossiercommunactif(), 0);
}

TEST_F(Demarrage, MarqueursDInstallation) {
  QDir().mkpath(appli());
  d.ecrire("data/bralo/BR_Inst.MAJ", "");
  d.ecrire("data/bralo/BR_Inst.BRL", "");
  RepondeurScripte r;
  r.attendre({ui::Boite::Modale, "infosys", {}, {}});
  r.attendre({ui::Boite::Modale, "infosys", {}, [](const ui::Boite&, QDialog*) {
                ASSERT_NE(shell::fenetreAide(), nullptr) << "the help opens before the second check";
                EXPECT_TRUE(shell::fenetreAide()->source().toString().endsWith("97.html"));
              }});
  repondreastuces(r);
  Main();
  EXPECT_FALSE(QFileInfo::exists(appli() + "/BR_Inst.MAJ"));
  EXPECT_FALSE(QFileInfo::exists(appli() + "/BR_Inst.BRL"));
  EXPECT_EQ(G().codeactivation, 0);
}

// The gate: three wrong codes (an empty box counts none) stop the start before the
// tip, the welcome screen or the chooser; the right code, blanks around it, lets it go on.
TEST_F(Demarrage, LeCodeDAccesArreteOuLaissePasserLeDemarrage) {
  const auto saisir = [](QDialog* d, const QString& code) {
    auto* tx = d->findChild<QLineEdit*>("tx");
    ASSERT_NE(tx, nullptr);
    tx->setText(code);
    QTest::keyClick(tx, Qt::Key_Return);
  };
  reglagesprecedents([] { definircodeacces("Zé 9!"); });
  {
    RepondeurScripte r;
    r.attendre({ui::Boite::Modale, "sesam", {}, [&](const ui::Boite&, QDialog* d) {
                  for (const char* code : {"zé 9!", "", "Zé 9", "Zé9!"}) saisir(d, QString::fromUtf8(code));
                }});
    r.message("Code oublié : pour débloquer BRALO-II, supprimez le fichier ");
    EXPECT_FALSE(Main());
  }
  EXPECT_EQ(G().codesfaux, 3);
  for (const char* n : {"astuces", "Entree", "frmForm"}) EXPECT_FALSE(fenetres::estchargee(n)) << n;
  TearDown();
  SetUp();
  reglagesprecedents([] {});
  {
    RepondeurScripte r;
    r.attendre({ui::Boite::Modale, "sesam", {}, [&](const ui::Boite&, QDialog* d) {
                  saisir(d, "faux");
                  saisir(d, "  Zé 9!  ");
                }});
    repondreastuces(r);
    EXPECT_TRUE(Main());
  }
  EXPECT_EQ(G().codesfaux, 1) << "kept for the rest of the run";
  EXPECT_TRUE(fenetres::estchargee("Entree"));
  TearDown();
  SetUp();
  // The window closed at once: the start stops.
  reglagesprecedents([] { definircodeacces("Zé 9!"); });
  RepondeurScripte r;
  r.attendre({ui::Boite::Modale, "sesam", {}, [](const ui::Boite&, QDialog* d) { d->reject(); }});
  EXPECT_FALSE(Main());
}

// A record of the right length that the program cannot have written is a damaged
// file: kept aside byte for byte, said, and no code nobody set asked for.
TEST_F(Demarrage, ReglagesEndommagesDeLaBonneLongueur) {
  QByteArray hasard(1977, '\0');
  std::mt19937 gen(46);
  for (char& c : hasard) c = char(gen());
  // What a crash leaves, a code field of control bytes in an otherwise sound record.
  reglagesprecedents([] {});
  QByteArray codeabime = reglages();
  codeabime.replace(300, 50, QByteArray(50, '\x01'));
  struct Cas {
    const char* quoi;
    QByteArray octets;
  };
  for (const Cas& c : {Cas{"au hasard", hasard}, Cas{"zeros", QByteArray(1977, '\0')}, Cas{"code 01", codeabime}}) {
    SCOPED_TRACE(c.quoi);
    QDir().mkpath(d.chemin("config/bralo"));
    QFile::remove(d.chemin("config/bralo/MSsystjb.ANC"));
    d.ecrire("config/bralo/MSsystjb.Drv", c.octets);
    {
      RepondeurScripte r;
      r.message("Le fichier des réglages du programme (MSsystjb.Drv) est endommagé : les réglages par défaut ont été "
                "rétablis.");
      repondreastuces(r);  // the defaults show the tip; any box for the access code fails the test
      EXPECT_TRUE(Main());
    }
    EXPECT_EQ(d.lire("config/bralo/MSsystjb.ANC"), c.octets);
    EXPECT_FALSE(codeaccesdefini());
    EXPECT_EQ(reglages().size(), 1977);
    EXPECT_NE(reglages(), c.octets);
    TearDown();
    SetUp();
  }
}

// A save killed halfway leaves its scratch file; the next start removes those of
// every folder the program writes into: its own two and the common folder's shared ones.
TEST_F(Demarrage, BrouillonsDesSauvegardesInterrompuesEnleves) {
  const QString brouillon = QStringLiteral("/.brouillon-%1-abcdef").arg(::getpid());
  const QStringList dossiers = {"data/bralo", "config/bralo", "commun/Divers", "commun/Divers/cotisations",
                                "commun/Joueurs", "commun/tests/Club&~/Seniors~"};
  for (const QString& dossier : dossiers) QDir().mkpath(d.chemin(dossier));
  reglagesprecedents([&] { ecrirereglage(G().enrreglages.memoireseule(), champs::dossiercommun, d.chemin("commun")); });
  for (const QString& dossier : dossiers) d.ecrire(dossier + brouillon, "coupé");
  d.ecrire("data/bralo/Optlist.BRL.garde", "x");
  RepondeurScripte r;
  repondreastuces(r);
  Main();
  ASSERT_EQ(G().dossiercommun, d.chemin("commun"));
  for (const QString& dossier : dossiers) EXPECT_FALSE(QFileInfo::exists(d.chemin(dossier) + brouillon)) << dossier.toStdString();
  EXPECT_TRUE(QFileInfo::exists(appli() + "/Optlist.BRL.garde"));
}

TEST_F(Demarrage, FichiersEnLectureSeule) {
  namespace fs = std::filesystem;
  QDir().mkpath(appli());
  for (const char* f : {"LOGO_.BRL", "Notes.odt", "vieux.V07"}) d.ecrire(QString("data/bralo/") + f, "x");
  const auto droits = [&](const char* f) { return fs::status((appli() + "/" + f).toStdString()).permissions(); };
  for (const char* f : {"LOGO_.BRL", "Notes.odt", "vieux.V07"})
    fs::permissions((appli() + "/" + f).toStdString(), fs::perms::owner_read | fs::perms::group_read);
  fs::create_symlink("/nonexistent/PARA.BRL", (appli() + "/lien.BRL").toStdString());
  RepondeurScripte r;
  repondreastuces(r);
  Main();
  EXPECT_EQ(droits("LOGO_.BRL"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
      << "the owner's write permission only";
  EXPECT_EQ(droits("vieux.V07"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(droits("Notes.odt"), fs::perms::owner_read | fs::perms::group_read) << "not a file of the program";
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status((appli() + "/lien.BRL").toStdString())));
}

TEST(Registre, SeparateurDecimal) {
  QString r = "x";
  EXPECT_TRUE(lireregistre(HKEY_CURRENT_USER, "Control Panel\\International", "sDecimal", r));
  // The system's setting (a point under LANG=C), not the French the tests pin for the program's texts.
  EXPECT_EQ(r, QString(QLocale::system().decimalPoint()));
  EXPECT_FALSE(lireregistre(HKEY_CURRENT_USER, "Software\\Autre", "sDecimal", r));
  EXPECT_EQ(r, "");
  EXPECT_TRUE(estfichierduprogramme("JOURN01.brl"));
  EXPECT_TRUE(estfichierduprogramme("compo.P~R"));
  EXPECT_FALSE(estfichierduprogramme("photo.jpg"));
}
