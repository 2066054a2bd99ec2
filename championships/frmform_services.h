#pragma once
// What the chooser needs of the start-up, the window services and the window
// registry, each behind one call.
#include <QColor>
#include <QString>
#include <cstdint>

class QWidget;

namespace frmformservices {

// Opens the championship of the current folder (files 1, 7, 20 and 21; nbequipes).
void ouvrirchampionnat();
// The welcome-screen record read (mode 1).
void ouvrirlogo();
// The default textures table written anew.
void texturesdefaut();

void effetbouton(QWidget* controle, int sens);
void chargericone(int mode, QWidget* controle, const QString& nom);
void curseurattente();
void curseurnormal();
void afficheraide(int rubrique);
void appliquertexture(QWidget* cible, int zone);
void changertexture(int zone, int genre, QWidget* cible);
// The picture `fichier` of the textures folder tiled over the whole widget.
void mosaiqueimage(QWidget* cible, const QString& fichier);
QColor couleurqt(int64_t valeur);
int32_t couleurwindows(const QColor& c);

// The championship window.
bool jxcharge();
void afficherjx();
// A window of the program shown modally, by its name.
void affichermodal(const QString& nom);
// Every window closed in turn (the chooser's closing included), then the end.
void quitter();
// The end, at once, without any window's closing step.
[[noreturn]] void finprogramme();

}  // namespace frmformservices
