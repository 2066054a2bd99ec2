#pragma once
// The files of a championship folder named by team number: stem, two-digit
// number, extension ("BUT03.BRL", "Abs03.EBR"). A subsystem that adds such a
// file adds its stem here, so that deleting a team moves every one of them.
#include <QString>
#include <vector>

struct SoucheEquipe {
  const char* souche;
  const char* extension;  // with its dot
  QString nom(int numero) const;
};

const std::vector<SoucheEquipe>& souchesequipe();
