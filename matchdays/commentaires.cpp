/*
 * Builds and checks the file names of match-day comments, and converts their text to and from the
 * fixed field of the match sheet. The functions keep no state: a name goes from nomfichier() to
 * signeinterdit(), whose answer messagenomimpossible() puts into words.
 */
#include "matchdays/commentaires.h"

#include <QRegularExpression>

#include "core/dates.h"
#include "core/textes.h"

namespace commentaires {

QString nomfichier(const QString& equipe, int jour) {
  return formatnompropre(equipe) + QStringLiteral(" - ") + texteordinal(jour, 0, QStringLiteral("journée")) +
         QStringLiteral(".ComJ") + QStringLiteral("%1").arg(jour, 2, 10, QLatin1Char('0'));
}

QString signeinterdit(const QString& nom) {
  // The pair of dots is looked for first, since a single dot is allowed and the loop would let it
  // pass.
  if (nom.contains(QLatin1String(".."))) return QStringLiteral("..");
  for (QChar c : nom) {
    if (QStringLiteral("<>:\"/\\|?*").contains(c)) return QString(c);
    if (c.unicode() < 32 || c.unicode() == 127) return QStringLiteral("un caractère de contrôle");
  }
  return QString();
}

QString messagenomimpossible(const QString& equipe, const QString& nom, const QString& signe) {
  // A sign or the two dots go between quotation marks; the wording for a control character is
  // inserted as it is.
  const QString cause = signe.isEmpty() ? QString()
                        : signe.size() == 1 || signe == QLatin1String("..")
                            ? QStringLiteral(", qui contient « ") + signe + QStringLiteral(" »")
                            : QStringLiteral(", qui contient ") + signe;
  return QStringLiteral("Le commentaire n'a pas été enregistré : le nom de l'équipe « ") + formatnompropre(equipe) +
         QStringLiteral(" » ne peut pas servir à nommer son fichier (« ") + nom + QStringLiteral(" »") + cause +
         QStringLiteral(").\r\n\r\nVeuillez renommer l'équipe svp.");
}

bool estcommentaire(const QString& nom) {
  static const QRegularExpression motif(QStringLiteral("\\.comj\\d\\d$"), QRegularExpression::CaseInsensitiveOption);
  return motif.match(nom).hasMatch();
}

QString champfeuille(const QString& texte) { return texte.left(400).leftJustified(400, QLatin1Char(' ')); }

QString depuisfeuille(const QString& champ) {
  QString t = champ;
  t.replace(QChar(0), QLatin1Char(' '));
  // The blanks of a field that holds text are kept, padding included.
  return t.trimmed().isEmpty() ? QString() : t;
}

}  // namespace commentaires
