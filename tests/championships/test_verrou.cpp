// Two copies of the program on one championship: the lock its opening takes.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QSysInfo>
#include <QTest>
#include <QEventLoop>
#include <QTimer>
#include <QTreeWidget>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>
#include <gtest/gtest.h>
#include <memory>

#include "championships/frmform.h"
#include "core/appli.h"
#include "core/fenetres.h"
#include "core/fin.h"
#include "core/globales.h"
#include "core/parametres.h"
#include "core/verrouchampionnat.h"
#include "platform/glisser/glisser.h"
#include "socle/ecrituresure.h"
#include "support/dossiertemp.h"
#include "support/enfant.h"
#include "support/panne.h"
#include "support/repondeur.h"

namespace {

const QString deja = QStringLiteral("Le championnat « Essai » est déjà ouvert par une autre copie de BRALO-II, ");
const QString refus = QStringLiteral("Le championnat « Essai » est ouvert par une autre copie de BRALO-II, ");

// The holder of this machine by its process, as the boxes name it.
QString surcettemachine(qint64 pid) {
  return "sur cette machine (« " + QSysInfo::machineHostName() + " », processus n° " + QString::number(pid) + ")";
}

class DeuxCopies : public Appli {
 protected:
  DossierTemp f;  // the folder browsed
  QString essai;  // its championship
  void SetUp() override {
    Appli::SetUp();
    G().repertoirecourant = f.racine();
    essai = f.chemin("Essai.~6K");
    QDir().mkpath(essai);
    f.ecrire("Essai.~6K/CLASSEM.BRL", QByteArray(170, ' '));  // two teams
  }
  void TearDown() override {
    toutdecharger();
    verrouchampionnat::lacher();
    Appli::TearDown();
  }
  QByteArray verrou() const { return f.lire("Essai.~6K/" + verrouchampionnat::nomfichier); }
  static QByteArray pidde(const QByteArray& verrou) { return verrou.left(verrou.indexOf('\n')); }
  // Opened as the user opens it: the first championship of the list, Enter.
  void ouvrir(frmForm& w) const {
    G().nomchamp = "Essai";
    w.appuyer(0);
  }
  // A copy of the program holding the championship, until it is told to end.
  std::unique_ptr<Enfant> autrecopie() const {
    auto e = std::make_unique<Enfant>("DeuxCopies.UneAutreCopie", "verrou", QStringList{essai});
    EXPECT_TRUE(e->attendre("tenu")) << e->sortie().toStdString();
    return e;
  }
  // Rename, delete and reset refused with `texte`, which tells only to close it elsewhere.
  void refuserlescommandes(frmForm& w, const QString& texte) const {
    RepondeurScripte r;
    r.message(texte);
    w.appuyer(2);  // rename
    r.message(texte);
    w.appuyer(3);  // delete
    r.message("Le programme va étre réinitialisé.", ui::reponse::OK);
    r.message(texte);
    QTest::keyClick(w.fichier(), Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(r.vues.size(), 4u);
    for (size_t i : {0u, 1u, 3u})
      EXPECT_TRUE(r.vues[i].texte.endsWith(".\r\n\r\nVeuillez d'abord le fermer dans cette copie puis recommencer svp."))
          << r.vues[i].texte.toStdString();
    EXPECT_TRUE(QFileInfo(essai + "/CLASSEM.BRL").isFile());
  }
  void deposer(frmForm& w, const QByteArray& etiquette) const {
    std::unique_ptr<QMimeData> donnees(glisser::donnees(QString::fromUtf8(etiquette)));
    QDropEvent e(QPointF(10, 10), Qt::CopyAction, donnees.get(), Qt::LeftButton, Qt::NoModifier);
    QDragEnterEvent entre(QPoint(10, 10), Qt::CopyAction, donnees.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.Dirdirs()->viewport(), &entre);
    QApplication::sendEvent(w.Dirdirs()->viewport(), &e);
  }
};

// The other copy: takes the lock as its opening does, and holds it until its input ends.
TEST_F(DeuxCopies, UneAutreCopie) {
  if (roleenfant() != "verrou") GTEST_SKIP() << "run by the tests of two copies only";
  ASSERT_TRUE(verrouchampionnat::prendre(argumentsenfant().value(0), "Essai"));
  etapeenfant("tenu");
  while (!ordreenfant().isEmpty()) {
  }
}

// Another copy that opens it anyway while the first holds it, takes the lock
// once the first lets it go (its timer hurried), and holds it until its input ends.
TEST_F(DeuxCopies, UneCopieOuverteQuandMeme) {
  if (roleenfant() != "quandmeme") GTEST_SKIP() << "run by the tests of two copies only";
  const QString dossier = argumentsenfant().value(0);
  {
    RepondeurScripte r;
    r.message(deja, ui::reponse::Oui);
    ASSERT_TRUE(verrouchampionnat::prendre(dossier, "Essai"));
  }
  ASSERT_TRUE(verrouchampionnat::tenu().isEmpty());
  QTimer* t = verrouchampionnat::minuteriereprise();
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->isActive());
  EXPECT_EQ(t->intervalAsDuration(), std::chrono::seconds(5));
  t->setInterval(20);
  etapeenfant("ouvert");
  ASSERT_TRUE(QTest::qWaitFor([&] { return verrouchampionnat::tenu() == dossier; }, 60000));
  EXPECT_EQ(verrouchampionnat::minuteriereprise(), nullptr);
  etapeenfant("tenu");
  while (!ordreenfant().isEmpty()) {
  }
}

// A copy that ends itself from an event handler, as the welcome screen's
// right-click or a refused upgrade does, with the lock held.
TEST_F(DeuxCopies, UneCopieQuiSeTermine) {
  if (roleenfant() != "fin") GTEST_SKIP() << "run by the tests of two copies only";
  ASSERT_TRUE(verrouchampionnat::prendre(argumentsenfant().value(0), "Essai"));
  etapeenfant("tenu");
  QTimer::singleShot(0, [] { finprogramme(3); });
  QEventLoop().exec();
}

// Ending the program from a handler gives its code and takes the lock away.
TEST_F(DeuxCopies, FinDuProgrammeDepuisUnGestionnaireLacheLeVerrou) {
  Enfant e("DeuxCopies.UneCopieQuiSeTermine", "fin", {essai});
  ASSERT_TRUE(e.attendre("tenu")) << e.sortie().toStdString();
  EXPECT_EQ(e.finir(), 3);
  EXPECT_FALSE(QFileInfo::exists(essai + "/" + verrouchampionnat::nomfichier));
}

TEST_F(DeuxCopies, UneCopieVivanteEstNommeeNonLaisseFermeOuiOuvreSansLeVerrou) {
  const std::unique_ptr<Enfant> a = autrecopie();
  const QByteArray sien = verrou();
  EXPECT_EQ(pidde(sien), QByteArray::number(a->pid()));
  frmForm w;
  {
    RepondeurScripte r;
    r.message(deja + surcettemachine(a->pid()) + " depuis le ", ui::reponse::Non);
    ouvrir(w);
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_TRUE(r.vues[0].texte.endsWith(".\r\n\r\nOuvrir quand même ?")) << r.vues[0].texte.toStdString();
    EXPECT_EQ(r.vues[0].style, ui::style::OuiNon | ui::style::Question | ui::style::DefautBouton2);
  }
  EXPECT_FALSE(fenetres::estchargee("jx"));
  EXPECT_EQ(G().nbequipes, 0);
  EXPECT_EQ(verrou(), sien);

  // The chooser's commands leave it alone.
  refuserlescommandes(w, refus + surcettemachine(a->pid()));
  QDir().mkpath(f.chemin("autre"));
  w.appuyer(7);
  w.repo()->fixerchemin(essai);
  w.Dirdirs()->fixerchemin(f.chemin("autre"));
  {
    RepondeurScripte r;
    r.message(refus + surcettemachine(a->pid()));
    deposer(w, "repo");
  }
  EXPECT_FALSE(QFileInfo::exists(f.chemin("autre/Essai.~6K")));
  EXPECT_TRUE(QFileInfo(essai + "/CLASSEM.BRL").isFile());

  w.Dirdirs()->fixerchemin(f.racine());
  {
    RepondeurScripte r;
    r.message(deja, ui::reponse::Oui);
    ouvrir(w);
  }
  EXPECT_TRUE(fenetres::estchargee("jx"));
  EXPECT_EQ(G().nbequipes, 2);
  EXPECT_EQ(verrou(), sien) << "the live copy keeps its lock";
  EXPECT_EQ(a->finir(), 0) << a->sortie().toStdString();
}

// A holds it, C opens it anyway, A ends: the lock goes to C, and another copy
// is asked and refused by C's name.
TEST_F(DeuxCopies, LeVerrouSuitLaCopieOuverteQuandMeme) {
  std::unique_ptr<Enfant> a = autrecopie();
  Enfant c("DeuxCopies.UneCopieOuverteQuandMeme", "quandmeme", {essai});
  ASSERT_TRUE(c.attendre("ouvert")) << c.sortie().toStdString();
  EXPECT_EQ(pidde(verrou()), QByteArray::number(a->pid()));
  EXPECT_EQ(a->finir(), 0) << a->sortie().toStdString();
  ASSERT_TRUE(c.attendre("tenu")) << c.sortie().toStdString();
  EXPECT_EQ(pidde(verrou()), QByteArray::number(c.pid()));

  frmForm w;
  {
    RepondeurScripte r;
    r.message(deja + surcettemachine(c.pid()) + " depuis le ", ui::reponse::Non);
    ouvrir(w);
  }
  EXPECT_FALSE(fenetres::estchargee("jx"));
  refuserlescommandes(w, refus + surcettemachine(c.pid()));
  EXPECT_EQ(c.finir(), 0) << c.sortie().toStdString();
  EXPECT_TRUE(verrou().isEmpty());
}

// Opened anyway: the first save after the holder's end takes the lock, the
// closing drops it; closed before, it takes nothing afterwards.
TEST_F(DeuxCopies, OuvertQuandMemeLaSauvegardeSuivantePrendLeVerrou) {
  const auto ouvrirquandmeme = [&](frmForm& w) {
    RepondeurScripte r;
    r.message(deja, ui::reponse::Oui);
    ouvrir(w);
    ASSERT_TRUE(fenetres::estchargee("jx"));
  };
  const QByteArray moi = QByteArray::number(QCoreApplication::applicationPid());
  frmForm w;
  {
    const std::unique_ptr<Enfant> a = autrecopie();
    ouvrirquandmeme(w);
    modifierparametres(1, [](ParaRec&) {});
    EXPECT_EQ(pidde(verrou()), QByteArray::number(a->pid()));
    EXPECT_EQ(a->finir(), 0);
  }
  EXPECT_TRUE(verrou().isEmpty());
  modifierparametres(1, [](ParaRec&) {});  // no event let through: the save itself
  EXPECT_EQ(pidde(verrou()), moi);
  EXPECT_EQ(verrouchampionnat::tenu(), essai);
  EXPECT_EQ(verrouchampionnat::minuteriereprise(), nullptr);
  toutdecharger();
  EXPECT_TRUE(verrou().isEmpty());

  {
    const std::unique_ptr<Enfant> a = autrecopie();
    RepondeurScripte r;
    r.message(deja, ui::reponse::Oui);
    ASSERT_TRUE(verrouchampionnat::prendre(essai, "Essai"));
    verrouchampionnat::lacher();  // as the closing does
    EXPECT_EQ(verrouchampionnat::minuteriereprise(), nullptr);
    EXPECT_EQ(a->finir(), 0);
  }
  ecrituresure::remplacer(f.chemin("apres"), "x");
  QCoreApplication::processEvents();  // whatever is posted runs: nothing of it takes the lock
  EXPECT_TRUE(verrou().isEmpty());
  EXPECT_TRUE(verrouchampionnat::tenu().isEmpty());
}

// The holder check only reads: no entry of the folder made, changed or
// removed, whoever holds the lock; and it judges a lock as the opening does.
TEST_F(DeuxCopies, LaVerificationDuDetenteurNePrendRien) {
  struct Surveillance {
    explicit Surveillance(const QString& d) : fd(inotify_init1(IN_NONBLOCK)) {
      inotify_add_watch(fd, QFile::encodeName(d).constData(),
                        IN_CREATE | IN_DELETE | IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVE);
    }
    ~Surveillance() { ::close(fd); }
    bool rien() const {
      char b[4096];
      return ::read(fd, b, sizeof b) < 0 && errno == EAGAIN;
    }
    int fd;
  };
  const auto sansrien = [&](const char* cas) {
    Surveillance s(essai);
    const std::optional<verrouchampionnat::Detenteur> d = verrouchampionnat::detenteur(essai);
    EXPECT_TRUE(s.rien()) << cas;
    return d;
  };
  EXPECT_FALSE(sansrien("no lock"));
  EXPECT_TRUE(verrou().isEmpty());
  {
    const std::unique_ptr<Enfant> a = autrecopie();
    const std::optional<verrouchampionnat::Detenteur> d = sansrien("a live copy");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->pid, a->pid());
    EXPECT_TRUE(d->cettemachine);
    EXPECT_EQ(a->finir(), 0);
  }

