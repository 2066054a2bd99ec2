#include "core/textes.h"

#include <QRegularExpression>

#include "socle/ansi.h"
#include "core/classemrec.h"
#include "core/globales.h"
#include "core/messages.h"
#include "platform/ui/dialogues.h"

QString enleverblancs(const QString& t) {
  qsizetype a = 0, b = t.size();
  while (a < b && t[a] == QLatin1Char(' ')) ++a;
  while (b > a && t[b - 1] == QLatin1Char(' ')) --b;
  return t.mid(a, b - a);
}

QString enleverblancsdroite(const QString& t) {
  qsizetype b = t.size();
  while (b > 0 && t[b - 1] == QLatin1Char(' ')) --b;
  return t.left(b);
}

QString formatnompropre(const QString& texte, int garderblancs) {
  if (texte.isEmpty()) return QString();
  QString w = texte.toLower();
  if (garderblancs == 0) w = enleverblancs(w);
  const qsizetype n = w.size();
  QString r;
  r.reserve(n);
  // Positions count from 1, as the rule is written.
  for (qsizetype i = 1; i <= n; ++i) {
    QChar c = w[i - 1];
    bool saut = false;
    if (i < n && c == QLatin1Char('\r') && w[i] == QLatin1Char('\n')) {
      ++i;
      saut = true;
    }
    if (i == 1) c = c.toUpper();
    if (c == QLatin1Char('\t') || c == QLatin1Char(' ') || saut) {
      if (i < w.size() - 1) w[i] = w[i].toUpper();
    }
    // A line break stays whole.
    if (saut)
      r += QLatin1String("\r\n");
    else
      r += c;
  }
  return r;
}

QString nomaffiche(const QString& nom) { return G().nompropre ? formatnompropre(nom, 0) : nom; }

QString articlede(const QString& nom) {
  const QString t = enleverblancs(nom).toUpper();
  if (t.isEmpty()) return QString();
  QString r;
  if (QStringLiteral("AEIOUY").contains(t[0]))
    r = QStringLiteral("d' ") + nom;
  else
    r = QStringLiteral("de ") + nom;
  if (t.size() >= 3 && t.startsWith(QLatin1String("LE")) && t[2] == QLatin1Char(' '))
    r = QStringLiteral("du ") + nom.mid(3);
  return r;
}

QString sanscapitaine(const QString& nom, int gardercasse) {
  QString t = enleverblancs(nom);
  if (gardercasse == 0) t = t.toUpper();
  if (t.right(6).toUpper() == QLatin1String("(CAP.)")) t.chop(6);
  return enleverblancs(t);
}

bool estcapitaine(const QString& nom) { return enleverblancs(nom).toUpper().endsWith(QLatin1String("(CAP.)")); }

QString nettoyerchaine(const QString& valeur) {
  const qsizetype p = valeur.indexOf(QChar(0));
  if (p >= 0) return valeur.left(p);
  return enleverblancsdroite(valeur);
}

QString videsizero(const QVariant& valeur) {
  bool ok = false;
  const double v = valeur.toDouble(&ok);
  if (!ok || v <= 0) return QString();
  return valeur.toString();
}

QString nombreouvide(int n) { return n == 0 ? QString() : QString::number(n); }

namespace {

void refuser(const QString& quoi) {
  jouerson(1);
  ui::msgbox(QStringLiteral("le signe \"") + quoi +
                 QStringLiteral("\", que vous avez inclu dans le nom, est interdit par le système.\r\n\r\nVeuillez modifier svp."),
             ui::style::Critique, QStringLiteral("BRALO-II"));
}

bool nomReserve(const QString& nom) {
  static const QRegularExpression re(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
                                     QRegularExpression::CaseInsensitiveOption);
  return re.match(enleverblancs(nom)).hasMatch();
}

}  // namespace

