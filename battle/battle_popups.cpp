/*
 * Runs the modal windows laid over the battle map while the map goes on reacting beneath them. A
 * caller fills in one of four static windows, and WaitOn clears DialogResult, opens the window,
 * starts tracking, waits, stops tracking and closes it again. Event handlers answer by writing
 * DialogResult.result, or DialogResult.done to cancel, while OnTick moves the hover mark and
 * blinks the flags. The hover card and the cell bracket are shared by the windows and keep the
 * pixels they cover, so they have to be hidden before the picture below them changes.
 */
#include "battle/battle_popups.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "baselib/mouse.h"
#include "baselib/named_blocks.h"
#include "baselib/panel_manager.h"
#include "baselib/screen.h"
#include "battle/battle_state.h"
#include "battle/battle_units.h"
#include "battle/battle_view.h"
#include "battle/formation.h"
#include "data/officer_table.h"
#include "media/input_waits.h"
#include "ui/button_drawing.h"
#include "ui/dialog_result.h"
#include "ui/game_window.h"
#include "ui/list_menu_layout.h"
#include "ui/picture_button.h"
#include "ui/scroll_bar.h"
#include "ui/scroll_pictures.h"
#include "ui/screen_canvas.h"

namespace {

constexpr int kRowHeight = 20;
constexpr int kCardW = 136, kCardH = 132;

// Edges that merely touch do not overlap: a square at x 0 with width 32 and one at x 32 are apart.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The card that shows the unit under the pointer.
struct HoverCard {
    Canvas canvas;
    int x = 0xFFFF, y = 0xFFFF;
    bool shown = false;
    // The screen pixels below the card at four bits each, 136 * 132 / 2 = 8976 bytes.
    std::vector<uint8_t> under;

