/*
 * Reads match days and team sheets for the searches, and supplies their name matching and number
 * formats. A caller loads a day with matchsdujour(), then passes that list to matchde() or
 * titrejournee().
 */
#include "matchsheets/lignesrecherche.h"

#include <QLocale>

#include "core/dates.h"
#include "core/globales.h"
#include "core/journees.h"
#include "core/lectureprivee.h"
#include "core/rencontres.h"
#include "core/textes.h"

namespace lignesrecherche {

QVector<JournRec> matchsdujour(int d, int n) {
  auto m = lireprive<JournRec>(cheminCourant(nomFichierNumerote("JOURN", d)), 1, n);
  return m ? *m : QVector<JournRec>();
}

int nbmatchs() { return G().nbequipes / 2; }

// The result points into jour, so it is good only while that list lives unchanged.
const JournRec* matchde(const QVector<JournRec>& jour, const QString& equipe) {
  if (equipe.isEmpty()) return nullptr;
  for (const JournRec& m : jour)
    if (nomcompare(m.equipedom) == equipe || nomcompare(m.equipeext) == equipe) return &m;
  return nullptr;
}

QString titrejournee(int d, const QVector<JournRec>& jour) {
  const QString date = jour.isEmpty() ? QString() : nettoyerchaine(jour.front().datetexte);
  return texteordinal(d, 0, QStringLiteral(" journée du ")) + formatnompropre(date);
}

std::optional<QVector<EquipRec>> feuilles(int equipe, int premier, int dernier) {
  if (equipe <= 0) return std::nullopt;
  return lireprive<EquipRec>(cheminCourant(nomFichierNumerote("EQUIP", equipe)), premier, dernier);
}

bool commencepar(const QString& stocke, const QString& cherche) {
  // An empty search must be stopped here, since every name begins with an empty text.
  if (cherche.isEmpty()) return false;
  return nomcompare(stocke).left(cherche.size()) == cherche;
}

QString format00(std::optional<double> v) {
  if (!v) return QString();
  QLocale l;
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  return l.toString(*v, 'f', 2);
}

QString nombregeneral(double v) {
  QLocale l;
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  // Seven significant digits without trailing zeros: 6.50 gives 6,5 in a French locale, and
  // 12345678 turns to exponent form.
  return l.toString(v, 'g', 7);
}

}  // namespace lignesrecherche
