#include "matchdays/commentaires.h"

#include <QRegularExpression>

#include "core/dates.h"
#include "core/textes.h"

namespace commentaires {

QString nomfichier(const QString& equipe, int jour) {
  return formatnompropre(equipe) + QStringLiteral(" - ") + texteordinal(jour, 0, QStringLiteral("journée")) +
         QStringLiteral(".ComJ") + QStringLiteral("%1").arg(jour, 2, 10, QLatin1Char('0'));
}

bool estcommentaire(const QString& nom) {
  static const QRegularExpression motif(QStringLiteral("\\.comj\\d\\d$"), QRegularExpression::CaseInsensitiveOption);
  return motif.match(nom).hasMatch();
}

QString champfeuille(const QString& texte) { return texte.left(400).leftJustified(400, QLatin1Char(' ')); }

QString depuisfeuille(const QString& champ) {
  QString t = champ;
  t.replace(QChar(0), QLatin1Char(' '));
  return t.trimmed().isEmpty() ? QString() : t;
}

}  // namespace commentaires
