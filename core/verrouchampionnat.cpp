#include "core/verrouchampionnat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QPointer>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <memory>
#include <unistd.h>

#include "socle/chemins.h"
#include "socle/ecritures.h"
#include "socle/erreur.h"
#include "platform/ui/dialogues.h"

namespace {

struct VerrouTenu {
  std::unique_ptr<QLockFile> verrou;  // none while the championship waits for it
  QString dossier;                    // the open championship's folder, its lock held or awaited
  QPointer<QTimer> reprise;           // while awaited
};

// Dropped by its destructor when the program ends, however it ends.
VerrouTenu& verroutenu() {
  static VerrouTenu v;
  return v;
}

QString fichierverrou(const QString& dossier) { return QDir(dossier).filePath(verrouchampionnat::nomfichier); }

std::unique_ptr<QLockFile> verroude(const QString& dossier) {
  auto v = std::make_unique<QLockFile>(fichierverrou(dossier));
  // Never stale by age: Qt's 30 s would take over a live lock of another machine.
  v->setStaleLockTime(0);
  return v;
}

// The name of the program a process of this machine runs; empty when it cannot be told.
QString programmeduverrou(qint64 pid) {
  char cible[4096];
  const ssize_t n = ::readlink(QByteArray("/proc/" + QByteArray::number(pid) + "/exe").constData(), cible, sizeof cible);
  if (n <= 0) return QString();
  QString chemin = QFile::decodeName(QByteArray(cible, n));
  if (chemin.endsWith(QStringLiteral(" (deleted)"))) chemin.chop(10);
  return QFileInfo(chemin).fileName();
}

struct LuVerrou {
  verrouchampionnat::Detenteur d;
  bool perime = false;  // its holder, of this machine, is gone: the next opening takes it over
};

// The lock file as QLockFile writes it (pid, program, host, host id, boot id:
// one a line), only read, and judged stale as QLockFile judges it; nothing
// when there is no lock file.
std::optional<LuVerrou> lireverrou(const QString& dossier) {
  QFile f(fichierverrou(dossier));
  if (!f.open(QIODevice::ReadOnly)) {
    if (!f.exists()) return std::nullopt;
    return LuVerrou{};  // there, but unreadable
  }
  const QList<QByteArray> lignes = f.read(64 * 1024).split('\n');
  const auto ligne = [&](int i) { return lignes.value(i); };
  LuVerrou l;
  l.d.depuis = QFileInfo(f).lastModified();
  bool nombre = false;
  const qint64 pid = ligne(0).toLongLong(&nombre);
  if (!nombre || pid <= 0) return l;
  l.d.pid = pid;
  l.d.machine = QString::fromUtf8(ligne(2));
  // Same machine: by its id where both sides know it, by its host name otherwise.
  bool memehote = l.d.machine.isEmpty() || l.d.machine == QSysInfo::machineHostName();
  if (!ligne(3).isEmpty() && !QSysInfo::machineUniqueId().isEmpty()) memehote = ligne(3) == QSysInfo::machineUniqueId();
  l.d.cettemachine = memehote;
  if (!memehote) return l;
  if (!ligne(4).isEmpty() && ligne(4) != QSysInfo::bootUniqueId()) l.perime = true;  // written before a restart
  else if (::kill(pid_t(pid), 0) == -1 && errno == ESRCH) l.perime = true;
  else {
    // The number taken since by another program.
    const QString programme = programmeduverrou(pid);
    QFileInfo sien(QString::fromUtf8(ligne(1)));
    if (sien.isSymLink()) sien.setFile(sien.symLinkTarget());
    l.perime = !programme.isEmpty() && programme != sien.fileName();
  }
  return l;
}

bool memedossierverrou(const QString& a, const QString& b) {
  return !a.isEmpty() && chemins::absolu(a) == chemins::absolu(b);
}

void arreterreprise(VerrouTenu& t) {
  if (!t.reprise) return;
  t.reprise->stop();
  t.reprise->deleteLater();  // it may be the one calling
  t.reprise = nullptr;
}

// Why `dossier` takes no new file of a lock file's size now: the errno of the
// refused creation or write; 0 when it takes one. Named as a scratch file, so
// that one left by a kill is removed as theirs are.
int refusdecriture(const QString& dossier) {
  QTemporaryFile essai(QDir(dossier).filePath(QStringLiteral(".brouillon-%1-XXXXXX").arg(::getpid())));
  errno = 0;
  if (!essai.open()) return errno ? errno : EACCES;
  const QByteArray octets(256, '\n');  // more than a lock file holds
  errno = 0;
  if (essai.write(octets) != octets.size() || !essai.flush()) return errno ? errno : EIO;
  return 0;
}

void apresecritureverrou(const QString&, int) { verrouchampionnat::reprendre(); }

// Open without its lock: taken by the next save or the timer once free.
void attendreverrou(const QString& dossier) {
  VerrouTenu& t = verroutenu();
  t.dossier = dossier;
  t.reprise = new QTimer(QCoreApplication::instance());
  t.reprise->setInterval(verrouchampionnat::intervallereprise);
  QObject::connect(t.reprise, &QTimer::timeout, [] { verrouchampionnat::reprendre(); });
  t.reprise->start();
  ecritures::observer(&apresecritureverrou);
}

}  // namespace