    Rect Area() const { return Rect(x, y, kCardW, kCardH); }
    void Show(int officer) {
        // A second Show would save the card's own picture as the background, and Hide could then
        // never bring the map back.
        if (shown) return;
        const BattleView& v = TheBattleView;
        const Point c = GetUnitCell(officer);
        const Point p = v.CellToPixel(c.x, c.y);
        const int w = v.canvas.width, h = v.canvas.height;
        // The card goes to the side with more room. In a view 640 wide, a unit at 300 is in the
        // left half, so 300 + 80 = 380 is rounded down to 376, a multiple of 8.
        x = std::max(p.x < w / 2 ? p.x + 80 : p.x - 168, 0) & ~7;
        // In the lower half the card's bottom meets the cell's bottom, since p.y - 100 + 132 = p.y
        // + 32; max keeps it from rising above the view.
        y = std::max(p.y < h / 2 ? p.y + 16 : p.y - 100, 0) + v.canvas.originY;
        canvas.SetArea(x, y, kCardW, kCardH);
        under.resize(kCardW * kCardH / 2);
        // The background has to be read before the frame below is drawn over it.
        canvas.GetImage4Plane(0, 0, kCardW, kCardH, under.data());
        shown = true;
        canvas.FillFramed(0, 0, kCardW, kCardH, 9, 5, 0, 0);
        canvas.SetColors(IsDefenceUnit(officer) ? 15 : 14, 0);
        canvas.SetTextMode(kCanvasTextTransparent);
        canvas.SetLineHeight(20);
        const Formation f = static_cast<Formation>(GetUnitFormation(officer));
        // The clamp keeps the index within the three ground names used here.
        const int ground = std::clamp(FormationTerrainClass(f), 0, 2);
        // 武 war, 兵 troops, 体 stamina, 型 ground, 攻撃/防御, 弓攻/弓防, 機動 mobility, 射程 range.
        canvas.MoveTo(8, 6);
        // The labels are written as Shift-JIS bytes, so the source file's encoding does not
        // matter. A hex escape swallows every hex digit after it, so a label must be followed by
        // some other character, such as % or a space.
        canvas.Printf("%-8s \x95\x90%4u\n", GetOfficerName(officer), GetOfficerWar(officer));
        canvas.Printf("\x95\xBA%6u \x91\xCC%4u\n", GetUnitTroops(officer), GetUnitStamina(officer));
        canvas.Printf("%-8s %4s\x8C\x5E\n", FormationFullName(f), GroundKindNames[ground]);
        canvas.Printf("\x8D\x55\x8C\x82/\x96\x68\x8C\xE4 %-2u/%2u\n", FormationAttackForOfficer(f, officer),
                      FormationDefenceForOfficer(f, officer));
        canvas.Printf("\x8B\x7C\x8D\x55/\x8B\x7C\x96\x68 %-2u/%2u\n", FormationBowAttackForOfficer(f, officer),
                      FormationBowDefenceForOfficer(f, officer));
        // Skill 23 adds one to the range shown, so a formation range of 2 reads 3.
        canvas.Printf("\x8B\x40\x93\xAE%3u  \x8E\xCB\x92\xF6%2u", FormationMobilityForOfficer(f, officer),
                      FormationRangeForOfficer(f, officer) + (OfficerHasSkill(officer, 23) ? 1 : 0));
    }
    void Hide() {
        if (!shown) return;
        canvas.PutImage4Plane(0, 0, kCardW, kCardH, RasterCopy, under.data());
        shown = false;
    }
} Card;

// The bracket marks on the cell under the pointer.
struct CellMark {
    bool shown = false;
    Point screen{0, 0};
    // 32 * 32 pixels at four bits each make 512 bytes.
    uint8_t under[512] = {};
    void Show(Point at) {
        if (shown) return;
        // Hide puts the pixels back at this place, wherever the pointer has gone since.
        screen = at;
        ScreenCanvas.GetImage4Plane(at.x, at.y, 32, 32, under);
        shown = true;
        const int x = at.x, y = at.y;
        auto line = [](int x1, int y1, int x2, int y2) { ScreenCanvas.DrawLine(x1, y1, x2, y2, 15); };
        // Each corner is two strokes of 8 pixels, over 0..7 and 24..31, so nothing is drawn
        // outside the saved 32 x 32 square.
        line(x, y, x + 7, y), line(x, y, x, y + 7);
        line(x + 24, y, x + 31, y), line(x + 31, y, x + 31, y + 7);
        line(x, y + 31, x + 7, y + 31), line(x, y + 24, x, y + 31);
        line(x + 24, y + 31, x + 31, y + 31), line(x + 31, y + 24, x + 31, y + 31);
    }
    void Hide() {
        if (!shown) return;
        ScreenCanvas.PutImage4Plane(screen.x, screen.y, 32, 32, RasterCopy, under);
        shown = false;
    }
} Bracket;

// Tracking switches this on and off; the counter makes the flags change on every tenth tick
// instead of each one.
struct BlinkState {
    bool on = false;
    int counter = 0;
} Blink;

}  // namespace

// The common pop-up: the hover marks, the blinking, edge scrolling and the
// map-cell answer.
class BattlePopup : public GameWindow {
public:
    int OnLeftClick(PanelEvent& event) override;
    int OnRightClick(PanelEvent& event) override;
    void OnTick(PanelEvent& event) override;
    int Close() override;
    // 0xFFFF means no item here, which lets a press drag the window. A subclass that returns an
    // item keeps the press for its own OnEvent.
    virtual int ItemAtPoint(const Point&) { return 0xFFFF; }
    void ClearMark();
    void TrackCell();
    // Sizes the window (centred when the position is 0xFFFF) inside the
    // screen and opens it.
    void Place(int x, int y, int w, int h);

    // When false, neither a right click nor a click on the map outside the window ends the wait.
    bool cancellable = true;
    int hoverUnit = kBattleNone;
    // The cell handled last, compared on each tick so that a resting pointer causes no redrawing;
    // kBattleNone in both parts means no cell.
    Point marked{kBattleNone, kBattleNone};
    bool open = false;
    int requestedX = 0xFFFF, requestedY = 0xFFFF;
};

