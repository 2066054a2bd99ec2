#pragma once
// What the standings read of a team's own files, in place and never created:
// the cards of its match sheets ("EQUIPnn.BRL") and the first-half goals of its
// goals file ("BUTnn.BRL"), record d = match day d. A file the season keeps is
// reduced once per version; another is read from the disk.
#include <QFile>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/saison.h"

class FichiersEquipe {
 public:
  struct Cartons {
    int jaunes = 0;  // booking lines with a player name
    int rouges = 0;  // change lines whose exit kind is "C"
  };
  // Cards of team n on day d; nullopt when the team keeps no match-sheet file.
  std::optional<Cartons> cartons(int equipe, int jour);
  // Goals of team n on day d whose minute is 1 to dureemitemps; nullopt when it keeps no goals file.
  std::optional<int> butsmitemps(int equipe, int jour, int dureemitemps);

 private:
  struct Source {
    saison::Version version;       // the file from the season
    std::unique_ptr<QFile> disque;  // or from the disk
  };
  Source& ouvrir(const char* souche, int equipe);
  // Bytes [offset, offset + n) of record d; zeros beyond the end of the file.
  static QByteArray lire(QFile& f, int longueur, int jour, int offset, int n);
  std::map<std::pair<char, int>, Source> fichiers_;
};

// The cards of one match-sheet record (its 4573 bytes, as stored).
FichiersEquipe::Cartons cartonsfeuille(const QByteArray& feuille);
