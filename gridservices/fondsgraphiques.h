#pragma once
// The chart backgrounds kept in the welcome-screen record: slot 44 for the
// result curves chart (tag "Courbes", exact case), slot 45 for every other
// chart. A background is a palette index, or the name of a picture file
// (a text holding "BMP" or "WMF" in any case).
#include <QString>

class ModeleGraphique;
class Valeur;

int slotfondgraphique(const QString& tag);
// The stored background of a chart of that tag, as text.
QString fondgraphique(const QString& tag);
// Stores it in G().enrlogo and writes record 1 of number 18; a write that
// fails (error thrown) leaves G().enrlogo as it was.
void stockerfondgraphique(const QString& tag, const Valeur& v);
bool estimagefond(const QString& texte);
// Gives the chart what the text describes: the picture (placement mode 2), or
// the colour of its number (an empty or non-numeric text is 0, black).
void appliquerfondgraphique(ModeleGraphique& m, const QString& texte);
// The picture the user picks for a chart background, trimmed; empty when cancelled
// or refused (a path that LOGO_.BRL cannot hold, said to the user).
QString choisirimagefond(const QString& initial);
// After the user chose a picture: the picture message when the chart cannot draw it.
void signalerimagefond(bool lisible, const QString& nom);
// Zone backgrounds switched on in the program settings.
bool fondsgraphiquesactifs();
// The message when they are off.
void avertirtexturesinactives();