// A window 200 wide on a screen 640 wide is centred at 220. For a window larger than the screen,
// max keeps the clamp's upper bound from falling below 0, and the window starts at the edge.
void BattlePopup::Place(int x, int y, int w, int h) {
    int sw = 0, sh = 0;
    GetScreenSize(sw, sh);
    if (x == 0xFFFF) x = (sw - w) / 2;
    if (y == 0xFFFF) y = (sh - h) / 2;
    x = std::clamp(x, 0, std::max(sw - w, 0));
    y = std::clamp(y, 0, std::max(sh - h, 0));
    CreateModal(id, 0, 0, 0, 0);
    MoveResize(x, y, w, h);
    open = true;
}

// TrackCell shows either the card or the bracket, so hiding one is enough. Resetting the marked
// cell makes the next tick mark the cell under the pointer afresh. The pointer is hidden meanwhile
// so that it does not mix with the restored pixels.
void BattlePopup::ClearMark() {
    GameMouse.Hide();
    if (Card.shown) {
        Card.Hide();
        hoverUnit = kBattleNone;
    } else {
        Bracket.Hide();
    }
    marked = Point(kBattleNone, kBattleNone);
    GameMouse.Show();
}

int BattlePopup::Close() {
    Card.Hide();
    Bracket.Hide();
    hoverUnit = kBattleNone;
    marked = Point(kBattleNone, kBattleNone);
    open = false;
    return GameWindow::Close();
}

// Edge scrolling has the first claim on a click, then the map outside the window, then the
// children and items, and what is left drags the window.
int BattlePopup::OnLeftClick(PanelEvent& event) {
    if (TheBattleView.EdgeScroll()) return 1;
    Point pointer(0, 0);
    GameMouse.Position(pointer);
    const Rect mine(position.x, position.y, rect.w, rect.h);
    const bool inside =
        pointer.x >= mine.x && pointer.y >= mine.y && pointer.x < mine.x + mine.w && pointer.y < mine.y + mine.h;
    if (!inside) {
        if (!cancellable) return 0;
        const Point cell = TheBattleView.PixelToCell(pointer);
        if (cell.x == kBattleNone) return 0;
        // Cell and item answers share one number, with cells starting at 10000: on a map 25 wide,
        // cell (3, 2) gives 10000 + 3 + 50 = 10053. WaitOn takes it apart again.
        DialogResult.result = kBattleCellAnswer + cell.x + kBattleMapWidth * cell.y;
        return 1;
    }
    if (GameWindow::OnLeftClick(event) && event.id != id) return 1;  // a child took it
    if (ItemAtPoint(pointer) != 0xFFFF) return 1;
    // The mark goes first, because the window may be dragged across the pixels it has saved.
    ClearMark();
    DragWithMouse();
    return 0;
}

// Cancelling sets done and leaves result alone, so it cannot be mistaken for item 0.
int BattlePopup::OnRightClick(PanelEvent&) {
    if (!cancellable) return 0;
    DialogResult.done = 1;
    return 1;
}

void BattlePopup::TrackCell() {
    Point pointer(0, 0);
    GameMouse.Position(pointer);
    Point cell = TheBattleView.PixelToCell(pointer);
    const Rect mine(position.x, position.y, rect.w, rect.h);
    Point square(0, 0);
    if (cell.x != kBattleNone) {
        const Point p = TheBattleView.CellToPixel(cell.x, cell.y);
        square = Point(p.x + TheBattleView.canvas.originX, p.y + TheBattleView.canvas.originY);
        // A cell even partly under the window counts as no cell, since a bracket there would be
        // drawn over the window.
        if (Overlaps(Rect(square.x, square.y, 32, 32), mine)) cell = Point(kBattleNone, kBattleNone);
    }
    if (cell.x == marked.x && cell.y == marked.y) return;
    // The old mark must be taken away before the new one saves its background, or the new one
    // would save pieces of the old.
    ClearMark();
    marked = cell;
    if (cell.x == kBattleNone) return;
    GameMouse.Hide();
    const int unit = UnitAtCell(cell.x, cell.y);
    if (unit != kBattleNone) {
        hoverUnit = unit;
        Card.Show(unit);
    } else {
        Bracket.Show(square);
    }
    GameMouse.Show();
}

