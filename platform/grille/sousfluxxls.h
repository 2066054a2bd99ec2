#pragma once
// A binary workbook (a compound file of BIFF 5 or BIFF 8) made fit for
// libfreexl, which refuses the whole workbook when a sheet's records hold a
// substream of their own (an embedded chart's BOF … EOF): within the workbook
// stream, each record of such a substream, its BOF and its EOF included, gets
// a number that no reader takes for a cell's, in place; nothing else changes.
// Run by the binary reader's program (bralo_xls) before the library reads.
#include <QByteArray>

namespace lectureclasseur {

// False, `fichier` unchanged, when it holds no such substream, or is no
// compound file this reading understands (the library then judges it as it
// stands); every sector chain and record is bounded by the file's size.
bool masquerSousFlux(QByteArray& fichier);

}  // namespace lectureclasseur
