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

// The club view: for each item (a championship name as listed), the goals of
// its club teams (equipeclub 1); a championship whose files cannot be read
// gives no row. avant(item) runs before each championship.
Construction lireclub(const QString& dossierclub, const QStringList& championnats, QString& adversaire,
                      const std::function<void(const QString&)>& avant = nullptr);

// The championships of a folder: its entries ending in ".~6K" in any case
// (folders only), in name order, each in proper case without the extension.
QStringList championnatsclub(const QString& dossierclub);
// The folder of a listed championship in dossierclub, found in any case.
QString dossierchampionnat(const QString& dossierclub, const QString& championnat);

// The number of "JOURN*.BRL" files of a folder (any case).
int nombrejournees(const QString& dossier);

// The kind name of a code as the goal statistics show it; codes 0, 1 and
// unknown ones give an empty text.
QString nomgenre(int code);

}  // namespace statsbuts
