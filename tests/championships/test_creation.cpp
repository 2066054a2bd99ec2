// The creation of a championship from the wizard's inputs: the files it
// makes, the marks and season values, the fixtures on request, and its refusals.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "championships/creation.h"
#include "championships/dossierchampionnat.h"
#include "core/appli.h"
#include "core/globales.h"
#include "core/octets.h"
#include "core/reglages.h"
#include "support/dossiertemp.h"
#include "support/panne.h"
#include "support/repondeur.h"

namespace {

const QString troisavingtquatre = QStringLiteral(
    "La création des calendriers n'est possible que pour les championnats comportant de 3 à 24 équipes");

// Creates championships named Promotion in a temporary folder and reads their files back as raw
// bytes or typed records.
class Creer : public Appli {
 protected:
  DossierTemp f;  // the destination
  void SetUp() override {
    Appli::SetUp();
    // Set to the destination so that the tests can check that a creation puts it back.
    G().dossiercourant = f.racine();
  }

  // Builds the inputs as the wizard gives them, with numbers as text and no team followed or
  // sharing a club. The destination ends with a slash here, while other tests pass the folder
  // without one.
  Creation entrees(int n) const {
    Creation c;
    c.destination = f.racine() + "/";
    c.nom = QStringLiteral("Promotion");
    c.nombre = QString::number(n);
    for (int i = 1; i <= n; ++i) c.equipes.append({QStringLiteral("Equipe %1").arg(i), 0, 0});
    c.duree = QStringLiteral("90");
    return c;
  }
  // This method hides the global function of the same name, which is why the tests write ::fichier
  // to reach an open file by its number.
  QString fichier(const QString& nom) const { return f.chemin("Promotion.~6K/" + nom); }
  QByteArray lire(const QString& nom) const { return f.lire("Promotion.~6K/" + nom); }
  static QString jour(int d) { return QStringLiteral("JOURN%1.BRL").arg(d, 2, 10, QLatin1Char('0')); }
  // Record r (from 1) of a parameters file read as its typed values.
  ParaRec para(int r) const {
    ParaRec p;
    p.lire(lire("PARA.BRL").constData() + (r - 1) * ParaRec::longueur);
    return p;
  }
  // The 16-bit integer k (from 1) of team t of the teams file, from its layout: 25 bytes of name, 30 integers.
  int16_t entier(const QByteArray& classem, int t, int k) const {
    // A team takes 85 bytes, 25 of name and 30 integers of 2. Integer 30 of team 3 is at 2 * 85 +
    // 25 + 58 = 253.
    return octets::lireInt16(classem.constData() + (t - 1) * 85 + 25 + (k - 1) * 2);
  }
  // A day whose first `matchs` records are blank matches (texts blank, integers 0).
  static QByteArray journeevierge(int matchs) {
    // 92 + 4 + 75 + 4 makes the 175 bytes of a match, with two zero integers in each 4-byte gap.
    const QByteArray m = QByteArray(92, ' ') + QByteArray(4, '\0') + QByteArray(75, ' ') + QByteArray(4, '\0');
    return m.repeated(matchs);
  }
};

TEST_F(Creer, DixEquipesAvecCalendrierEtRetours) {
  Creation c = entrees(10);
  c.equipes[2].suivie = 1;
  c.equipes[0].club = c.equipes[3].club = 1;
  c.equipes[9].nom = QStringLiteral("Association Sportive de la Vallée");  // 34 characters
  c.montent = QStringLiteral("2");
  // Only the number at the start counts: the parameters must hold 3.
  c.descendent = QStringLiteral("3 équipes");
  c.duree = QString();
  c.debut = QStringLiteral("01/09/2026");
  c.fondsuivie = 0x00123456;
  c.textesuivie = 0x00654321;
  // Not zero beforehand, so that finding 0 after the creation means something.
  G().codeactivation = 144;

  RepondeurScripte r;
  // Ten teams make 9 first-leg days, and the question about the returns is answered with yes.
  r.message(QStringLiteral("Les 9 matchs \"Aller\" ont été créé.\r\n\r\nLe programme va inscrire les 9 matchs"),
            ui::reponse::Oui);
  ASSERT_TRUE(creerchampionnat(c, true));

  const QByteArray classem = lire("CLASSEM.BRL");
  ASSERT_EQ(classem.size(), 850);
  // The long name is cut at the 25 bytes of its field, so it cannot run into the integers behind
  // it.
  EXPECT_EQ(classem.mid(9 * 85, 25), QByteArray("Association Sportive de l"));
  for (int t = 1; t <= 10; ++t) {
    SCOPED_TRACE(t);
    // Integer 30 marks the followed team, number 3, and integer 19 the two teams that were given a
    // club, 1 and 4. The first 18 integers start at zero.
    EXPECT_EQ(entier(classem, t, 30), t == 3 ? 1 : 0);
    EXPECT_EQ(entier(classem, t, 19), t == 1 || t == 4 ? 1 : 0);
    for (int k = 1; k <= 18; ++k) EXPECT_EQ(entier(classem, t, k), 0);
  }
  EXPECT_EQ(QFileInfo(fichier("PARA.BRL")).size(), 7 * 1136);
  EXPECT_EQ(QFileInfo(fichier("FichDivers.BRL")).size(), 10 * 87);
  // Two legs of 9 days make 18 files, each with 5 matches of 175 bytes.
  for (int d = 1; d <= 18; ++d) EXPECT_EQ(QFileInfo(fichier(jour(d))).size(), 875) << d;
  EXPECT_FALSE(QFileInfo::exists(fichier(jour(19))));
  // Yes: the return of day 1 closes the season, home and away exchanged.
  EXPECT_EQ(lire(jour(1)).mid(36, 50), lire(jour(18)).mid(61, 25) + lire(jour(18)).mid(36, 25));
  EXPECT_EQ(lire(jour(1)).mid(36, 25), QByteArray("Equipe 1").leftJustified(25, ' '));

  const ParaRec p1 = para(1);
  EXPECT_EQ(p1[10], Valeur::entier(0));
  EXPECT_EQ(p1[47], Valeur::reel(2));
  EXPECT_EQ(p1[48], Valeur::reel(3));
  EXPECT_EQ(p1[60], Valeur::reel(0));
  EXPECT_EQ(para(7)[68], Valeur::texte(QStringLiteral("01/09/2026")));

  // The chosen colours are in the settings file; the whole run's files are open again, the others closed.
  ouvrirreglages();
  EXPECT_EQ(G().enrreglages.couleurfondsuivie(), 0x00123456);
  EXPECT_EQ(G().enrreglages.couleurtextesuivie(), 0x00654321);
  EXPECT_EQ(G().codeactivation, 0);
  // Textures, open before the creation, is open again, while the files that belong to the new
  // championship are left closed.
  EXPECT_TRUE(::fichier(numero::textures).estOuvert());
  for (int n : {numero::classem, numero::journee, numero::para, numero::divers, numero::optlist})
    EXPECT_FALSE(::fichier(n).estOuvert()) << n;
  EXPECT_EQ(G().dossiercourant, f.racine());
  EXPECT_EQ(G().repertoirecourant, f.racine());
  EXPECT_EQ(G().nbequipes, 10);
  EXPECT_EQ(G().nbjournees, 18);
}

TEST_F(Creer, SansCalendrierOuAuDelaDeVingtQuatreLesJourneesRestentVierges) {
  struct Cas {
    int equipes;
    bool generer;
    int jours;
  };
  // The days are counted for two legs even without fixtures: 7 teams make 2 * 7 = 14, 30 teams
  // make 2 * 29 = 58, and 2 teams make 2. The last two cases ask for fixtures just outside the
  // allowed range.
  for (const Cas k : {Cas{7, false, 14}, Cas{30, true, 58}, Cas{2, true, 2}}) {
    SCOPED_TRACE(k.equipes);
    // Every case makes a championship of the same name, which would be refused in a shared folder.
    DossierTemp dest;
    Creation c = entrees(k.equipes);
    c.destination = dest.racine();
    G().codeactivation = 0;
    RepondeurScripte r;
    // The refusal concerns the fixtures only: the message appears, yet the creation still succeeds
    // with blank days.
    if (k.generer) r.message(troisavingtquatre);
    ASSERT_TRUE(creerchampionnat(c, k.generer));
    // An odd number is halved downwards: 7 teams give 3 blank records a day.
    for (int d = 1; d <= k.jours; ++d)
      ASSERT_EQ(dest.lire("Promotion.~6K/" + jour(d)), journeevierge(k.equipes / 2)) << d;
    EXPECT_FALSE(QFileInfo::exists(dest.chemin("Promotion.~6K/" + jour(k.jours + 1))));
    EXPECT_EQ(G().nbjournees, k.jours);
    if (k.generer) {
      ASSERT_EQ(r.vues.size(), 1u);
      EXPECT_EQ(r.vues[0].titre, QStringLiteral("Création"));
      EXPECT_EQ(r.vues[0].style, ui::style::Critique);
    }
  }
}

TEST_F(Creer, UnChampionnatDuMemeNomDansLaDestinationArreteTout) {
  // The existing folder differs from Promotion.~6K only in its capitals, and must count as the
  // same name even where the file system tells them apart.
  QDir().mkpath(f.chemin("PROMOTION.~6k"));
  const auto reglages = [this] {
    QFile r(cheminReglages());
    return r.open(QIODevice::ReadOnly) ? r.readAll() : QByteArray();
  };
  // The settings are compared before and after because a successful creation writes its colours
  // there; a refusal must come before that.
  const QByteArray avant = reglages();
  RepondeurScripte r;
  r.message(QStringLiteral("Il existe déjà un championnat de ce nom."));
  G().codeactivation = 144;
  EXPECT_FALSE(creerchampionnat(entrees(4), true));
  EXPECT_EQ(QDir(f.racine()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"PROMOTION.~6k"}));
  EXPECT_TRUE(QDir(f.chemin("PROMOTION.~6k")).isEmpty());
  EXPECT_EQ(reglages(), avant);
  ASSERT_EQ(r.vues.size(), 1u);
  EXPECT_EQ(r.vues[0].titre, QStringLiteral("Création"));
  EXPECT_EQ(r.vues[0].style, ui::style::Critique);
}

