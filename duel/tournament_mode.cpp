/*
 * Runs the tournament mode from its menu: practice bouts, the single and team tournaments, the
 * elimination run, the records and the handing over of items. RunTournamentMode loads the
 * scenario, adds the registered officers and installs the bout card callbacks, then calls one
 * routine per menu choice. Those routines fill the entrant table, let RunBout decide the bouts and
 * report whether the records need saving. The cards are panels that go dark when they close, so
 * the menu loop fades the colours back in and restores the officers after each choice.
 */
#include "duel/tournament_mode.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "baselib/file.h"
#include "baselib/keyqueue.h"
#include "baselib/platform_help.h"
#include "baselib/random.h"
#include "data/custom_files.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/scenario_file.h"
#include "data/world_hooks.h"
#include "duel/tournament_bouts.h"
#include "duel/tournament_brackets.h"
#include "duel/tournament_entrants.h"
#include "duel/tournament_texts.h"
#include "duel/tournament_records.h"
#include "media/frame_pacing.h"
#include "media/input_waits.h"
#include "media/music.h"
#include "media/palette_ops.h"
#include "screens/background_fill.h"
#include "screens/map_files.h"
#include "screens/item_list.h"
#include "screens/officer_face.h"
#include "screens/officer_table.h"
#include "ui/dialog_result.h"
#include "ui/list_menu.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/play_area.h"
#include "ui/popup_window.h"
#include "ui/speech_window.h"

// The order matters: a choice's index is the case number in RunTournamentMode and the value of
// TournamentMenuChoice. The item entry comes last so that a count of five leaves it out.
const char* const kTournamentMenuEntries[6] = {kMenuPractice, kMenuTournament, kCardElimination, kMenuRecords, kMenuErase, kMenuItems};

