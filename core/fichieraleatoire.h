#pragma once
// A random-access file of fixed-length records, numbered from 1: the program's
// files on their fixed numbers. A record beyond the end reads as zero bytes;
// writing beyond the end extends the file. Every failure is an ErreurExecution.
//
// A record write cannot tear: the file is rewritten whole through the safe
// writer with the records replaced, so a kill or a full disk leaves it as it
// was or as it is after the write, never a mix. The rename leaves every other
// descriptor on the old file: each FichierAleatoire open on that file (a fixed
// number or a reader's own) is opened again on the new one. Files that are
// rebuilt when damaged, or that are themselves a scratch, may be written in
// place instead (ecrireenplace).
#include <QIODevice>
#include <QString>
#include <memory>
#include <optional>

#include "socle/empreinte.h"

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
  // The file its reads come from (which another program may have replaced on
  // disk since it was opened); none when not open on a file.
  std::optional<Empreinte> empreinte() const;

  // Reads record n (from 1) into tampon, longueurEnregistrement() bytes.
  void lire(int n, char* tampon) { lire(n, 1, tampon); }
  // Writes record n whole; a full medium is error 61 and leaves the file as it was.
  void ecrire(int n, const char* tampon) { ecrire(n, 1, tampon); }
  // The same for `nombre` records from n, in one read or one write. Every
  // record write of the program passes here.
  void lire(int n, int nombre, char* tampon);
  void ecrire(int n, int nombre, const char* tampon);

  // In place: one write at the record's offset, cheaper but a kill halfway
  // leaves a mixed record; a short write past the end is cut back to the old
  // end. Kept across fermer/ouvrir (a property of the fixed number). A device
  // handed by ouvrirSur is always written in place.
  void ecrireenplace(bool enplace) { enplace_ = enplace; }
  bool enplace() const { return enplace_; }

 private:
  void verifier(int n) const;
  void inscrire();
  void desinscrire();
  void ecrireendirect(qint64 pos, const char* tampon, qint64 total);
  void remplacerenregistrements(qint64 pos, const char* tampon, qint64 total);
  void rouvrir();
  std::unique_ptr<QIODevice> appareil_;
  QString chemin_;
  QString cible_;  // the regular file the path names (a link's target): what a rewrite replaces
  int drapeaux_ = 0;
  int longueur_ = 0;
  bool enplace_ = false;
  // Every FichierAleatoire open on a file, so that a rewrite reopens those on it.
  FichierAleatoire* precedent_ = nullptr;
  FichierAleatoire* suivant_ = nullptr;
};
