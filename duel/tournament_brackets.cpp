/*
 * Shows the tournament bracket and the team set-up dialog. RunBracket opens a window over the
 * stored bracket picture, lights the last winner's path, saves the area for the next showing and
 * then serves the buttons until the player goes on or aborts. From the team bracket it opens the
 * set-up dialog in a restricted mode, where members only change places within a team. Both windows
 * work directly on the shared entrant tables, so a change counts at once, and their clicks come
 * back to the loops through DialogResult.
 */
#include "duel/tournament_brackets.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "baselib/file.h"
#include "baselib/keyqueue.h"
#include "baselib/panel_manager.h"
#include "baselib/screen.h"
#include "data/officer_table.h"
#include "data/record_io.h"
#include "duel/duel_screen.h"
#include "duel/tournament_entrants.h"
#include "duel/tournament_texts.h"
#include "media/display_kind.h"
#include "media/frame_pacing.h"
#include "media/input_waits.h"
#include "media/music.h"
#include "media/palette_ops.h"
#include "screens/background_fill.h"
#include "screens/map_files.h"
#include "screens/officer_table.h"
#include "ui/dialog_result.h"
#include "ui/event_still.h"
#include "ui/game_window.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/picture_button.h"
#include "ui/play_area.h"
#include "ui/popup_window.h"
#include "ui/text_button.h"

// The tournament's own 8 colours, then the battle's 8 fixed ones, as
// (blue, red, green) at 4 bits.
const uint8_t TournamentPaletteTriplets[16 * 3] = {
    0, 0, 0, 3, 2, 4, 4, 3, 5, 5, 3, 7, 6, 0, 8, 2, 5, 4, 6, 6, 6, 8, 3, 9,
    1, 2, 2, 7, 1, 4, 0, 11, 3, 4, 11, 7, 1, 2, 6, 9, 6, 8, 8, 14, 10, 12, 14, 13,
};

namespace {

// Byte offsets from kBracketPiecesAt. At 4 bits a pixel a piece takes w x h / 2 bytes, so the 24
// by 20 computer mark fills 240 bytes and the player mark starts right after it.
constexpr int kComputerMark = 0, kPlayerMark = 240, kHorizontal = 480;
// The row is the side and the parity of the group (left even, left odd, right even, right odd),
// the column the stage. A change in kVerticalHeight needs new offsets here, since the pieces lie
// end to end: 608 + 8 x 24 / 2 = 704.
constexpr int kVertical[4][3] = {{608, 992, 1696}, {704, 1168, 2016}, {800, 1344, 2336}, {896, 1520, 2656}};
constexpr int kVerticalHeight[3] = {24, 44, 80};
constexpr int kFinalLeft = 2976, kFinalRight = 3328, kFinalJoint = 3168;
constexpr int kStartId = 200, kAbortId = 201, kNoWaitId = 150, kSwapId = 160, kFirstNameId = 100;
constexpr int kAbortQuestion = 13092, kPickPrompt = 13091;
constexpr uint32_t kByName = 0;  // the sorted pick list goes by the names' reading
constexpr int kChampionScene = 18;

std::vector<uint8_t> Pictures;
std::vector<uint8_t> SavedBracket;  // the bracket area as last shown
bool SavedTeam = false;
// Where the set-up dialog opens. An x of 0xFFFF means not placed yet, and the dialog then centres
// itself; a drag is remembered here until ResetBracketScreens.
Point SetupPlace{0xFFFF, 0};

const uint8_t* Piece(int offset) { return Pictures.data() + kBracketPiecesAt + offset; }

void Put(Canvas& canvas, int offset, int x, int y, int w, int h) {
    // Without the whole picture file there is nothing to read from, so the piece is left out and
    // the bracket still works with its buttons.
    if (Pictures.size() < static_cast<size_t>(kTournamentPicturesSize)) return;
    canvas.PutImage4Plane(x, y, w, h, RasterCopy, Piece(offset));
}

Rect BracketArea(bool team) { return team ? Rect(272, 72, 152, 256) : Rect(160, 72, 320, 256); }

Canvas GameAreaCanvas() {
    int sw = 0, sh = 0;
    GetScreenSize(sw, sh);
    Canvas c;
    c.Init();
    c.SetArea(PlayArea().x, sh > 480 ? 96 : 40, 640, 400);
    c.SetColors(15, 0);
    c.SetTextMode(kCanvasTextTransparent);
    return c;
}

void DrawStrips() {
    if (Pictures.size() < static_cast<size_t>(kTournamentPicturesSize)) return;
    DrawScreenSurround(Pictures.data(), {{153600, 165440, 177280, 189120}, 200960, 128000, 140800, 218880});
}

void DrawChampionName(Canvas& c, int x, int y, const char* name) {
    c.SetColors(15, 0);
    c.PutTextAt(x, y, name);
}

}  // namespace