  // Lock files as QLockFile writes them: pid, program, host, host id, boot id.
  const pid_t fini = ::fork();
  if (fini == 0) ::_exit(0);
  ::waitpid(fini, nullptr, 0);
  const QByteArray hote = QSysInfo::machineHostName().toUtf8();
  const QByteArray ici = hote + "\n" + QSysInfo::machineUniqueId() + "\n";
  const QByteArray programme = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
  const struct {
    const char* cas;
    QByteArray contenu;
    bool detenu;
  } cas[] = {
      {"a process gone", QByteArray::number(fini) + "\n" + programme + "\n" + ici + QSysInfo::bootUniqueId() + "\n",
       false},
      {"its number taken by another program",
       QByteArray::number(::getppid()) + "\nun-autre-programme\n" + ici + QSysInfo::bootUniqueId() + "\n", false},
      {"before a restart", QByteArray::number(::getppid()) + "\n" + programme + "\n" + ici + "un-autre-demarrage\n",
       false},
      {"another machine", "4242\n" + programme + "\nautremachine\nune-autre-machine\nun-demarrage\n", true},
      // Told by its machine id where this machine has one.
      {"another machine of the same name", "4242\n" + programme + "\n" + hote + "\nune-autre-machine\nun-demarrage\n",
       !QSysInfo::machineUniqueId().isEmpty()},
      {"unreadable", "pas un verrou", true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    f.ecrire("Essai.~6K/" + verrouchampionnat::nomfichier, c.contenu);
    const std::optional<verrouchampionnat::Detenteur> d = sansrien(c.cas);
    EXPECT_EQ(bool(d), c.detenu);
    EXPECT_EQ(verrou(), c.contenu);
    // The opening agrees: asked when held, taken over without a word when not.
    {
      RepondeurScripte r;
      if (c.detenu) r.message(deja, ui::reponse::Non);
      EXPECT_EQ(verrouchampionnat::prendre(essai, "Essai"), !c.detenu);
    }
    EXPECT_EQ(pidde(verrou()), c.detenu ? pidde(c.contenu) : QByteArray::number(QCoreApplication::applicationPid()));
    verrouchampionnat::lacher();
  }
}

TEST_F(DeuxCopies, LeVerrouDUneCopieTueeEstReprisSansQuestion) {
  {
    const std::unique_ptr<Enfant> a = autrecopie();
    a->tuer();
  }
  ASSERT_FALSE(verrou().isEmpty()) << "a killed copy leaves its lock";
  frmForm w;
  ouvrir(w);  // no box
  EXPECT_TRUE(fenetres::estchargee("jx"));
  EXPECT_EQ(pidde(verrou()), QByteArray::number(QCoreApplication::applicationPid()));
}

// A full medium: the lock of a copy that is gone cannot be replaced, and a
// copy that met it before may hold the championship open without a lock. So
// the user is asked as for a live copy: Non leaves it closed; Oui opens it
// without the lock, the old lock file left as it was, and takes it over at the
// first try once there is room. Each copy that meets it is asked.
TEST_F(DeuxCopies, SurUnDisquePleinLeVerrouDUneCopieTueeEstDemande) {
  qint64 pid = 0;
  {
    const std::unique_ptr<Enfant> a = autrecopie();
    pid = a->pid();
    a->tuer();
  }
  const QByteArray sien = verrou();
  ASSERT_EQ(pidde(sien), QByteArray::number(pid));
  const QStringList entrees = QDir(essai).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  const QString question =
      "Le championnat « Essai » est peut-être déjà ouvert par une autre copie de BRALO-II : le verrou laissé par une "
      "copie qui n'est plus ouverte (processus n° " + QString::number(pid) +
      ") ne peut pas être remplacé. La taille permise pour un fichier est dépassée.\r\n\r\nUne autre copie a pu l'ouvrir depuis sans verrou : "
      "BRALO-II ne peut pas le vérifier. S'il est ouvert, ce sera sans verrou ; le verrou sera pris dès que le "
      "disque aura de la place.\r\n\r\nOuvrir quand même ?";
  for (const int reponse : {ui::reponse::Non, ui::reponse::Oui}) {
    SCOPED_TRACE(reponse);
    LimiteTaille plein(0);  // not even a lock file's hundred bytes
    RepondeurScripte r;
    r.message(question, reponse);
    EXPECT_EQ(verrouchampionnat::prendre(essai, "Essai"), reponse == ui::reponse::Oui);
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_EQ(r.vues[0].style, ui::style::OuiNon | ui::style::Question | ui::style::DefautBouton2);
    EXPECT_EQ(verrouchampionnat::minuteriereprise() != nullptr, reponse == ui::reponse::Oui);
    verrouchampionnat::reprendre();  // the timer, while the medium stays full
    EXPECT_EQ(verrou(), sien);
    EXPECT_EQ(QDir(essai).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entrees);
    EXPECT_TRUE(verrouchampionnat::tenu().isEmpty());
  }
  verrouchampionnat::reprendre();  // the timer, once there is room
  EXPECT_EQ(verrouchampionnat::tenu(), essai);
  EXPECT_EQ(pidde(verrou()), QByteArray::number(QCoreApplication::applicationPid()));
}

TEST_F(DeuxCopies, UnVerrouDUneAutreMachineEstDemande) {
  const QString chemin = essai + "/" + verrouchampionnat::nomfichier;
  f.ecrire("Essai.~6K/" + verrouchampionnat::nomfichier, "4242\ntests_championships\nautremachine\n");
  const QDateTime ilyaunheure = QDateTime::currentDateTime().addSecs(-3600);
  const utimbuf t{ilyaunheure.toSecsSinceEpoch(), ilyaunheure.toSecsSinceEpoch()};
  ASSERT_EQ(::utime(QFile::encodeName(chemin).constData(), &t), 0);
  frmForm w;
  // Refused until it is taken over here, saying how.
  const QString refuse = refus + "sur la machine « autremachine » depuis le " +
                         ilyaunheure.toString("dd/MM/yyyy 'à' HH:mm") +
                         ".\r\n\r\nVeuillez d'abord le fermer dans cette copie puis recommencer svp.\r\n\r\n"
                         "Si cette copie n'est plus ouverte, ouvrez le championnat ici et répondez Oui à la question "
                         "« Ouvrir quand même ? » : le verrou sera repris ici. Fermez-le ensuite puis recommencez svp.";
  {
    RepondeurScripte r;
    r.message(refuse);
    G().nomchamp = "Essai";
    w.appuyer(2);  // rename
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_EQ(r.vues[0].texte, refuse);
  }
  const QString nomme = deja + "sur la machine « autremachine » depuis le " +
                        ilyaunheure.toString("dd/MM/yyyy 'à' HH:mm") +
                        ".\r\n\r\nBRALO-II ne peut pas vérifier si cette copie est encore ouverte.\r\n\r\n"
                        "Ouvrir quand même ?";
  {
    RepondeurScripte r;
    r.message(nomme, ui::reponse::Non);
    ouvrir(w);
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_EQ(r.vues[0].texte, nomme);
  }
  EXPECT_FALSE(fenetres::estchargee("jx"));
  EXPECT_EQ(pidde(verrou()), "4242");
  {
    RepondeurScripte r;
    r.message(nomme, ui::reponse::Oui);
    ouvrir(w);
  }
  EXPECT_TRUE(fenetres::estchargee("jx"));
  EXPECT_EQ(pidde(verrou()), QByteArray::number(QCoreApplication::applicationPid())) << "taken over";
  toutdecharger();
  G().repertoirecourant = f.racine();
  w.Dirdirs()->fixerchemin(f.racine());
  RepondeurScripte r;
  r.saisie("Tapez le nouveau nom du Championnat.", "");  // the rename goes on
  G().nomchamp = "Essai";
  w.appuyer(2);
}

TEST_F(DeuxCopies, LeVerrouVaAvecLaFermetureEtNeVoyagePasAvecLaCopie) {
  {
    frmForm w;
    ouvrir(w);
    ASSERT_TRUE(fenetres::estchargee("jx"));
    EXPECT_FALSE(verrou().isEmpty());
    EXPECT_EQ(verrouchampionnat::tenu(), essai);
    toutdecharger();  // the championship window closed
  }
  EXPECT_TRUE(verrou().isEmpty());
  EXPECT_TRUE(verrouchampionnat::tenu().isEmpty());

  // Copied by the chooser while this copy holds it.
  ASSERT_TRUE(verrouchampionnat::prendre(essai, "Essai"));
  ASSERT_FALSE(verrou().isEmpty());
  QDir().mkpath(f.chemin("autre"));
  frmForm c;
  c.appuyer(7);
  c.repo()->fixerchemin(essai);
  c.Dirdirs()->fixerchemin(f.chemin("autre"));
  {
    RepondeurScripte r;
    r.message("Vous allez copier le championnat : ", ui::reponse::Oui);
    deposer(c, "repo");
  }
  EXPECT_TRUE(QFileInfo::exists(f.chemin("autre/Essai.~6K/CLASSEM.BRL")));
  EXPECT_FALSE(QFileInfo::exists(f.chemin("autre/Essai.~6K/") + verrouchampionnat::nomfichier));
  EXPECT_FALSE(verrou().isEmpty()) << "left alone";
}

// A folder that takes no entry even from root: opened without a lock, without a box about one.
TEST_F(DeuxCopies, UnDossierEnLectureSeuleSOuvreSansVerrou) {
  struct Immuable {
    explicit Immuable(const QString& d) : fd(::open(QFile::encodeName(d).constData(), O_RDONLY | O_DIRECTORY)) {
      int attributs = 0;
      pose = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &attributs) == 0 &&
             ((attributs |= FS_IMMUTABLE_FL), ::ioctl(fd, FS_IOC_SETFLAGS, &attributs) == 0);
    }
    ~Immuable() {
      int attributs = 0;
      if (pose && ::ioctl(fd, FS_IOC_GETFLAGS, &attributs) == 0) {
        attributs &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &attributs);
      }
      if (fd >= 0) ::close(fd);
    }
    int fd;
    bool pose = false;
  };
  {
    // Opened once so that the folder holds every file its opening makes.
    frmForm w;
    ouvrir(w);
    ASSERT_TRUE(fenetres::estchargee("jx"));
    toutdecharger();
    G().repertoirecourant = f.racine();
  }
  QFile::setPermissions(essai, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  std::unique_ptr<Immuable> immuable;
  if (::access(QFile::encodeName(essai).constData(), W_OK) == 0) immuable = std::make_unique<Immuable>(essai);
  if (::access(QFile::encodeName(essai).constData(), W_OK) == 0 && !(immuable && immuable->pose)) {
    QFile::setPermissions(essai, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    GTEST_SKIP() << "no folder here refuses this process an entry";
  }
  {
    frmForm w;
    {
      RepondeurScripte r;  // no box
      ouvrir(w);
    }
    EXPECT_TRUE(fenetres::estchargee("jx"));
    EXPECT_TRUE(verrouchampionnat::tenu().isEmpty());
    // Its closing cannot write the parameters there: said, and not this test's business.
    RepondeurQuiDecline fermeture;
    toutdecharger();
  }
  immuable.reset();
  QFile::setPermissions(essai, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_TRUE(verrou().isEmpty());
}

}  // namespace
