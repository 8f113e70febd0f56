// The rules between rulers.
//
// Declared here:
//   GetRulerSeat
//
// The least form: only the seat, which the ruler table needs for the fame
// and the adviser; the relations, sums and the fall of a ruler follow.
#pragma once

// The city of the ruler's ruler officer when the ruler owns that city, else
// 255 (also for a gone ruler).
int GetRulerSeat(int ruler);
