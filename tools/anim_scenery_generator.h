// The painted places of the command animations: a council hall, a court, a
// city gate, a field, a palace with pillars, a garden, a camp, and two wide
// halls, each with the foreground pieces that hide the figures behind them.
//
// Declared here:
//   AnimScenery, DrawAnimScenery
#pragma once

#include "tools/pixel_art.h"

struct AnimScenery {
    Picture background;  // the whole picture, the foreground drawn on it
    Picture foreground;  // the foreground alone, colour 0 elsewhere
};

// Layout 0..8 at its size.
AnimScenery DrawAnimScenery(int layout);
