// The figures of the command animations, drawn in the game's 16 colours:
// officers (warriors, officials, rulers), soldiers in three colours,
// horses, attendants, horsemen and common folk, in the poses of the frame
// kinds, facing the viewer or away, their legs and arms moving with the
// frame. Colour 0 is the transparent ground.
//
// Declared here:
//   DrawAnimSprite
#pragma once

#include "tools/pixel_art.h"

// Stored image i of frame kind 'kind' for 'variant': frame i mod frames,
// facing away when i div frames is 1.
Picture DrawAnimSprite(int kind, int variant, int image);
