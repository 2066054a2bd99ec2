// The grid's actions: rows and columns moved, sorting, clipboard, cells
// typed, ticked or dropped by the user.
#include <QClipboard>
#include <QCollator>
#include <QComboBox>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>
#include <numeric>

#include "platform/grille/deleguegrille.h"
#include "platform/grille/editeurscellule.h"
#include "platform/grille/grille.h"
#include "platform/grille/modelegrille.h"
#include "platform/grille/vuegrille.h"
#include "platform/ui/dialogues.h"

namespace {

// The rows of a pasted text: any line break ends one (CR LF, LF, a lone CR, U+0085, U+2028,
// U+2029), as a spreadsheet or another system writes it.
QStringList lignesCollees(const QString& t) {
  // The list starts with one empty row, so last() and a caller's constFirst() have an element even
  // for an empty text. "a\r\nb" gives "a" and "b"; "a\n" gives "a" and an empty row.
  QStringList lignes(QString{});
  for (qsizetype k = 0; k < t.size();) {
    const auto [x, unites] = editeurscellule::pointDe(t, k);
    if (editeurscellule::genreDe(x) == editeurscellule::Genre::saut) {
      // Steps onto the LF of a CR LF pair, so that the increment below passes both and the pair
      // counts as one break.
      if (x == U'\r' && k + 1 < t.size() && t[k + 1] == u'\n') ++k;
      lignes.push_back(QString{});
    } else {
      lignes.last() += t.mid(k, unites);
    }
    k += unites;
  }
  return lignes;
}

}  // namespace

// n rows (columns) inserted or deleted at a data number; the count stays, so
// the model sees one removal and one insertion.
void Grille::deplacer(bool lignes, bool inserer, int debut, int n) {
  const int max = lignes ? MaxRows() : MaxCols();
  if (n <= 0 || debut < 1 || debut > max) return;
  n = std::min(n, max - debut + 1);
  const int base = lignes ? stock_->nbEntetesLignes() : stock_->nbEntetesColonnes();
  // Model positions, from 0. With 10 rows, inserting 2 at row 4 removes the last two (position 8)
  // and adds two at position 3. Deleting 2 at row 4 removes at position 3, then adds two at
  // position 8, the end of the 8 rows left.
  const int retire = inserer ? max - n : debut - 1, ajoute = inserer ? debut - 1 : max - n;
  if (lignes) {
    // Each store change sits between its own begin and end calls, so the views never see a row
    // count that disagrees with the signals. The store also counts the header rows, hence base
    // added to its positions but not to the model's.
    modele_->beginRemoveRows(QModelIndex(), retire, retire + n - 1);
    stock_->supprimerLignes(base + retire, n);
    modele_->endRemoveRows();
    modele_->beginInsertRows(QModelIndex(), ajoute, ajoute + n - 1);
    stock_->insererLignes(base + ajoute, n);
    modele_->endInsertRows();
  } else {
    modele_->beginRemoveColumns(QModelIndex(), retire, retire + n - 1);
    stock_->supprimerColonnes(base + retire, n);
    modele_->endRemoveColumns();
    modele_->beginInsertColumns(QModelIndex(), ajoute, ajoute + n - 1);
    stock_->insererColonnes(base + ajoute, n);
    modele_->endInsertColumns();
  }
  if (lignes) lignesChangees();
  else structureChangee();
}

void Grille::InsertRows(int row, int n) { deplacer(true, true, row, n); }
void Grille::DeleteRows(int row, int n) { deplacer(true, false, row, n); }
void Grille::InsertCols(int col, int n) { deplacer(false, true, col, n); }
void Grille::DeleteCols(int col, int n) { deplacer(false, false, col, n); }

