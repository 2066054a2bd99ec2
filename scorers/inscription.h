#pragma once
// The windows of the scorers, assists and goals.
void inscrirebuteurs();
