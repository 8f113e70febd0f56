/*
 * Paints the command panel of the strategic screen and answers its clicks. Build places the
 * buttons and registers the panel; PaintContents lays the ground picture and then calls
 * DrawRulerFigures, which can also refresh the figures alone. The officials are no child panels
 * but pictures composed in an offscreen layer, so OnEvent finds them by position through
 * HitOfficialPicture. Officer tables and detail windows are reached through Services, and the
 * lists at the end of the code share one loop that repeats until the choice is cancelled.
 */
#include "screens/command_panel.h"

#include <vector>

#include "baselib/draw.h"
#include "baselib/formatter.h"
#include "baselib/mouse.h"
#include "baselib/named_blocks.h"
#include "baselib/panel_manager.h"
#include "baselib/screen.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/current_ruler.h"
#include "data/entity_queries.h"
#include "data/game_state.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "media/input_waits.h"
#include "screens/command_submenu.h"
#include "screens/officer_face.h"
#include "ui/dialog_result.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/offscreen_layer.h"
#include "ui/speech_window.h"

CommandPanel ResidentCommandPanel;

namespace {

// The functions in here are tested for null before each call, so a service that is not set is
// simply skipped.
CommandPanelServices Services;

// The place in the table is the group number: entry g gets the id 256 + g, and OnEvent subtracts
// 256 again to open the group.
struct GroupButtonPlace {
    int x, y;
    uint32_t normal, pressed;
    bool transparent;
};
constexpr GroupButtonPlace kGroupButtons[13] = {
    {10, 120, 0, 480, true},         {46, 120, 960, 1440, true},     {82, 120, 1920, 2400, true},
    {118, 120, 4800, 5280, true},    {154, 120, 2880, 3360, true},   {190, 120, 3840, 4320, true},
    {226, 120, 5760, 6240, true},    {20, 196, 6720, 7200, false},   {216, 196, 7680, 8160, false},
    {12, 228, 8640, 9120, false},    {224, 228, 9600, 10080, false}, {4, 260, 10560, 11040, false},
    {232, 260, 11520, 12000, false},
};

// Every picture is drawn 48 high, but hitH is the height that takes clicks. Picture 0 at y 184
// takes 32 rows, as picture 2 covers it from y 216 on.
struct OfficialPicture {
    uint32_t offset;
    int x, y, hitH;
};
constexpr uint32_t kOfficialsBase = 45632;
// Eight pictures of 768 bytes (32 x 48 at four bits a pixel) come before their pressed forms: 8 x
// 768 = 6144.
constexpr uint32_t kPressedOffset = 6144;
// The adviser must stay the last picture, because HitOfficialPicture leaves him out by shortening
// its count.
constexpr int kAdviser = 7, kGoal = 6;
constexpr OfficialPicture kOfficials[CommandPanel::kOfficialCount] = {
    {4608, 72, 184, 32}, {1536, 168, 184, 32}, {5376, 64, 216, 32}, {2304, 176, 216, 32},
    {3840, 56, 248, 48}, {3072, 184, 248, 48}, {0, 120, 152, 48},   {768, 152, 152, 32},
};
// The post bits of the six duties, in the order of the pictures.
constexpr uint32_t kDutyPosts[6] = {1u << 20, 1u << 16, 1u << 19, 1u << 17, 1u << 21, 1u << 18};
// The duty names: diplomacy, military, stratagem, personnel, special, domestic.
constexpr const char* kDutyNames[6] = {"\x8a\x4f\x8c\xf0", "\x8c\x52\x8e\x96", "\x8c\x76\x97\xaa",
                                       "\x90\x6c\x8e\x96", "\x93\xc1\x8e\xea", "\x93\xe0\x90\xad"};
constexpr const char* kDutyListTitle = "%s\x92\x53\x93\x96\x8a\xaf\x88\xea\x97\x97";
constexpr const char* kNoDutyOfficials =
    "%s\x92\x53\x93\x96\x8a\xaf\x82\xcd\x94\x43\x96\xbd\x82\xb3\x82\xea\x82\xc4\x82\xa2\x82\xdc\x82\xb9\x82\xf1";
constexpr const char* kDashes = "--";
constexpr int kAdviserMessage = 45000;
// Where row 152 of the ground picture starts: 34 bytes x 4 planes x 152 rows = 20672. It depends
// on kPanelWidth and kLowerTop.
constexpr uint32_t kMainWinLowerHalf = 20672;
constexpr uint32_t kSeasonIcons = 57920;
constexpr int kPanelWidth = 272, kPanelHeight = 304, kLowerTop = 152;

// A figure over its box, first cleared to colour 0.
template <typename... Args>
void Figure(Canvas& canvas, int x, int y, int w, int h, const char* format, const Args&... args) {
    // The text is drawn transparent, so without the fill the old figure would show through the new
    // one.
    canvas.FillRect(x, y, w, h, 0);
    canvas.PrintfAt(x, y, format, args...);
}

// Repeats the officer table over a list until it is cancelled, each choice
// opening the officer's detail window.
void PickOfficersUntilCancelled(const uint32_t* list, uint32_t columns, uint32_t flags, const char* title) {
    if (Services.chooseOfficer == nullptr)
        return;
    for (;;) {
        const int officer = Services.chooseOfficer(list, columns, flags, title);
        if (officer == 0xFFFF)
            return;
        if (Services.showOfficerDetail != nullptr)
            Services.showOfficerDetail(officer);
    }
}

}  // namespace

