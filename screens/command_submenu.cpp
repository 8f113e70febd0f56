/*
 * Turns a chosen command group into a command code in DialogResult, either at once or through a
 * bar of buttons. OpenCommandGroup closes any bar still open, pushes the group's help context and
 * opens the one shared bar from the group's count, code and icon tables. A press on a button then
 * closes the bar and stores that button's id as the result. Close undoes the opening: it pops the
 * help context and releases the buttons.
 */
#include "screens/command_submenu.h"

#include <algorithm>

#include "baselib/mouse.h"
#include "baselib/panel_manager.h"
#include "baselib/platform_help.h"
#include "baselib/screen.h"
#include "data/game_state.h"
#include "media/input_waits.h"
#include "screens/map_panels.h"
#include "ui/dialog_result.h"

Point SubmenuPosition{320, 100};
// A count of 0 means the group has no bar. A count must not exceed the length of the group's icon
// array, since Open reads one icon per button. Entry 3 is rewritten each time that group is
// opened.
int SubmenuButtonCounts[kCommandGroupCount] = {0, 0, 5, 6, 0, 5, 0, 6, 4, 5, 2, 4, 0};
const int32_t SubmenuHelpContexts[kCommandGroupCount] = {4270, 4280, 4300, 4360, 4430, 4510, 4560,
                                                         4670, 4580, 4740, 4630, 4800, 4660};

namespace {

constexpr uint32_t kPersonnelIcons[] = {17088, 17344, 17600, 17856, 18112};
constexpr uint32_t kAppointmentIcons[] = {18368, 18624, 18880, 19392, 19136, 39360};
constexpr uint32_t kSystemIcons[] = {39872, 40128, 40384, 44864, 32960};
constexpr uint32_t kDiplomacyIcons[] = {19648, 19904, 20160, 20416, 20672, 20928};
constexpr uint32_t kMilitaryIcons[] = {23488, 23744, 24000, 24256};
constexpr uint32_t kSchemeIcons[] = {21184, 21440, 21696, 21952, 22208};
constexpr uint32_t kSearchIcons[] = {24512, 24768};
constexpr uint32_t kTradeIcons[] = {22464, 22720, 22976, 23232};

constexpr int kBarHeight = 48;
bool PositionSet = false;

}  // namespace

const uint32_t* const SubmenuPictures[kCommandGroupCount] = {
    nullptr,       nullptr,       kPersonnelIcons, kAppointmentIcons, nullptr,     kSystemIcons, nullptr,
    kDiplomacyIcons, kMilitaryIcons, kSchemeIcons,  kSearchIcons,      kTradeIcons, nullptr};

CommandSubmenu ResidentCommandSubmenu;

void OpenCommandGroup(int group) {
    if (group < 0 || group >= kCommandGroupCount)
        return;
    if (!PositionSet) {
        SubmenuPosition = Point(320, 100);
        PositionSet = true;
    }
    // The appointment of governors and the like is only offered at the
    // turn of the year and in the first month of a game.
    if (group == 3)
        SubmenuButtonCounts[3] = (GetMonth() == 1 || GetMonthCount() == 1) ? 6 : 5;
    const int count = SubmenuButtonCounts[group];
    // Group 7 gives 256 + 112 = 368, so its six buttons carry the ids 368 to 373.
    const int code = kCommandCodeBase + 16 * group;
    if (count == 0) {
        DialogResult.result = code;
        return;
    }
    CommandSubmenu& bar = ResidentCommandSubmenu;
    // An open bar of another group gives way, its help context with it.
    bar.Close();
    // The push has to follow the Close above, which pops the help context of the old bar. The flag
    // set next tells Close that there is one context to pop.
    PushHelpContext(SubmenuHelpContexts[group]);
    bar.pushedHelp = true;
    bar.Open(count, code, &SubmenuPosition, SubmenuPictures[group], 1);
}

CommandSubmenu::~CommandSubmenu() { buttons.clear(); }

void CommandSubmenu::Open(int count, int code, Point* where, const uint32_t* icons, int outside) {
    buttonCount = std::clamp(count, 0, kMaxButtons);
    firstCode = code;
    remembered = where;
    closeOnOutside = outside;
    // Five buttons give 32 x 5 + 24 = 184 pixels: 12 of margin at each end.
    const int w = 32 * buttonCount + 24;
    int screenW = 0, screenH = 0;
    GetScreenSize(screenW, screenH);
    // Keeps the whole bar on the screen and rounds x down to a multiple of 8, so 325 becomes 320.
    // The remembered point itself is left as it was.
    const int x = std::max(0, std::min(screenW - w, where->x)) / 8 * 8;
    const int y = std::max(0, std::min(screenH - kBarHeight, where->y));
    CreateModal(0, x, y, w, kBarHeight);
    // Group is worked out from firstCode, which must therefore be set before this point.
    const bool upper = Group() <= 6;
    const uint32_t normal = upper ? 15552 : 16320, pressed = upper ? 15936 : 16704;
    buttons.clear();
    for (int i = 0; i < buttonCount; ++i) {
        auto button = std::make_unique<IconPictureButton>();
        button->InitBounds(firstCode + i, 12 + 32 * i, 12, 32, 24, normal, pressed, icons != nullptr ? icons[i] : kNoIcon);
        // The window gets a plain pointer while the vector owns the button. The button stays at
        // its address when the vector grows, because only the unique_ptr moves.
        AddChild(button.get());
        buttons.push_back(std::move(button));
    }
    GameWindow::Open();
}

void CommandSubmenu::PaintContents() { canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, Group() <= 6 ? 1 : 0, 0); }

void CommandSubmenu::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick)
        return;
    if (event.id >= firstCode && event.id < firstCode + buttonCount) {
        // Taken before Close, which destroys the button that was pressed.
        const int code = event.id;
        Close();
        DialogResult.result = code;
    } else if (event.id == id) {
        DragWithMouse();
        if (remembered != nullptr)
            *remembered = position;
    }
}

int CommandSubmenu::OnLeftClick(PanelEvent& event) {
    if (closeOnOutside && (state & PanelOpen)) {
        Point p(0, 0);
        GameMouse.Position(p);
        if (!PointInRect(p, Rect(position.x, position.y, rect.w, rect.h))) {
            // Closed, the bar lets the held press reach the panels under it,
            // so that another group button opens its group at once.
            Close();
            return 0;
        }
    }
    return GameWindow::OnLeftClick(event);
}

// Cancels. A bar that closes on outside clicks just goes away and leaves DialogResult alone; any
// other kind stays open and ends the wait with 0xFFFF.
int CommandSubmenu::OnRightClick(PanelEvent&) {
    if (closeOnOutside) {
        Close();
        WaitButtonsReleased();
    } else {
        DialogResult.result = 0xFFFF;
        DialogResult.done = 1;
    }
    return 1;
}

// Does nothing and returns 0 when the bar is not open, so OpenCommandGroup can call it
// unconditionally.
int CommandSubmenu::Close() {
    if ((state & PanelOpen) == 0)
        return 0;
    if (pushedHelp) {
        PopHelpContext();
        pushedHelp = false;
    }
    const int closed = GameWindow::Close();
    // The buttons must leave the window's children before the vector frees them, or the window
    // would keep dangling pointers.
    for (auto& button : buttons)
        RemoveChild(button.get());
    buttons.clear();
    return closed;
}
