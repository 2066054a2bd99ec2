#pragma once
// Programs of the desktop that the program starts for the user.
namespace shell {

enum class PageAffichage { Apparence, Ecran };
// The desktop's display settings at that page; false when no settings program is installed.
bool ouvrirreglagesaffichage(PageAffichage page);
// A calculator of the desktop, from a fixed list of programs; false when none is installed.
bool ouvrircalculatrice();

}  // namespace shell
