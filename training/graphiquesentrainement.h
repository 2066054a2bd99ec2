#pragma once
// The charts of the training windows go to the generic chart window, shown
// without blocking: its hand-over tables dimensioned for n points with the
// loader's parameters left at 0 (so that it draws nothing of its own), and
// the chart emptied for the caller to set.
class ModeleGraphique;

namespace graphiquesentrainement {

ModeleGraphique& preparer(int n);
// The look of the chart's texts: the title (bold) at that size and colour, the
// legend black at its size, the bottom title at its size; sizes in percent.
void textes(ModeleGraphique& m, int titre, int couleurtitre, int legende, int bas);
// Draws the chart and brings the window up, the training window staying usable.
void montrer();

}  // namespace graphiquesentrainement
