#pragma once
// The goal statistics' rows (QtCore only): one row per goal of the chosen
// teams of the open championship, or of the club's teams of chosen
// championships of a folder, in reading order (item, then team, then day,
// then goal line). Every file is read through private readers by its path:
// the fixed numbers, their buffers, the context and the current folder are
// left as they were; a missing file reads as nothing.
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace statsbuts {

// The texts of one row, columns 1 to 10.
struct Ligne {
  QString buteur, journee, minute, nature, origine, adversaire, terrain, passeur, equipe, championnat;
  bool operator==(const Ligne&) const = default;
  QStringList colonnes() const {
    return {buteur, journee, minute, nature, origine, adversaire, terrain, passeur, equipe, championnat};
  }
};

struct Construction {
  QVector<Ligne> lignes;
  int comptees = 0;        // sides with a goals file
  QString derniere;        // the last side counted, as stored in the teams file
};

// The goals of the championship folder `dossier` (nbjournees days, nbequipes
// teams) for the sides named (compared trimmed, upper-cased), in that order.
// adversaire: the opponent carried over a day without match, as the shared
// context would; championnat fills column 10.
Construction lirechampionnat(const QString& dossier, const QStringList& equipes, int nbjournees, int nbequipes,
                             QString& adversaire, const QString& championnat = QString());

// An item of the club list: its text and the folder it was listed from.
struct Choix {
  QString nom;
  QString dossier;
};

// The club view: for each item, the goals of its folder's club teams
// (equipeclub 1); a championship whose files cannot be read gives no row.
// avant(item's text) runs before each championship.
Construction lireclub(const QVector<Choix>& championnats, QString& adversaire,
                      const std::function<void(const QString&)>& avant = nullptr);

// The championships of a folder as every list of them takes them
// (balayage::championnats), each shown in proper case.
QVector<Choix> championnatsclub(const QString& dossierclub);

// The number of "JOURN*.BRL" files of a folder (any case).
int nombrejournees(const QString& dossier);

// The kind name of a code as the goal statistics show it; codes 0, 1 and
// unknown ones give an empty text.
QString nomgenre(int code);

}  // namespace statsbuts