// Loads the pictures once and keeps them. A missing file, another size or a short read leaves
// Pictures empty, and the drawing code tests its size before it takes a pointer into it.
bool LoadTournamentPictures() {
    if (Pictures.size() == static_cast<size_t>(kTournamentPicturesSize)) return true;
    FileObject file;
    Pictures.clear();
    if (!OpenDataFile(file, kTournamentPicturesFile, FileOpenRead)) return false;
    std::vector<uint8_t> bytes(kTournamentPicturesSize);
    const bool ok = file.GetSize() == kTournamentPicturesSize && ReadFileExactly(file, bytes.data(), kTournamentPicturesSize);
    CloseFile(file.handle);
    if (ok) Pictures = std::move(bytes);
    return ok;
}

void ResetBracketScreens() {
    SavedBracket.clear();
    SetupPlace = Point(0xFFFF, 0);
}

// The text lies in one static buffer that the next call overwrites, so a caller that keeps it must
// copy it, as TeamNameCopy does.
const char* TeamName(int slot) {
    static char name[32];
    std::snprintf(name, sizeof name, kTeamSuffix, GetOfficerNameOrDashes(TeamLeader(slot)));
    return name;
}

// Writes the pieces of one slot's path through one stage to out, which needs room for three, and
// returns their number. Singles slot 5 at stage 0 gets a line at (160, 248), a riser at (192, 232)
// and the next line at (200, 232). Its neighbour, slot 4, comes down from 216 to that same line.
int BracketPiecesFor(int slot, int stage, bool team, BracketPiece* out) {
    const int shift = team ? 0 : 112;
    const bool right = slot >= 8;
    // The group number halves with each stage, so slots 4 and 5 are both group 2 at stage 1 and
    // share their pieces from there on.
    const auto group = [slot](int s) { return (slot % 8) >> s; };
    const auto h = [&](int s) {
        static const int odd[3] = {104, 160, 268}, even[3] = {72, 88, 124}, step[3] = {72, 144, 0};
        const int g = group(s);
        // The right half leaves shift out because only the singles bracket has slots from 8 up;
        // the team bracket stops at 7.
        const int x = right ? 288 - 40 * s + 272 - 112 : 40 * s + 272 - shift;
        return BracketPiece{kHorizontal, x, (g & 1 ? odd[s] : even[s]) + (g / 2) * step[s], 32, 8};
    };
    const auto v = [&](int s) {
        static const int odd[3] = {88, 124, 196}, even[3] = {72, 88, 124}, step[3] = {72, 144, 0};
        const int g = group(s);
        const int x = right ? 280 - 40 * s + 272 - 112 : 40 * s + 32 + 272 - shift;
        const int kind = (right ? 2 : 0) + (g & 1);
        return BracketPiece{kVertical[kind][s], x, (g & 1 ? odd[s] : even[s]) + (g / 2) * step[s], 8, kVerticalHeight[s]};
    };
    int n = 0;
    switch (stage) {
    case 0: out[n++] = h(0), out[n++] = v(0), out[n++] = h(1); break;
    case 1: out[n++] = v(1), out[n++] = h(2); break;
    case 2:
        out[n++] = v(2);
        // Stage 2 is the last for eight teams, so the line to the champion's name is added here;
        // singles have theirs at stage 3.
        if (team) out[n++] = BracketPiece{kHorizontal, 392, 196, 32, 8};
        break;
    case 3:
        if (!team) {
            out[n++] = right ? BracketPiece{kFinalRight, 312, 196, 48, 8} : BracketPiece{kFinalLeft, 280, 196, 48, 8};
            out[n++] = BracketPiece{kFinalJoint, 312, 176, 16, 20};
        }
        break;
    default: break;
    }
    return n;
}

