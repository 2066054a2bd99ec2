#pragma once
// A random-access file of fixed-length records, numbered from 1: the program's
// files on their fixed numbers. A record beyond the end reads as zero bytes;
// writing beyond the end extends the file. Every failure is an ErreurExecution.
#include <QIODevice>
#include <QString>
#include <memory>

class FichierAleatoire {
 public:
  FichierAleatoire() = default;
  FichierAleatoire(const FichierAleatoire&) = delete;
  FichierAleatoire& operator=(const FichierAleatoire&) = delete;
  ~FichierAleatoire();

  // Opens for reading and writing, creating the file when it is missing. A
  // path on no folder (empty or relative) is error 76: nothing is made in the
  // process's working folder.
  void ouvrir(const QString& chemin, int longueurEnregistrement);
  // Opens for reading only; a missing file, or one on no folder, is error 53
  // and nothing is created.
  void ouvrirLecture(const QString& chemin, int longueurEnregistrement);
  // Tests hand a device of their own (a buffer that fails after N bytes ...).
  void ouvrirSur(std::unique_ptr<QIODevice> appareil, int longueurEnregistrement,
                 const QString& chemin = QString());
  void fermer();
  // Writes what the system holds of the file to the medium (fsync): before a
  // rename that makes it the real file. A failure is error 61 or 75.
  void synchroniser();

  bool estOuvert() const { return appareil_ != nullptr; }
  // Open on a file of the disk (not on a device handed by ouvrirSur).
  bool surFichier() const;
  const QString& chemin() const { return chemin_; }
  int longueurEnregistrement() const { return longueur_; }
  qint64 taille() const;
  // Whole records only: a cut tail is not counted (and never removed).
  int nombreEnregistrements() const;

  // Reads record n (from 1) into tampon, longueurEnregistrement() bytes.
  void lire(int n, char* tampon) { lire(n, 1, tampon); }
  // Writes record n whole; a short write is error 61 (disk full).
  void ecrire(int n, const char* tampon) { ecrire(n, 1, tampon); }
  // The same for `nombre` records from n, in one read or one write.
  void lire(int n, int nombre, char* tampon);
  void ecrire(int n, int nombre, const char* tampon);

 private:
  void verifier(int n) const;
  std::unique_ptr<QIODevice> appareil_;
  QString chemin_;
  int longueur_ = 0;
};