void Grille::Sort(int col, int row, int col2, int row2, int, const QVector<int>& cles, const QVector<int>& ordres,
                  bool videsenfin) {
  const Portee p = porteeDe(col, row, col2, row2);
  if (!p.valide) return;
  const int i0 = std::max(p.i0, stock_->nbEntetesLignes()), j0 = std::max(p.j0, stock_->nbEntetesColonnes());
  // Header rows and columns have been cut off the range. Fewer than two data rows leave nothing to
  // sort.
  if (p.i1 <= i0 || p.j1 < j0) return;
  trierLignes(i0, p.i1, j0, p.j1, cles, ordres, videsenfin);
}

void Grille::Sort(int col, int row, int col2, int row2, int sortBy, int cle, int ordre, bool videsenfin) {
  Sort(col, row, col2, row2, sortBy, QVector<int>{cle}, QVector<int>{ordre}, videsenfin);
}

// Sorts in three steps: the keys are read once into a table, row offsets are sorted against that
// table, and the resulting order is handed to the store. Cells don't move while they are being
// compared.
void Grille::trierLignes(int i0, int i1, int j0, int j1, const QVector<int>& cles, const QVector<int>& ordres,
                         bool videsenfin) {
  recalculerSiBesoin();
  struct Cle {
    int genre = 0;  // 0 empty, 1 number, 2 text
    double nombre = 0;
    QString texte;
  };
  std::vector<int> colonnes, sens;
  for (int n = 0; n < cles.size(); ++n) {
    const int j = colonneInterne(cles[n]);
    // A key that names no data column is skipped. Its order is skipped with it, since ordres is
    // read by the same n, so the later keys keep their own directions.
    if (cles[n] < 1 || j < 0) continue;
    colonnes.push_back(j);
    // Only 2 means descending; another value, or an order missing from a shorter list, means
    // ascending.
    sens.push_back(n < ordres.size() && ordres[n] == 2 ? -1 : 1);
  }
  if (colonnes.empty()) return;
  const int n = i1 - i0 + 1;
  const size_t nk = colonnes.size();
  // One flat table: key c of row r is at r * nk + c, r counting from i0.
  std::vector<Cle> cle(size_t(n) * nk);
  for (int r = 0; r < n; ++r)
    for (size_t c = 0; c < nk; ++c) {
      const Cellule& x = stock_->cellule(i0 + r, colonnes[c]);
      Cle& k = cle[size_t(r) * nk + c];
      if (x.texte.isEmpty()) continue;
      if (valeurNumerique({x.texte, x.valeur}, stock_->formatCellule(i0 + r, colonnes[c]), k.nombre)) k.genre = 1;
      else {
        k.genre = 2;
        k.texte = x.texte;
      }
    }
  QCollator collator{QLocale()};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // Will hold, for each place in the range, the offset of the row that goes there. Keys 30, 10, 20
  // sorted ascending give 1, 2, 0.
  std::vector<int> ordre(static_cast<size_t>(n));
  std::iota(ordre.begin(), ordre.end(), 0);
  // Stable, so rows equal on all keys keep their present order. Texts that differ only in case
  // count as equal here.
  std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) {
    for (size_t c = 0; c < nk; ++c) {
      const Cle& x = cle[size_t(a) * nk + c];
      const Cle& y = cle[size_t(b) * nk + c];
      int d = 0;
      // Decided before the direction is applied, so empty cells stay last in a descending sort
      // too. Without videsenfin they come first ascending and last descending.
      if (videsenfin && (x.genre == 0) != (y.genre == 0)) return y.genre == 0;
      if (x.genre != y.genre) d = x.genre < y.genre ? -1 : 1;  // empty, then numbers, then texts
      else if (x.genre == 1) d = x.nombre < y.nombre ? -1 : (x.nombre > y.nombre ? 1 : 0);
      else if (x.genre == 2) d = collator.compare(x.texte, y.texte);
      // A descending key flips the sign: for 3 against 7, d is -1 and the product 1, so 3 does not
      // go before 7. The next key is looked at only on a tie.
      if (d != 0) return d * sens[c] < 0;
    }
    return false;
  });
  bool identique = true;
  for (int r = 0; r < n; ++r)
    if (ordre[size_t(r)] != r) identique = false;
  // Rows already in order leave without a layout signal or a write to the store.
  if (identique) return;
  const bool toutes = j0 == stock_->nbEntetesColonnes() && j1 == stock_->nbColonnes() - 1;
  // Positions stay: the selection and the active cell keep their place.
  Q_EMIT modele_->layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  stock_->reordonnerLignes(i0, ordre, j0, j1, toutes);
  Q_EMIT modele_->layoutChanged({}, QAbstractItemModel::VerticalSortHint);
  if (toutes) structureChangee();
  toutChange();
}