bool verifnomfichier(QString& nom) {
  nom = enleverblancsdroite(nom);
  static const QString interdits = QStringLiteral("/:\\\"><?*()");
  for (QChar c : interdits) {
    if (nom.contains(c)) {
      refuser(QString(c));
      return false;
    }
  }
  // Beyond the historical list: what would let a name leave its folder or
  // that Linux and Windows cannot both store.
  if (nom.contains(QLatin1Char('|'))) {
    refuser(QStringLiteral("|"));
    return false;
  }
  for (QChar c : nom) {
    if (c.unicode() < 32 || c.unicode() == 127) {
      refuser(QStringLiteral("caractère de contrôle"));
      return false;
    }
  }
  if (nom.contains(QLatin1String(".."))) {
    refuser(QStringLiteral(".."));
    return false;
  }
  if (nomReserve(nom)) {
    refuser(enleverblancs(nom));
    return false;
  }
  // What the check let through and a later step failed on: a name of dots or
  // ending in a dot (Windows drops it), a character that the files' code page
  // cannot store, a name too long for the folder names and stored fields.
  if (nom.endsWith(QLatin1Char('.'))) {
    refuser(QStringLiteral("."));
    return false;
  }
  for (QChar c : nom) {
    if (ansi::code(c) < 0) {
      refuser(QString(c));
      return false;
    }
  }
  if (nom.size() > longueurnommax) {
    jouerson(1);
    ui::msgbox(QStringLiteral("Ce nom compte ") + QString::number(nom.size()) +
                   QStringLiteral(" caractères ; il ne peut pas en compter plus de ") +
                   QString::number(longueurnommax) + QStringLiteral(".\r\n\r\nVeuillez modifier svp."),
               ui::style::Critique, QStringLiteral("BRALO-II"));
    return false;
  }
  return true;
}

namespace {

// The name of a control character for the user.
QString nomcontrole(QChar c) {
  switch (c.unicode()) {
    case 0: return QStringLiteral("le caractère nul");
    case 9: return QStringLiteral("une tabulation");
    case 10:
    case 13: return QStringLiteral("un saut de ligne");
    default: return QStringLiteral("le caractère de contrôle n° %1").arg(c.unicode());
  }
}

void refusernomequipe(const QString& nom, const QString& pourquoi) {
  jouerson(1);
  ui::msgbox(QStringLiteral("Le nom d'équipe « ") + nom + QStringLiteral(" » ") + pourquoi +
                 QStringLiteral("\r\n\r\nVeuillez modifier svp."),
             ui::style::Critique, QStringLiteral("BRALO-II"));
}

}  // namespace

bool verifnomequipe(const QString& nom) {
  for (QChar c : {QLatin1Char('/'), QLatin1Char('\\')}) {
    if (nom.contains(c)) {
      refuser(QString(c));
      return false;
    }
  }
  // The files keep a name in Windows-1252, a byte a character: a control
  // character would be stored raw (a NUL cuts the name when read back), any
  // other character outside the code page as "?", so that two names could
  // become one.
  for (qsizetype i = 0; i < nom.size(); ++i) {
    const QChar c = nom[i];
    if (c.category() == QChar::Other_Control) {
      QString visible = nom;
      visible.replace(c, QStringLiteral("·"));
      refusernomequipe(visible, QStringLiteral("contient ") + nomcontrole(c) +
                                    QStringLiteral(", qui ne peut pas figurer dans un nom d'équipe."));
      return false;
    }
    if (ansi::code(c) < 0) {
      const QString signe = c.isHighSurrogate() ? nom.mid(i, 2) : QString(c);
      refusernomequipe(nom, QStringLiteral("contient le caractère « ") + signe +
                                QStringLiteral(" », que les fichiers du championnat ne savent pas enregistrer."));
      return false;
    }
  }
  return true;
}

QString nomequipestocke(const QString& nom) {
  return ansi::decoder(ansi::encoder(enleverblancs(nom)).left(ClassemRec::largeurnom)).trimmed().toUpper();
}

QString alignertexte(int& largeur, const QString& texte, int cote) {
  const QString t = enleverblancs(texte);
  const int l = int(t.size());
  if (largeur + 1 < l) largeur = l;
  switch (cote) {
    case 0: return t.leftJustified(largeur + 1, QLatin1Char(' '));
    case 1: return t.rightJustified(largeur + 1, QLatin1Char(' '));
    default: return t;
  }
}