// Marks the cell under the pointer on each tick, and on every tenth tick while blinking is on
// flips the phase and redraws the units that can still act.
void BattlePopup::OnTick(PanelEvent&) {
    if (IsBattleUnseen()) return;
    TrackCell();
    TheBattleView.UpdateEdgeCursor(true);
    if (!Blink.on) return;
    if (++Blink.counter < 10) return;
    Blink.counter = 0;
    BlinkPhase ^= 1;
    const Rect mine(position.x, position.y, rect.w, rect.h);
    const int side = GetCurrentSide();
    // The count of 400 ends the walk even if the unit chain should loop.
    for (int u = GetSideUnitHead(side), n = 0; u != kBattleNone && n < 400; u = GetOfficerNext(u), ++n) {
        if (!CanUnitStillAct(u) || !IsUnitInView(u)) continue;
        const Point c = GetUnitCell(u);
        const Point p = TheBattleView.CellToPixel(c.x, c.y);
        const Rect square(p.x + TheBattleView.canvas.originX, p.y + TheBattleView.canvas.originY, 32, 32);
        // Cells below the window or the card are left out, as redrawing them would paint the map
        // over it.
        if (Overlaps(square, mine) || (Card.shown && Overlaps(square, Card.Area()))) continue;
        Point pointer(0, 0);
        GameMouse.Position(pointer);
        // The pointer is hidden only when the 24 x 24 box around it touches the cell, which spares
        // it from flickering at every unit.
        const bool hide = Overlaps(square, Rect(pointer.x - 12, pointer.y - 12, 24, 24));
        if (hide) GameMouse.Hide();
        // The bracket's saved pixels would be out of date after the redraw, and hiding it later
        // would bring the old flag back.
        if (Bracket.shown && Bracket.screen.x == square.x && Bracket.screen.y == square.y) Bracket.Hide();
        RedrawBattleCell(c.x, c.y);
        if (hide) GameMouse.Show();
    }
}

// The list of texts.
class BattleListMenu : public BattlePopup {
public:
    // The bar is a member and still exists while this body runs, so it can be unlinked before it
    // is destroyed.
    ~BattleListMenu() override { RemoveChild(&bar); }
    int Open() override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;
    int ItemAtPoint(const Point& p) override;
    void DrawLine(int line);
    void DrawLines();

    // Only the pointers are kept, so the strings must live until the menu has answered.
    const char* texts[50] = {};
    int count = 0, visible = 0, first = 0, highlighted = 0xFFFF, textWidth = 0, minWidth = 0;
    bool barShown = false;
    VScrollBar bar;
};

// Shows at most ten rows and adds the bar for longer lists. Opening again starts from the first
// row with nothing highlighted.
int BattleListMenu::Open() {
    visible = std::min(count, 10);
    first = 0;
    highlighted = 0xFFFF;
    barShown = count > 10;
    int widest = 0;
    for (int i = 0; i < count; ++i) widest = std::max(widest, static_cast<int>(std::strlen(texts[i])));
    // Widths count bytes at 8 pixels, so a two-byte character takes 16. With a longest text of 14
    // bytes and a minWidth of 100, max(14, 12) * 8 gives 112 pixels.
    textWidth = std::max(widest, minWidth / 8) * 8;
    const int w = textWidth + (barShown ? 24 : 8), h = visible * kRowHeight + 20;
    // The window is used again and again, so the bar is unlinked first and never added twice, nor
    // left over on a short list.
    RemoveChild(&bar);
    if (barShown) {
        AddChild(&bar);
        bar.position = Point(0, 0);
        bar.span = Point(0, visible);
        bar.minimum = Point(0, 0);
        bar.maximum = Point(0, count);
        const ScrollArrowPictures down = StandardArrowPictures(ArrowDown), up = StandardArrowPictures(ArrowUp);
        bar.firstArrow.normalPicture = down.normal;
        bar.firstArrow.pressedPicture = down.pressed;
        bar.secondArrow.normalPicture = up.normal;
        bar.secondArrow.pressedPicture = up.pressed;
        bar.Layout(w - 20, 16, 16, visible * kRowHeight);
    }
    Place(requestedX, requestedY, w, h);
    return 1;
}

