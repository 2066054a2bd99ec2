/*
 * Answers questions about editing a sheet from plain texts, tags and cell positions, keeping no
 * state between calls. For a drag, source turns the tag into a value that depotaccepte takes, and
 * depotaccepte leans on colonnenom for the player grids; listedoublon finds a name already listed
 * and questiondoublon words the question from its result. Other functions serve the magnifier, the
 * help line, the ratings total and the absence warning. Grids are numbered 0 to 4, rows and
 * columns from 1.
 */
#include "matchsheets/editionfeuille.h"

#include "core/dates.h"
#include "core/textes.h"

namespace editionfeuille {

QString codesortie(const QString& texte) {
  const QString t = texte.toUpper();
  if (t.startsWith(QLatin1String("CART"))) return QStringLiteral("C");
  if (t.startsWith(QLatin1String("BLES"))) return QStringLiteral("B");
  return QString();
}

TotalNotes totalnotes(const QStringList& notes, const QLocale& locale) {
  TotalNotes t;
  for (const QString& n : notes) {
    const QString s = n.trimmed();
    if (s.isEmpty()) continue;
    bool ok = false;
    // The locale decides the separator: under a French one "6,5" adds 6.5. A refused text adds
    // nothing and does not stop the sum.
    const float v = locale.toFloat(s, &ok);
    if (ok) t.somme += v;
    else t.refusees << s;
  }
  return t;
}

// An empty nom equals any blank line of the lists, so callers need a real name to get a meaningful
// answer.
QString listedoublon(const QString& nom, const QStringList& titulaires, const QStringList& remplacants) {
  const QString cherche = nom.trimmed().toUpper();
  auto dans = [&](const QStringList& liste) {
    for (const QString& n : liste)
      if (n.trimmed().toUpper() == cherche) return true;
    return false;
  };
  if (dans(remplacants)) return QStringLiteral("remplaçants.");
  if (dans(titulaires)) return QStringLiteral("titulaires.");
  return QString();
}

// liste must be a non-empty result of listedoublon, which brings its own full stop to end the
// sentence.
QString questiondoublon(const QString& nom, const QString& liste) {
  return enleverblancsdroite(nom) + QStringLiteral(" est déjà inscrit dans la liste des ") + liste + CRLF + CRLF +
         QStringLiteral("Voulez vous l'inscrire quand même ?") + CRLF + CRLF;
}

Source source(const QString& etiquette) {
  if (etiquette == QLatin1String("ljo")) return Source::picker;
  if (etiquette == QLatin1String("gri")) return Source::grille;
  if (etiquette == QLatin1String("loup")) return Source::loupe;
  return Source::autre;
}

bool colonnenom(int grille, int col) {
  switch (grille) {
    case 0:
    case 3: return col == 2;
    case 1: return col == 1 || col == 4;
    case 2: return col == 1;
    default: return false;
  }
}

bool depotaccepte(int grille, Source s, int col, int row, bool cellulevide) {
  if (col < 1 || row < 1 || s == Source::autre) return false;
  // Row 11 and the right half of row 9 are refused because loupedonnees opens something there only
  // with ctrlclic. So (col 2, row 9) accepts the magnifier and (col 3, row 9) does not. Whether
  // the cell is empty plays no part in this grid.
  if (grille == 4) return s == Source::loupe && row <= 10 && !(row == 9 && col > 2);
  if (!colonnenom(grille, col)) return false;
  // The magnifier needs a name to look up, whereas the picker and the grids may drop onto an empty
  // cell.
  return !(s == Source::loupe && cellulevide);
}

ActionDonnees loupedonnees(int row, int col, bool ctrlclic) {
  using A = ActionDonnees;
  // Type 0 is a real list (row 4) and also the default typeliste, so a caller has to test genre to
  // recognise that nothing opens.
  auto liste = [](int k) { return A{A::statistiques, k}; };
  const bool gauche = col <= 2;
  switch (row) {
    case 1: return liste(gauche ? 4 : 2);
    case 2: return liste(gauche ? 6 : 7);
    case 3: return A{A::arbitre, 0};
    case 4: return liste(0);
    case 5: return liste(1);
    case 6: return A{A::terrain, 0};
    case 7: return A{A::meteo, 0};
    case 8: return liste(5);
    case 9: return gauche || ctrlclic ? liste(8) : A{};
    case 10: return liste(9);
    case 11: return ctrlclic ? A{A::dernierestatistiques, 0} : A{};
    default: return A{};
  }
}

QString aidecellule(int grille, int col, int row, const QString& autre, const QString& equipe) {
  if (row < 1 || col < 1) return QString();
  const QString notes = QStringLiteral("Notes obtenues.  (Voir aide : \"Inscription des éléments d'un match\")");
  const QString dossard = QStringLiteral("N° du Dossard, Modifiez si besoin");
  // A reason already entered on the row replaces the general hint of the name column in grids 1
  // and 2.
  const bool motif = !autre.trimmed().isEmpty();
  switch (grille) {
    case 0:
      if (col == 1) return dossard;
      if (col == 2) return QStringLiteral("Titulaires, Clic droit = Affiche ou masque la mention \"Cap.\" (Capitaine)");
      return notes;
    case 1:
      switch (col) {
        case 1:
          return motif ? QStringLiteral("Motif du carton rouge : ") + autre : QStringLiteral("Noms des joueurs sortis");
        case 2: return QStringLiteral("Motif de la sortie : B = Blessure, C = Carton rouge  (Voir colonne N° 6)");
        case 3:
          return QStringLiteral("Mn de la sortie et de l'entrée,  en l'absence, le chiffre 1 est inscrit. (voir aide)");
        case 4: return QStringLiteral("Noms des joueurs entrés");
        case 5: return notes;
        default: return QStringLiteral("Motif du carton rouge ou nature de la blessure.");
      }
    case 2:
      if (col == 1)
        return motif ? QStringLiteral("Motif du carton jaune : ") + autre : QStringLiteral("Noms des joueurs sanctionnés");
      return col == 2 ? QStringLiteral("Minute du carton jaune") : QStringLiteral("Motif du carton jaune");
    case 3: return col == 1 ? dossard : QStringLiteral("Noms des remplaçants");
    default: break;
  }
  // The player grids have all returned by now, so what follows concerns the match data. Columns 1
  // and 2 form the left pair of label and value, 3 and 4 the right one; row 3 alone splits after
  // column 3.
  const bool gauche = col <= 2;
  switch (row) {
    case 1: return gauche ? QString() : QStringLiteral("Total des notes des joueurs");
    case 2:
      return (gauche ? QStringLiteral("Nombre de coups francs contre ") : QStringLiteral("Nombre de hors jeu sifflés contre ")) +
             equipe + QStringLiteral(" sifflés par l'arbitre");
    case 3:
      return col <= 3 ? QStringLiteral("La liste des arbitres peut être définie.  (Ctrl + A ou menu \"Divers\")")
                      : QStringLiteral("Note attribuée à la prestation de l'arbitre");
    case 8:
      return QStringLiteral("Clic DROIT =  Affiche le nom de l'entraîneur inscrit lors de la journée précédente.");
    case 9:
      return gauche ? QStringLiteral("Durée TOTALE de la partie. (avec les arrêts de jeu)") : QStringLiteral("Temps REEL de Jeu");
    case 10:
      return gauche ? QStringLiteral("Stade,  la liste des stades peut être définie.  (Menu \"Divers\")") : QString();
    case 11: return QStringLiteral("N° officiel de ce match. (attribué par la ligue)");
    default: return QString();
  }
}

QString avertissementabsence(const std::vector<LigneAbsence>& lignes, const QString& ng, int journee) {
  const QString joueur = ng.trimmed();
  const QString cherche = joueur.toUpper();
  for (const LigneAbsence& l : lignes) {
    const QString n = l.nom.trimmed().toUpper();
    // The row's name has to be the beginning of ng, not the reverse: a row "Dupont" matches the
    // player "DUPONT Jean", but a row "Dupont Jean" does not match "Dupont".
    if (cherche.left(n.size()) != n) continue;
    bool ok1 = false, ok2 = false;
    const int e = l.evenement.trimmed().toInt(&ok1);
    const int r = l.retour.trimmed().toInt(&ok2);
    if (!ok1 || !ok2) continue;
    // The first matching row with readable days settles the answer, even when that means no
    // warning; later rows for the same player are not consulted. With event 5 and return 8, days 6
    // and 7 warn, and the message names those same bounds through e + 1 and r - 1.
    if (!(e < journee && journee < r)) return QString();
    return QStringLiteral("Attention, ") + joueur + QStringLiteral(" ne devrait pas participer à ce match.") + CRLF +
           CRLF + QStringLiteral("(Absent de la ") + texteordinal(e + 1, 0, QStringLiteral("à la ")) +
           texteordinal(r - 1, 0, QStringLiteral(" journée inclue)")) + CRLF + CRLF +
           QStringLiteral("Voir fichier des absences.");
  }
  return QString();
}

}  // namespace editionfeuille
