#pragma once
// The windows of the squad: line-ups, roll of honour, planned teams.
void inscrireeffectif();
