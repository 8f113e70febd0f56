// Flames licking up from a base line, for the pictures of fire: red at the
// edge, orange, a pale core (base colours 10, 11, 14, 15), each column's
// height shaken by seeded noise so that frames of one fire differ.
#pragma once

#include "tools/pixel_art.h"

// Columns x0..x1 - 1 burn up from baseY, at most about 'tall' high, tallest
// in the middle; 'frame' and 'seed' choose the flicker.
void PaintFlames(Picture& picture, int x0, int x1, int baseY, int tall, int frame, int seed);
