#pragma once
// Help topics by context number, and links opened with the user's programs.
#include <QString>

class QTextBrowser;

namespace shell {

// Opens our help window at the topic of that context number; the topics are the
// pages "<n>.html" of the help folder beside fichierAide; a topic without a page
// shows the index. Returns the page shown.
QString afficherRubrique(const QString& fichierAide, int contexte);
// Opens our help window at its contents (the index).
QString afficherSommaire(const QString& fichierAide);
// The page that a context number gives, without showing anything.
QString pageRubrique(const QString& fichierAide, int contexte);
// The help window, if it was created (for the tests).
QTextBrowser* fenetreAide();
// Called before a page is looked for: the pages may still be on their way (a first start copies them).
void avantrubrique(void (*attente)());

// Opens a web page or "mailto:" link with the user's programs.
bool ouvrirLien(const QString& lien);

}  // namespace shell