// Draws one slot's path for one stage, lit or from the dim copies kDimTwin bytes further on.
// Lighting the final stage also writes the champion's name and shows the still, which holds up the
// caller until its waits are over.
void DrawBracketProgress(Canvas& canvas, int slot, int stage, bool lit) {
    BracketPiece pieces[3];
    const bool team = IsTeamTournament();
    const int n = BracketPiecesFor(slot, stage, team, pieces);
    for (int i = 0; i < n; ++i)
        Put(canvas, pieces[i].offset + (lit ? 0 : kDimTwin), pieces[i].x, pieces[i].y, pieces[i].w, pieces[i].h);
    if (!lit) return;
    if (!team && stage == 3) {
        const char* name = GetOfficerNameOrDashes(EntrantTable[slot][0]);
        // Centres the name on x = 320 at 8 pixels a character: 8 characters start at 288, 6 at
        // 296.
        DrawChampionName(canvas, 288 + (8 - static_cast<int>(std::strlen(name))) * 4, 160, name);
        ShowTournamentStill(27);
    } else if (team && stage == 2) {
        DrawChampionName(canvas, 424, 192, TeamName(slot));
        ShowTournamentStill(28);
    }
}

void ShowTournamentStill(int still) {
    int sw = 0, sh = 0;
    GetScreenSize(sw, sh);
    // The division and multiplication by 8 round down to a multiple of 8: a width of 640 gives
    // 196, then 192.
    const int x = (sw - 248) / 2 / 8 * 8;
    const int y = sh <= 400 ? 96 : sh == 480 ? 136 : 196;
    PopupWindow window;
    window.Open(x, y, 248, 168, true, 0);
    DrawEventStill(window.canvas, still);
    // The picture stands alone for up to two seconds before the music starts, then for up to two
    // more; a click cuts short only the wait it falls in.
    WaitTenthsOrClick(20);
    PlaySceneMusic(kChampionScene);
    SetMusicRepeat(0);
    WaitTenthsOrClick(20);
    window.Close();
}

