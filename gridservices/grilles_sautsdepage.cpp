// Page-break marks: the tag "X" on the row-header cell of the row that starts a page.
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"
#include "platform/ui/clavier.h"
#include "platform/ui/dialogues.h"

// Keeps page-break marks as cell tags in column 0, where the print dialog looks for them. Code 80
// toggles the tag of the active row, and the message is chosen by reading the tag back; another
// code clears the tags of rows 1 to the last and reports how many there were. Block mode is
// switched off for the work and put back before the message.
void sautdepage(Grille& g, int codetouche) {
  const bool bloc = g.BlockMode();
  g.setBlockMode(false);
  g.setCol(0);
  QString message;
  if (codetouche == 80) {
    const int ligne = g.ActiveRow();
    g.setRow(ligne);
    g.setCellTag(g.CellTag() == QLatin1String("X") ? QString() : QStringLiteral("X"));
    QString texte, suffixe;
    if (g.GetText(g.ActiveCol(), ligne, texte)) suffixe = QStringLiteral("  (") + texte + QLatin1Char(')');
    message = g.CellTag() == QLatin1String("X")
                  ? QStringLiteral("Saut de page ajouté avant la ligne n° ") + QString::number(ligne) + suffixe
                  : QStringLiteral("Saut de page supprimé.");
  } else {
    int n = 0;
    for (int r = 1; r <= g.MaxRows(); ++r) {
      g.setRow(r);
      if (g.CellTag() == QLatin1String("X")) {
        g.setCellTag(QString());
        ++n;
      }
    }
    message = QStringLiteral("Tous les sauts de page (") + QString::number(n) + QStringLiteral(") ont été supprimé.");
  }
  g.setBlockMode(bloc);
  ui::msgbox(message, ui::style::Information | ui::style::OK, QStringLiteral("Saut de page"));
}

// The grid is both sender and context of the connection, so the captured reference cannot outlive
// it. Both modifiers must be down and no other.
void activersautsdepage(Grille& g) {
  QObject::connect(&g, &Grille::KeyDown, &g, [&g](int& code, int etat) {
    if (etat == (clavier::maj | clavier::ctrl) && (code == 80 || code == 83)) {
      sautdepage(g, code);
      code = 0;
    }
  });
}
