#include "ui/screen_canvas.h"

Canvas ScreenCanvas;
