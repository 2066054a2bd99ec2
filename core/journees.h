#pragma once
#include <QStringList>
// The current team and the current match day of the open championship.

// numequipe := the first team of file 1 whose name (trimmed, upper-cased)
// equals nomequipe; unchanged when none matches.
void chercherequipe();
// Clamps journee to 1..nbjournees and opens "JOURN" + journee + ".BRL" on
// number 3, creating it empty when missing.
void ouvrirjournee();
// The same for readers: a missing day file is not created; number 3 then
// reads as a day without matches (and refuses writes). False when the file is
// there but out of reach: the empty day read then is not what the file holds.
bool consulterjournee();
// nbjournees := count of the "JOURN*.BRL" files of the current folder; unless
// sansFenetre is 1, the championship window's day scroll bar maximum follows.
void compterjournees(int sansFenetre = 0);
// The day files of the current folder that cannot be read as they stand, each
// with its French message: one that is no regular file (a link out of the
// folder, a FIFO, a device: never read nor written), one whose length is not a
// whole number of matches (its whole matches are read, the rest is kept).
// Empty when every day file is sound.
QStringList defautsjournees();
// The message of a record file whose length is not a whole number of records:
// "La longueur du fichier " + designation + " \"nom\" (taille octets) n'est pas
// un multiple de longueur." then how many whole records, of `unite` ("match",
// "enregistrement", "équipe" with feminin), are taken into account, in the
// singular for one; with coupelu, that the cut last one is read as well.
QString messagelongueur(const QString& designation, const QString& nom, qint64 taille, int longueur,
                        const QString& unite, bool feminin = false, bool coupelu = false);
// messagelongueur for the record file at chemin, then copieavantecriture; empty
// when its length is whole (or it is missing or no regular file).
QString defautlongueur(const QString& chemin, int longueur, const QString& designation, const QString& unite);
// To follow a message that says the file at chemin is kept as it stands: the
// copy made before its first write (ecrituresure::conserver), named, in two
// line breaks and one sentence, "Avant sa première modification, le fichier
// sera copié tel qu'il est sous le nom "JOURN01.BRL.ANC"." (or that it has been).
QString copieavantecriture(const QString& chemin);
// "JOURN07.BRL" and the like: stem, number on two digits (three from 100), ".BRL".
QString nomFichierNumerote(const char* souche, int n);
// A file of the current folder (case-insensitive lookup of existing entries).
QString cheminCourant(const QString& nom);
