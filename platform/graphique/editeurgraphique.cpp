/*
 * Lets the user edit a chart through a title field and a table with one row per point. The
 * constructor copies the model into the widgets, and the dialog keeps no link to the model
 * afterwards. After the dialog is accepted, the caller must call appliquer, which reads the cells
 * back. ensembles_, taken at construction, decides in both directions whether the legend and
 * colour columns count.
 */
#include "platform/graphique/editeurgraphique.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

EditeurGraphique::EditeurGraphique(const ModeleGraphique& m, QWidget* parent)
    : QDialog(parent), ensembles_(m.nombreEnsembles()) {
  setObjectName(QStringLiteral("EditeurGraphique"));
  setWindowTitle(QStringLiteral("Réglages du graphique"));
  auto* v = new QVBoxLayout(this);
  auto* f = new QFormLayout;
  titre_ = new QLineEdit(m.titre());
  f->addRow(QStringLiteral("Titre"), titre_);
  v->addLayout(f);
  const int n = m.nombrePoints();
  table_ = new QTableWidget(n, 4);
  table_->setHorizontalHeaderLabels({QStringLiteral("Valeur"), QStringLiteral("Etiquette"),
                                     QStringLiteral("Légende"), QStringLiteral("Couleur (0 à 15)")});
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Points are numbered from 1 and rows from 0, hence p - 1 throughout.
  for (int p = 1; p <= n; ++p) {
    const int k = ensembles_ > 1 ? 0 : p;  // with several sets, legends and colours belong to the sets
    table_->setItem(p - 1, 0, new QTableWidgetItem(graphique::textevaleur(m.valeur(m.ensembleCourant(), p))));
    table_->setItem(p - 1, 1, new QTableWidgetItem(m.etiquette(p)));
    table_->setItem(p - 1, 2, new QTableWidgetItem(k ? m.legende(k) : QString()));
    table_->setItem(p - 1, 3, new QTableWidgetItem(k ? QString::number(m.couleur(k)) : QString()));
    if (!k) {
      // Without flags the cell is greyed and cannot be edited.
      table_->item(p - 1, 2)->setFlags(Qt::NoItemFlags);
      table_->item(p - 1, 3)->setFlags(Qt::NoItemFlags);
    }
  }
  v->addWidget(table_);
  auto* bb = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  bb->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
  connect(bb, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(bb, &QDialogButtonBox::rejected, this, &QDialog::reject);
  v->addWidget(bb);
  resize(520, 420);
}

void EditeurGraphique::appliquer(ModeleGraphique& m) const {
  m.fixerTitre(titre_->text());
  // Writing a value goes through the model's current point, so the loop moves it; it is remembered
  // here and put back at the end.
  const int courant = m.pointCourant();
  // Bounded by the model as well, which may hold fewer points than the table.
  for (int p = 1; p <= table_->rowCount() && p <= m.nombrePoints(); ++p) {
    bool ok = false;
    const double v = QLocale().toDouble(table_->item(p - 1, 0)->text().trimmed(), &ok);
    // Numbers are read in the user's locale, so "2,5" is two and a half in French. A cell that
    // does not read as a number leaves the old value.
    if (ok && m.fixerPointCourant(p)) m.fixerValeurCourante(v);
    m.fixerEtiquette(p, table_->item(p - 1, 1)->text());
    // With several sets these two columns are blank, and copying them would erase the legends of
    // the sets.
    if (ensembles_ <= 1) {
      m.fixerLegende(p, table_->item(p - 1, 2)->text());
      const int c = table_->item(p - 1, 3)->text().trimmed().toInt(&ok);
      // A colour that is not a whole number is ignored.
      if (ok) m.fixerCouleur(p, c);
    }
  }
  m.fixerPointCourant(courant);
}
