// The display kinds, from the size of the game screen: low resolution is
// 400 lines high (the 16-colour display), wide is 800 pixels wide, standard
// is neither.
//
//   IsLowResDisplay, IsWideDisplay, IsStandardDisplay
#pragma once

bool IsLowResDisplay();
bool IsWideDisplay();
bool IsStandardDisplay();