namespace {

// The full-size bracket screen. It owns its buttons and the texts of the names, while the panel
// code gets bare pointers to the buttons; Start must come before any drawing, and Close detaches
// the buttons before they are destroyed with the window.
class BracketWindow : public GameWindow {
public:
    explicit BracketWindow(bool team) : team_(team) {}
    void Start() {
        Canvas area = GameAreaCanvas();
        CreateModal(0, area.originX, area.originY, 640, 400);
        const int slots = team_ ? 8 : 16;
        struct Spec {
            int id, x, w;
            const char* label;
        };
        std::vector<Spec> specs = {{kNoWaitId, 464, 40, kNoWaitLabel}, {kStartId, 504, 40, kStartLabel}, {kAbortId, 544, 40, kAbortLabel}};
        if (team_) specs.push_back({kSwapId, 424, 40, kSwapLabel});
        for (const Spec& s : specs) {
            auto b = std::make_unique<TextButton>(s.id, s.x, 24, s.w, 20);
            b->label = s.label;
            buttons_.push_back(std::move(b));
        }
        for (int slot = 0; slot < slots; ++slot) {
            const Rect r = NameRect(slot);
            auto b = std::make_unique<TextButton>(kFirstNameId + slot, r.x, r.y, r.w, r.h);
            b->label = team_ ? TeamNameCopy(slot) : NameCopy(slot);
            // Bit 0 of StageBits stands for a slot still in the running, so the name of a slot
            // that is out cannot be clicked to change who plays it.
            b->enabled = (StageBits[slot] & 1) != 0;
            buttons_.push_back(std::move(b));
        }
        for (auto& b : buttons_) AddChild(b.get());
        MoveResize(area.originX, area.originY, 640, 400);
    }
    int Close() override {
        const int closed = (state & PanelOpen) != 0 ? GameWindow::Close() : 0;
        for (auto& b : buttons_) RemoveChild(b.get());
        return closed;
    }
    void PaintContents() override {
        canvas.SetColors(15, 0);
        canvas.SetTextMode(kCanvasTextTransparent);
        if (Pictures.size() == static_cast<size_t>(kTournamentPicturesSize)) {
            // The background is stored as four quarters of 320 x 200 / 2 = 32000 bytes, the left
            // column first and each column from the top.
            canvas.PutImage4Plane(0, 0, 320, 200, RasterCopy, Pictures.data());
            canvas.PutImage4Plane(0, 200, 320, 200, RasterCopy, Pictures.data() + 32000);
            canvas.PutImage4Plane(320, 0, 320, 200, RasterCopy, Pictures.data() + 64000);
            canvas.PutImage4Plane(320, 200, 320, 200, RasterCopy, Pictures.data() + 96000);
        } else {
            canvas.FillFramed(0, 0, 640, 400, 9, 5, 0, 0);
        }
        const Rect area = BracketArea(team_);
        // The saved area is used only if its size and mode both fit: 152 x 256 / 2 = 19456 bytes
        // for teams, 40960 for singles. Otherwise every path is drawn dim, which is how a new
        // tournament starts.
        if (SavedBracket.size() == static_cast<size_t>(area.w * area.h / 2) && SavedTeam == team_) {
            canvas.PutImage4Plane(area.x, area.y, area.w, area.h, RasterCopy, SavedBracket.data());
        } else {
            const int slots = team_ ? 8 : 16, stages = team_ ? 3 : 4;
            for (int slot = 0; slot < slots; ++slot)
                for (int s = 0; s < stages; ++s) DrawBracketProgress(canvas, slot, s, false);
        }
        for (int slot = 0; slot < (team_ ? 8 : 16); ++slot) DrawMark(slot);
    }
    void DrawMark(int slot) {
        const Rect r = NameRect(slot);
        const int x = team_ ? 144 : slot < 8 ? 48 : 568;
        Put(canvas, ComputerPlayed[slot] ? kComputerMark : kPlayerMark, x, r.y, 24, 20);
    }
    // Must run after the winner's path is lit, because the next showing starts from this copy and
    // lights only its own winner's stage. Paths won earlier live on nowhere else.
    void SaveArea() {
        const Rect area = BracketArea(team_);
        SavedBracket.assign(static_cast<size_t>(area.w * area.h / 2), 0);
        canvas.GetImage4Plane(area.x, area.y, area.w, area.h, SavedBracket.data());
        SavedTeam = team_;
    }
    void RelabelTeams() {
        for (int slot = 0; slot < 8; ++slot)
            for (auto& b : buttons_)
                if (b->id == kFirstNameId + slot) {
                    b->label = TeamNameCopy(slot);
                    canvas.Select();
                    b->DrawState(0);
                }
    }
    // Sets no result, unlike the set-up dialog, where a right click counts as cancel.
    int OnRightClick(PanelEvent&) override { return 1; }
    void OnEvent(PanelEvent& event) override {
        if (event.type != PanelEventLeftClick) return;
        // A click on the window itself carries the window's own id and is dropped; only the
        // buttons give a result.
        if (event.id == id) return;
        DialogResult.result = event.id;
    }

private:
    Rect NameRect(int slot) const {
        if (team_) return Rect(176, 64 + 36 * slot, 88, 24);
        return Rect(slot < 8 ? 80 : 488, 64 + 36 * (slot % 8), 72, 20);
    }
    // The labels are kept here: the name texts are only lent.
    const char* TeamNameCopy(int slot) {
        std::snprintf(names_[slot], sizeof names_[slot], "%s", TeamName(slot));
        return names_[slot];
    }
    const char* NameCopy(int slot) {
        std::snprintf(names_[slot], sizeof names_[slot], "%s", GetOfficerNameOrDashes(EntrantTable[slot][0]));
        return names_[slot];
    }
    bool team_;
    std::vector<std::unique_ptr<TextButton>> buttons_;
    char names_[16][32] = {};
};

// Returns 1 to go on and 0 when the player aborts. A winner of kNoEntrant starts a fresh bracket;
// any other slot has its path for the given stage lit on top of the saved one.
int RunBracket(bool team, int winner, int stage) {
    LoadTournamentPictures();
    if (winner == kNoEntrant) SavedBracket.clear();
    FadeToBlack();
    BracketWindow window(team);
    window.Start();
    DrawStrips();
    const int depth = GetPaletteDepth();
    // The triplets hold 4-bit levels, so the depth is set to 4 for this fade only and then put
    // back for the palettes that follow.
    SetPaletteDepth(4);
    FadeInPalette(TournamentPaletteTriplets, true);
    SetPaletteDepth(depth);
    if (winner != kNoEntrant) {
        WaitTenthsOrClick(30);
        window.canvas.Select();
        DrawBracketProgress(window.canvas, winner, stage, true);
    }
    window.SaveArea();
    int result = 1;
    // With BracketNoWait already set the loop is skipped, and the bracket is shown and closed
    // without asking. The no-wait button sets it, and nothing here clears it again.
    while (!BracketNoWait) {
        const int id = WaitDialogResult();
        if (id == kStartId) break;
        if (id == kNoWaitId) {
            BracketNoWait = true;
            break;
        }
        if (id == kAbortId) {
            if (AskYesNo(FormatMessage(kAbortQuestion)) != 0) {
                result = 0;
                break;
            }
        } else if (id == kSwapId && team) {
            // The dialog changes EntrantTable itself or puts it back on cancel, so its result is
            // not needed; the labels are simply made anew from the table.
            RunTeamSetupDialog(false);
            window.canvas.Select();
            window.RelabelTeams();
        } else if (id >= kFirstNameId && id < kFirstNameId + (team ? 8 : 16)) {
            const int slot = id - kFirstNameId;
            // A click on a name hands the slot from player to computer or back; RunBout reads this
            // flag when the bout is fought.
            ComputerPlayed[slot] = !ComputerPlayed[slot];
            window.canvas.Select();
            window.DrawMark(slot);
        }
    }
    FadeToBlack();
    window.Close();
    FillScreenBackground();
    return result;
}

}  // namespace