namespace {

constexpr int kPickPrompt = 13091, kAbortQuestion = 13092;
constexpr int kWonWord = 13093, kLostWord = 13094, kDrawWord = 13095;
constexpr int kPracticeTitle = 13096, kEliminationTitle = 13097, kTeamTitle = 13098, kSingleTitle = 13099;
constexpr int kChampionWord = 13100, kNewRecordWord = 13101, kWatchQuestion = 13102;
constexpr int kItemPrompt = 13106, kItemOfficerPrompt = 13107, kItemGiven = 13108, kNoRoomNotice = 13133;
constexpr int kItemThanks = 18050;
constexpr int kTopTenTitle = 13103;
constexpr uint32_t kColumns = 0x3C0;
// The sorted pick lists go by the names' reading.
constexpr uint32_t kByName = 0;
constexpr int kPracticeHelp = 6010, kTeamHelp = 6020, kSingleHelp = 6030, kEliminationHelp = 6040,
              kRecordsHelp = 6050, kEraseHelp = 6060;
constexpr int kVictoryScene = 18, kMenuScene = 14;
constexpr int kRegisteredSlots = 100;

const char* const kPositionNames[5] = {kPosition1, kPosition2, kPosition3, kPosition4, kPosition5};
const char* const kSingleStages[4] = {kStageFirst, kStageSecond, kStageSemi, kStageFinal};
const char* const kTeamStages[3] = {kStageFirst, kStageSemi, kStageFinal};

// Each row is a ready-made team given as five officer numbers in order of position.
constexpr uint16_t kFixedTeams[8][5] = {
    {148, 193, 69, 162, 33}, {177, 100, 211, 51, 167}, {41, 86, 88, 60, 145},  {155, 71, 106, 208, 44},
    {31, 25, 23, 24, 30},    {123, 119, 122, 121, 125}, {138, 140, 143, 136, 135}, {32, 197, 158, 185, 244},
};

// The pick lists' flags: a list used once carries its marks on (2); a
// multiple pick sets the single-choice flags back.
uint32_t MultiFlags = ListCompactMarks, SingleFlags = 0;

// The elimination's streak, for the bout card.
int CardStreak = 0;

std::vector<uint32_t> ListFor(const std::vector<int>& officers) {
    std::vector<uint32_t> list(officers.begin(), officers.end());
    list.push_back(kNoEntrant);
    return list;
}

// Two outcomes must be told apart: cancelling returns a single kNoEntrant, while confirming
// without marks returns an empty vector. PickEntrants stops on the first and fills the places at
// random on the second.
std::vector<int> PickFromList(std::vector<int> officers, int maximum) {
    std::vector<uint32_t> list = ListFor(officers);
    const int marked = PickOfficersUnsorted(list.data(), static_cast<uint32_t>(maximum), kColumns, MultiFlags,
                                            FormatMessage(kPickPrompt));
    MultiFlags |= ListRestore;
    SingleFlags = 0;
    std::vector<int> picked;
    if (marked == kNoDialogResult) return {kNoEntrant};
    for (const uint32_t* o = list.data(); *o != kNoEntrant && static_cast<int>(picked.size()) < maximum; ++o)
        if (TestOfficerCareerFlags(static_cast<int>(*o), CareerSelected)) picked.push_back(static_cast<int>(*o));
    return picked;
}

// The flags are passed first and ListRestore is added afterwards, so it takes effect from the next
// list until a multiple pick clears it again.
int ChooseOne(std::vector<int> officers, const char* prompt) {
    std::vector<uint32_t> list = ListFor(officers);
    const int chosen = ChooseOfficerSorted(list.data(), kColumns, SingleFlags, kByName, prompt);
    SingleFlags |= ListRestore;
    return chosen;
}

// A framed panel inside the game area, faded in to the season's palette.
struct CardPanel {
    PopupWindow window;
    Canvas& c = window.canvas;
    CardPanel(int x, int y, int w, int h) {
        // The screen goes black before the window opens, so the contents are drawn unseen until
        // Show brings the palette in.
        FadeToBlack();
        window.Open(PlayArea().x + x, PlayArea().y + y, w, h, true, 0);
        c.SetColors(15, 0);
        c.SetTextMode(kCanvasTextTransparent);
    }
    void Show() { FadeToSeasonPalette(); }
    // Leaves the screen black over a refilled background. Whoever owns the panel's scope has to
    // fade back in before showing anything in colour.
    ~CardPanel() {
        FadeToBlack();
        window.Close();
        FillScreenBackground();
    }
};

int NameLength(int officer) { return static_cast<int>(std::strlen(GetOfficerNameOrDashes(officer))); }

// Counts 8 pixels for each byte: a text of 10 bytes in a width of 240 starts at (240 - 80) / 2 =
// 80.
void Centred(Canvas& c, int width, int y, const char* text) {
    c.PutTextAt((width - static_cast<int>(std::strlen(text)) * 8) / 2, y, text);
}

void RefreshOfficers() {
    for (int o = 1; o <= std::min(TournamentOfficerCount, kOfficerCount); ++o) {
        SetOfficerInjury(o, 0);
        SetOfficerVigour(o, 100);
    }
}

bool AskWatchBout() { return AskYesNo(FormatMessage(kWatchQuestion)) != 0; }

void ShowCardBefore(int a, int b, int e, int f, int stage) {
    // In a team tournament the table of pairs is shown before the card. It works by position, so
    // the two officers are first looked up in their rows.
    if (IsTeamTournament()) {
        int p = 0, q = 0;
        for (int k = 0; k < kTeamPositions; ++k) {
            if (EntrantTable[a][k] == e) p = k;
            if (EntrantTable[b][k] == f) q = k;
        }
        ShowTeamBout(a, b, p, q);
    }
    ShowBoutCard(a, b, e, f, kNoEntrant, stage);
}

// No winner becomes 0 here, because ShowBoutCard reads kNoEntrant as a bout not yet fought and 0
// as a draw.
void ShowCardAfter(int a, int b, int e, int f, int winner, int stage) { ShowBoutCard(a, b, e, f, winner == kNoEntrant ? 0 : winner, stage); }

}  // namespace