void SetCommandPanelServices(const CommandPanelServices& services) { Services = services; }

void CommandPanel::Build() {
    int screenW = 0, screenH = 0;
    GetScreenSize(screenW, screenH);
    // Leaves 32 pixels free at the right: on a screen 640 wide the panel runs from x 336 to 608.
    Setup(1, 0x8800, screenW - 304, 32, kPanelWidth, kPanelHeight);
    for (int g = 0; g < 13; ++g) {
        const GroupButtonPlace& b = kGroupButtons[g];
        groupButtons[g].InitBounds(256 + g, b.x, b.y, 36, 24, b.normal, b.pressed, b.transparent);
        AddChild(&groupButtons[g]);
    }
    officersButton.InitBounds(kOfficersButtonId, 224, 8, 20, 20, 12480, 12720, true);
    minimizeButton.InitBounds(kMinimizeButtonId, 244, 8, 20, 20, 12960, 13200, true);
    AddChild(&officersButton);
    AddChild(&minimizeButton);
    canvas.SetArea(position.x, position.y, kPanelWidth, kPanelHeight);
    built = true;
    SetCommandPanel(this);
}

// The built flag makes a second call, or one before Build, do nothing.
void CommandPanel::DestroyButtons() {
    if (!built)
        return;
    for (PictureButton& b : groupButtons)
        RemoveChild(&b);
    RemoveChild(&officersButton);
    RemoveChild(&minimizeButton);
    built = false;
}

void CommandPanel::DestroyAndFree(int flags) {
    DestroyButtons();
    // Bit 0 is taken out before the base class sees the flags: 3 arrives as 2.
    MapPanel::DestroyAndFree(flags & ~1);
}

void CommandPanel::PaintContents() {
    // The panel can be dragged, so the canvas is set to the present position before drawing.
    canvas.SetArea(position.x, position.y, kPanelWidth, kPanelHeight);
    if (MainWinMem.IsAllocated() && PackMem.IsAllocated()) {
        // The ground is drawn from a copy in PackMem, a work block that DrawOfficialButtons
        // overwrites as well; nothing in it may be relied on later.
        PackMem.Write(0, MainWinMem.pointer, MainWinMemSize);
        canvas.PutImage4Plane(0, 0, kPanelWidth, kPanelHeight, 0, PackMem.pointer);
    }
    canvas.SetTextMode(kCanvasTextTransparent);
    canvas.SetColors(15, 0);
    Figure(canvas, 120, 32, 64, 16, "%8s", GetOfficerNameOrDashes(CurrentRulerOfficer));
    Figure(canvas, 80, 8, 24, 16, "%3u", GetYear());
    Figure(canvas, 120, 8, 16, 16, "%2u", GetMonth());
    // The icons are 16 x 16 and take 128 bytes each; the mask keeps the index within 0..3.
    if (GraphMem.IsAllocated())
        canvas.PutImage4Plane(160, 8, 16, 16, 0, GraphMem.pointer + kSeasonIcons + 128 * (GetSeason() & 3));
    DrawRulerFigures();
}

// An adviser counts only while he is in the ruler's seat city. Drawing and hit test both ask here,
// so a picture that is not shown cannot be clicked.
int CommandPanel::AdviserAtSeat() const {
    const int adviser = GetRulerAdviser(CurrentRuler);
    if (adviser == 0xFFFF || GetOfficerCity(adviser) != GetRulerSeat(CurrentRuler))
        return 0xFFFF;
    return adviser;
}

