/*
 * Counts a team's matches by weather or pitch state and by result, then words the cells of the
 * resulting grid. For each match compter reads the sheet's text, gets a condition from indice and
 * a result from genre, and adds one to that cell of the caller's Tableau. etude picks the subject:
 * 0 the weather, any other value the pitch. The order of libelles fixes both the index counted and
 * the condition pourcent names, so changing it moves both.
 */
#include "teamstats/conditions.h"

#include <QLocale>

#include "core/entreetexture.h"
#include "core/textes.h"

namespace conditions {

QString titreetude(int etude) {
  return etude == 0 ? QStringLiteral("Conditions atmosphériques") : QStringLiteral("Etat du terrain");
}

QStringList libelles(int etude) {
  if (etude == 0)
    return {QStringLiteral("Non indiquées"), QStringLiteral("Excellentes"), QStringLiteral("Très bonnes"),
            QStringLiteral("Bonnes"),        QStringLiteral("Moyennes"),    QStringLiteral("Médiocres"),
            QStringLiteral("Mauvaises"),     QStringLiteral("Exécrables")};
  return {QStringLiteral("Non indiqué"), QStringLiteral("Bon"),      QStringLiteral("Moyen"), QStringLiteral("Lourd"),
          QStringLiteral("Dur"),         QStringLiteral("Glissant"), QStringLiteral("Gelé"),  QStringLiteral("Détrempé")};
}

QString textefeuille(const EquipRec& f, int etude) { return nettoyerchaine(f.infosmatch[etude == 0 ? 3 : 2]); }

QString texteaffiche(const EquipRec& f, int etude) {
  const QString t = textefeuille(f, etude);
  return t.startsWith(QLatin1String("???")) ? QString() : enleverblancs(t);
}

int indice(const QString& texte, int etude) {
  const QString t = enleverblancs(texte).toUpper();
  const QStringList l = libelles(etude);
  // Starts at 1 because index 0 collects what is left: the "not indicated" caption, an empty text
  // and any wording not in the list.
  for (int k = 1; k <= 7; ++k)
    if (l[k].toUpper() == t) return k;
  return 0;
}

int genre(const ResultatEquipe& r) {
  const int lieu = r.reslieu == QLatin1String("D") ? 0 : r.reslieu == QLatin1String("E") ? 1 : -1;
  const int issue = r.resissue == QLatin1String("G") ? 0 : r.resissue == QLatin1String("N") ? 1 : r.resissue == QLatin1String("P") ? 2 : -1;
  // Home and away alternate within win, draw and loss: an away draw gives 2 * 1 + 1 = 3. An
  // unknown place or result gives -1, which compter leaves uncounted.
  return lieu < 0 || issue < 0 ? -1 : 2 * issue + lieu;
}

void compter(Tableau& t, const ResultatEquipe& r, const EquipRec& f, int etude) {
  // resscore is filled only when the home goal text is.
  if (r.resscore.isEmpty()) return;
  const int g = genre(r);
  if (g >= 0) ++t.comptes[size_t(g)][size_t(indice(textefeuille(f, etude), etude))];
}

QString deuxdecimales(double v) { return QLocale().toString(v, 'f', 2); }

Phrases pourcent(int colonne, int ligne, const QString& valeur, double tc, double t, double tk, int etude) {
  Phrases p;
  if (colonne != 4 && colonne != 7 && colonne != 10 && colonne != 12) return p;
  // Conditions sit on the even rows 2 to 16, so row 6 is condition 6 / 2 - 1 = 2.
  if (ligne < 2 || ligne > 16 || ligne % 2 != 0 || enleverblancs(valeur).isEmpty()) return p;
  // Read with the default locale, the one deuxdecimales writes with, so a decimal comma comes back
  // correctly.
  const double v = QLocale().toDouble(enleverblancs(valeur));
  const QString condition = libelles(etude)[ligne / 2 - 1].toLower();
  const QString phrase = ((etude == 0 ? QStringLiteral(" avec des ") : QStringLiteral(" avec l'")) + titreetude(etude) +
                          QLatin1Char(' ')).toLower();
  const QString nombre = [](double x) { return QLocale().toString(x, 'g', 12); }(v);
  const auto part = [](double x, double base) { return base > 0 ? deuxdecimales(x * 100 / base) : QString(); };
  const auto entier = [](double x) { return QString::number(qRound64(x)); };
  // Here v is already a percentage and is printed as it stands; in the other columns it is a
  // number of matches.
  if (colonne == 12) {
    if (t > 0)
      p.lbl[0] = QStringLiteral("Les matchs joués") + phrase + condition + QStringLiteral(" (") + entier(tc) +
                 QStringLiteral(") représentent ") + deuxdecimales(v) + QStringLiteral("% du total des matchs joués (") +
                 entier(t) + QLatin1Char(')');
    return p;
  }
  const QString genre = colonne == 4 ? QStringLiteral(" victoires") : colonne == 7 ? QStringLiteral(" matchs nuls") : QStringLiteral(" défaites");
  p.gras = true;
  p.lbl[0] = nombre + genre + phrase + condition;
  p.lbl[4] = QStringLiteral("ce qui représente....");
  // Each sentence needs its own base above 0, or part would return nothing and leave a bare "%".
  // With v = 3 and tc = 12 it gives 25 with two decimals.
  if (tc > 0)
    p.lbl[1] = part(v, tc) + QStringLiteral("% du total des matchs joués dans ces conditions (") + entier(tc) + QLatin1Char(')');
  if (tk > 0) p.lbl[2] = part(v, tk) + QStringLiteral("% du total des") + genre + QStringLiteral("  (") + entier(tk) + QLatin1Char(')');
  if (t > 0) p.lbl[3] = part(v, t) + QStringLiteral("% du total des matchs joués (") + entier(t) + QLatin1Char(')');
  return p;
}

}  // namespace conditions
