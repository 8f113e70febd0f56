/*
 * Picks the screen size from the desktop's work area, resizes the screen and then places the
 * window by the size the screen reports. A work area wider than 640 leads to a menu that repeats
 * while the player retries; otherwise 640 is tried once.
 */
#include "game/display_size.h"

#include <algorithm>

#include "baselib/draw.h"
#include "baselib/platform.h"
#include "baselib/platform_boxes.h"
#include "baselib/screen.h"
#include "game/game_texts.h"
#include "game/screen_geometry.h"
#include "game/startup.h"
#include "media/palette_ops.h"
#include "ui/list_menu.h"

namespace {

// Back to the screen the program started with.
void FallBackToSmallScreen() {
    ResizeScreen(640, 480);
    ResetDrawing();
    SetBlackPalette();
}

// Offers the two sizes until one can be had; false when the player gives up.
bool OfferSizes(int workHeight) {
    static const char* const entries[2] = {WindowSize640Text, WindowSize800Text};
    for (;;) {
        SetBasePalette();
        const int choice = ChooseFromList(0xFFFF, 0xFFFF, 2, entries, nullptr, false, 2, 112);
        FadeToBlack();
        // Entry 1 is the 800 size; every other answer, whatever its value, means 640.
        const int width = choice == 1 ? 800 : 640;
        if (ResizeScreen(width, DisplayHeightFor(workHeight, width))) return true;
        const int retry = AskRetryBox("%s", ResizeRetryText);
        // Done before the retry answer is looked at, so the menu is offered again on a 640 x 480
        // screen.
        FallBackToSmallScreen();
        if (!retry) return false;
    }
}

}  // namespace

int DisplayHeightFor(int workHeight, int width) {
    // A work height of 590 gives 576 at 800 wide, but 480 at 640, where the cap is lower.
    return std::min(workHeight / 16 * 16, width == 800 ? 592 : 480);
}

void ChooseDisplaySize() {
    int workWidth = 0, workHeight = 0;
    GetWorkArea(workWidth, workHeight);
    bool sized = false;
    if (workWidth > 640) {
        sized = OfferSizes(workHeight);
    } else {
        sized = ResizeScreen(640, DisplayHeightFor(workHeight, 640)) != 0;
        if (!sized) {
            ShowErrorBox("%s", ResizeFailedText);
            FallBackToSmallScreen();
        }
    }
    if (!sized) FatalExit();
    int width = 0, height = 0;
    GetScreenSize(width, height);
    PlaceWindow(width, height, 1);
}