int RunIndividualBracket(int winner, int stage) { return RunBracket(false, winner, stage); }
int RunTeamBracket(int winner, int stage) { return RunBracket(true, winner, stage); }

namespace {

constexpr int kOkId = 200, kCancelId = 201, kFillId = 110, kSelectModeId = 120, kSwapModeId = 121;
constexpr int kFirstGroupId = 100, kFirstCellId = 150, kCells = 40;
const char* const kGroupNames[8] = {kGroup1, kGroup2, kGroup3, kGroup4, kGroup5, kGroup6, kGroup7, kGroup8};
const char* const kPositionNames[5] = {kPosition1, kPosition2, kPosition3, kPosition4, kPosition5};

// Cells count through the teams five at a time: cell 17 is team 3, position 2. Being a reference,
// it lets callers write and swap entries in place.
uint16_t& Cell(int c) { return EntrantTable[c / kTeamPositions][c % kTeamPositions]; }
bool TeamInRunning(int team) { return (StageBits[team] & 1) != 0; }

// Every empty cell of the eight teams gets a random present officer.
void FillEmptyCells() {
    for (int c = 0; c < kCells; ++c) {
        if (Cell(c) != kNoEntrant) continue;
        const int o = DrawRandomOfficer(false);
        // With no officer left to draw, the remaining cells stay empty.
        if (o == kNoEntrant) return;
        Cell(c) = static_cast<uint16_t>(o);
    }
}

// The grid of eight teams by five positions. When editable the player picks officers by cell or by
// team and may swap any two cells; otherwise the window stays in swap mode and a swap must keep to
// one team. The mark holds the first cell of a swap, or -1.
class TeamSetupWindow : public GameWindow {
public:
    explicit TeamSetupWindow(bool editable) : editable_(editable), swapMode_(!editable) {}
    void Start() {
        int sw = 0, sh = 0;
        GetScreenSize(sw, sh);
        // Centred and rounded up to a multiple of 8: a width of 640 gives 100, then 104.
        if (SetupPlace.x == 0xFFFF) SetupPlace = Point(((sw - 440) / 2 + 7) / 8 * 8, ((sh - 256) / 2 + 7) / 8 * 8);
        CreateModal(0, SetupPlace.x, SetupPlace.y, 440, 256);
        ok_.InitBounds(kOkId, 352, 8, 40, 20, 13952, 14352, false);
        cancel_.InitBounds(kCancelId, 392, 8, 40, 20, 14752, 15152, false);
        ok_.accessKey = KeyEnter;
        cancel_.accessKey = KeyEscape;
        AddChild(&ok_);
        AddChild(&cancel_);
        const auto text = [this](int id, int x, int y, int w, int h, const char* label) {
            auto b = std::make_unique<TextButton>(id, x, y, w, h);
            b->label = label;
            b->boxColour = 9;
            b->labelColour = 15;
            AddChild(b.get());
            buttons_.push_back(std::move(b));
        };
        text(kFillId, 312, 8, 40, 20, kNoWaitLabel);
        text(kSelectModeId, 208, 8, 40, 20, kSelectLabel);
        text(kSwapModeId, 248, 8, 40, 20, kSwapLabel);
        for (int k = 0; k < 8; ++k) text(kFirstGroupId + k, 8, 56 + 24 * k, 40, 24, kGroupNames[k]);
        // Each button keeps a pointer to its row in labels_, so Relabel can change the text in
        // place without touching the buttons. Cell 17 lands in column 2, row 3, at (216, 128).
        for (int c = 0; c < kCells; ++c) text(kFirstCellId + c, 72 + 72 * (c % 5), 56 + 24 * (c / 5), 72, 24, labels_[c]);
        Relabel();
        UpdateStates();
        MoveResize(SetupPlace.x, SetupPlace.y, 440, 256);
    }
    int Close() override {
        const int closed = (state & PanelOpen) != 0 ? GameWindow::Close() : 0;
        RemoveChild(&ok_);
        RemoveChild(&cancel_);
        for (auto& b : buttons_) RemoveChild(b.get());
        return closed;
    }
    void PaintContents() override {
        canvas.FillFramed(0, 0, rect.w, rect.h, 9, 5, 0, 0);
        canvas.SetColors(15, 0);
        canvas.SetTextMode(kCanvasTextTransparent);
        for (int k = 0; k < kTeamPositions; ++k) canvas.PutTextAt(88 + 72 * k, 34, kPositionNames[k]);
    }
    int OnRightClick(PanelEvent&) override {
        DialogResult.result = kCancelId;
        return 1;
    }
    void OnEvent(PanelEvent& event) override {
        if (event.type != PanelEventLeftClick) return;
        if (event.id == id) {
            if (DragWithMouse()) SetupPlace = position;
            return;
        }
        DialogResult.result = event.id;
    }

