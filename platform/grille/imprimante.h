#pragma once
// The program's one printer and its one way to print. Every print, a grid's or
// a page's, goes through `imprimer`: on the printer that the printer set-up
// configures (printer, paper, orientation), the system's default until the
// user chooses another. On a machine without a printer, or when the set-up
// chose a file, the print goes to a PDF file asked for at each print,
// proposing the last name, with the question before replacing a file.
//
// The painter is begun here, and a PDF is made in memory, then written whole
// through the safe writer: a print that cannot begin (« L'impression n'a pas
// pu commencer. ») or whose file cannot be written (« L'impression n'a pas été
// enregistrée. ») is said in one message for every window, with the file or
// the printer and the reason, leaves no file half written and answers
// `echouee`, so that the caller counts nothing as printed.
// The boxes of a print, its file question and its failure, are owned by the
// window that prints: they come above it, a window kept above the others too.
#include <QPageLayout>
#include <QString>
#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QTextDocument;
class QWidget;

namespace impression {

// The program's printer (the toolkit's printer object), shared by every
// print: 96 dpi, full page; PDF output when the machine has no printer.
QPrinter& imprimante();

enum class Issue { imprimee, annulee, echouee };

// What one print asks of the printer (every member has its default, for a designated list).
struct Travail {
  // This print's own orientation; the printer's is as it was after the print.
  std::optional<QPageLayout::Orientation> orientation{};
  // The device covers the whole sheet (a grid keeps its own border); else the
  // printable area inside the printer's margins.
  bool pleinepage = false;
  // Run once the print goes ahead (the file chosen), before the painter begins.
  std::function<void()> pret{};
  // The window that prints, owner of the print's boxes; none: the boxes' owner
  // is the one the command set (ui::ProprietaireBoites), else the active window.
  QWidget* fenetre = nullptr;
};

// Draws the pages on the begun painter: the device gives the page layout and
// the next page (newPage), `dpi` its resolution. False when a page could not be
// made.
using Pages = std::function<bool(QPainter& p, QPagedPaintDevice& page, int dpi)>;

// One print on `sur`, the program's printer unless a test hands one of its
// own: annulee when the user cancels the file question (nothing said, nothing
// written). A PDF printer other than the program's prints into its own file
// when it names one, without the question.
Issue imprimer(const Pages& pages, const Travail& travail = {}, QPrinter* sur = nullptr);

// The window's image as it is shown (grab()), on one page, scaled to fit the
// printable area and centred at its top; the window owns the print's boxes. `preparer` gives the window its
// printed look once the print goes ahead (a cancelled file question leaves the
// window alone), and `remettre` gives its look back whenever preparer ran.
Issue imprimerfenetre(QWidget* fenetre, const std::function<void()>& preparer = {},
                      const std::function<void()>& remettre = {});

// A text document on as many pages as it takes, 2 cm inside the printable
// area; the document is laid out again for the printer, so it is the caller's
// copy, not an editor's own.
Issue imprimerdocument(QTextDocument& document, const Travail& travail = {});

// The message of a print that failed, as imprimer shows it: `commencee` for
// a print made whose file could not be written.
QString messageechec(const QString& cible, const QString& raison, bool commencee = false);

}  // namespace impression
