#pragma once
// The season in memory: the files of the open championship (the folder
// G().repertoirecourant) that the standings and the read-only windows read
// again and again: the teams file, the match days, the goals files and the
// match sheets (CLASSEM, JOURNnn, BUTnn, EQUIPnn). Each is read once and kept
// until it changes. The program's own writes are told by the record layer and
// the safe writer (socle/ecritures.h); a change from outside (another program,
// a copy) is seen by a kernel watch on the folder, whose queue is read once per
// access, never by a stat of every file. The files of other folders are not
// kept: their readers read the disk.
//
// A version is never changed once made: a reader that holds one sees one state
// of its file, the old or the new, never a mix.
#include <QByteArray>
#include <QString>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>

namespace saison {

class Contenu {
 public:
  Contenu(bool existe, QByteArray octets) : existe_(existe), octets_(std::move(octets)) {}
  // False for a missing file, which reads as empty.
  bool existe() const { return existe_; }
  const QByteArray& octets() const { return octets_; }

  // What a reader made of these bytes (its parsed records), kept with them and
  // made again by `faire` when `cle` (what else it depends on) differs.
  template <class T, class F>
  const T& derive(const QByteArray& cle, F&& faire) const {
    return *partage<T>(cle, std::forward<F>(faire));
  }
  // The same, held by the caller: it outlives a remake for another key.
  template <class T, class F>
  std::shared_ptr<const T> partage(const QByteArray& cle, F&& faire) const {
    auto& d = derives_[std::type_index(typeid(T))];
    if (!d.valeur || d.cle != cle) {
      d.valeur = std::make_shared<T>(faire(octets_));
      d.cle = cle;
    }
    return std::shared_ptr<const T>(d.valeur, static_cast<const T*>(d.valeur.get()));
  }

 private:
  struct Derive {
    QByteArray cle;
    std::shared_ptr<void> valeur;
  };
  bool existe_;
  QByteArray octets_;
  mutable std::map<std::type_index, Derive> derives_;
};
using Version = std::shared_ptr<const Contenu>;

// File `nom` of the open championship, after the changes seen since the last
// access are taken in. nullptr when the season does not keep it (a name it does
// not keep, no regular file, a file larger than its format allows, a read
// error, no watch available, the season switched off): the caller reads the
// disk as before.
Version fichier(const QString& nom);
// The same without looking for changes: for a computation that read many
// files after one actualiser().
Version fichiersansverifier(const QString& nom);
// The same by path; nullptr for a path outside the open championship's folder.
Version chemin(const QString& chemin);

// The same for a file that none of the readers above keeps, held for the one
// reader that asks for it with its record length (the parameters): the others
// are still given nullptr for it.
Version chemin(const QString& chemin, int longueur);

// Takes in the changes seen since the last access: one read of the watch's queue.
void actualiser();
// One look for the whole of a computation: while one lives, actualiser() looks
// no more (the program's own writes are still taken in at once).
class Instant {
 public:
  Instant();
  ~Instant();
  Instant(const Instant&) = delete;
  Instant& operator=(const Instant&) = delete;
};
// Forgets every file (a championship closed; tests).
void vider();
// Off, every read goes to the disk (tests compare both paths); on by default.
void activer(bool actif);
bool actif();

// Changes whenever a file held may have changed (or the folder did): a reader
// that keeps the versions it was given may keep using them while it stays the
// same. Looks for no change itself.
quint64 generation();
// True when the season watches folder `dossier` (as G().repertoirecourant names
// it, or absolute): then, once actualiser() has run, any entry of it created,
// removed, renamed or changed since has changed generation().
bool suivi(const QString& dossier);

// The bytes of the files held now.
qint64 octetsgardes();

}  // namespace saison
