// Exports of a grid: Excel workbook, HTML page, XML, tab-separated text and
// the grid file format. The writers read the grid's store without changing
// it, so the grid needs no working copy around the HTML and XML exports and
// nothing is left in the export folder but the chosen file.
#include <QFileInfo>

#include "core/textes.h"
#include "gridservices/grilles.h"
#include "gridservices/grilles_cadrefichier.h"
#include "platform/grille/exportgrille.h"
#include "platform/grille/grille.h"
#include "platform/ui/dialogues.h"

using grilles::CadreFichier;
using grilles::DialogueGrille;

namespace {

// The failure, and why when the writer knows ("Le disque est plein.").
void echec(const QString& format, const QString& raison) {
  QString texte = QStringLiteral("Le tableau n'a pas pu être exporté au format %1.").arg(format);
  if (!raison.isEmpty()) texte += CRLF + CRLF + raison;
  ui::msgbox(texte, ui::style::Critique, QStringLiteral("Exporter"));
}

// Runs one writer, which is handed where to say why it failed; an error on the
// way counts as a failed export.
template <typename F>
void exporter(const QString& format, F&& ecrire) {
  bool ok = false;
  QString raison;
  try {
    ok = ecrire(&raison);
  } catch (...) {
    ok = false;
  }
  if (!ok) echec(format, raison);
}

// The selected block, or the whole grid without one.
exportgrille::Zone zoneExportee(Grille& g, bool& bloc) {
  g.recalculerSiBesoin();
  bloc = g.IsBlockSelected();
  if (!bloc) return exportgrille::toutLeTableau(g.stock());
  return exportgrille::rectangle(g.stock(), g.SelBlockCol(), g.SelBlockRow(), g.SelBlockCol2(), g.SelBlockRow2());
}

// The HTML and XML exports ask themselves before replacing a file.
bool remplacer(const QString& fichier, const QString& titre) {
  if (!QFileInfo::exists(fichier)) return true;
  return ui::msgbox(CRLF + QStringLiteral("ATTENTION, ce fichier existe déjà.") + CRLF + CRLF +
                        QStringLiteral("Voulez-vous le remplacer ?") + CRLF + CRLF,
                    ui::style::Exclamation + ui::style::OuiNon + ui::style::DefautBouton2, titre) == ui::reponse::Oui;
}

}  // namespace

void exporterexcel(Grille& grille) {
  CadreFichier cadre(grille, true);
  const QString f = grilles::demanderfichier(
      {QStringLiteral("Exporter au format Excel"), QStringLiteral("xlsx"), QStringLiteral("Export_Excel_Bralo-II.xlsx")});
  if (f.isEmpty()) return;
  exporter(QStringLiteral("Excel"), [&](QString* raison) {
    grille.recalculerSiBesoin();
    return exportgrille::ecrireExcel(grille.stock(), exportgrille::toutLeTableau(grille.stock()), f,
                                     QStringLiteral("BRALO-II"), raison);
  });
}

namespace {

// The HTML and XML exports: the selected block or the whole grid, and their own replace question.
template <typename F>
void exporterpage(Grille& grille, const QString& titre, const QString& extension, const QString& nom,
                  const QString& format, F&& document) {
  CadreFichier cadre(grille, false);
  DialogueGrille d{titre, extension, nom};
  d.demanderRemplacement = false;
  const QString f = grilles::demanderfichier(d);
  if (f.isEmpty() || !remplacer(f, titre)) return;
  exporter(format, [&](QString* raison) {
    bool bloc = false;
    const exportgrille::Zone z = zoneExportee(grille, bloc);
    return exportgrille::ecrireFichier(f, document(z, bloc), raison);
  });
}

}  // namespace

void exporterhtml(Grille& grille) {
  exporterpage(grille, QStringLiteral("Exporter au format Html"), QStringLiteral("htm"),
               QStringLiteral("Export_Html_Bralo-II.htm"), QStringLiteral("Html"),
               [&](const exportgrille::Zone& z, bool) { return exportgrille::html(grille.stock(), z); });
}

void exporterxml(Grille& grille) {
  // A block names its elements; the whole grid leaves the names to the writer.
  exporterpage(grille, QStringLiteral("Exporter au format xml"), QStringLiteral("xml"),
               QStringLiteral("Export_xml_Bralo-II.xml"), QStringLiteral("xml"),
               [&](const exportgrille::Zone& z, bool bloc) {
                 return exportgrille::xml(grille.stock(), z, bloc ? QStringLiteral("root_element") : QString(),
                                          bloc ? QStringLiteral("collection_element") : QString());
               });
}

void exporterst3(Grille& grille) {
  CadreFichier cadre(grille, false);
  const QString f = grilles::demanderfichier({QStringLiteral("Exporter au format BRALO-II"), QStringLiteral("st3"),
                                             QStringLiteral("Export_Texte_Bralo-II.st3")});
  if (f.isEmpty()) return;
  exporter(QStringLiteral("BRALO-II"), [&](QString* raison) { return exportergrillefichier(grille, f, raison); });
}

void exportertexte(Grille& grille) {
  CadreFichier cadre(grille, false);
  const QString f = grilles::demanderfichier(
      {QStringLiteral("Exporter au format texte"), QStringLiteral("txt"), QStringLiteral("Export_Texte_Bralo-II.txt")});
  if (f.isEmpty()) return;
  exporter(QStringLiteral("texte"), [&](QString* raison) {
    grille.recalculerSiBesoin();
    // The data only, as the grid saves it as text.
    const exportgrille::Zone z = exportgrille::rectangle(grille.stock(), -1, -1, -1, -1);
    return exportgrille::ecrireFichier(f, exportgrille::texte(grille.stock(), z), raison);
  });
}
