#include "core/verrouchampionnat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <memory>

#include "socle/chemins.h"
#include "platform/ui/dialogues.h"

namespace {

struct VerrouTenu {
  std::unique_ptr<QLockFile> verrou;
  QString dossier;
};

// Dropped by its destructor when the program ends, however it ends.
VerrouTenu& verroutenu() {
  static VerrouTenu v;
  return v;
}

std::unique_ptr<QLockFile> verroude(const QString& dossier) {
  auto v = std::make_unique<QLockFile>(QDir(dossier).filePath(verrouchampionnat::nomfichier));
  // Never stale by age: Qt's 30 s would take over a live lock of another machine.
  v->setStaleLockTime(0);
  return v;
}

verrouchampionnat::Detenteur lireverrou(const QLockFile& v, const QString& dossier) {
  verrouchampionnat::Detenteur d;
  QString appli;
  if (!v.getLockInfo(&d.pid, &d.machine, &appli)) d.pid = 0;
  d.cettemachine = d.pid > 0 && d.machine == QSysInfo::machineHostName();
  d.depuis = QFileInfo(QDir(dossier).filePath(verrouchampionnat::nomfichier)).lastModified();
  return d;
}

bool memedossierverrou(const QString& a, const QString& b) {
  return !a.isEmpty() && chemins::absolu(a) == chemins::absolu(b);
}

}  // namespace

namespace verrouchampionnat {

std::optional<Detenteur> detenteur(const QString& dossier) {
  if (memedossierverrou(verroutenu().dossier, dossier)) return std::nullopt;
  std::unique_ptr<QLockFile> v = verroude(dossier);
  // A probe: taken (a dead process's taken over), then dropped at once.
  if (v->tryLock(0)) return std::nullopt;
  if (v->error() != QLockFile::LockFailedError) return std::nullopt;
  const Detenteur d = lireverrou(*v, dossier);
  // This run's own, under another spelling of the folder.
  if (d.cettemachine && d.pid == QCoreApplication::applicationPid()) return std::nullopt;
  return d;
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
    const Detenteur d = lireverrou(*v, dossier);
    QString texte = QStringLiteral("Le championnat « ") + nom +
                    QStringLiteral(" » est déjà ouvert par une autre copie de BRALO-II, ") + decrire(d) +
                    QStringLiteral(".");
    if (!d.cettemachine)
      texte += QStringLiteral("\r\n\r\nBRALO-II ne peut pas vérifier si cette copie est encore ouverte.");
    texte += QStringLiteral("\r\n\r\nOuvrir quand même ?");
    if (ui::msgbox(texte, ui::style::OuiNon | ui::style::Question | ui::style::DefautBouton2,
                   QStringLiteral("BRALO-II")) != ui::reponse::Oui)
      return false;
    // A live process of this machine keeps its lock; one of elsewhere, or
    // unreadable, the user has judged left over.
    if (d.cettemachine || !v->removeStaleLockFile() || !v->tryLock(0)) return true;
  }
  verroutenu() = {std::move(v), dossier};
  return true;
}

void lacher() { verroutenu() = {}; }

QString tenu() { return verroutenu().dossier; }

}  // namespace verrouchampionnat