void BattleListMenu::PaintContents() {
    canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 3, 0);
    DrawLines();
}

// Takes an index into the whole list and ignores rows that are scrolled out of sight, so callers
// need not check.
void BattleListMenu::DrawLine(int line) {
    const int k = line - first;
    if (line < 0 || line >= count || k < 0 || k >= visible) return;
    canvas.Select();
    DrawLabelBox(4, 16 + kRowHeight * k, textWidth, kRowHeight, texts[line], 12, line == highlighted ? 1 : 0, 15);
}

void BattleListMenu::DrawLines() {
    DeferScreenUpdate(&canvas, 0);
    for (int k = 0; k < visible; ++k) DrawLine(first + k);
    DeferScreenUpdate(&canvas, 1);
}

// Uses the same offsets of 4 and 16 as DrawLine. A point 45 pixels below the window's top gives
// (45 - 16) / 20 = 1, the second visible row, and first turns it into a list index.
int BattleListMenu::ItemAtPoint(const Point& p) {
    const int x = p.x - position.x - 4, y = p.y - position.y - 16;
    if (x < 0 || y < 0 || x >= textWidth || y >= visible * kRowHeight) return 0xFFFF;
    return y / kRowHeight + first;
}

void BattleListMenu::OnEvent(PanelEvent& event) {
    // Once an answer is set, further clicks must not replace it before WaitOn has read it.
    if (event.type != PanelEventLeftClick || DialogResult.result != kNoDialogResult) return;
    if (barShown && event.id != id) {
        // The bar's position is the index of the top row; rows are redrawn only when it has really
        // moved.
        if (bar.position.y == first) {
            WaitButtonsReleased();
        } else {
            first = bar.position.y;
            GameMouse.Hide();
            DrawLines();
            GameMouse.Show();
        }
        return;
    }
    TrackRowUnderPointer(highlighted, [this](const Point& p) { return ItemAtPoint(p); },
                         [this](int line) { DrawLine(line); });
    // Ending the press off the rows leaves 0xFFFF here, and the menu keeps waiting.
    if (highlighted != 0xFFFF) DialogResult.result = highlighted;
}

// The grid of icon buttons.
class BattleIconGrid : public BattlePopup {
public:
    int Open() override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override { canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 3, 0); }
    // Any point counts as an item, so the common click handler never starts a drag; OnEvent
    // decides between a button and a drag.
    int ItemAtPoint(const Point&) override { return 0; }
    // Walks the current count, so it must run before count changes, or buttons of a larger earlier
    // grid would stay linked.
    void RemoveButtons() {
        for (int i = 0; i < count; ++i) RemoveChild(&buttons[i]);
    }

    IconPictureButton buttons[40];
    int count = 0;
};

int BattleIconGrid::Open() {
    RemoveButtons();
    for (int i = 0; i < count; ++i) AddChild(&buttons[i]);
    // Ten icons to a row: 23 icons need (23 + 9) / 10 = 3 rows and a window of 344 x 120. An empty
    // grid still gets the size of one icon.
    const int rows = std::max((count + 9) / 10, 1);
    Place(requestedX, requestedY, 24 + 32 * std::min(std::max(count, 1), 10), 12 + 36 * rows);
    return 1;
}

