/*
 * Keeps the combined player lists on disk: it writes, reads, deletes and renames them, and checks
 * the name of a new one. A row's place in the grid is its record's place in the file, so contenu
 * and lire both keep the gaps between filled rows. Writing builds the whole content in memory
 * before the safe writer replaces the file. The creation and rename functions show their own
 * messages, so a caller needs only the result to decide what to do next.
 */
#include "players/fichierliste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>

#include "core/buteurs.h"
#include "socle/chemins.h"
#include "socle/ecrituresure.h"
#include "core/joueursrec.h"
#include "socle/erreur.h"
#include "core/lectureprivee.h"
#include "core/listescombinees.h"
#include "core/ljxrec.h"
#include "core/textes.h"
#include "platform/ui/dialogues.h"

namespace fichierliste {

QByteArray contenu(const QVector<Ligne>& lignes) {
  // dernier is the number of records to write, not an index. Rows "A", empty, "C", empty give 3:
  // the second record stays at zero bytes and the fourth row is not written.
  int dernier = 0;
  for (int k = 0; k < lignes.size(); ++k)
    if (!lignes[k].joueur.isEmpty()) dernier = k + 1;
  QByteArray b(qsizetype(dernier) * LjxRec::longueur, '\0');
  for (int k = 0; k < dernier; ++k) {
    const Ligne& l = lignes[k];
    if (l.joueur.isEmpty()) continue;  // left unwritten: zero bytes
    LjxRec r;
    r.joueur = l.joueur;
    r.championnat = l.championnat;
    r.dossier = l.dossier;
    r.equipe = l.equipe;
    r.ecrire(b.data() + qsizetype(k) * LjxRec::longueur);
  }
  return b;
}

void ecrire(const QString& chemin, const QVector<Ligne>& lignes, const Releve* lu) {
  ecrituresure::remplacer(chemin, contenu(lignes), lu);
}

QVector<Ligne> lire(const QString& chemin) {
  // The division leaves out an incomplete last record, and a missing file has size 0 and so no
  // records. The limit of 100000 is applied before the cast, so the count always fits an int.
  const qint64 n = QFileInfo(chemin).size() / LjxRec::longueur;
  const auto r = lireprive<LjxRec>(chemin, 1, int(qMin<qint64>(n, 100000)));
  QVector<Ligne> lignes;
  // A NUL ends a text: a record left unwritten reads as an entry without a name.
  const auto texte = [](const QString& t) { return t.contains(QChar(0)) ? t.left(t.indexOf(QChar(0))) : t; };
  if (r)
    for (const LjxRec& e : *r)
      lignes.push_back({texte(e.joueur), texte(e.championnat), texte(e.dossier), texte(e.equipe)});
  return lignes;
}

bool supprimer(const QString& dossier, const QString& nomfichier) {
  const QString chemin = chemins::dansDossier(dossier, nomfichier);
  if (chemin.isEmpty()) return false;
  const QString vrai = chemins::resoudre(dossier, nomfichier);
  // The list goes first: if it cannot be removed, the layout is still untouched. A list that is
  // already gone is no failure, and its layout is then removed all the same.
  if (QFileInfo(vrai).isFile() && !QFile::remove(vrai)) return false;
  const QString disposition = chemins::dansDossier(dossier, sansextension(nomfichier) + QStringLiteral(".LIS"));
  // The result of removing the layout is not reported; true speaks for the list alone.
  if (!disposition.isEmpty() && chemins::existe(dossier, QFileInfo(disposition).fileName()))
    QFile::remove(chemins::resoudre(dossier, QFileInfo(disposition).fileName()));
  return true;
}

namespace {

void refuscreation(const QString& texte) {
  ui::msgbox(texte, ui::style::OK | ui::style::Critique, QStringLiteral("Création"));
}

}  // namespace

NomCreation examinercreation(const QString& tape, const QStringList& existantes) {
  if (tape.isEmpty()) return {};
  // The length is that of the text as typed, so 29 letters followed by two blanks are refused
  // although the trimmed name would fit.
  if (tape.size() > longueurnom) {
    refuscreation(QStringLiteral("Le nom inscrit comporte plus de 30 caractères, veuillez modifier svp"));
    return {NomCreation::refuse, QString()};
  }
  QString nom = tape;
  if (!verifnomfichier(nom)) return {NomCreation::refuse, QString()};
  nom = enleverblancs(nom);
  if (nom.isEmpty()) return {};
  // Both names are trimmed before the comparison, so "seniors " clashes with "Seniors".
  for (const QString& e : existantes)
    if (enleverblancs(e).compare(nom, Qt::CaseInsensitive) == 0) {
      refuscreation(QStringLiteral("Un fichier du même nom a déjà été créé, veuillez modifier svp."));
      return {NomCreation::refuse, QString()};
    }
  return {NomCreation::accepte, nom};
}

Renommage renommer(const QString& dossier, const QString& ancien, const QString& nouveaunom) {
  QString nom = enleverblancsdroite(nouveaunom);
  if (nom.isEmpty()) return Renommage::rien;
  if (!verifnomfichier(nom)) return Renommage::refuse;
  const QString nouveau = nom + suffixe;
  const QString cible = chemins::dansDossier(dossier, nouveau);
  if (cible.isEmpty()) {
    ui::msgbox(QStringLiteral("Ce nom ne peut pas être donné à une liste, veuillez modifier svp."),
               ui::style::OK | ui::style::Critique, QStringLiteral("Renommer"));
    return Renommage::refuse;
  }
  // This test has to come before the rename, because rename(2) silently replaces an existing
  // target.
  if (chemins::existe(dossier, nouveau)) {
    ui::msgbox(QStringLiteral("Un Fichier du même nom existe déjà."), ui::style::OK | ui::style::Critique,
               QStringLiteral("Renommer"));
    return Renommage::existe;
  }
  const QString source = chemins::resoudre(dossier, ancien);
  // rename(2), not QFile::rename: no copy-and-delete fallback across media.
  errno = 0;
  // The rename is tried only when the source is a regular file; either failure leads to the same
  // message.
  if (!QFileInfo(source).isFile() ||
      std::rename(QFile::encodeName(source).constData(), QFile::encodeName(cible).constData()) != 0) {
    // errno is saved at once, since building the message below may change it.
    const int code = errno;
    ui::msgbox(QStringLiteral("La liste ") + QLatin1Char('"') + sansextension(ancien) + QLatin1Char('"') +
                   QStringLiteral(" n'a pas été renommée.") + CRLF + CRLF +
                   erreurs::raison(erreurs::numerosysteme(code)),
               ui::style::OK | ui::style::Exclamation, QStringLiteral("Renommer"));
    return Renommage::refuse;
  }
  // A rename changes the folder's entries, not the file's content, so it is the folder that is
  // synchronised.
  ecrituresure::synchroniserdossier(dossier);
  return Renommage::fait;
}

}  // namespace fichierliste

QString nomcourtjoueur(const JoueursRec& j) {
  // Only the two names are filled in, on a local record, so the caller's record keeps its stored
  // texts.
  JoueursRec propre;
  propre.nom = nettoyerchaine(j.nom);
  propre.prenom = nettoyerchaine(j.prenom);
  // The test looks at the cleaned surname, so what the cleaning takes away cannot pass for a name.
  // A first name alone gives an empty result.
  if (enleverblancs(propre.nom).isEmpty()) return QString();
  return formatnompropre(nomjoueur(propre));
}
