#pragma once
// The pictures that the user picks for a person, a team photo or the roll of
// honour, kept by their path in a photo record (PhotoRec, 90 characters).
// Every window that shows or stores such a picture goes through these rules;
// the pointer is placed on a picture's corner with placercurseur
// (core/fenetrage.h).
#include <QImage>
#include <QString>

namespace photos {

constexpr int longueurchemin = 90;

// Why a picked path cannot be stored, or an empty text when it can: longer
// than the record's text (90 characters in the photo file; a cut path would
// name nothing), or holding a character the record's code page cannot keep.
QString refuschemin(const QString& chemin, int longueur = longueurchemin);

// A path written by the Windows program: a drive letter or backslashes.
bool cheminwindows(const QString& chemin);

// The picture of a stored or picked path (trimmed). Error 53 when the path
// names no regular file here (a Windows path included), 481 when the file is
// no picture that can be read (a Windows metafile included).
QImage lire(const QString& chemin);

}  // namespace photos
