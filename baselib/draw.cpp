#include "baselib/draw.h"

#include "baselib/keyqueue.h"
#include "baselib/platform.h"
#include "baselib/screen.h"
#include "host/host.h"

void ResetDrawing() {
    ButtonState = 0;
    ClearKeyQueue();
    if (ScreenCount == 0) return;
    ClearScreen();
    host::ShowMainWindow();
}
