// The four facings of a battle unit and the direction from one cell to
// another: 0 up, 1 right, 2 down, 3 left, 0xFFFF for none.
//
// Declared here:
//   Facing, DirectionBetween, DirectionToUnit
#pragma once

enum Facing : int { FacingUp = 0, FacingRight = 1, FacingDown = 2, FacingLeft = 3 };

// Up or down when the rows differ more than the columns; otherwise left or
// right, so that equal distances and the same cell read as horizontal.
// None when either x is none.
int DirectionBetween(int x1, int y1, int x2, int y2);
int DirectionToUnit(int unit, int other);