TEST_F(Creer, UnEchecEstTransmisEtLesFichiersDeLaSessionSontRouverts) {
  // A plain file stands where the destination folder should be, so nothing can be created inside
  // it.
  f.ecrire("fichier", "pas un dossier");
  Creation c = entrees(4);
  c.destination = f.chemin("fichier");
  EXPECT_THROW(creerchampionnat(c, false), ErreurExecution);
  // The session files must be open again even when the creation leaves by an exception.
  EXPECT_TRUE(::fichier(numero::reglages).estOuvert());
  EXPECT_TRUE(::fichier(numero::textures).estOuvert());

  // Files the creation closes and that were open before it: reopened.
  ::fichier(numero::textures).fermer();
  ASSERT_TRUE(creerchampionnat(entrees(4), false));
  EXPECT_TRUE(::fichier(numero::reglages).estOuvert());
  // It was closed before this creation, so it stays closed: only what was open is reopened.
  EXPECT_FALSE(::fichier(numero::textures).estOuvert());
}

QStringList entreesdudossier(const DossierTemp& d) {
  // Hidden entries are listed too, so a leftover scratch folder cannot go unnoticed.
  return QDir(d.racine()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// A full disk halfway (the file-size limit here): the error said (60), nothing left in the destination; with room the creation succeeds.
TEST_F(Creer, UnDisquePleinNeLaissePasDeDemiChampionnat) {
  {
    // PARA.BRL needs 7 * 1136 = 7952 bytes, so a limit of 4096 is bound to stop the creation. The
    // limit ends with this block, before the second attempt.
    LimiteTaille limite(4096);
    try {
      creerchampionnat(entrees(4), false);
      // Reached only when the creation did not throw.
      FAIL();
    } catch (const ErreurExecution& e) {
      EXPECT_EQ(e.numero(), erreurs::tailleDepassee);
    }
  }
  EXPECT_TRUE(entreesdudossier(f).isEmpty());
  EXPECT_EQ(G().repertoirecourant, f.racine());
  ASSERT_TRUE(creerchampionnat(entrees(4), false));
  EXPECT_EQ(entreesdudossier(f), QStringList({"Promotion.~6K"}));
  EXPECT_EQ(lire("PARA.BRL").size(), 7 * 1136);
}

// Killed at any moment: no championship, or a whole one; the scratch folder is
// never listed and the next visit of the folder removes it.
TEST_F(Creer, UneCreationTueeNeLaissePasDeDemiChampionnat) {
  // Kills spread over twice the time a creation takes here.
  QElapsedTimer duree;
  duree.start();
  ASSERT_TRUE(creerchampionnat(entrees(20), false));
  // Microseconds, at least 1000, so that a very quick run still leaves a range of delays to draw
  // from.
  const int micro = int(std::max<qint64>(duree.nsecsElapsed() / 1000, 1000));
  championnat::supprimer(f.racine(), "Promotion");
  // The fixed seed repeats the same delays for a given measured time, though where each kill lands
  // still depends on the machine.
  std::mt19937 hasard(17);
  std::uniform_int_distribution<int> delai(0, 2 * micro);
  for (int essai = 0; essai < 40; ++essai) {
    const pid_t enfant = fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
      // Nothing may be thrown out of the child, which would otherwise go on running the tests as a
      // second process.
      try {
        creerchampionnat(entrees(20), false);
      } catch (...) {
      }
      // Once done, the child waits for the kill. Should it wake, _exit leaves without running
      // destructors, which could remove the folder shared with the parent.
      pause();
      _exit(0);
    }
    usleep(useconds_t(delai(hasard)));
    kill(enfant, SIGKILL);
    // Waits until the child is really gone, so that nothing is still being written when the folder
    // is examined.
    waitpid(enfant, nullptr, 0);
    EXPECT_TRUE(championnat::lister(f.racine()).isEmpty() || championnat::lister(f.racine()) == QStringList{"Promotion"});
    // If the parameters file is in place, the rest must be complete: 20 teams in CLASSEM.BRL and
    // the last day, 2 * 19 = 38, with its 10 matches. The championship is then removed so that the
    // next round starts from an empty folder.
    if (QFileInfo(fichier("PARA.BRL")).exists()) {
      EXPECT_EQ(lire("CLASSEM.BRL").size(), 20 * 85);
      EXPECT_EQ(lire(jour(38)), journeevierge(10));
      championnat::supprimer(f.racine(), "Promotion");
    }
    // Whatever a killed creation left behind must go here, hidden entries included.
    championnat::enleverbrouillons(f.racine());
    EXPECT_TRUE(entreesdudossier(f).isEmpty()) << entreesdudossier(f).join(' ').toStdString();
  }
}

TEST(NombreTape, LeNombreDuDebutArrondiSansDebordement) {
  // Reading stops at the first character that does not fit, so 1e3 gives 1. Halves go to the even
  // neighbour, 2.5 to 2 and 3.5 to 4, and large numbers stop at 1000000.
  const std::pair<const char*, int> cas[] = {
      {"12 équipes", 12}, {"abc", 0},   {"", 0},    {"  7", 7},   {"2.5", 2},  {"3.5", 4},
      {"-3", -3},         {"1e3", 1},   {"99999999999999999999", 1000000},
  };
  for (const auto& [texte, n] : cas) EXPECT_EQ(nombretape(QString::fromUtf8(texte)), n) << texte;
  // 400 nines are beyond the range of a double: nombretape still stops at its ceiling, whereas
  // valeurtapee gives 0.
  EXPECT_EQ(nombretape(QString(400, QLatin1Char('9'))), 1000000);
  EXPECT_EQ(valeurtapee(QString(400, QLatin1Char('9'))), 0);
  // The comma ends the number, so the decimals after it are dropped.
  EXPECT_EQ(valeurtapee(QStringLiteral("45,5")), 45);
}

}  // namespace
