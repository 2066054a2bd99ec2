#pragma once
// The zone-background table "textures.BRL" of the textures folder, kept open
// on number 23 for the whole run, and the hand-over of a zone to the
// textures window.
#include <QString>
#include <cstdint>
#include <functional>

#include "core/texturesrec.h"

class QWidget;

// The table's path in the textures folder.
QString fichiertextures();
// Creates the table with its defaults when it is missing, opens it on number 23
// and reads record 1 into G().enrtextures.
void ouvrirtextures();
// Writes the default record (zones 0 to 202, colours 0 to 7; colours 8 to 10
// keep what the file held) and leaves the file open on number 23.
void texturesdefaut();
// The entry of a zone as the table stands in the buffer, trimmed.
QString entreetexture(int zone);
// Record 1 of number 23 read again, one zone's entry changed, record 1 written.
void inscrireentreetexture(int zone, const QString& entree);
// The one way G().enrtextures changes and is written (EnregistrementTenu): record 1
// as the file holds it, changed on a copy, written, then stored; a write that
// fails (error thrown) leaves memory as it was.
void modifiertextures(const std::function<void(TexturesRec&)>& changer);
// Memory only: record 1 of number 23 read again into G().enrtextures.
void relireenrtextures();

// Backgrounds are on; when they are off the user is told so and the answer is false.
bool texturesactives();
// Hands a zone to the textures window (kind 1: the current window, 2: controle) and shows it modally.
void changertexture(int16_t zone, int16_t genre, QWidget* controle = nullptr);