// --- Clipboard

void Grille::ClipboardCopy() {
  // The typing goes in first: the command acts on what the user sees.
  if (!terminerPourCommande()) return;
  // A bound of -1 means the selection has no limit in that direction, so the copy takes the full
  // run of data rows or columns.
  int c, r, c2, r2;
  GetSelection(0, c, r, c2, r2);
  if (r == -1 || r2 == -1) {
    r = 1;
    r2 = MaxRows();
  }
  if (c == -1 || c2 == -1) {
    c = 1;
    c2 = MaxCols();
  }
  // The header rows and columns start at -1000.
  if ((optionspressepapier_ & 1) && ColHeaderRows() > 0) r = -1000;
  if ((optionspressepapier_ & 2) && RowHeaderCols() > 0) c = -1000;
  QGuiApplication::clipboard()->setText(texteBloc(c, r, c2, r2));
}

void Grille::ClipboardCut() {
  if (!terminerPourCommande()) return;
  ClipboardCopy();
  // Under protection, locked cells are copied but keep their content.
  const bool protege = Protect();
  // With no selected block, the active cell is treated as a block of one cell.
  for (const auto& b : blocsSelectionnes().empty() ? std::vector<std::array<int, 4>>{{ActiveCol(), ActiveRow(), ActiveCol(), ActiveRow()}}
                                                   : blocsSelectionnes()) {
    const Portee p = porteeDe(b[0], b[1], b[2], b[3]);
    pourCellules(p, [&](int i, int j) {
      if (!(protege && stock_->formatCellule(i, j).verrou)) ecrireContenu(i, j, {});
    });
  }
}

void Grille::ClipboardPaste() {
  if (!terminerPourCommande()) return;
  int c, r, c2, r2;
  GetSelection(0, c, r, c2, r2);
  // A whole row or column selected gives -1 for its start; pasting then begins at the first data
  // cell in that direction.
  collerTexte(QGuiApplication::clipboard()->text(), std::max(c, 1), std::max(r, 1));
}

void Grille::SwapRange(int col, int row, int col2, int row2, int destcol, int destrow) {
  const Portee a = porteeDe(col, row, col2, row2);
  const Portee b = porteeDe(destcol, destrow, destcol + (col2 - col), destrow + (row2 - row));
  // Both rectangles must resolve to the same size, since cells are paired by their offset from
  // each top left corner. Otherwise nothing is swapped.
  if (!a.valide || !b.valide || a.i1 - a.i0 != b.i1 - b.i0 || a.j1 - a.j0 != b.j1 - b.j0) return;
  for (int i = a.i0; i <= a.i1; ++i) {
    for (int j = a.j0; j <= a.j1; ++j) {
      const int bi = b.i0 + (i - a.i0), bj = b.j0 + (j - a.j0);
      // Copies first: a reference into a row may move when the other cell is created.
      const Cellule ca = stock_->cellule(i, j), cb = stock_->cellule(bi, bj);
      stock_->celluleModifiable(i, j) = cb;
      stock_->celluleModifiable(bi, bj) = ca;
    }
  }
  cellulesChangees(a.i0, a.j0, a.i1, a.j1);
  cellulesChangees(b.i0, b.j0, b.i1, b.j1);
}

