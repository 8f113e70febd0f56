// The scan-line flood fill of the drawing front end.
#pragma once

// Fills the region around (x, y) (relative to the drawing origin) up to the
// border colour, inside the clip box, in the draw foreground or, when tiled,
// with the tile pattern aligned to the screen.
void FloodFillArea(int x, int y, int borderColour, bool tiled);
