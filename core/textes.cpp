/*
 * Cleans and compares names, words the French refusals for what the files cannot keep, and lays
 * out text for titles and exports. The motif functions only compute a message, empty meaning
 * accepted; each verif function calls its motif counterpart, then plays a sound and shows the box
 * on refusal. Beneath both, premierintenable finds the offending character and signea names it.
 * Checks run in a fixed order, so a text with several faults gets the message of the first one
 * met. Shared state is limited to G(): the name-case option and the list of renames already
 * offered.
 */
#include "core/textes.h"

#include <QFile>
#include <QRegularExpression>

#include "socle/ansi.h"
#include "socle/nombres.h"
#include "core/classemrec.h"
#include "core/globales.h"
#include "core/messages.h"
#include "platform/grille/editeurscellule.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"

QString enleverblancs(const QString& t) {
  // The kept text is the half-open range a to b; for a text of blanks alone a reaches b and the
  // result is empty.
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
  // Taken after lowering and trimming, either of which can change the length.
  const qsizetype n = w.size();
  // Only letters change case: the text is changed where it stands.
  QChar* d = w.data();
  // Positions count from 1, as the rule is written.
  for (qsizetype i = 1; i <= n; ++i) {
    // With i counted from 1, d[i - 1] is the current character and d[i] the next one.
    const QChar c = d[i - 1];
    bool saut = false;
    // A CR LF pair counts as one separator: i moves on to the LF so that d[i] below is the first
    // character of the new line.
    if (i < n && c == QLatin1Char('\r') && d[i] == QLatin1Char('\n')) {
      ++i;
      saut = true;
    }
    if (i == 1) d[0] = c.toUpper();
    if (c == QLatin1Char('\t') || c == QLatin1Char(' ') || saut) {
      if (i < n - 1) d[i] = d[i].toUpper();
    }
  }
  return w;
}

QString nomaffiche(const QString& nom) { return G().nompropre ? formatnompropre(nom, 0) : nom; }

QString articlede(const QString& nom) {
  const QString t = enleverblancs(nom).toUpper();
  if (t.isEmpty()) return QString();
  QString r;
  // Only these unaccented letters take the elided form; "ÉPINAL" gives "de ÉPINAL".
  if (QStringLiteral("AEIOUY").contains(t[0]))
    r = QStringLiteral("d' ") + nom;
  else
    r = QStringLiteral("de ") + nom;
  // The blank in third place is what marks the article: "LE MANS" gives "du MANS", while "LENS"
  // and "LES ULIS" keep "de ".
  if (t.size() >= 3 && t.startsWith(QLatin1String("LE")) && t[2] == QLatin1Char(' '))
    r = QStringLiteral("du ") + nom.mid(3);
  return r;
}

QString sanscapitaine(const QString& nom, int gardercasse) {
  QString t = enleverblancs(nom);
  if (gardercasse == 0) t = t.toUpper();
  // The mark is six characters long and is matched in either case, even when the name keeps its
  // own. The trim that follows drops the blank before it: "Nom (Cap.)" gives "NOM", or "Nom" with
  // gardercasse.
  if (t.right(6).toUpper() == QLatin1String("(CAP.)")) t.chop(6);
  return enleverblancs(t);
}

bool estcapitaine(const QString& nom) { return enleverblancs(nom).toUpper().endsWith(QLatin1String("(CAP.)")); }

QString nettoyerchaine(const QString& valeur) {
  // When a NUL is found, blanks standing before it are kept; the trimming applies only to a value
  // without one.
  const qsizetype p = valeur.indexOf(QChar(0));
  if (p >= 0) return valeur.left(p);
  return enleverblancsdroite(valeur);
}

QString texteimprimable(const QString& valeur) { return editeurscellule::imprimable(nettoyerchaine(valeur)); }

QString videsizero(const QVariant& valeur) {
  bool ok = false;
  const double v = valeur.toDouble(&ok);
  // A value that does not convert to a number gives empty text, just like zero or a negative one.
  if (!ok || v <= 0) return QString();
  // A Single or a Double as the program shows a number: the decimal comma.
  if (valeur.typeId() == QMetaType::Float) return textesimple(valeur.toFloat());
  if (valeur.typeId() == QMetaType::Double) return textenombre(v);
  return valeur.toString();
}

QString nombreouvide(int n) { return n == 0 ? QString() : QString::number(n); }

