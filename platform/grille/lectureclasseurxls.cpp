// The binary workbook (.xls) read apart, and the choice of a reader by the
// file's first bytes.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <sys/resource.h>

#include "platform/grille/lectureclasseur.h"

namespace lectureclasseur {

namespace {

constexpr int dureeMax = 40000;                // ms; the largest sheet the bounds allow reads in a few seconds
constexpr rlim_t memoireMax = rlim_t(2) << 30;  // address space of the reading process
constexpr rlim_t processeurMax = 20;            // s of CPU: a file that sends the library round in circles

}  // namespace

Resultat lireFeuilleXls(const QString& lecteur, const QString& fichier, int index, FeuilleLue& f) {
  f = FeuilleLue{};
  QProcess p;
  p.setProgram(lecteur);
  p.setArguments({fichier, QString::number(index)});
  p.setStandardInputFile(QProcess::nullDevice());
  p.setStandardErrorFile(QProcess::nullDevice());
  p.setChildProcessModifier([] {
    const rlimit memoire{memoireMax, memoireMax}, processeur{processeurMax, processeurMax};
    setrlimit(RLIMIT_AS, &memoire);
    setrlimit(RLIMIT_CPU, &processeur);
  });
  p.start(QIODevice::ReadOnly);
  if (!p.waitForStarted()) return Resultat::endommage;
  // Read as it comes, bounded: the bytes of the cells, their records, the header.
  const qint64 plafond = maxSortie + qint64(maxCellules) * 13 + 64;
  QByteArray sortie;
  QElapsedTimer duree;
  duree.start();
  for (;;) {
    const bool fini = p.state() == QProcess::NotRunning;
    sortie += p.readAllStandardOutput();
    if (sortie.size() > plafond || duree.elapsed() > dureeMax) {
      p.kill();
      p.waitForFinished();
      return sortie.size() > plafond ? Resultat::tropGrande : Resultat::endommage;
    }
    if (fini) break;
    p.waitForReadyRead(100);
  }
  // Killed, crashed, or answering otherwise than by its output: a file it could not read.
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return Resultat::endommage;
  return lireFeuilleLue(sortie, f);
}

Resultat lireFeuilleClasseur(const QString& fichier, int index, FeuilleLue& f, const QString& lecteurXls) {
  f = FeuilleLue{};
  QFile fic(fichier);
  if (!fic.open(QIODevice::ReadOnly)) return Resultat::pasUnClasseur;
  const QByteArray debut = fic.read(4);
  fic.close();
  if (debut == QByteArrayView("\xD0\xCF\x11\xE0")) return lireFeuilleXls(lecteurXls, fichier, index, f);
  if (debut.startsWith("PK")) return lireFeuille(fichier, index, f);
  return Resultat::pasUnClasseur;
}

}  // namespace lectureclasseur
