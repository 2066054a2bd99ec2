// Page 5: the grid written to a file or the clipboard, or loaded from a file.
// The file dialogs and messages are those of the exports and imports.
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/boutonimage.h"
#include "core/fenetrage.h"
#include "gridservices/config2.h"
#include "gridservices/config2_outils.h"
#include "gridservices/grilles.h"
#include "platform/grille/grille.h"

// Builds page 5. Radio buttons exclude each other within one parent, so the two group boxes keep
// the export format and the import format as separate choices. Both are read only when a button is
// pressed.
QWidget* config2::construirepage5() {
  auto* page = new QWidget;
  auto* plan = new QGridLayout(page);
  auto* exporter = new QGroupBox(QStringLiteral("Exporter au format... "));
  auto* ge = new QVBoxLayout(exporter);
  const char* formats[] = {"Format XLS (Excel)",    "Format HTML (Web)",           "Format Texte  (.txt)",
                           "Format interne (.st3)", "Copier dans le presse papier", "Format XML"};
  for (int i = 0; i < 6; ++i) {
    opexport_[size_t(i)] = new QRadioButton(QString::fromUtf8(formats[i]));
    opexport_[size_t(i)]->setObjectName(QStringLiteral("opexport%1").arg(i));
    ge->addWidget(opexport_[size_t(i)]);
    connect(opexport_[size_t(i)], &QRadioButton::clicked, this, [this] { opexport_Click(); });
  }
  // HTML is the starting format. setChecked does not send clicked, so opexport_Click does not run;
  // the button made next already has the matching text.
  opexport_[1]->setChecked(true);
  btexport_[0] = new QPushButton(QStringLiteral("Créer le fichier"));
  ge->addWidget(btexport_[0]);
  plan->addWidget(exporter, 0, 0, 2, 1);

  auto* importer = new QGroupBox(QStringLiteral("Importer au format..."));
  auto* gi = new QVBoxLayout(importer);
  const char* imports[] = {"Format interne (.st3)", "Format Excel (.xls)"};
  for (int i = 0; i < 2; ++i) {
    opi_[size_t(i)] = new QRadioButton(QString::fromUtf8(imports[i]));
    opi_[size_t(i)]->setObjectName(QStringLiteral("opi%1").arg(i));
    gi->addWidget(opi_[size_t(i)]);
  }
  opi_[0]->setChecked(true);
  btexport_[1] = new QPushButton(QStringLiteral("Importer"));
  gi->addWidget(btexport_[1]);
  plan->addWidget(importer, 0, 1);
  for (int i = 0; i < 2; ++i) {
    btexport_[size_t(i)]->setObjectName(QStringLiteral("btexport%1").arg(i));
    connect(btexport_[size_t(i)], &QPushButton::clicked, this,
            [this, i] { agir("\"btexport_Click\" de config2.", [this, i] { btexport_Click(i); }); });
  }
  bt_[4] = imagesconfig2::bouton(QStringLiteral("bt4"), QStringLiteral("Aide  "), imagesconfig2::outil(4));
  plan->addWidget(bt_[4], 1, 1, Qt::AlignRight | Qt::AlignBottom);
  return page;
}

// Format 4 is the clipboard, the one choice that creates no file, hence the other word on the
// button.
void config2::opexport_Click() {
  btexport_[0]->setText(opexport_[4]->isChecked() ? QStringLiteral("Copier") : QStringLiteral("Créer le fichier"));
}

// Button 0 exports and button 1 imports, in the format ticked in its own group.
void config2::btexport_Click(int i) {
  premierplan(this, -2);
  // The destructor makes the closing premierplan call on each way out, including the early return
  // of the import and an exception. It uses the window pointer, so the window must still exist at
  // that point.
  struct Retour {
    config2* f;
    ~Retour() { premierplan(f, -1); }
  } retour{this};
  Grille& g = *grille_;
  if (i == 1) {
    if (opi_[0]->isChecked()) importerst3(g);
    else if (opi_[1]->isChecked()) importerexcel(g);
    return;
  }
  if (opexport_[0]->isChecked()) exporterexcel(g);
  else if (opexport_[1]->isChecked()) exporterhtml(g);
  else if (opexport_[2]->isChecked()) exportertexte(g);
  else if (opexport_[3]->isChecked()) exporterst3(g);
  else if (opexport_[5]->isChecked()) exporterxml(g);
  else if (opexport_[4]->isChecked()) {
    // The copy takes what is selected, so the whole grid is selected first and the options are set
    // before ClipboardCopy. Clearing the selection afterwards leaves the grid without a
    // highlighted block.
    g.SetSelection(-1, -1, -1, -1);
    g.setClipboardOptions(15);
    g.ClipboardCopy();
    g.ClearSelection();
  }
}