void BattleIconGrid::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick || DialogResult.result != kNoDialogResult) return;
    // The low 12 bits of a button's id are 512 plus its index, as given in RunBattleIconGrid, so
    // 515 is icon 3.
    const int n = (event.id & 0xFFF) - 512;
    if (n >= 0 && n < count) {
        DialogResult.result = n;
        return;
    }
    ClearMark();
    DragWithMouse();
}

// The box that asks for a cell.
class BattleMessageBox : public BattlePopup {
public:
    int Open() override;
    void PaintContents() override;
    // The box has no items of its own; it is answered by a click on the map or a cancel in the
    // common handlers.
    void OnEvent(PanelEvent&) override {}

    const char* text = "";
};

// Counts bytes per line at 8 pixels each: "AB\nCDE" has a widest line of 3 and two lines, so the
// minimum width of 160 applies and the height is 72.
int BattleMessageBox::Open() {
    int widest = 0, lines = 1, run = 0;
    for (const char* p = text; *p != 0; ++p) {
        if (*p == '\n') {
            ++lines;
            run = 0;
        } else {
            widest = std::max(widest, ++run);
        }
    }
    Place(requestedX, requestedY, std::max(8 * widest + 32, 160), 20 * lines + 32);
    return 1;
}

void BattleMessageBox::PaintContents() {
    canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 3, 0);
    canvas.SetDialogText();
    canvas.PrintfAt(16, 16, "%s", text);
}

// The chooser of a unit's facing.
class DirectionChooser : public BattlePopup {
public:
    void Build();
    int Open() override;
    void PaintContents() override;
    void OnEvent(PanelEvent& event) override;
    int ItemAtPoint(const Point&) override { return 0; }

    PictureButton close;
    PictureButton directions[4];
    int unit = kBattleNone;
};

// Directions run 0 up, 1 right, 2 down, 3 left around the middle cell at (48, 64), so button 1
// stands at (80, 64). The order matters, because the index is the answer. Each button's two
// pictures lie 512 bytes apart, one 32 x 32 picture.
void DirectionChooser::Build() {
    close.InitBounds(256, 80, 8, 40, 20, 14752, 15152, false);
    static const int dx[4] = {0, 1, 0, -1}, dy[4] = {-1, 0, 1, 0};
    for (int d = 0; d < 4; ++d)
        directions[d].InitBoundsInBlock(512 + d, 48 + 32 * dx[d], 64 + 32 * dy[d], 32, 32,
                                        26624u + 1024u * static_cast<uint32_t>(d),
                                        26624u + 1024u * static_cast<uint32_t>(d) + 512u, &MGMem, false);
}

int DirectionChooser::Open() {
    RemoveChild(&close);
    for (PictureButton& b : directions) RemoveChild(&b);
    AddChild(&close);
    for (PictureButton& b : directions) AddChild(&b);
    Place(requestedX, requestedY, 128, 136);
    // The unit itself in the middle of the cross.
    uint8_t picture[512] = {};
    const int formation = GetUnitFormation(unit);
    // The unit is drawn as four quarters put together in memory, so it reaches the screen in one
    // piece.
    for (int q = 0; q < 4; ++q) {
        PlanarTile tile{};
        DrawUnitQuarter(unit, q, formation, 0, false, tile);
        PlaceTileQuadrant(q, tile, picture);
    }
    canvas.PutImage4Plane(48, 64, 32, 32, RasterCopy, picture);
    return 1;
}

void DirectionChooser::PaintContents() {
    canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 3, 0);
    canvas.SetColors(15, 0);
    canvas.SetTextMode(kCanvasTextTransparent);
    canvas.PrintfAt(8, 8, "%s", "\x95\x94\x91\xE0\x95\xFB\x8C\xFC");  // 部隊方向
}

