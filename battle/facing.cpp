/*
 * Picks a facing from the longer of the two distances between cells, with y growing downwards:
 * from (2, 2) to (5, 4) is right.
 */
#include "battle/facing.h"

#include "battle/battle_state.h"
#include "battle/battle_units.h"

int DirectionBetween(int x1, int y1, int x2, int y2) {
    if (x1 == kBattleNone || x2 == kBattleNone) return kBattleNone;
    int dx = x2 - x1, dy = y2 - y1;
    int ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
    if (ax < ay) return dy < 0 ? FacingUp : FacingDown;
    return dx < 0 ? FacingLeft : FacingRight;
}

int DirectionToUnit(int unit, int other) {
    return DirectionBetween(GetUnitX(unit), GetUnitY(unit), GetUnitX(other), GetUnitY(other));
}