void CommandPanel::DrawRulerFigures() {
    const int ruler = CurrentRuler;
    const int seat = GetRulerSeat(ruler);
    canvas.SetArea(position.x, position.y, kPanelWidth, kPanelHeight);
    // Pairs with the call with 1 below, which must follow the last figure; the officials and the
    // face are drawn after it.
    DeferScreenUpdate(&canvas, 0);
    canvas.SetTextMode(kCanvasTextTransparent);
    canvas.SetColors(15, 0);
    Figure(canvas, 184, 8, 32, 16, "%4s", GetCityName(seat));
    // The market rates mean nothing where no city of the realm has a
    // merchant.
    const bool market = ListCitiesForRuler(0x4001, ruler, nullptr) > 0;
    if (market) {
        Figure(canvas, 232, 32, 16, 16, "%2u", GetFoodSellRate());
        Figure(canvas, 232, 52, 16, 16, "%2u", GetFoodBuyRate());
    } else {
        Figure(canvas, 232, 32, 16, 16, "%s", kDashes);
        Figure(canvas, 232, 52, 16, 16, "%s", kDashes);
    }
    Figure(canvas, 120, 72, 56, 16, "%7lu", static_cast<uint32_t>(GetRulerGold(ruler)));
    Figure(canvas, 120, 92, 56, 16, "%7lu", static_cast<uint32_t>(GetRulerFood(ruler)));
    Figure(canvas, 40, 92, 32, 16, "%4u", GetRulerFame(ruler));
    Figure(canvas, 120, 52, 64, 16, "%8s", GetOfficerNameOrDashes(GetRulerAdviser(ruler)));
    Figure(canvas, 240, 72, 24, 16, "%3u", ListRulerOfficers(31, ruler, nullptr));
    Figure(canvas, 248, 92, 16, 16, "%2u", CountRulerCities(ruler));
    Figure(canvas, 80, 156, 16, 16, "%2u", GetRulerActions(ruler));
    DeferScreenUpdate(&canvas, 1);
    DrawOfficialButtons(kNonePressed);
    DrawOfficerFace(canvas, 8, 8, CurrentRulerOfficer);
}

// Takes the index of one pressed picture, kNonePressed, or kAllPressed, which presses all but the
// adviser. Draws nothing while one of the picture blocks is missing.
void CommandPanel::DrawOfficialButtons(int pressed) {
    if (!MainWinMem.IsAllocated() || !PackMem.IsAllocated() || !GraphMem.IsAllocated())
        return;
    uint32_t offsets[kOfficialCount];
    for (int i = 0; i < kOfficialCount; ++i) {
        offsets[i] = kOfficials[i].offset;
        // Pressing picture 2 moves its offset from 5376 to 11520.
        if ((pressed == kAllPressed && i != kAdviser) || pressed == i)
            offsets[i] += kPressedOffset;
    }
    // Bytes of the lower half, equal to kMainWinLowerHalf because the panel is split in the
    // middle, at 152 of 304 rows.
    const int half = kPanelWidth / 8 * 4 * kLowerTop;
    // The layer's background has a block of its own: the start of WindowMem
    // holds the saved area of the first window open.
    static MemoryBlock background;
    // Allocated on the first call and kept for later ones; if that fails the pictures are not
    // drawn and the next call tries again.
    if (!background.IsAllocated() && background.Allocate(half, 1) != 1) return;
    PackMem.Write(0, MainWinMem.pointer + kMainWinLowerHalf, half);
    background.Write(0, PackMem.pointer, half);
    OffscreenLayer layer;
    layer.Init();
    layer.Create(position.x, position.y + kLowerTop, kPanelWidth, kLowerTop, &PackMem, 0, &background, 0, false);
    const bool adviserShown = AdviserAtSeat() != 0xFFFF;
    // One blank picture: 32 x 48 at four bits a pixel is 768 bytes.
    const std::vector<uint8_t> empty(768, 0);
    // Pictures overlap, and a later one lies over an earlier one. Each side column is therefore
    // drawn from top to bottom, with goal and adviser before both, so that the lower picture
    // covers the last rows of the one above.
    for (int i : {kGoal, kAdviser, 1, 3, 5, 0, 2, 4}) {
        const OfficialPicture& o = kOfficials[i];
        if (i == kAdviser && !adviserShown)
            layer.PutImage(o.x, o.y - kLowerTop, 32, 48, true, empty.data());
        else
            layer.PutBlockImage(o.x, o.y - kLowerTop, 32, 48, true, &GraphMem,
                                static_cast<int>(kOfficialsBase + offsets[i]));
    }
    layer.Refresh(true);
    layer.Free();
}

