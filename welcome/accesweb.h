#pragma once
// The links file "AccesWEB.BRL" of the application folder (one record of 2,384
// bytes on number 26), the links it opens and the names of the result grids
// kept in the common folder's "Divers/Resul".
#include <QString>
#include <QUrl>
#include <array>
#include <cstdint>

#include "core/champs.h"
#include "core/champsvalides.h"

struct AccesWebRec : champs::Enregistrement<AccesWebRec> {
  static constexpr int longueur = 2384;

  std::array<int16_t, 8> coches{};     // [0]: the ticked row of the grid (2, 4, 6, 8 or 9)
  std::array<QString, 8> noms;         // texts of 80; the user's three links first
  std::array<QString, 8> adresses;     // texts of 200
  std::array<int16_t, 8> valeurs{};    // typed slots, always empty (type 0, no data)
  std::array<int16_t, 56> reste{};     // the end of the record, kept as read

  // What the links file can hold: the ticked row one of the grid's rows 2 to
  // 9, names and addresses without control characters.
  bool valide() const {
    return coches[0] >= 2 && coches[0] <= 9 && champs::textesintacts(noms) && champs::textesintacts(adresses);
  }

  template <class Flux, class Rec>
  static void parcourir(Flux& f, Rec& r) {
    f.nombres(r.coches);
    f.textes(r.noms, 80);
    f.textes(r.adresses, 200);
    f.nombres(r.valeurs);
    f.nombres(r.reste);
  }
};

namespace accesweb {

inline const QString nomfichier = QStringLiteral("AccesWEB.BRL");
// The program's own addresses behind rows 8 and 9 of the grid.
extern const QString mailauteur;
extern const QString siteinternet;

// The defaults written into the record read: link 1 ticked, two results pages.
void defauts(AccesWebRec& r);

// What the user may open from rows 2 to 7: an http or https address with a
// host and nothing but printable characters; invalid otherwise.
QUrl adresseweb(const QString& texte);
// An address as stored: characters Windows-1252 cannot hold percent-encoded.
QString adressestockable(const QString& texte);

// The result grids' folder, "Divers/Resul" of the common folder, made when missing.
QString dossierresultats(const QString& dossiercommun);
// The name a result grid is saved under: capitals, ".SS6" once.
QString nomenregistrement(const QString& saisie);
// The name a rename gives: ".SS6" added unless it already ends so in capitals.
QString nomrenomme(const QString& saisie);

}  // namespace accesweb
