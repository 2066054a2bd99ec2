// The binary workbook (.xls) read apart, and the choice of a reader by the
// file's first bytes.
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/grille/lectureclasseur.h"
#include "socle/chemins.h"
#include "socle/erreur.h"

namespace lectureclasseur {

namespace {

constexpr int dureeMax = 40000;                // ms; the largest sheet the bounds allow reads in a few seconds
constexpr rlim_t memoireMax = rlim_t(2) << 30;  // address space of the reading process
constexpr rlim_t processeurMax = 20;            // s of CPU: a file that sends the library round in circles
// What the system's loader answers for a program whose libraries it cannot find.
constexpr int sansBibliotheques = 127;

// The wait with no window: the events go on, the user's input waits.
bool attendreSansFenetre(QProcess& p) {
  QEventLoop boucle;
  QObject::connect(&p, &QProcess::finished, &boucle, &QEventLoop::quit);
  if (p.state() != QProcess::NotRunning) boucle.exec(QEventLoop::ExcludeUserInputEvents);
  return true;
}

}  // namespace

Resultat lireFeuilleXls(const QString& lecteur, const QString& fichier, int index, FeuilleLue& f,
                        const Attente& attente) {
  f = FeuilleLue{};
  const QFileInfo programme(lecteur);
  if (!programme.isFile() || !programme.isExecutable()) return Resultat::sansLecteur;
  QProcess p;
  p.setProgram(lecteur);
  p.setArguments({fichier, QString::number(index)});
  p.setStandardInputFile(QProcess::nullDevice());
  p.setStandardErrorFile(QProcess::nullDevice());
  p.setChildProcessModifier([] {
    // No core file: a crash or the CPU limit would leave one in the user's folder.
    const rlimit memoire{memoireMax, memoireMax}, processeur{processeurMax, processeurMax}, coeur{0, 0};
    setrlimit(RLIMIT_AS, &memoire);
    setrlimit(RLIMIT_CPU, &processeur);
    setrlimit(RLIMIT_CORE, &coeur);
  });
  // Read as it comes, bounded: the bytes of the cells, their records, the header.
  const qint64 plafond = maxSortie + qint64(maxCellules) * 13 + 64;
  QByteArray sortie;
  bool tropLongue = false;
  QObject::connect(&p, &QProcess::readyReadStandardOutput, &p, [&] {
    sortie += p.readAllStandardOutput();
    if (sortie.size() > plafond) p.kill();
  });
  QTimer limite;
  limite.setSingleShot(true);
  QObject::connect(&limite, &QTimer::timeout, &p, [&] {
    tropLongue = true;
    p.kill();
  });
  p.start(QIODevice::ReadOnly);
  if (!p.waitForStarted()) return Resultat::sansLecteur;
  limite.start(dureeMax);
  const bool attendu = attente ? attente(p) : attendreSansFenetre(p);
  if (p.state() != QProcess::NotRunning) {
    p.kill();
    p.waitForFinished();
  }
  if (!attendu) return Resultat::interrompue;
  sortie += p.readAllStandardOutput();
  if (sortie.size() > plafond) return Resultat::tropGrande;
  if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == sansBibliotheques && sortie.isEmpty())
    return Resultat::sansLecteur;
  // Killed, crashed, or answering otherwise than by its output: a file it could not read.
  if (tropLongue || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return Resultat::endommage;
  return lireFeuilleLue(sortie, f);
}

Resultat lireFeuilleClasseur(const QString& fichier, int index, FeuilleLue& f, const QString& lecteurXls,
                             const Attente& attente) {
  f = FeuilleLue{};
  // Never a FIFO's or a device's wait: a regular file, or nothing.
  const int fd = chemins::ouvrirordinaire(fichier, O_RDONLY);
  if (fd < 0) {
    // A FIFO or a device is no workbook; a refusal of the system is told as such.
    if (errno == ELOOP || errno == EINVAL) return Resultat::pasUnClasseur;
    f.erreur = erreurs::numerosysteme(errno);
    return Resultat::refusee;
  }
  QFile fic;
  QByteArray debut;
  if (fic.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) debut = fic.read(4);
  else ::close(fd);
  fic.close();
  if (debut == QByteArrayView("\xD0\xCF\x11\xE0") || estFluxAncien(debut))
    return lireFeuilleXls(lecteurXls, fichier, index, f, attente);
  if (debut.startsWith("PK")) return lireFeuille(fichier, index, f);
  return Resultat::pasUnClasseur;
}

}  // namespace lectureclasseur
