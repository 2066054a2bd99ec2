#pragma once
// A championship is a folder named after it with the extension ".~6K",
// recognised by that extension alone (any case: estdossierchampionnat). Its data files lie flat in
// it. Here: finding, listing, renaming, copying and deleting those folders.
// Every failure is an ErreurExecution; nothing here talks to the user.
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QFileInfo;

namespace championnat {

inline const QString extension = QStringLiteral(".~6K");

// The sub-folders of a folder, by name without regard to case (names that differ
// only in case in the order of their exact spelling), as the folder lists show
// them: hidden ones only when they are championships.
QStringList sousdossiers(const QString& dossier);

// A championship folder as every list of championships finds it.
struct Entree {
  QString nom;     // the folder name without its extension, as on disk (blanks and case kept)
  QString chemin;  // the folder's path: what a row of a list reads
  bool lien = false;
};
// The championship folders of a folder, in the order of sousdossiers: its
// sub-folders whose name ends in ".~6K" in any case, whatever they hold.
QVector<Entree> entrees(const QString& dossier);
// Their names, in that order.
QStringList lister(const QString& dossier);
// Of `noms`, the first one that is `nom` exactly, else the first equal to it
// trimmed, else trimmed without regard to case: the one way a championship is
// found by its name. -1 when none is.
qsizetype trouvernom(const QStringList& noms, const QString& nom);

// A browsed path as the chooser holds it: trimmed, without a trailing separator.
QString normaliserdossier(const QString& chemin);

// The folder of the championship `nom` in `dossier`: the listed one that
// trouvernom finds; otherwise dossier/nom.~6K.
QString chemin(const QString& dossier, const QString& nom);
bool existe(const QString& dossier, const QString& nom);

// Whether `dossier` holds a folder named `nomdossier` (without regard to case)
// other than `sauf`.
bool dossierpris(const QString& dossier, const QString& nomdossier, const QString& sauf = QString());

// Gives the championship folder `ancien` of `dossier` the folder name
// `nouveaunomdossier`. Never replaces an entry: one of that name (any case)
// is error 58; a missing championship is error 53.
void renommer(const QString& dossier, const QString& ancien, const QString& nouveaunomdossier);

// Removes the championship folder `nom` of `dossier`: the entries inside it
// (files, and links themselves, never what they point to), then the folder.
// A folder that still holds sub-folders stays, error 75. A championship that
// is itself a link loses only the link.
void supprimer(const QString& dossier, const QString& nom);

// Copies the regular files of the championship folder `origine` (not hidden,
// no links, no sub-folders) into a folder of the same name in `destination`.
// The files are first copied into a scratch folder of `destination`, which
// then takes the place of the destination folder: an existing one ends up
// holding exactly the origin's files, and a failed copy leaves it untouched.
// `copiefichier` copies one file (tests hand one that fails); by default a
// byte copy that keeps the modification time.
using CopieFichier = std::function<void(const QFileInfo& source, const QString& cible)>;
void copier(const QString& origine, const QString& destination, const CopieFichier& copiefichier = {});

// Makes the championship folder `nomdossier` of `dossier`: `remplir` fills a
// scratch folder (hidden, never listed), which then takes that name without
// replacing anything. A failure removes the scratch folder, so that no
// half-made championship is left; the error goes on to the caller.
void creer(const QString& dossier, const QString& nomdossier, const std::function<void(const QString&)>& remplir);

// Removes the scratch folders that a copy or creation killed halfway left in
// `dossier`; those of a process still running are kept.
void enleverbrouillons(const QString& dossier);

// Whether two paths name the same folder, compared without regard to case.
bool memechemin(const QString& a, const QString& b);

// The reset of a championship's parameters: with numbers 23 and 7 closed, its
// "PARA.BRL" becomes "PARA.ANC" and the program's textures table is removed;
// both are written anew with their defaults when next needed. False, with
// nothing done, when the folder holds no parameters file.
bool reinitialiser(const QString& dossierchampionnat);

// Closes the files on every fixed number.
void fermerfichiers();

}  // namespace championnat