namespace {

QString signeinterdit(const QString& quoi) {
  return QStringLiteral("le signe \"") + quoi +
         QStringLiteral("\", que vous avez inclu dans le nom, est interdit par le système.\r\n\r\nVeuillez modifier svp.");
}

bool nomReserve(const QString& nom) {
  // A device name counts alone or followed by a dot and anything: "con" and "LPT1.txt" match,
  // "CONTE" does not. The edge blanks are taken off before the test.
  static const QRegularExpression re(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
                                     QRegularExpression::CaseInsensitiveOption);
  return re.match(enleverblancs(nom)).hasMatch();
}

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

// The Unicode control category covers codes 0 to 31, 127 and also 128 to 159, a wider range than
// the test in motifsurdisque.
bool estcontrole(QChar c) { return c.category() == QChar::Other_Control; }

// The first character that the files cannot keep (one outside Windows-1252,
// or a control one unless `controles` lets them through), as its index; -1
// when there is none.
qsizetype premierintenable(const QString& nom, bool controles = false) {
  // The index counts UTF-16 units, so for an emoji it points at half of a pair; signea turns it
  // back into the whole character.
  for (qsizetype i = 0; i < nom.size(); ++i)
    if ((!controles && estcontrole(nom[i])) || ansi::code(nom[i]) < 0) return i;
  return -1;
}

// Each control character becomes a middle dot, so that the quoted name stays on one line and shows
// where the character stands.
QString visible(const QString& nom) {
  QString v = nom;
  for (QChar& c : v)
    if (estcontrole(c)) c = QChar(0x00B7);
  return v;
}

// The signs and names that a file or folder name cannot hold; empty when none.
QString motifsurdisque(const QString& nom) {
  static const QString interdits = QStringLiteral("/:\\\"><?*");
  // The sign reported is the first in the order of this list, not in the name: "a?b/c" is refused
  // for "/".
  for (QChar c : interdits)
    if (nom.contains(c)) return signeinterdit(QString(c));
  // Beyond the historical list: what would let a name leave its folder or
  // that Linux and Windows cannot both store.
  if (nom.contains(QLatin1Char('|'))) return signeinterdit(QStringLiteral("|"));
  for (QChar c : nom)
    if (c.unicode() < 32 || c.unicode() == 127) return signeinterdit(QStringLiteral("caractère de contrôle"));
  // Tested before the final dot, so "nom.." is refused for ".." and "nom." for ".".
  if (nom.contains(QLatin1String(".."))) return signeinterdit(QStringLiteral(".."));
  if (nomReserve(nom)) return signeinterdit(enleverblancs(nom));
  // A name of dots or ending in a dot: Windows drops it.
  if (nom.endsWith(QLatin1Char('.'))) return signeinterdit(QStringLiteral("."));
  return QString();
}

QString refusnomequipe(const QString& nom, const QString& pourquoi) {
  return QStringLiteral("Le nom d'équipe « ") + nom + QStringLiteral(" » ") + pourquoi +
         QStringLiteral("\r\n\r\nVeuillez modifier svp.");
}

}  // namespace

QString signea(const QString& nom, qsizetype i) {
  const auto [x, unites] = editeurscellule::pointDe(nom, i);
  // A space the code page cannot hold shows as a blank between the quotes: named too.
  const bool blanc = editeurscellule::espace(x) && ansi::code(nom[i]) < 0;
  if (editeurscellule::genreDe(x) != editeurscellule::Genre::invisible && !blanc) return nom.mid(i, unites);
  // Half of a surrogate pair standing alone is no character: its own unit value is shown instead
  // of the code point from pointDe.
  const uint code = nom[i].isSurrogate() && unites == 1 ? nom[i].unicode() : uint(x);
  return QStringLiteral("U+") + QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
}

QString nomstocke(const QString& nom) {
  auto bord = [](QChar c) { return c == QLatin1Char(' ') || c == QChar(0x00A0); };
  qsizetype a = 0, b = nom.size();
  while (a < b && bord(nom[a])) ++a;
  while (b > a && bord(nom[b - 1])) --b;
  return nom.mid(a, b - a);
}

