#pragma once
// The program settings record, record 1 of "MSsystjb.Drv" (1977 bytes).
// Texts are held as stored: fixed width, scrambled where their field is
// (reglages.h reads and writes them through the scrambler).
#include <QString>
#include <array>
#include <cstdint>

#include "core/enregistrementtenu.h"

// One text field of the record: its array and index.
struct ChampTexte {
  enum Zone { Textes51, Textes70, Dossiers };
  Zone zone;
  int indice;
};

// The text fields that have a meaning.
namespace champs {
constexpr ChampTexte codeacces{ChampTexte::Textes51, 4};
constexpr ChampTexte personnecotisations{ChampTexte::Textes70, 3};
constexpr ChampTexte dernierdossier{ChampTexte::Dossiers, 1};
constexpr ChampTexte dernierchampionnat{ChampTexte::Dossiers, 2};
constexpr ChampTexte fichiercompo{ChampTexte::Dossiers, 3};
// Shared: the notes window's last player (scrambled), the call-up window's last file (plain).
constexpr ChampTexte notesouconvocation{ChampTexte::Dossiers, 4};
// The same field as the notes window names it: the free editor's last file.
constexpr ChampTexte dernierfichiertexte = notesouconvocation;
constexpr ChampTexte dossiercommun{ChampTexte::Dossiers, 5};
}  // namespace champs

struct ReglagesRec {
  static constexpr int longueur = 1977;

  std::array<int16_t, 16> options{};
  std::array<int32_t, 16> couleurs{};
  std::array<QString, 11> textes51;
  std::array<QString, 6> textes70;
  std::array<QString, 6> dossiers;

  // A fresh buffer holds zero bytes, as a record never written reads back.
  ReglagesRec();

  void lire(const char* p);
  // Texts longer than their field are cut here: writers check first (ecrirereglage).
  void ecrire(char* p) const;

  static int largeur(const ChampTexte& c);
  QString& texte(const ChampTexte& c);
  const QString& texte(const ChampTexte& c) const;

  // Options.
  int16_t& cartons() { return options[0]; }
  int16_t& textures() { return options[1]; }
  int16_t& feuillefixe() { return options[2]; }
  int16_t& choixcarriere() { return options[3]; }
  // The career file selected when the career window last closed (from 0; -1 none).
  int16_t& indexcarriere() { return options[3]; }
  int16_t& choixterrain() { return options[5]; }
  int16_t& animation() { return options[7]; }
  int16_t& avertissementtypes() { return options[8]; }
  int16_t& astucesdemarrage() { return options[11]; }
  int16_t& dossiercommunactif() { return options[12]; }
  int16_t& menucontextuel() { return options[13]; }
  int16_t cartons() const { return options[0]; }
  int16_t textures() const { return options[1]; }
  int16_t feuillefixe() const { return options[2]; }
  int16_t choixcarriere() const { return options[3]; }
  int16_t indexcarriere() const { return options[3]; }
  int16_t choixterrain() const { return options[5]; }
  int16_t animation() const { return options[7]; }
  int16_t avertissementtypes() const { return options[8]; }
  int16_t astucesdemarrage() const { return options[11]; }
  int16_t dossiercommunactif() const { return options[12]; }
  int16_t menucontextuel() const { return options[13]; }

  // Colours (0x00BBGGRR).
  int32_t& couleurtextechampionnats() { return couleurs[1]; }
  int32_t& couleurfonddossiers() { return couleurs[2]; }
  int32_t& couleurtextedossiers() { return couleurs[3]; }
  int32_t& couleurfondsuivie() { return couleurs[11]; }
  int32_t& couleurtextesuivie() { return couleurs[12]; }
  int32_t couleurtextechampionnats() const { return couleurs[1]; }
  int32_t couleurfonddossiers() const { return couleurs[2]; }
  int32_t couleurtextedossiers() const { return couleurs[3]; }
  int32_t couleurfondsuivie() const { return couleurs[11]; }
  int32_t couleurtextesuivie() const { return couleurs[12]; }
};

// G().enrreglages: the record's named fields, read only (enregistrementtenu.h).
class ReglagesTenus : public EnregistrementTenu<ReglagesRec> {
 public:
  int16_t cartons() const { return lu().cartons(); }
  int16_t textures() const { return lu().textures(); }
  int16_t feuillefixe() const { return lu().feuillefixe(); }
  int16_t choixcarriere() const { return lu().choixcarriere(); }
  int16_t indexcarriere() const { return lu().indexcarriere(); }
  int16_t choixterrain() const { return lu().choixterrain(); }
  int16_t animation() const { return lu().animation(); }
  int16_t avertissementtypes() const { return lu().avertissementtypes(); }
  int16_t astucesdemarrage() const { return lu().astucesdemarrage(); }
  int16_t dossiercommunactif() const { return lu().dossiercommunactif(); }
  int16_t menucontextuel() const { return lu().menucontextuel(); }
  int32_t couleurtextechampionnats() const { return lu().couleurtextechampionnats(); }
  int32_t couleurfonddossiers() const { return lu().couleurfonddossiers(); }
  int32_t couleurtextedossiers() const { return lu().couleurtextedossiers(); }
  int32_t couleurfondsuivie() const { return lu().couleurfondsuivie(); }
  int32_t couleurtextesuivie() const { return lu().couleurtextesuivie(); }
  const QString& texte(const ChampTexte& c) const { return lu().texte(c); }
};
