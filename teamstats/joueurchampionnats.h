#pragma once
// One player followed through teams of several championships kept side by
// side in one folder: which championships may be read, the counts of one
// (team, championship) pair, the checks of a pair dropped into the list of
// pairs, and the hover texts of the results. QtCore only.
//
// Another championship is never made current: it is reached only by a name
// that one of the listed folders of the parent folder bears (found as
// balayage::trouver finds it), and its files are read through the private
// readers, so that the open championship's folder, journee, derjournee,
// nomequipe, numequipe, the fixed numbers and their buffers stay as they are.
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

#include "championships/balayage.h"
#include "teamstats/equipelue.h"

namespace joueurchampionnats {

// The folder that holds the open championship's folder; empty when none is open.
QString dossierparent();
// The championships of that folder, in name order.
QVector<balayage::Championnat> championnats();

// The listed championship named `nom` (balayage::trouver). nullopt for a name
// holding "/", "\", ".." or a control character, and for a name that no
// listed folder bears: nothing outside the listed folders is ever read. A row
// that knows the folder it was listed from (`dossier`) reads that one while it
// is listed, whatever other folder bears the same name.
std::optional<balayage::Championnat> basculerchampionnat(const QString& nom,
                                                         const QVector<balayage::Championnat>& liste,
                                                         const QString& dossier = {});
// The number of the first team of the teams file named `equipe` (trimmed, any
// case); 0 when none is.
int numeroequipe(const balayage::Championnat& c, const QString& equipe);

// What the results grid shows of one pair.
struct Compteurs {
  int tm = 0;  // the championship's last played day: the days counted
  int t = 0, r = 0, e = 0, s = 0, cj = 0, cr = 0, bl = 0, bu = 0, pd = 0, mn = 0;
  int j() const { return t + r; }
};

// The counts of `cle` (upper-cased, trimmed) over days 1..jours of a team's
// files. Starts, entries, exits, red-card and injury exits and minutes
// follow statsjoueur on every day (days without score included); the
// substitutes' list and bookings count once a day when the sheet's name is a
// leading part of the key; goals and assists once a line when the key is a
// leading part of the stored text, a line without scorer skipped whole.
Compteurs compter(const equipelue::Equipe& e, int jours, const QString& cle);

struct Ligne {
  QString libelle;  // "Team  (Championship)", both in proper case
  Compteurs c;
};
// The results row of team `equipe` of championship `c` for `cle`; nullopt
// when no team of its teams file bears that name, or when the team keeps no
// match sheets. A championship without a scored day counts 0 days.
std::optional<Ligne> ligne(const balayage::Championnat& c, const QString& equipe, const QString& cle);

// --- The list of pairs
struct Paire {
  QString equipe;       // as list 2 shows it
  QString championnat;  // as list 1 shows it
  QString dossier{};    // the folder it was listed from; empty: found by its name
};

enum class Depot { accepte, championnatrefuse, equipeabsente, sansjoueurs, dejainscrite, joueurabsent };
// The checks of a drop, in order: the championship is listed, the team is in
// its teams file, it has a players file, the pair is not already in
// `inscrites`, and one of its players (records 1 to 65) is `joueur` as a
// whole name (trimmed, any case).
Depot verifierdepot(const QVector<Paire>& inscrites, const Paire& p, const QString& joueur,
                    const QVector<balayage::Championnat>& liste);

QString messagedejainscrite();
QString messagejoueurabsent(const QString& joueur, const QString& equipe);
// A championship that cannot be read (a refused name, a folder gone since it was listed).
QString messagechampionnatrefuse(const QString& nom);
QString messagegrillevide();
QString messagesansjoueur();
// The typing instruction under the name box.
QString consigne();

// The hover text of cell (col, row) of the results grid for `joueur`, the
// grid's texts read through `texte`; row 17 is the totals row. Empty for the
// heads and column 1.
QString legende(int col, int row, const QString& joueur, const std::function<QString(int, int)>& texte);

}  // namespace joueurchampionnats