QString Grille::champColle(int i, int j, const QString& champ) const {
  const FormatCellule& f = stock_->formatCellule(i, j);
  // No more than typing could put there, in the cell's case.
  const bool limite = f.type == typecellule::texte || f.type == typecellule::liste;
  const int longueur = limite ? f.longueurmax : 0;
  const bool nom = celluleNom(numeroColonne(j), numeroLigne(i));
  if (!plusieursLignes(f))
    return editeurscellule::texteColle(champ, nom, longueur, f.type == typecellule::texte ? f.casse : 1);
  // Several lines: each break the cell's own, the length counted over the whole text, a break one.
  QStringList lignes = lignesCollees(editeurscellule::borne(champ, longueur));
  // The limit passed per line is 0 because the length applies to the joined text, which is cut
  // below.
  for (QString& l : lignes) l = editeurscellule::texteColle(l, nom, 0);
  // With a limit of 5, "abc" and "def" join into 7 characters, the break included, so the cut is
  // needed even though each line alone would fit.
  return editeurscellule::couper(lignes.join(QLatin1Char('\n')), longueur);
}

bool Grille::plusieursLignes(const FormatCellule& f) { return f.type == typecellule::texte && f.multiligne; }

QString Grille::texteImporte(int col, int row, const QString& texte) const {
  const int i = ligneInterne(row), j = colonneInterne(col);
  if (i < 0 || j < 0) return texte;
  // A one-line cell takes only the first line: "a\nb" becomes "a".
  return champColle(i, j, plusieursLignes(stock_->formatCellule(i, j)) ? texte : lignesCollees(texte).constFirst());
}

QString Grille::refusApport(int i, int j, const QString& texte, bool* duControle) const {
  const QString r = refusSaisie(texte, stock_->formatCellule(i, j));
  // Set from the format's answer alone: true says the format had no objection, even when the
  // result is empty. It tells where a refusal came from only if there is one.
  if (duControle) *duControle = r.isEmpty();
  return r.isEmpty() ? refusControle(numeroColonne(j), numeroLigne(i), texte) : r;
}

// Returns true when the cell accepts the content, even if it already held it. A missing or locked
// cell returns false without adding to refus; only a refused value is recorded there.
bool Grille::apporter(int col, int row, const QString& texte, const double* nombre, Refus& refus) {
  const int i = ligneInterne(row), j = colonneInterne(col);
  if (i < 0 || j < 0) return false;
  const FormatCellule& f = stock_->formatCellule(i, j);
  if (Protect() && f.verrou) return false;
  // A number is first turned into the text its format shows, then passes the same trimming and
  // refusals as a pasted text. If that text comes through unaltered, the full number is stored,
  // not the shown one.
  const QString montre = nombre ? contenuDepuisNombre(*nombre, f).texte : texte;
  const QString t = texteImporte(col, row, montre);
  bool controle = false;
  const QString r = refusApport(i, j, t, &controle);
  if (!r.isEmpty()) {
    refus.ajouter(nombre ? texteNombreLibre(*nombre) : texte, r, controle);
    return false;
  }
  // A number that went in as it shows keeps its own value.
  if (stock_->ecrire(i, j, nombre && t == montre ? contenuDepuisNombre(*nombre, f) : contenuDepuisTexte(t, f))) {
    // Listeners hear of the cell only when the store reports a write.
    cellulesChangees(i, j, i, j);
    Q_EMIT Change(col, row);
  }
  return true;
}