int CommandPanel::HitOfficialPicture(const Point& point) {
    // The adviser is index 7, so a count of 7 leaves out just him.
    const int count = AdviserAtSeat() != 0xFFFF ? 8 : 7;
    for (int i = 0; i < count; ++i) {
        const OfficialPicture& o = kOfficials[i];
        // Both edges count, so neighbours share a row: at y 216 pictures 0 and 2 can both match,
        // and the lower index wins.
        if (point.x >= o.x && point.x <= o.x + 32 && point.y >= o.y && point.y <= o.y + o.hitH) {
            ShowOfficialList(i);
            return 1;
        }
    }
    return 0;
}

void CommandPanel::ShowOfficialList(int index) {
    GameMouse.Hide();
    DrawOfficialButtons(index);
    // The press that led here is let go before anything opens.
    WaitButtonsReleased();
    if (index == kGoal) {
        if (Services.showGoalWindow != nullptr)
            Services.showGoalWindow(CurrentRuler);
    } else if (index == kAdviser) {
        // The hit test passes this index only with an adviser at the seat, so there is an officer
        // to speak.
        const int adviser = GetRulerAdviser(CurrentRuler);
        const char* words = FormatMessageWithTwoOfficers(kAdviserMessage, adviser, CurrentRulerOfficer);
        ShowOfficerRemark(adviser, words);
    } else if (index >= 0 && index < 6) {
        // Filled with 0xFFFF, so that entries behind the officers found read as no officer.
        std::vector<uint32_t> list(402, 0xFFFF);
        // The post bit narrows the search to one duty: index 1 asks with 0x101F | 0x10000 =
        // 0x1101F.
        const int count = ListRulerOfficers(0x101F | kDutyPosts[index], CurrentRuler, list.data());
        char text[128];
        if (count > 0) {
            FormatText(text, kDutyListTitle, kDutyNames[index]);
            PickOfficersUntilCancelled(list.data(), 0x3F0, 0x180, text);
        } else {
            FormatText(text, kNoDutyOfficials, kDutyNames[index]);
            ShowTimedMessage(text, 0xFFFF, 2, 0xFFFF);
        }
    }
    // Undoes the pressed look on every path, including those where no window was opened.
    DrawOfficialButtons(kNonePressed);
    GameMouse.Show();
}

void CommandPanel::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick)
        return;
    if (event.id >= 256 && event.id <= 268) {
        GameMouse.Hide();
        OpenCommandGroup(event.id - 256);
        GameMouse.Show();
    } else if (event.id == kOfficersButtonId) {
        EdgeScrollEnabled = false;
        UpdateEdgeScrollCursor();
        GameMouse.Hide();
        ShowOfficerList(CurrentRuler);
        GameMouse.Show();
        EdgeScrollEnabled = true;
        UpdateEdgeScrollCursor();
        // The player's wait goes on.
        DialogResult.done = 0;
        DialogResult.result = kNoDialogResult;
    } else if (event.id == kMinimizeButtonId) {
        // Ends the player's wait with 0xFFFF as its result, whereas the officers button above
        // keeps the wait going.
        DialogResult.result = 0xFFFF;
        DialogResult.done = 1;
    } else if (PointInRect(Point(event.x, event.y), Rect(0, 0, rect.w, rect.h))) {
        // The panel is dragged only when no official's picture took the click.
        if (HitOfficialPicture(Point(event.x, event.y)) == 0)
            DragWithMouse();
    }
}

void ShowOfficerList(int ruler) {
    std::vector<uint32_t> list(402, 0xFFFF);
    // 255 stands for no ruler and lists officers without regard to one; an empty list returns
    // without opening a table.
    const int count = ruler == 255 ? ListOfficers(0x45F, list.data()) : ListRulerOfficers(31, ruler, list.data());
    if (count <= 0)
        return;
    PickOfficersUntilCancelled(list.data(), 0x7E0, 0x80, nullptr);
}

void ShowCityOfficerList(int city) {
    std::vector<uint32_t> list(402, 0xFFFF);
    // 95 is 31 + 64, the two masks whose counts the city window shows as serving and free, so both
    // kinds appear in one list.
    if (ListCityOfficers(95, city, list.data()) <= 0)
        return;
    PickOfficersUntilCancelled(list.data(), 1049592, 0x80, nullptr);
}