// Places the 100 registered slots directly behind the scenario's officers: with 300 of those, they
// become 301 to 400. Returns 0 after telling the player why it failed.
int AppendRegisteredOfficers() {
    const int count = GetScenarioOfficerCount();
    // Set before the checks so that an early return leaves the count at the scenario's own
    // officers; it is raised only once the new rows are ready.
    TournamentOfficerCount = count;
    // The table ends at 400 officers: registered ones beyond it have no room.
    if (count + kRegisteredSlots > kOfficerCount) {
        ShowMessage(FormatMessage(kNoRoomNotice), 0xFFFF, 0xFFFF);
        return 0;
    }
    FileObject file;
    if (!OpenDataFile(file, kCustomOfficerFileName, FileOpenRead)) {
        ShowTournamentFileError();
        return 0;
    }
    const bool read = ReadOfficerRecords(file, count + 1, kRegisteredSlots, false);
    CloseFile(file.handle);
    if (!read) {
        ShowTournamentFileError();
        return 0;
    }
    for (int o = count + 1; o <= count + kRegisteredSlots; ++o) {
        // A base charm of 0 marks an unused slot. Giving it the dead status keeps it out of
        // ListPresentOfficers although the count includes it.
        if (GetOfficerBaseCharm(o) == 0) {
            SetOfficerStatus(o, OfficerDead);
            continue;
        }
        SetOfficerCity(o, 1 + RandomBelow(47));
        AssignOfficerPosts(o, 0x20);
        SetOfficerRuler(o, 255);
        ResetOfficerCareer(o);
        ClearOfficerItemMarks(o, 0xFFFFFFFFu);
        SetOfficerStatus(o, OfficerGeneral);
    }
    TournamentOfficerCount = count + kRegisteredSlots;
    return 1;
}

// Enters the player's picks first and then draws for the remaining places: 3 picks for 16 slots
// leave 13 draws. As the picks are already in the table by then, a draw cannot repeat one of them.
int PickEntrants(bool individual) {
    const int n = individual ? 16 : 2;
    const std::vector<int> picked = PickFromList(ListPresentOfficers(false), n);
    if (!picked.empty() && picked[0] == kNoEntrant) return 0;
    for (int i = 0; i < n; ++i) {
        // The first pick always lands in slot 0, the slot whose ComputerPlayed flag the practice
        // match sets; the others are scattered over the free slots.
        const int slot = RandomFreeSlot(i, n);
        if (slot == kNoEntrant) break;
        const int officer = i < static_cast<int>(picked.size()) ? picked[static_cast<size_t>(i)] : DrawRandomOfficer(false);
        // An empty draw ends the draw rather than entering nobody.
        if (officer == kNoEntrant) break;
        EntrantTable[slot][0] = static_cast<uint16_t>(officer);
    }
    return 1;
}

// Goes on offering new pairs until the pick list is cancelled. Returns 1 if at least one bout was
// fought, which makes the caller save the records.
int RunPracticeMatch() {
    ClearEntrantTable();
    ResetEntrantHitPoints();
    int fought = 0;
    while (PickEntrants(false)) {
        // A yes to watching makes slot 0 not computer-played; slot 1 keeps the setting made by the
        // menu loop.
        ComputerPlayed[0] = !AskWatchBout();
        RunBout(0, 1, true, 0);
        fought = 1;
        for (int s : {0, 1}) {
            const int o = EntrantTable[s][0];
            if (o == kNoEntrant) continue;
            SetOfficerInjury(o, 0);
            SetOfficerVigour(o, 100);
            // Emptying the slots puts both officers back on the next pick list and leaves room for
            // the new pair.
            EntrantTable[s][0] = kNoEntrant;
        }
        ResetEntrantHitPoints();
    }
    return fought;
}