void Grille::collerTexte(const QString& t, int col, int row) {
  const int i0 = ligneInterne(row), j0 = colonneInterne(col);
  if (i0 < 0 || j0 < 0) return;
  QStringList lignes = lignesCollees(t);
  // Text copied as rows often ends with a break: "a\tb\r\n" splits into two rows, the second
  // empty. Dropping it keeps the paste from emptying a cell one row below. Only one is dropped, so
  // earlier empty rows count.
  if (!lignes.isEmpty() && lignes.last().isEmpty()) lignes.removeLast();
  // A text with no tab on a several-lines cell is that cell's text, as its editor's paste makes
  // it; a block (tabs) and a text on a one-line cell put each line on a row.
  if (lignes.size() > 1 && !t.contains(QLatin1Char('\t')) && plusieursLignes(stock_->formatCellule(i0, j0)))
    lignes = QStringList(lignes.join(QLatin1Char('\n')));
  // What the cells cannot take is left out, and said once at the end: never a cell emptied in
  // silence, never a line dropped past the last row.
  Refus refus;
  int dehors = 0;
  for (int l = 0; l < lignes.size(); ++l) {
    const QStringList champs = lignes[l].split(QLatin1Char('\t'));
    for (int k = 0; k < champs.size(); ++k) {
      const int i = i0 + l, j = j0 + k;
      if (i >= stock_->nbLignes() || j >= stock_->nbColonnes()) {
        // Blank fields past the edge are not counted, so trailing tabs alone bring up no message.
        if (!champs[k].trimmed().isEmpty()) ++dehors;
        continue;
      }
      // Positions here are the store's, headers included, while apporter expects grid numbers,
      // hence the conversion back.
      apporter(numeroColonne(j), numeroLigne(i), champs[k], nullptr, refus);
    }
  }
  QStringList parties;
  if (refus.nombre > 1)
    parties << QString::number(refus.nombre) + QStringLiteral(" cellules n'ont pas été collées. La première :\r\n\r\n") +
                   refus.motif;
  else if (refus.nombre == 1)
    parties << refus.motif;
  if (dehors == 1)
    parties << QStringLiteral("Une cellule collée est en dehors du tableau : elle n'a pas été collée.");
  else if (dehors > 1)
    parties << QString::number(dehors) +
                   QStringLiteral(" cellules collées sont en dehors du tableau : elles n'ont pas été collées.");
  if (parties.isEmpty()) return;
  // The window's own refusal is said in its box, title and icon, as a typed one is.
  const bool controle = refus.nombre > 0 && refus.duControle;
  BoiteControle b = controle ? boiteControle(refus.motif) : BoiteControle();
  // Used when the refusal came from a format or the cells fell outside, and also when the window's
  // box has no title.
  if (b.titre.isEmpty()) b = {QStringLiteral("BRALO-II"), controle ? ui::style::Critique : ui::style::Exclamation};
  ui::msgbox(parties.join(QStringLiteral("\r\n\r\n")), b.style, b.titre);
}

// --- What the user does to cells

bool Grille::saisir(int col, int row, const QString& texte) {
  const int i = ligneInterne(row), j = colonneInterne(col);
  if (i < 0 || j < 0) return false;
  // Converts and writes without the protection and refusal tests of apporter. True means the cell
  // exists, not that its content changed.
  if (stock_->ecrire(i, j, contenuDepuisTexte(texte, stock_->formatCellule(i, j)))) {
    cellulesChangees(i, j, i, j);
    Q_EMIT Change(col, row);
  }
  return true;
}

void Grille::actionnerCellule(int col, int row) {
  const int i = ligneInterne(row), j = colonneInterne(col);
  if (i < 0 || j < 0) return;
  const FormatCellule& f = stock_->formatCellule(i, j);
  if (f.type == typecellule::bouton) {
    Q_EMIT ButtonClicked(col, row, 0);
    return;
  }
  if (f.type != typecellule::caseacocher || (f.verrou && Protect())) return;
  // Only the text "1" counts as ticked, so an empty cell becomes ticked on the first action.
  const bool coche = stock_->cellule(i, j).texte == QLatin1String("1");
  ecrireContenu(i, j, contenuDepuisNombre(coche ? 0 : 1, f));
  // Sent after the write, so a handler that reads the cell finds the new state, the one also given
  // as argument.
  Q_EMIT ButtonClicked(col, row, coche ? 0 : 1);
  Q_EMIT Change(col, row);
}