// The close button cancels, ids 512 to 515 answer 0 to 3, and a press on the window itself drags
// it.
void DirectionChooser::OnEvent(PanelEvent& event) {
    if (event.type != PanelEventLeftClick) return;
    const int n = event.id & 0xFFF;
    if (n == 256)
        DialogResult.done = 1;
    else if (n >= 512 && n <= 515)
        DialogResult.result = n - 512;
    else if (event.id == id) {
        ClearMark();
        DragWithMouse();
    }
}

namespace {

// Built on first use and kept from then on, so settings from the last run remain until a caller
// overwrites them.
BattleListMenu& ListMenu() {
    static BattleListMenu menu;
    return menu;
}
BattleIconGrid& IconGrid() {
    static BattleIconGrid grid;
    return grid;
}
BattleMessageBox& CellBox() {
    static BattleMessageBox box;
    return box;
}
DirectionChooser& Chooser() {
    static DirectionChooser chooser;
    return chooser;
}

// Opens the pop-up, waits for its answer with the map alive, and closes it.
int WaitOn(BattlePopup& popup, int& x, int& y) {
    // An old answer has to be cleared before opening, since the list and the grid ignore clicks
    // while a result is set.
    DialogResult.result = kNoDialogResult;
    DialogResult.done = 0;
    popup.Open();
    BeginPopupTracking();
    int answer = WaitDialogResult();
    EndPopupTracking();
    // Splits a cell answer for the caller: 10053 on a map 25 wide gives x = 53 % 25 = 3 and y = 53
    // / 25 = 2. For any other answer x and y stay untouched.
    if (answer >= kBattleCellAnswer && answer < kBattleCellAnswer + kBattleCellCount) {
        x = (answer - kBattleCellAnswer) % kBattleMapWidth;
        y = (answer - kBattleCellAnswer) / kBattleMapWidth;
        answer = kBattleCellAnswer;
    }
    popup.Close();
    return answer;
}

}  // namespace

// Place hands the id to CreateModal, so ids must be set before the first opening. The chooser's
// buttons never change and are built here; the grid's are made for each run.
void BuildBattlePopups() {
    ListMenu().id = 1;
    IconGrid().id = 1;
    CellBox().id = 28;
    Chooser().id = 29;
    Chooser().Build();
    Card = HoverCard{};
    Blink = BlinkState{};
}

// Drops the marks without putting their pixels back, as those belong to a map picture that is no
// longer valid.
void ClearPopupHover() {
    Card.shown = false;
    Bracket.shown = false;
    Blink = BlinkState{};
    BlinkPhase = 0;
}

int RunBattleListMenu(int& x, int& y, const char* const* texts, int count, int minWidth) {
    BattleListMenu& menu = ListMenu();
    // Texts beyond the fiftieth are left out, and a negative count gives an empty menu.
    menu.count = std::clamp(count, 0, 50);
    for (int i = 0; i < menu.count; ++i) menu.texts[i] = texts[i];
    menu.minWidth = minWidth;
    menu.cancellable = true;
    menu.requestedX = menu.requestedY = 0xFFFF;
    return WaitOn(menu, x, y);
}

int ChooseFromBattleMenu(const char* const* texts, int count, int minWidth) {
    int x = 0, y = 0;
    const int answer = RunBattleListMenu(x, y, texts, count, minWidth);
    // Callers of this form want an item only, so a click on the map counts as a cancel.
    return answer == kBattleCellAnswer ? kBattleCancelled : answer;
}

int RunBattleIconGrid(int& x, int& y, const uint32_t* icons, int count, bool cancellable) {
    BattleIconGrid& grid = IconGrid();
    // The old buttons are unlinked while the old count still holds.
    grid.RemoveButtons();
    grid.count = std::clamp(count, 0, 40);
    // Icon 13 falls in column 3 of row 1, at x = 12 + 96 = 108 and y = 12 + 36 = 48.
    for (int i = 0; i < grid.count; ++i)
        grid.buttons[i].InitBounds(512 + i, 12 + 32 * (i % 10), 12 + 36 * (i / 10), 32, 24, 16320, 16704, icons[i]);
    grid.cancellable = cancellable;
    grid.requestedX = grid.requestedY = 0xFFFF;
    const int answer = WaitOn(grid, x, y);
    grid.RemoveButtons();
    return answer;
}

