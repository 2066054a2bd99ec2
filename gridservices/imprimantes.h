#pragma once
// The default printer, which the windows that print their own pages use, and
// the print of a window as it is shown (its image, on one page).
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// The default printer; on a machine without any, a PDF file (the one named in
// the printer set-up, or one the user names now, as for a grid's print).
// nullptr when the user cancels the file question.
std::unique_ptr<QPrinter> imprimantepardefaut();

// The program's printer, the one the printer set-up works on, once
// imprimantepardefaut() found one; nullptr when it did not. `garde` keeps a
// test's printer or the PDF stand-in, which then takes its place.
QPrinter* imprimantecourante(std::unique_ptr<QPrinter>& garde);

// The window's image as it is shown (grab()) on one page of the printer,
// scaled to fit the printable area and centred at its top; false when the
// page could not be started.
bool imprimerimagefenetre(QWidget* fenetre, QPrinter& imprimante);

// Tests set it to hand a printer of their own (a PDF file) in the place of the
// default one; empty in the program.
extern std::function<std::unique_ptr<QPrinter>()> imprimantedessai;