QString motifnom(const QString& nom, int largeur, const QString& entree) {
  const QString n = nomstocke(nom);
  const QString fin = QStringLiteral("\r\n\r\nVeuillez modifier svp.");
  // An empty entree means the name stays inside a record: the signs a disk forbids are then
  // allowed, and the byte length is not checked.
  if (!entree.isEmpty()) {
    const QString m = motifsurdisque(n);
    if (!m.isEmpty()) return m;
  }
  if (const qsizetype i = premierintenable(n); i >= 0) {
    // With an entree, motifsurdisque has already refused codes below 32 and 127, so only 128 to
    // 159 arrive here; they get the same wording.
    if (estcontrole(n[i]) && !entree.isEmpty()) return signeinterdit(QStringLiteral("caractère de contrôle"));
    if (estcontrole(n[i]))
      return QStringLiteral("Le nom « ") + visible(n) + QStringLiteral(" » contient ") + nomcontrole(n[i]) +
             QStringLiteral(", qui ne peut pas figurer dans un nom.") + fin;
    return QStringLiteral("Le nom « ") + n + QStringLiteral(" » contient le caractère « ") + signea(n, i) +
           QStringLiteral(" », que les fichiers ne savent pas enregistrer.") + fin;
  }
  // Past the previous check every character fits Windows-1252, so size() equals the number of
  // bytes the field needs.
  if (largeur > 0 && n.size() > largeur)
    return QStringLiteral("Ce nom compte ") + QString::number(n.size()) +
           QStringLiteral(" caractères ; il ne peut pas en compter plus de ") + QString::number(largeur) +
           QStringLiteral(".") + fin;
  // NAME_MAX: the longest entry a Linux folder keeps, counted in bytes.
  constexpr int octetsmax = 255;
  // The whole entry is measured, suffix included. In UTF-8 an accented letter takes two bytes: 125
  // "é" with "%1.CLBRL" make 250 + 6 = 256 and are refused, 124 make 254 and pass.
  if (!entree.isEmpty() && QFile::encodeName(entree.arg(n)).size() > octetsmax)
    return QStringLiteral("Ce nom est trop long : le système de fichiers ne garde pas un nom de fichier de plus de ") +
           QString::number(octetsmax) + QStringLiteral(" octets.") + fin;
  return QString();
}

bool verifnom(QString& nom, int largeur, const QString& entree) {
  // The caller's name is changed even when the answer is false.
  nom = nomstocke(nom);
  const QString m = motifnom(nom, largeur, entree);
  if (m.isEmpty()) return true;
  jouerson(1);
  ui::msgbox(m, ui::style::Critique, QStringLiteral("BRALO-II"));
  return false;
}

QString caractereintenable(const QString& texte) {
  // Passing true lets control characters through, unless the code page itself has no place for
  // them.
  const qsizetype i = premierintenable(texte, true);
  return i < 0 ? QString() : signea(texte, i);
}

QString motifcaractere(const QString& texte, const QString& lieu) {
  const QString c = caractereintenable(texte);
  return c.isEmpty() ? QString()
                     : QStringLiteral("Le caractère \"") + c + QStringLiteral("\" ne peut pas être enregistré dans ") +
                           lieu + QLatin1Char('.');
}

QString motiftouche(int caractere, const QString& lieu) {
  if (caractere < 32) return QString();
  const char32_t u = char32_t(caractere);
  // fromUcs4 builds the surrogate pair of a code point above 16 bits, which a single QChar could
  // not hold.
  return motifcaractere(QString::fromUcs4(&u, 1), lieu);
}

QString motiftexte(const QString& texte) {
  const QString c = caractereintenable(texte);
  if (c.isEmpty()) return QString();
  // A long or multi-line text is not repeated in the box: its character is enough.
  constexpr int longueurcitee = 60;
  const bool citer = texte.size() <= longueurcitee && !texte.contains(QLatin1Char('\n')) && !texte.contains(QLatin1Char('\r'));
  return (citer ? QStringLiteral("Le texte « ") + visible(texte) + QStringLiteral(" » contient")
                : QStringLiteral("Ce texte contient")) +
         QStringLiteral(" le caractère « ") + c +
         QStringLiteral(" », que les fichiers ne savent pas enregistrer.\r\n\r\nVeuillez modifier svp.");
}

bool veriftexte(const QString& texte, const QString& titre) {
  const QString m = motiftexte(texte);
  if (m.isEmpty()) return true;
  jouerson(1);
  ui::msgbox(m, ui::style::Critique, titre);
  return false;
}

void controleansi(Grille& grille) {
  grille.setControleSaisie([](int, int, const QString& t) { return motiftexte(t); });
}

void controleansi(Grille& grille, const QString& lieu) {
  // lieu is captured by copy because the check runs on later entries, after this call's argument
  // may be gone.
  grille.setControleSaisie([lieu](int, int, const QString& t) { return motifcaractere(t, lieu); });
}

QString nomjumeau(const QStringList& noms, const QString& nom, Qt::CaseSensitivity casse) {
  const QString n = nomstocke(nom);
  // Without this test an earlier twin would win: for "LENS" in the list "Lens ", "LENS", the loop
  // alone would return "Lens ".
  if (noms.contains(n)) return n;  // the name itself first
  for (const QString& e : noms)
    if (nomstocke(e).compare(n, casse) == 0) return e;
  return QString();
}