    // One choice of the player; false once the dialog is done (result set).
    bool Handle(int choice, int& result) {
        if (choice == kOkId) {
            // Confirming also fills the gaps, so teams go out complete as long as there are
            // officers to draw.
            FillEmptyCells();
            result = 1;
            return false;
        }
        if (choice == kCancelId) {
            // A refused question returns true with the result untouched, and the dialog goes on.
            if (AskYesNo(FormatMessage(kAbortQuestion)) == 0) return true;
            result = 0;
            return false;
        }
        if (choice == kSelectModeId || choice == kSwapModeId) {
            swapMode_ = choice == kSwapModeId;
            // A mark left from before the change of mode would otherwise become half of a later
            // swap.
            mark_ = -1;
        } else if (choice == kFillId) {
            FillEmptyCells();
        } else if (choice >= kFirstGroupId && choice < kFirstGroupId + 8) {
            PickGroup(choice - kFirstGroupId);
        } else if (choice >= kFirstCellId && choice < kFirstCellId + kCells) {
            const int c = choice - kFirstCellId;
            if (!swapMode_) PickCell(c);
            else if (mark_ < 0) mark_ = c;
            else {
                // The second click swaps and drops the mark, even when the swap is not allowed.
                // Cells 7 and 9 both belong to team 1 and may always change places; 4 and 5 lie in
                // different teams and need the editable mode. The same cell twice just clears the
                // mark.
                if (editable_ || mark_ / kTeamPositions == c / kTeamPositions) std::swap(Cell(mark_), Cell(c));
                mark_ = -1;
            }
        }
        Relabel();
        UpdateStates();
        return true;
    }

private:
    // Replaces a team by the player's choice from its members, already selected, and the present
    // officers. If A B C D E becomes A, C and F, then A and C stay put, F takes the second place
    // and the last two are drawn at random.
    void PickGroup(int team) {
        std::vector<uint32_t> list;
        for (int p = 0; p < kTeamPositions; ++p) {
            const int o = EntrantTable[team][p];
            if (o == kNoEntrant) continue;
            list.push_back(static_cast<uint32_t>(o));
            SetOfficerCareerFlags(o, CareerSelected);
        }
        for (int o : ListPresentOfficers(false)) list.push_back(static_cast<uint32_t>(o));
        list.push_back(kNoEntrant);
        const int marked = PickOfficersUnsorted(list.data(), kTeamPositions, 0x3C0, ListRestore, FormatMessage(kPickPrompt));
        // Leaving the list without a choice returns before the team is touched.
        if (marked == kNoDialogResult) return;
        std::vector<int> picked;
        for (const uint32_t* o = list.data(); *o != kNoEntrant; ++o)
            if (TestOfficerCareerFlags(static_cast<int>(*o), CareerSelected)) picked.push_back(static_cast<int>(*o));
        uint16_t* team5 = EntrantTable[team];
        // Members not picked again leave; those picked again keep their places.
        for (int p = 0; p < kTeamPositions; ++p)
            if (team5[p] != kNoEntrant && std::find(picked.begin(), picked.end(), team5[p]) == picked.end()) team5[p] = kNoEntrant;
        for (int o : picked) {
            if (std::find(team5, team5 + kTeamPositions, o) != team5 + kTeamPositions) continue;
            uint16_t* free = std::find(team5, team5 + kTeamPositions, uint16_t{kNoEntrant});
            if (free != team5 + kTeamPositions) *free = static_cast<uint16_t>(o);
        }
        for (int p = 0; p < kTeamPositions; ++p)
            if (team5[p] == kNoEntrant) {
                const int o = DrawRandomOfficer(false);
                if (o == kNoEntrant) break;
                team5[p] = static_cast<uint16_t>(o);
            }
    }
    void PickCell(int c) {
        std::vector<uint32_t> list;
        // The officer now in the cell goes in first, so he can be chosen again.
        if (Cell(c) != kNoEntrant) list.push_back(Cell(c));
        for (int o : ListPresentOfficers(false)) list.push_back(static_cast<uint32_t>(o));
        list.push_back(kNoEntrant);
        const int o = ChooseOfficerSorted(list.data(), 0x3C0, 0, kByName, FormatMessage(kPickPrompt));
        // An answer of kNoEntrant leaves the cell as it was.
        if (o != kNoEntrant) Cell(c) = static_cast<uint16_t>(o);
    }
    void Relabel() {
        for (int c = 0; c < kCells; ++c) {
            const int o = Cell(c);
            std::snprintf(labels_[c], sizeof labels_[c], "%s", o == kNoEntrant ? kEmptyCell : GetOfficerNameOrDashes(o));
        }
    }
    void UpdateStates() {
        for (auto& b : buttons_) {
            const int bid = b->id;
            if (bid == kFillId) b->enabled = editable_ && !swapMode_;
            else if (bid == kSelectModeId) b->enabled = editable_;
            else if (bid >= kFirstGroupId && bid < kFirstGroupId + 8) b->enabled = editable_ && !swapMode_;
            else if (bid >= kFirstCellId) {
                const int c = bid - kFirstCellId, team = c / kTeamPositions;
                bool on = TeamInRunning(team);
                // In view mode a mark holds the swap to its own team.
                if (!editable_ && mark_ >= 0 && mark_ / kTeamPositions != team) on = false;
                b->enabled = on;
                b->labelColour = c == mark_ ? 14 : 15;
            }
            if (bid == kSelectModeId || bid == kSwapModeId) b->boxColour = (bid == kSwapModeId) == swapMode_ ? 10 : 9;
        }
        // While the window is not open only the flags and colours are set, with no drawing.
        if ((state & PanelOpen) == 0) return;
        canvas.Select();
        for (auto& b : buttons_) b->DrawState(0);
    }

    bool editable_, swapMode_;
    int mark_ = -1;
    PictureButton ok_, cancel_;
    std::vector<std::unique_ptr<TextButton>> buttons_;
    char labels_[kCells][20] = {};
};

}  // namespace

// Runs the dialog and returns 1 for OK, 0 for cancel. The swaps go straight into EntrantTable, so
// cancelling during a tournament restores the eight teams from the copy; when editable, the table
// keeps its changes and the caller has the 0 to act on.
int RunTeamSetupDialog(bool editable) {
    uint16_t copy[8][kTeamPositions];
    std::memcpy(copy, EntrantTable, sizeof copy);
    if (editable) FadeToSeasonPalette();
    else {
        const int depth = GetPaletteDepth();
        SetPaletteDepth(4);
        FadeInPalette(TournamentPaletteTriplets, true);
        SetPaletteDepth(depth);
    }
    TeamSetupWindow window(editable);
    window.Start();
    int result = 0;
    for (;;) {
        const int choice = WaitDialogResult();
        // Handle sets the result only when it returns false, so the loop cannot end without an
        // answer.
        if (!window.Handle(choice, result)) break;
    }
    window.Close();
    if (result == 0 && !editable) std::memcpy(EntrantTable, copy, sizeof copy);
    return result;
}
