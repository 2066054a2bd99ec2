#pragma once
// The default printer, which the windows that print their own pages use, and
// the print of a window as it is shown (its image, on one page).
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// The default printer, or nullptr once the user was told that there is none.
std::unique_ptr<QPrinter> imprimantepardefaut();

// The program's printer, the one the printer set-up works on, once
// imprimantepardefaut() found one (nullptr after it told the user there is
// none); `garde` keeps a test's printer, which then stands in its place.
QPrinter* imprimantecourante(std::unique_ptr<QPrinter>& garde);

// The window's image as it is shown (grab()) on one page of the printer,
// scaled to fit the printable area and centred at its top; false when the
// page could not be started.
bool imprimerimagefenetre(QWidget* fenetre, QPrinter& imprimante);

// Tests set it to hand a printer of their own (a PDF file) in the place of the
// default one; empty in the program.
extern std::function<std::unique_ptr<QPrinter>()> imprimantedessai;
