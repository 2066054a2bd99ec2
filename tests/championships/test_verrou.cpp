// Two copies of the program on one championship: the lock its opening takes.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QSysInfo>
#include <QTest>
#include <QTreeWidget>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <utime.h>
#include <gtest/gtest.h>
#include <memory>

#include "championships/frmform.h"
#include "core/appli.h"
#include "core/fenetres.h"
#include "core/globales.h"
#include "core/verrouchampionnat.h"
#include "platform/glisser/glisser.h"
#include "support/dossiertemp.h"
#include "support/enfant.h"
#include "support/repondeur.h"

namespace {

const QString deja = QStringLiteral("Le championnat « Essai » est déjà ouvert par une autre copie de BRALO-II, ");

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

TEST_F(DeuxCopies, UneCopieVivanteEstNommeeNonLaisseFermeOuiOuvreSansLeVerrou) {
  const std::unique_ptr<Enfant> a = autrecopie();
  const QByteArray sien = verrou();
  EXPECT_EQ(pidde(sien), QByteArray::number(a->pid()));
  frmForm w;
  {
    RepondeurScripte r;
    r.message(deja + "sur cette machine (« " + QSysInfo::machineHostName() + " », processus n° " +
                  QString::number(a->pid()) + ") depuis le ",
              ui::reponse::Non);
    ouvrir(w);
    ASSERT_EQ(r.vues.size(), 1u);
    EXPECT_TRUE(r.vues[0].texte.endsWith(".\r\n\r\nOuvrir quand même ?")) << r.vues[0].texte.toStdString();
    EXPECT_EQ(r.vues[0].style, ui::style::OuiNon | ui::style::Question | ui::style::DefautBouton2);
  }
  EXPECT_FALSE(fenetres::estchargee("jx"));
  EXPECT_EQ(G().nbequipes, 0);
  EXPECT_EQ(verrou(), sien);

  // The chooser's commands leave it alone.
  const QString refus = QStringLiteral("Le championnat « Essai » est ouvert par une autre copie de BRALO-II, sur cette machine");
  {
    RepondeurScripte r;
    r.message(refus);
    w.appuyer(2);  // rename
  }
  {
    RepondeurScripte r;
    r.message(refus);
    w.appuyer(3);  // delete
  }
  QDir().mkpath(f.chemin("autre"));
  w.appuyer(7);
  w.repo()->fixerchemin(essai);
  w.Dirdirs()->fixerchemin(f.chemin("autre"));
  {
    RepondeurScripte r;
    r.message(refus);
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

TEST_F(DeuxCopies, UnVerrouDUneAutreMachineEstDemande) {
  const QString chemin = essai + "/" + verrouchampionnat::nomfichier;
  f.ecrire("Essai.~6K/" + verrouchampionnat::nomfichier, "4242\ntests_championships\nautremachine\n");
  const QDateTime ilyaunheure = QDateTime::currentDateTime().addSecs(-3600);
  const utimbuf t{ilyaunheure.toSecsSinceEpoch(), ilyaunheure.toSecsSinceEpoch()};
  ASSERT_EQ(::utime(QFile::encodeName(chemin).constData(), &t), 0);
  frmForm w;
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