void FillFixedTeams() {
    int order[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    // Swaps each place, from the last down, with a random one at or before it, so every team is
    // used exactly once.
    for (int i = 8; i >= 2; --i) std::swap(order[i - 1], order[RandomBelow(static_cast<uint32_t>(i))]);
    for (int s = 0; s < 8; ++s)
        for (int p = 0; p < kTeamPositions; ++p) EntrantTable[s][p] = kFixedTeams[order[s]][p];
}

// Returns 0 while nothing has been fought and 1 after that, even when the player aborts, because
// wins and losses are recorded bout by bout and must be saved.
int RunTournament() {
    const char* const kinds[2] = {kKindTeam, kKindSingle};
    const int kind = ChooseFromStrings(2, kinds, true, 2, 0);
    const bool team = kind == 0;
    // Pushed before the cancel test because the caller pops the help context on every return, the
    // cancelled one included.
    PushHelpContext(team ? kTeamHelp : kSingleHelp);
    if (kind == kListMenuCancelled) return 0;
    const int stages = team ? 3 : 4, slots = team ? 8 : 16;
    ClearEntrantTable();
    // Bit 0 enters every slot for the first stage; the team loop simply never looks beyond slot 7.
    std::fill(std::begin(StageBits), std::end(StageBits), uint8_t{1});
    if (team) {
        // Keys typed ahead are let in first: a few pending messages at most.
        bool waiting = false;
        for (int pump = 0; pump < 4 && !waiting; ++pump) waiting = KeyAvailable();
        // The key is looked at without being taken, so any other key stays in the queue for the
        // dialog.
        const bool fixed = waiting && GameKeyQueue.codes[GameKeyQueue.readIndex] == kFixedTeamsKey;
        if (fixed) {
            uint16_t key = 0, aux = 0;
            TakeKey(key, aux);
            FillFixedTeams();
        }
        if (!RunTeamSetupDialog(true)) return 0;
    } else if (!PickEntrants(true)) {
        return 0;
    }
    // The final sets this flag, so it has to be cleared again before another tournament.
    BracketNoWait = false;
    const auto bracket = team ? RunTeamBracket : RunIndividualBracket;
    // Called without a winner this draws the opening bracket; refusing here ends the tournament
    // before any bout.
    if (!bracket(kNoEntrant, kNoEntrant)) return 0;
    int champion = 0;
    for (int r = 0; r < stages; ++r) {
        // Hit points are restored once per stage. A slot fights one bout in a stage, so no loss
        // carries over to the next opponent.
        ResetEntrantHitPoints();
        // Neighbouring slots still in play are paired: 16 entrants give 8 + 4 + 2 + 1 = 15 bouts,
        // eight teams 4 + 2 + 1 = 7.
        int waiting = -1;
        for (int s = 0; s < slots; ++s) {
            if ((StageBits[s] & (1 << r)) == 0) continue;
            if (waiting < 0) {
                waiting = s;
                continue;
            }
            const int winner = RunBout(waiting, s, false, r);
            const int loser = winner == waiting ? s : waiting;
            if (!team) {
                AddTournamentWin(EntrantTable[winner][0]);
                AddTournamentLoss(EntrantTable[loser][0]);
            }
            // The winner is entered for the next stage. The loser drops bit 0 and keeps the higher
            // bits: one beaten in stage 2 goes from 7 to 6.
            StageBits[winner] |= static_cast<uint8_t>(1 << (r + 1));
            StageBits[loser] &= static_cast<uint8_t>(~1);
            champion = winner;
            // Must come before the bracket call below, which shows the result of the final.
            if (r == stages - 1) BracketNoWait = true;
            waiting = -1;
            if (!bracket(winner, r)) return 1;
        }
    }
    ShowTournamentResult(champion, 0);
    for (int p = 0; p < (team ? kTeamPositions : 1); ++p) {
        const int o = EntrantTable[champion][p];
        // All five members of the winning team receive the title, whether or not each of them won
        // his own bout.
        if (team) AddTeamTitle(o);
        else AddIndividualTitle(o);
    }
    return 1;
}

// The chosen officer holds slot 0 while one opponent after another passes through slot 1, until
// slot 0 fails to win or nobody is left. His own hit points are not reset between opponents.
int RunElimination() {
    ClearEntrantTable();
    ResetEntrantHitPoints();
    int s = 0;
    const int chosen = ChooseOne(ListPresentOfficers(false), FormatMessage(kPickPrompt));
    if (chosen == kNoEntrant) return 0;
    EntrantTable[0][0] = static_cast<uint16_t>(chosen);
    for (bool first = true;; first = false) {
        // In 95 of 100 draws the opponent is of similar strength, otherwise he can be anyone
        // present. If the strength filter finds nobody even after the refill, the run ends as
        // well.
        const int opponent = DrawRandomOfficer(PercentChance(95));
        // Nobody left to meet: the run ends where it stands.
        if (opponent == kNoEntrant) break;
        EntrantTable[1][0] = static_cast<uint16_t>(opponent);
        if (first) ComputerPlayed[0] = !AskWatchBout();
        // Copied before the bout because the card is drawn during it and prints one more: after
        // two wins it announces the third opponent.
        CardStreak = s;
        if (RunBout(0, 1, true, s) != 0) break;
        s = std::min(s + 1, kRecordCap);
        // Has to come before slot 1 is emptied, since the cell is found by officer number. Without
        // it the next opponent would inherit the beaten one's hit points.
        SetEntrantHitPoints(opponent, 100);
        SetOfficerInjury(opponent, 0);
        // Zero vigour takes him off the present list, and the mark below stops the refill in
        // DrawRandomOfficer from bringing him back.
        SetOfficerVigour(opponent, 0);
        MarkBeatenOfficer(opponent);
        EntrantTable[1][0] = kNoEntrant;
    }
    // Shown before the best streak is stored: the result panel compares this run with the old best
    // to announce a new record.
    ShowTournamentResult(0, s);
    if (GetBestStreak(chosen) < s) SetBestStreak(chosen, s);
    return 1;
}

void TransferItem() {
    const std::vector<int> officers = ListPresentOfficers(false);
    std::vector<uint32_t> items;
    for (int i = 0; i < kItemCount; ++i)
        if (ItemExists(i)) items.push_back(static_cast<uint32_t>(i));
    if (items.empty()) return;
    items.push_back(kNoItem);
    const int item = ChooseItem(items.data(), 0x7F, 0, FormatMessage(kItemPrompt));
    if (item == kNoItem) return;
    char title[96];
    // The prompt is itself a format with a place for the item's name, so it is completed here
    // before the list opens.
    std::snprintf(title, sizeof title, FormatMessage(kItemOfficerPrompt), GetItemName(item));
    const int officer = ChooseOne(officers, title);
    if (officer == kNoEntrant) return;
    GiveItem(item, officer);
    // The thanks are the personnel command's: the item's name goes into
    // the text's conversion. The engine takes whole arrays: 20 officers.
    const uint32_t who[20] = {static_cast<uint32_t>(officer)};
    // Formatted in two steps: the message engine puts in the officer, and its result then serves
    // as the format that takes the item's name.
    char thanks[256];
    std::snprintf(thanks, sizeof thanks, FormatMessageWithArgs(kItemThanks, who, nullptr, nullptr, nullptr, nullptr, nullptr),
                  GetItemName(item));
    ShowOfficerRemark(officer, thanks);
    char given[160];
    std::snprintf(given, sizeof given, FormatMessage(kItemGiven), GetItemName(item), GetOfficerName(officer));
    ShowTimedMessage(given, 0xFFFF, 3, 0xFFFF);
}

// Here a and b are slots, e and f the officers fighting for them. The winner has three forms:
// kNoEntrant before the bout, which leaves the verdicts out, 0 for a draw, or the winning
// officer's number.
void ShowBoutCard(int a, int b, int e, int f, int winner, int stage) {
    CardPanel panel(200, 116, 240, 168);
    Canvas& c = panel.c;
    c.PutTextAt(104, 88, kVersusText);
    DrawOfficerFace(c, 32, 56, e);
    DrawOfficerFace(c, 144, 56, f);
    // Centres a name in a field of eight characters below the face: six characters are moved (8 -
    // 6) * 4 = 8 pixels to x = 40.
    c.PutTextAt((8 - NameLength(e)) * 4 + 32, 144, GetOfficerNameOrDashes(e));
    c.PutTextAt((8 - NameLength(f)) * 4 + 32 + 112, 144, GetOfficerNameOrDashes(f));
    if (winner != kNoEntrant) {
        const bool draw = winner == 0;
        c.PutTextAt(8, 144, FormatMessage(draw ? kDrawWord : winner == e ? kWonWord : kLostWord));
        c.PutTextAt(216, 144, FormatMessage(draw ? kDrawWord : winner == f ? kWonWord : kLostWord));
    }
    switch (TournamentMenuChoice) {
    case 0: c.PutTextAt(88, 8, FormatMessage(kPracticeTitle)); break;
    case 1:
        if (IsTeamTournament()) {
            // The clamp keeps a stage outside the table from reading past its three names.
            c.PutTextAt(96, 8, kTeamStages[std::clamp(stage, 0, 2)]);
            // Each side's position is found by officer number, as only the slots and officers are
            // passed in.
            for (int k = 0; k < kTeamPositions; ++k) {
                if (EntrantTable[a][k] == e) c.PutTextAt(48, 32, kPositionNames[k]);
                if (EntrantTable[b][k] == f) c.PutTextAt(160, 32, kPositionNames[k]);
            }
        } else {
            c.PutTextAt(96, 8, kSingleStages[std::clamp(stage, 0, 3)]);
        }
        break;
    default: {
        c.PutTextAt(80, 8, FormatMessage(kEliminationTitle));
        char count[32];
        std::snprintf(count, sizeof count, kNthFormat, static_cast<unsigned>(CardStreak + 1));
        Centred(c, 240, 32, count);
        break;
    }
    }
    panel.Show();
    WaitTenthsOrClick(50);
}

// Draws the two teams as rows with lines between the members who have met. The positions p and q
// are the pair about to fight, whose line blinks before it stays lit.
void ShowTeamBout(int a, int b, int p, int q) {
    CardPanel panel(136, 60, 368, 280);
    Canvas& c = panel.c;
    for (int k = 0; k < kTeamPositions; ++k) {
        const int x = 8 + 72 * k;
        c.PutTextAt(x + 16, 8, kPositionNames[k]);
        DrawOfficerFace(c, x, 32, EntrantTable[a][k]);
        c.PrintfAt(x, 96, "%8s", GetOfficerNameOrDashes(EntrantTable[a][k]));
        DrawOfficerFace(c, x, 192, EntrantTable[b][k]);
        c.PrintfAt(x, 256, "%8s", GetOfficerNameOrDashes(EntrantTable[b][k]));
    }
    // A line is three strokes side by side, for position 2 starting at x = 183, 184 and 185.
    // Colour 0 wipes it out, which is what makes the blinking.
    const auto line = [&](int i, int j, bool shown) {
        const int colours[3] = {15, 10, 15};
        for (int d = 0; d < 3; ++d)
            c.DrawLine(72 * i + 39 + d, 112, 72 * j + 39 + d, 191, shown ? colours[d] : 0);
    };
    for (int i = 0; i < kTeamPositions; ++i)
        for (int j = 0; j < kTeamPositions; ++j)
            if (PairingGrid[i][j]) line(i, j, true);
    panel.Show();
    for (int blink = 0; blink < 5; ++blink) {
        line(p, q, true);
        WaitFrames(10);
        line(p, q, false);
        WaitFrames(10);
    }
    // The blinking ends on the dark phase, so the line is drawn once more to remain visible.
    line(p, q, true);
    WaitTenthsOrClick(30);
}

// Shows the champion team, the single champion or the end of an elimination run, according to the
// menu choice and the table. The streak matters only in the last case.
void ShowTournamentResult(int slot, int streak) {
    const bool team = IsTeamTournament() && TournamentMenuChoice == 1;
    const int w = team ? 400 : 144, h = team ? 184 : 164;
    CardPanel panel((640 - w) / 2, (400 - h) / 2, w, h);
    Canvas& c = panel.c;
    bool fanfare = true;
    if (team) {
        c.PutTextAt(136, 8, FormatMessage(kTeamTitle));
        c.PutTextAt(176, 28, FormatMessage(kChampionWord));
        Centred(c, w, 48, TeamName(slot));
        for (int k = 0; k < kTeamPositions; ++k) {
            const int o = EntrantTable[slot][k];
            DrawOfficerFace(c, 8 + 80 * k, 72, o);
            c.PutTextAt(8 + 80 * k + (8 - NameLength(o)) * 4, 160, GetOfficerNameOrDashes(o));
        }
    } else {
        const int o = EntrantTable[slot][0];
        DrawOfficerFace(c, 40, 52, o);
        Centred(c, w, 140, GetOfficerNameOrDashes(o));
        if (TournamentMenuChoice == 1) {
            c.PutTextAt(8, 8, FormatMessage(kSingleTitle));
            c.PutTextAt(48, 28, FormatMessage(kChampionWord));
        } else {
            const int best = GetBestStreak(o);
            // A first streak is not called a record, as there is no earlier one to beat: an old
            // best of 5 and a run of 7 qualify, an old best of 0 does not.
            const bool record = best != 0 && best < streak;
            if (record) c.PutTextAt(40, 8, FormatMessage(kNewRecordWord));
            else c.PutTextAt(32, 8, FormatMessage(kEliminationTitle));
            char count[32];
            std::snprintf(count, sizeof count, kStreakFormat, static_cast<unsigned>(streak));
            Centred(c, w, 28, count);
            fanfare = record;
        }
    }
    panel.Show();
    if (!fanfare) {
        WaitTenthsOrClick(70);
    } else {
        if (!IsMusicPlaying()) PlaySceneMusic(kVictoryScene);
        // With repetition off the piece ends by itself, which lets the loop below finish without a
        // click.
        SetMusicRepeat(0);
        while (IsMusicPlaying())
            if (WaitTenthsOrClick(1)) {
                StopMusic();
                break;
            }
    }
    PlaySceneMusic(kMenuScene);
}

namespace {

// The record screens' canvas: 256 x 248 at (192, 76) of the game area.
struct RecordPanel : CardPanel {
    RecordPanel() : CardPanel(192, 76, 256, 248) {}
    // Called after all the drawing, since Show is what makes the panel visible; the panel then
    // stays until a key or click.
    void Finish() {
        Show();
        WaitKeyOrClick();
    }
};

void PrintRank(Canvas& c, int y, int rank) {
    if (rank == kNoRate) c.PutTextAt(184, y, kUnranked);
    else c.PrintfAt(184, y, kRankFormat, static_cast<unsigned>(rank));
}

}  // namespace

// The lines are worked out before the panel opens. Rows stand 20 pixels apart from y = 32 and
// alternate between colours 15 and 14.
void ShowTopTen(int criterion) {
    const std::vector<TopTenLine> lines = TopTenLines(criterion);
    RecordPanel panel;
    Canvas& c = panel.c;
    c.PutTextAt(80, 8, FormatMessage(kTopTenTitle));
    int y = 32;
    for (size_t i = 0; i < lines.size(); ++i, y += 20) {
        c.SetColors(i % 2 == 0 ? 15 : 14, 0);
        c.PrintfAt(8, y, kTopTenFormat, static_cast<unsigned>(lines[i].rank), GetOfficerNameOrDashes(lines[i].officer),
                   RecordCriterionName(criterion));
        // The win rate goes through its own formatter; the other criteria are plain numbers
        // followed by their unit.
        if (criterion == CriterionWinRate) FormatWinRate(c, 192, y, lines[i].value);
        else c.PrintfAt(192, y, "%5u%s", static_cast<unsigned>(lines[i].value), RecordCriterionUnit(criterion));
    }
    c.SetColors(15, 0);
    panel.Finish();
}

void ShowOfficerRecord(int officer) {
    RecordPanel panel;
    Canvas& c = panel.c;
    const std::string title = std::string(GetOfficerNameOrDashes(officer)) + kCardTitleSuffix;
    // The panel is 32 characters wide at 8 pixels each: a title of 12 starts at (32 - 12) * 4 =
    // 80.
    c.PutTextAt((32 - static_cast<int>(title.size())) * 4, 8, title.c_str());
    c.PutTextAt(32, 40, kCardSingle);
    c.PrintfAt(48, 60, kCardTitles, static_cast<unsigned>(GetIndividualTitles(officer)));
    PrintRank(c, 60, TournamentRank(officer, CriterionIndividualTitles));
    c.PrintfAt(48, 80, kCardWins, static_cast<unsigned>(GetTournamentWins(officer)));
    PrintRank(c, 80, TournamentRank(officer, CriterionWins));
    c.PrintfAt(48, 100, kCardLosses, static_cast<unsigned>(GetTournamentLosses(officer)));
    PrintRank(c, 100, TournamentRank(officer, CriterionLosses));
    c.PutTextAt(48, 120, kCriterionRate);
    FormatWinRate(c, 104, 120, TournamentWinRate(officer));
    PrintRank(c, 120, TournamentRank(officer, CriterionWinRate));
    c.PutTextAt(32, 152, kCardTeam);
    c.PrintfAt(48, 172, kCardTitles, static_cast<unsigned>(GetTeamTitles(officer)));
    PrintRank(c, 172, TournamentRank(officer, CriterionTeamTitles));
    c.PutTextAt(32, 204, kCardElimination);
    c.PrintfAt(56, 224, kCardStreak, static_cast<unsigned>(GetBestStreak(officer)));
    PrintRank(c, 224, TournamentRank(officer, CriterionBestStreak));
    panel.Finish();
}

// Cancelling an inner list returns to the choice between personal records and top ten; cancelling
// that one leaves the screen.
void ShowTournamentRecords() {
    const char* const kinds[2] = {kRecordsPersonal, kRecordsTopTen};
    const char* criteria[6];
    for (int k = 0; k < 6; ++k) criteria[k] = RecordCriterionName(k);
    for (;;) {
        const int kind = ChooseFromStrings(2, kinds, true, 2, 0);
        if (kind == kListMenuCancelled) return;
        if (kind == 0) {
            for (;;) {
                // Entered officers are left out of the present list, so the table is emptied to
                // let the last contest's entrants be looked up too.
                ClearEntrantTable();
                const int officer = ChooseOne(ListPresentOfficers(false), kWhoseRecord);
                if (officer == kNoEntrant) break;
                ShowOfficerRecord(officer);
                // The lists come back in colour over the refilled background.
                FadeToSeasonPalette();
            }
        } else {
            for (;;) {
                const int criterion = ChooseFromStrings(6, criteria, true, 6, 0);
                if (criterion == kListMenuCancelled) break;
                ShowTopTen(criterion);
                FadeToSeasonPalette();
            }
        }
    }
}

// Enters the mode, runs the menu until it is cancelled and gives the screen back to the main map.
// Loading has to come first, since the lists, the draws and the records all work on the officers
// it brings in.
void RunTournamentMode() {
    if (LoadScenario(kTournamentScenario) != 1) return;
    // A failed append skips the records as well. The scenario has been loaded by then, so the map
    // graphics hook is called here too, if one is set.
    if (!AppendRegisteredOfficers() || !LoadTournamentRecords()) {
        if (GetWorldHooks().reloadMainMapGraphics) GetWorldHooks().reloadMainMapGraphics();
        return;
    }
    RegisterTournamentServices();
    ResetBracketScreens();
    // These flags outlive a visit, so they are reset to keep the first list from restoring the
    // state of an earlier one.
    MultiFlags = ListCompactMarks;
    SingleFlags = 0;
    // Decided once on entry: titles won during this visit can add the item entry only at the next
    // one.
    const int entries = CanTransferItems() ? 6 : 5;
    GetBoutScreens() = {ShowCardBefore, ShowCardAfter};
    for (;;) {
        const int choice = ChooseFromStrings(entries, kTournamentMenuEntries, true, entries, 0);
        if (choice == kListMenuCancelled) break;
        TournamentMenuChoice = choice;
        // Reset for each choice, because practice and elimination change slot 0's flag and the
        // beaten officers count for a single menu pass.
        SetAllComputerPlayed();
        ForgetBeatenOfficers();
        int changed = 0;
        switch (choice) {
        case 0:
            PushHelpContext(kPracticeHelp);
            changed = RunPracticeMatch();
            PopHelpContext();
            break;
        case 1:
            // No help context is pushed here: RunTournament pushes one itself once it knows the
            // kind, and the pop below answers that.
            changed = RunTournament();
            PopHelpContext();
            break;
        case 2:
            PushHelpContext(kEliminationHelp);
            changed = RunElimination();
            PopHelpContext();
            break;
        case 3:
            PushHelpContext(kRecordsHelp);
            ShowTournamentRecords();
            PopHelpContext();
            break;
        case 4:
            PushHelpContext(kEraseHelp);
            changed = ClearTournamentRecords();
            PopHelpContext();
            break;
        // Leaves changed at 0, so handing over an item does not by itself write the records.
        default: TransferItem(); break;
        }
        FadeToSeasonPalette();
        // Undoes the injuries and lost vigour of the last choice, including the zero vigour of
        // those beaten in an elimination.
        RefreshOfficers();
        if (changed) SaveTournamentRecords();
    }
    // Takes the card callbacks out again so that duels outside this mode do not show them.
    GetBoutScreens() = BoutScreens{};
    if (GetWorldHooks().reloadMainMapGraphics) GetWorldHooks().reloadMainMapGraphics();
}
