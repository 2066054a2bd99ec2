#pragma once
// What the start-up asks of the championship chooser: list the championship
// folders of a folder (the chooser's drive list, set from outside, does it).
#include <QString>

class ChoixDossier {
 public:
  virtual ~ChoixDossier() = default;
  virtual void pointerdossier(const QString& dossier) = 0;
  virtual QString dossierpointe() const = 0;
};
