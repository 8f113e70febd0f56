// The empty world the fixtures of the table rules start from (the tests,
// the fuzz targets): every officer waiting, every city vacant with no roads
// and no officers, every ruler slot and item empty, the state blocks at
// their start values and the random generator seeded with 1.
#pragma once

void ResetToEmptyWorld();
