#include "screens/map_panels.h"

// No map is shown yet: the pointer is always the arrow.
uint16_t CurrentCursorIndex() { return 0xFFFF; }
