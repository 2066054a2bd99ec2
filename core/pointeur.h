#pragma once
// The pointer of the whole screen around long work.
void curseurattente();
void curseurnormal();
