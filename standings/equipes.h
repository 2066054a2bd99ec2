#pragma once
// The teams of the open teams file (number 1), read whole for the standings,
// and the key by which a team is found in the match-day files.
#include <QByteArray>
#include <QString>
#include <vector>

#include "core/classemrec.h"

struct EquipesLues {
  std::vector<ClassemRec> equipes;   // records 1..n, in record order
  std::vector<QString> noms;         // nomcompare of each name
  std::vector<int> cles;             // the first index holding the same name
  std::vector<QByteArray> brut;      // the records as stored (the name bytes match day records fast)
  QByteArray signature;              // the name bytes of every team: what the keys depend on
  std::vector<char> canoniques;      // by record: written back from its fields, it gives its bytes again

  int nombre() const { return int(equipes.size()); }
  // Index of the first team whose compared name is nom, or -1.
  int cle(const QString& nom) const;
  // Same, from the 25 name bytes of a day record.
  int cleBrute(const char* octets) const;
};

// The teams 1..nbequipes of file 1, whole records only; empty when the file is not open.
// Read from the season when it keeps the file.
EquipesLues lireequipes();
// The same from records held in memory (their bytes as they would be stored).
EquipesLues equipesde(const std::vector<ClassemRec>& equipes);
// Writes back the records that differ from those read.
void ecrireequipes(const EquipesLues& avant, const std::vector<ClassemRec>& apres);
