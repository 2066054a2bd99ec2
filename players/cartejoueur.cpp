/*
 * Turns a player's record into the text of a card: a name line, and a list of captions with their
 * values in display order. Blank texts and numbers that are not positive are left out, so the list
 * holds just the lines to show. The functions keep no state and leave the record unchanged.
 */
#include "players/cartejoueur.h"

#include "core/textes.h"

namespace cartejoueur {

bool vide(const QString& valeur) {
  // trimmed removes spaces but not null characters, so a field that begins with three nulls has to
  // be tested apart.
  return valeur.trimmed().isEmpty() || valeur.startsWith(QString(3, QChar(0)));
}

QString nom(const JoueursRec& j) {
  return nettoyerchaine(j.nom).trimmed() + QStringLiteral("   ") + nettoyerchaine(j.prenom).trimmed();
}

QVector<Ligne> lignes(const JoueursRec& j, const QString& legendelibre) {
  QVector<Ligne> l;
  const auto texte = [&l](const QString& legende, const QString& valeur, bool commentaire = false) {
    if (!vide(valeur)) l.push_back({legende, valeur.trimmed(), commentaire});
  };
  const auto nombre = [&l](const QString& legende, int16_t valeur) {
    if (valeur > 0) l.push_back({legende, QString::number(valeur)});
  };
  texte(QStringLiteral("Né le :  "), j.datenaissance);
  texte(QStringLiteral("à :  "), j.lieunaissance);
  texte(QStringLiteral("Au club depuis : "), j.auclubdepuis);
  texte(QStringLiteral("Poste principal : "), j.poste);
  nombre(QStringLiteral("Dossard attitré : "), j.dossard);
  texte(QStringLiteral("Adresse :  "), j.adresse);
  texte(QStringLiteral("Complément d'adresse :  "), j.complementadresse);
  // The three spaces do not make a blank line count as filled, since vide trims first.
  texte(QStringLiteral("Code postal et ville :  "), j.codepostal.trimmed() + QStringLiteral("   ") + j.ville);
  texte(QStringLiteral("Téléphone :  "), j.telephone);
  texte(QStringLiteral("Portable :  "), j.portable);
  texte(QStringLiteral("E-Mail :  "), j.email);
  // The caller supplies the caption of this field.
  texte(legendelibre, j.zones[10]);
  texte(QStringLiteral("Catégorie :"), j.categorie);
  texte(QStringLiteral("Nationalité :"), j.nationalite);
  texte(QStringLiteral("N° Licence :"), j.numlicence);
  texte(QStringLiteral("Date de la licence :"), j.datelicence);
  texte(QStringLiteral("Type de la licence :"), j.typelicence);
  nombre(QStringLiteral("Taille :"), j.taille);
  nombre(QStringLiteral("Poids :"), j.poids);
  nombre(QStringLiteral("Pointure :"), j.pointure);
  // The flag marks the comment, so that the caller can tell it from the other lines.
  texte(QStringLiteral("Commentaire :"), j.commentaire, true);
  return l;
}

}  // namespace cartejoueur