bool Grille::ouvrirListe(QAbstractItemView* v, const QModelIndex& index) {
  if (!index.isValid() || index != selection_->currentIndex()) return false;
  if (stock_->formatCellule(ligneInterne(index.row() + 1), colonneInterne(index.column() + 1)).type != typecellule::liste ||
      !(modele_->flags(index) & Qt::ItemIsEditable))
    return false;
  saisieParTouche_ = false;
  // An editor already open is kept. The cast requires v to be a VueGrille.
  if (!static_cast<VueGrille*>(v)->enEdition()) v->edit(index);
  auto* liste = qobject_cast<QComboBox*>(delegue_->editeurOuvert());
  // The delegate's open editor may be of another kind or sit in another view; the list drops down
  // only if it is a combo box inside this one.
  if (!liste || liste->parentWidget() != v->viewport()) return false;
  liste->showPopup();
  return true;
}

bool Grille::deposer(const QMimeData* m, bool copie, int col, int row) {
  const int ti = ligneInterne(row), tj = colonneInterne(col);
  if (ti < 0 || tj < 0) return false;
  const QStringList d = QString::fromLatin1(m->data(QString::fromLatin1(ModeleGrille::typeMime))).split(QLatin1Char(' '));
  // The grid's own data is five fields: its address, then the block's two corners. A block dragged
  // from another grid fails the address test and is taken as plain text below.
  if (d.size() == 5 && d[0].toULongLong() == quintptr(this)) {
    const Portee p = porteeDe(d[1].toInt(), d[2].toInt(), d[3].toInt(), d[4].toInt());
    if (!p.valide) return false;
    // The block is taken whole first, so that source and target may overlap.
    std::vector<Cellule> bloc;
    std::vector<ExtraCellule> extras;
    for (int i = p.i0; i <= p.i1; ++i)
      for (int j = p.j0; j <= p.j1; ++j) {
        Cellule c = stock_->cellule(i, j);
        const ExtraCellule* x = stock_->extra(i, j);
        extras.push_back(x ? *x : ExtraCellule());
        // The extra is kept apart in extras, so the copied cell must not go on pointing at the
        // source's entry.
        c.extra = -1;
        bloc.push_back(c);
      }
    // A move empties the source before anything is written. Moving rows 1-2 onto rows 2-3 the
    // other way round would erase the new row 2.
    if (!copie)
      pourCellules(p, [&](int i, int j) { stock_->effacer(i, j, false); });
    size_t n = 0;
    for (int i = p.i0; i <= p.i1; ++i)
      for (int j = p.j0; j <= p.j1; ++j, ++n) {
        const int a = ti + i - p.i0, b = tj + j - p.j0;
        // Cells past the edge are skipped, but n advances in the loop header, so bloc and extras
        // stay in step with the position.
        if (a >= stock_->nbLignes() || b >= stock_->nbColonnes()) continue;
        stock_->effacer(a, b, false);
        Cellule& c = stock_->celluleModifiable(a, b);
        c = bloc[n];
        // Comes after the cell is assigned, because that assignment sets its extra to -1 and would
        // undo the link.
        if (!extras[n].vide()) stock_->extraModifiable(a, b) = extras[n];
      }
    aFormules_ = stock_->aFormules();
    toutChange();
    // A separate pass, so that handlers of Change find the whole block in place.
    for (int i = 0; i <= p.i1 - p.i0; ++i)
      for (int j = 0; j <= p.j1 - p.j0; ++j)
        if (ti + i < stock_->nbLignes() && tj + j < stock_->nbColonnes())
          Q_EMIT Change(numeroColonne(tj + j), numeroLigne(ti + i));
    return true;
  }
  if (!m->hasText()) return false;
  collerTexte(m->text(), col, row);
  return true;
}