bool ajumeau(const QStringList& noms, const QString& nom, Qt::CaseSensitivity casse) {
  const QString n = nomstocke(nom);
  // Only the name carrying edge blanks is reported: with "Lens " and "Lens" listed, the first
  // gives true and the second false.
  if (n == nom) return false;
  for (const QString& e : noms)
    if (e != nom && nomstocke(e).compare(n, casse) == 0) return true;
  return false;
}

bool proposerrenommage(const QString& nom, const QString& titre, const QString& lieu) {
  QStringList& proposes = G().renommagesproposes;
  // The line break keeps place and name apart in the key, so that two different pairs do not join
  // into the same text.
  const QString cle = lieu + QChar('\n') + nom;
  if (proposes.contains(cle)) return false;
  // Recorded before the box opens: a No counts as asked too, and the question does not come back.
  proposes << cle;
  return ui::msgbox(QStringLiteral("Le nom « ") + nom +
                        QStringLiteral(" » et un autre nom de la liste ne diffèrent que par des blancs.") + CRLF +
                        CRLF + QStringLiteral("Voulez-vous le renommer ?"),
                    ui::style::OuiNon | ui::style::Question, titre) == ui::reponse::Oui;
}

QString motifnomfichier(const QString& nom, const QString& entree) {
  const QString n = enleverblancsdroite(nom);
  // The program's first list, in its order, parentheses included; then the rule.
  static const QString historiques = QStringLiteral("/:\\\"><?*()");
  for (QChar c : historiques)
    if (n.contains(c)) return signeinterdit(QString(c));
  // The two characters of "%1" are not part of the suffix: "%1.CLBRL" has 8, so the typed name may
  // hold 100 - 6 = 94. The result must stay above zero, since motifnom reads 0 as no limit.
  return motifnom(n, longueurnommax - int(entree.size() - 2), entree);
}

bool verifnomfichier(QString& nom, const QString& entree) {
  nom = enleverblancsdroite(nom);
  const QString m = motifnomfichier(nom, entree);
  if (m.isEmpty()) return true;
  jouerson(1);
  ui::msgbox(m, ui::style::Critique, QStringLiteral("BRALO-II"));
  return false;
}

QString motifnomequipe(const QString& nom) {
  // Separators come first, and only these two: the other signs refused in file names are accepted
  // in a team name.
  for (QChar c : {QLatin1Char('/'), QLatin1Char('\\')})
    if (nom.contains(c)) return signeinterdit(QString(c));
  // The files keep a name in Windows-1252, a byte a character: a control
  // character would be stored raw (a NUL cuts the name when read back), any
  // other character outside the code page as "?", so that two names could
  // become one.
  const qsizetype i = premierintenable(nom);
  if (i < 0) return QString();
  if (estcontrole(nom[i]))
    return refusnomequipe(visible(nom), QStringLiteral("contient ") + nomcontrole(nom[i]) +
                                            QStringLiteral(", qui ne peut pas figurer dans un nom d'équipe."));
  return refusnomequipe(nom, QStringLiteral("contient le caractère « ") + signea(nom, i) +
                                 QStringLiteral(" », que les fichiers du championnat ne savent pas enregistrer."));
}

bool verifnomequipe(const QString& nom) {
  const QString m = motifnomequipe(nom);
  if (m.isEmpty()) return true;
  jouerson(1);
  ui::msgbox(m, ui::style::Critique, QStringLiteral("BRALO-II"));
  return false;
}

QString nomequipestocke(const QString& nom) {
  // The cut is made on the encoded bytes, one per character. The second trim comes after it
  // because the cut can leave a blank at the end; unlike enleverblancs, trimmed() also drops tabs
  // and line breaks.
  return ansi::decoder(ansi::encoder(enleverblancs(nom)).left(ClassemRec::largeurnom)).trimmed().toUpper();
}

QString alignertexte(int& largeur, const QString& texte, int cote) {
  const QString t = enleverblancs(texte);
  const int l = int(t.size());
  // The caller's width grows with the longest text and serves the next rows; rows already padded
  // are not redone. With largeur 10, a text of 11 still fits and fills the column, while one of 12
  // sets largeur to 12 and is padded to 13.
  if (largeur + 1 < l) largeur = l;
  switch (cote) {
    case 0: return t.leftJustified(largeur + 1, QLatin1Char(' '));
    case 1: return t.rightJustified(largeur + 1, QLatin1Char(' '));
    // Any other cote returns the trimmed text unpadded, though largeur may have grown.
    default: return t;
  }
}