namespace verrouchampionnat {

std::optional<Detenteur> detenteur(const QString& dossier) {
  if (verroutenu().verrou && memedossierverrou(verroutenu().dossier, dossier)) return std::nullopt;
  const std::optional<LuVerrou> l = lireverrou(dossier);
  if (!l || l->perime) return std::nullopt;
  // This run's own, under another spelling of the folder.
  if (l->d.cettemachine && l->d.pid == QCoreApplication::applicationPid()) return std::nullopt;
  return l->d;
}

QString decrire(const Detenteur& d) {
  QString qui;
  if (d.pid <= 0) qui = QStringLiteral("par un programme inconnu (le fichier « %1 » est illisible)").arg(nomfichier);
  else if (d.cettemachine)
    qui = QStringLiteral("sur cette machine (« %1 », processus n° %2)").arg(d.machine).arg(d.pid);
  else
    qui = QStringLiteral("sur la machine « %1 »").arg(d.machine);
  if (d.depuis.isValid()) qui += d.depuis.toString(QStringLiteral("' depuis le 'dd/MM/yyyy' à 'HH:mm"));
  return qui;
}

bool prendre(const QString& dossier, const QString& nom) {
  lacher();
  std::unique_ptr<QLockFile> v = verroude(dossier);
  if (!v->tryLock(0)) {
    // Read-only, or a medium without locks: opened as before.
    if (v->error() != QLockFile::LockFailedError) return true;
    const LuVerrou lu = lireverrou(dossier).value_or(LuVerrou{});
    const Detenteur& d = lu.d;
    const auto ouvrirquandmeme = [](QString texte) {
      texte += QStringLiteral("\r\n\r\nOuvrir quand même ?");
      return ui::msgbox(texte, ui::style::OuiNon | ui::style::Question | ui::style::DefautBouton2,
                        QStringLiteral("BRALO-II")) == ui::reponse::Oui;
    };
    // QLockFile takes over the lock of a copy that is gone only once it has
    // written a lock of its own beside it: a full medium keeps the old one in
    // place. Another copy that met it since may have opened the championship
    // without a lock, and may save in it (the records rewritten in place need
    // no room): asked as for a live holder; opened, the lock is taken at the
    // first try once there is room.
    if (lu.perime) {
      const int refus = refusdecriture(dossier);
      if (refus != 0 && erreurs::sansPlace(erreurs::numerosysteme(refus))) {
        if (!ouvrirquandmeme(
                QStringLiteral("Le championnat « ") + nom +
                QStringLiteral(" » est peut-être déjà ouvert par une autre copie de BRALO-II : le verrou laissé "
                               "par une copie qui n'est plus ouverte (processus n° %1) ne peut pas être remplacé. ")
                    .arg(d.pid) +
                erreurs::raison(erreurs::numerosysteme(refus)) +
                QStringLiteral("\r\n\r\nUne autre copie a pu l'ouvrir depuis sans verrou : BRALO-II ne peut pas "
                               "le vérifier. S'il est ouvert, ce sera sans verrou ; le verrou sera pris dès "
                               "que le disque aura de la place.")))
          return false;
        attendreverrou(dossier);
        return true;
      }
    }
    QString texte = QStringLiteral("Le championnat « ") + nom +
                    QStringLiteral(" » est déjà ouvert par une autre copie de BRALO-II, ") + decrire(d) +
                    QStringLiteral(".");
    if (!d.cettemachine)
      texte += QStringLiteral("\r\n\r\nBRALO-II ne peut pas vérifier si cette copie est encore ouverte.");
    if (!ouvrirquandmeme(texte)) return false;
    // A live process of this machine keeps its lock until it ends; one of
    // elsewhere, or unreadable, the user has judged left over.
    if (d.cettemachine || !v->removeStaleLockFile() || !v->tryLock(0)) {
      attendreverrou(dossier);
      return true;
    }
  }
  verroutenu() = {std::move(v), dossier, nullptr};
  return true;
}

void reprendre() {
  VerrouTenu& t = verroutenu();
  if (t.verrou || t.dossier.isEmpty()) return;
  std::unique_ptr<QLockFile> v = verroude(t.dossier);
  if (!v->tryLock(0)) return;
  t.verrou = std::move(v);
  arreterreprise(t);
}

void lacher() {
  arreterreprise(verroutenu());
  verroutenu() = {};
}

QString tenu() { return verroutenu().verrou ? verroutenu().dossier : QString(); }

QTimer* minuteriereprise() { return verroutenu().reprise; }

}  // namespace verrouchampionnat