int ChooseFromBattleIcons(const uint32_t* icons, int count, bool cancellable) {
    int x = 0, y = 0;
    const int answer = RunBattleIconGrid(x, y, icons, count, cancellable);
    return answer == kBattleCellAnswer ? kBattleCancelled : answer;
}

int AskBattleCell(int& x, int& y, const char* text) {
    BattleMessageBox& box = CellBox();
    box.text = text != nullptr ? text : "";
    box.cancellable = true;
    box.requestedX = box.requestedY = 0xFFFF;
    return WaitOn(box, x, y);
}

// Gives kBattleNone on cancel as well as for a cell without a unit, so callers cannot tell the two
// apart.
int AskBattleUnit(const char* text) {
    int x = 0, y = 0;
    if (AskBattleCell(x, y, text) != kBattleCellAnswer) return kBattleNone;
    return UnitAtCell(x, y);
}

int ChooseUnitDirection(int officer) {
    DirectionChooser& chooser = Chooser();
    chooser.unit = officer;
    chooser.cancellable = true;
    Point pointer(0, 0);
    GameMouse.Position(pointer);
    // Puts the middle of the cross, (64, 80) in the window, under the pointer, with x rounded down
    // to a multiple of 8: 301 gives 237, then 232. Place sees to the far edges of the screen.
    chooser.requestedX = std::max((pointer.x - 64) / 8 * 8, 0);
    chooser.requestedY = std::max(pointer.y - 80, 0);
    int x = 0, y = 0;
    for (;;) {
        const int answer = WaitOn(chooser, x, y);
        if (answer != kBattleCellAnswer) return answer;  // a map click is no answer here
    }
}

void BeginPopupTracking() {
    TheBattleView.EnableEdgeScroll();
    Blink.on = true;
    Blink.counter = 0;
    BlinkPhase = 0;
}

// The phase returns to 0 before the units are redrawn, so no flag is left in its other blinking
// state.
void EndPopupTracking() {
    Blink.on = false;
    Blink.counter = 0;
    BlinkPhase = 0;
    const int side = GetCurrentSide();
    for (int u = GetSideUnitHead(side), n = 0; u != kBattleNone && n < 400; u = GetOfficerNext(u), ++n)
        if (CanUnitStillAct(u)) RedrawUnitCell(u);
    TheBattleView.DisableEdgeScroll();
}

// Blinking and its clean-up both use this test, so the units redrawn at the end are chosen as the
// blinking ones were.
bool CanUnitStillAct(int officer) { return IsUnitOnMap(officer) && !HasUnitActed(officer) && !IsUnitConfused(officer); }

// Take this mask before closing anything, because Close clears the flags it reads.
int GetOpenBattlePopups() {
    int open = 0;
    if (ListMenu().open) open |= 1;
    if (IconGrid().open) open |= 2;
    if (CellBox().open) open |= 4;
    if (Chooser().open) open |= 8;
    return open;
}

void CloseBattlePopups(int open) {
    if (open & 1) ListMenu().Close();
    if (open & 2) IconGrid().Close();
    if (open & 4) CellBox().Close();
    if (open & 8) Chooser().Close();
}

// Opens in the reverse of the closing order. Each Open lays its window out anew, so a list is back
// at its top row, but the pending DialogResult is not touched.
void ReopenBattlePopups(int open) {
    if (open & 8) Chooser().Open();
    if (open & 4) CellBox().Open();
    if (open & 2) IconGrid().Open();
    if (open & 1) ListMenu().Open();
}
