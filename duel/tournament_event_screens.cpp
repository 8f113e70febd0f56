// The campaign tournament as the players see it: the announcement, the
// players' choice of entrants, the bracket picture, the bouts watched as
// duels and the prizes.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "baselib/file.h"
#include "baselib/random.h"
#include "baselib/screen.h"
#include "data/officer_table.h"
#include "data/record_io.h"
#include "data/entity_queries.h"
#include "data/ruler_table.h"
#include "duel/tournament_event.h"
#include "media/frame_pacing.h"
#include "media/input_waits.h"
#include "screens/officer_table.h"
#include "ui/dialog_result.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/popup_window.h"
#include "ui/speech_window.h"

namespace {

constexpr const char* kBracketFile = "A:BUDOUKAI.Q7";
constexpr int kBracketFileSize = 52704, kPictureW = 328, kPictureH = 312;
constexpr int kAnnouncer = 401;
constexpr int kOpening = 29040, kLineUp = 29041, kWatching = 29042, kChampionCall = 29043, kWinnerPrize = 29044,
              kRunnerUpPrize = 29045, kClosing = 29046, kWinnerBoast = 29047, kThanks = 29048, kAnnouncement = 29049,
              kPickPrompt = 29050, kPickTwice = 29051, kWinnerNotice = 29052, kRunnerUpNotice = 29053,
              kWatchQuestion = 29054, kResult = 29055;
constexpr uint32_t kAllOfficers = 31;
constexpr int kNone = 0xFFFF;

std::array<int, 4> Rulers{};
// Decides whether DrawEventBracket waits for a key or moves on by itself.
bool AnyPlayerEntrant = false;

// The unused places stay zero. The array holds 20 officers, which is the most a caller may pass.
const char* Text(int n, std::initializer_list<int> officers) {
    uint32_t list[20] = {};
    size_t k = 0;
    for (int o : officers) list[k++] = static_cast<uint32_t>(o);
    return FormatMessageWithOfficers(n, list);
}

void AnnouncerSays(const char* text) {
    PopupWindow window;
    window.OpenSpeech(kStandardPlace, kStandardPlace, kAnnouncer, text, SpecialFigureNames[0], true);
    WaitDisplayTime(3);
    window.Close();
}

void ShowBracket(int winner) { DrawEventBracket(winner); }

}  // namespace

// Works out which lit pieces to lay over the plain picture from the stage bits alone. Bit n + 1
// means that the slot won its bout in stage n, so a piece is lit when a slot on its side of the
// bracket has that bit.
std::vector<EventBracketPiece> EventBracketLines(const std::array<uint8_t, 8>& st) {
    std::vector<EventBracketPiece> out;
    const auto any = [&](int first, int count, int bit) {
        for (int k = first; k < first + count; ++k)
            if (st[static_cast<size_t>(k)] & (1 << bit)) return true;
        return false;
    };
    // A slot's own stub needs its first win, bit 1. Slot 3, for example, is drawn at y = 52 + 96 =
    // 148.
    for (int j = 0; j < 8; ++j)
        if (any(j, 1, 1)) out.push_back({51168, 80, 52 + 32 * j, 48, 8});
    for (int j = 0; j < 4; ++j)
        if (any(2 * j, 2, 1)) out.push_back({51360, 136, 68 + 64 * j, 40, 8});
    for (int j = 0; j < 2; ++j)
        if (any(4 * j, 4, 2)) out.push_back({51360, 184, 100 + 128 * j, 40, 8});
    // Bit 3 is set by winning the final, so this last piece appears only for a champion.
    if (any(0, 8, 3)) out.push_back({51520, 232, 164, 24, 8});
    static const int x[3] = {128, 176, 224}, h[3] = {24, 40, 72}, y0[3] = {52, 68, 100}, rep[3] = {64, 128, 256},
                     down[3] = {16, 32, 64}, upper[3] = {51616, 51808, 52128}, lower[3] = {51712, 51968, 52416};
    // The upright pieces where two halves meet: size is the number of slots feeding a bout of
    // stage s. For s = 1 and m = 1 these are slots 4 to 7; a winner from 4 or 5 lights the upper
    // piece at y = 68 + 128 = 196, one from 6 or 7 the lower piece at y = 228.
    for (int s = 0; s < 3; ++s) {
        const int size = 2 << s, half = size / 2;
        for (int m = 0; m < 8 / size; ++m) {
            if (any(m * size, half, s + 1)) out.push_back({upper[s], x[s], y0[s] + m * rep[s], 8, h[s]});
            if (any(m * size + half, half, s + 1)) out.push_back({lower[s], x[s], y0[s] + m * rep[s] + down[s], 8, h[s]});
        }
    }
    return out;
}

// Reads the picture anew on each call. If the file cannot be read, the window still opens with the
// names, so the tournament goes on without its artwork.
void DrawEventBracket(int winner) {
    std::vector<uint8_t> file(kBracketFileSize);
    FileObject f;
    bool ok = OpenDataFile(f, kBracketFile, FileOpenRead);
    if (ok) {
        // The size must match exactly because the pieces are found by fixed offsets: the picture
        // takes 328 x 312 / 2 = 51168 bytes, where the first piece begins.
        ok = f.GetSize() == kBracketFileSize && ReadFileExactly(f, file.data(), kBracketFileSize);
        CloseFile(f.handle);
    }
    int sw = 0, sh = 0;
    GetScreenSize(sw, sh);
    PopupWindow window;
    // The left edge is rounded down to a multiple of 8: a screen 640 wide gives 156, which becomes
    // 152.
    window.Open((sw - kPictureW) / 2 / 8 * 8, (sh - kPictureH) / 2, kPictureW, kPictureH, true, 0);
    Canvas& c = window.canvas;
    if (ok) {
        c.PutImage4Plane(0, 0, kPictureW, kPictureH, RasterCopy, file.data());
        for (const EventBracketPiece& p : EventBracketLines(EventBracket.stages))
            c.PutImage4Plane(p.x, p.y, p.w, p.h, RasterCopy, file.data() + p.offset);
    }
    c.SetTextMode(kCanvasTextTransparent);
    for (int i = 0; i < 8; ++i) {
        // Bit 0 is cleared when an officer loses, so his name changes from colour 15 to colour 0.
        c.SetColors(EventBracket.stages[static_cast<size_t>(i)] & 1 ? 15 : 0, 0);
        c.PrintfAt(16, 48 + 32 * i, "%8s", GetOfficerName(EventBracket.officers[static_cast<size_t>(i)]));
    }
    if (winner != kNone) {
        c.SetColors(15, 0);
        c.PrintfAt(256, 160, "%-8s", GetOfficerName(winner));
    }
    if (AnyPlayerEntrant) WaitKeyOrClick();
    else WaitDisplayTime(2);
    window.Close();
}

// Repeats until exactly two officers are marked. Cancelling counts as none marked and so asks
// again, unless the ruler has fewer than two officers; then the missing places return as kNone.
std::array<int, 2> ChoosePlayerEntrants(int ruler) {
    uint32_t list[402];
    for (;;) {
        SelectRulerOfficers(kAllOfficers, ruler, nullptr, list);
        const int marked = PickOfficersUnsorted(list, 2, 0x3C0, 0, FormatMessage(kPickPrompt));
        std::array<int, 2> two = {kNone, kNone};
        int n = 0, count = 0;
        if (marked != kNoDialogResult)
            for (const uint32_t* o = list; *o != 0xFFFF; ++o)
                if (TestOfficerCareerFlags(static_cast<int>(*o), CareerSelected)) {
                    // The index stops at two while the count runs on, so a third mark is noticed
                    // without being written past the array.
                    if (n < 2) two[static_cast<size_t>(n++)] = static_cast<int>(*o);
                    ++count;
                }
        if (count == 2) return two;
        // A ruler with fewer than two officers sends whom he has.
        int have = 0;
        for (const uint32_t* o = list; *o != 0xFFFF; ++o) ++have;
        if (have < 2) return two;
        ShowMessage(FormatMessage(kPickTwice), 0xFFFF, 0xFFFF);
    }
}

// Runs the whole event: the month, an even chance and four qualifying rulers are tested before
// anything is shown. After that the order is fixed, since seeding needs all eight entrants and the
// closing speeches need the result that PlayEventStages leaves behind.
void RunTournamentEvent() {
    if (!IsTournamentEventMonth()) return;
    if (PercentChance(50)) return;
    const std::vector<int> rulers = ListQualifyingRulers();
    if (rulers.size() < 4) return;
    Rulers = DrawEventRulers(rulers);
    const int host = Rulers[static_cast<size_t>(RandomBelow(4))];
    std::vector<int> guests;
    // The four drawn rulers are distinct, so exactly three guests remain for the line-up speech
    // below.
    for (int r : Rulers)
        if (r != host) guests.push_back(r);

    ShowTimedMessage(FormatMessage(kAnnouncement), 0xFFFF, 3, 0xFFFF);
    {
        PopupWindow window;
        window.OpenSpeech(kStandardPlace, kStandardPlace, kAnnouncer, Text(kOpening, {GetRulerOfficer(host)}),
                          SpecialFigureNames[0], true);
        WaitDisplayTime(3);
        window.ReplaceSpeechText(Text(kLineUp, {GetRulerOfficer(host), GetRulerOfficer(guests[0]),
                                                GetRulerOfficer(guests[1]), GetRulerOfficer(guests[2])}));
        WaitDisplayTime(3);
        window.Close();
    }

    std::array<int, 8> entrants{};
    AnyPlayerEntrant = false;
    for (size_t k = 0; k < 4; ++k) {
        const int r = Rulers[k];
        // A player picks from his whole list of officers, while the computer's choice is limited
        // to eligible ones.
        const std::array<int, 2> two = IsPlayerRuler(r) ? ChoosePlayerEntrants(r) : ChooseComputerEntrants(r);
        // The two of one ruler must lie side by side, because SeedEventBracket separates entries
        // 2k and 2k + 1.
        entrants[2 * k] = two[0];
        entrants[2 * k + 1] = two[1];
        AnyPlayerEntrant = AnyPlayerEntrant || IsPlayerRuler(r);
    }

    bool watched = false;
    // Player rulers are asked in turn, and the first yes settles it for all.
    for (int r : Rulers)
        if (IsPlayerRuler(r) && AskYesNo(Text(kWatchQuestion, {GetRulerOfficer(r)})) != 0) {
            watched = true;
            break;
        }
    if (watched) AnnouncerSays(FormatMessage(kWatching));

    SeedEventBracket(entrants);
    for (int o : EventBracket.officers) AnyPlayerEntrant = AnyPlayerEntrant || IsOfficerOfPlayer(o);
    PlayEventStages(watched, ShowBracket);

    ShowTimedMessage(Text(kResult, {EventWinner, EventRunnerUp}), 0xFFFF, 3, 0xFFFF);
    ShowOfficerRemark(EventWinner, Text(kWinnerBoast, {EventWinner}));
    AnnouncerSays(Text(kChampionCall, {EventWinner}));
    for (int place : {0, 1}) {
        const int o = place == 0 ? EventWinner : EventRunnerUp;
        AnnouncerSays(Text(place == 0 ? kWinnerPrize : kRunnerUpPrize, {o}));
        ShowOfficerRemark(o, Text(kThanks, {o}));
        ShowTimedMessage(Text(place == 0 ? kWinnerNotice : kRunnerUpNotice, {o}), 0xFFFF, 3, 0xFFFF);
        // The prize is credited after the notices, place 0 being the winner and place 1 the
        // runner-up.
        GrantEventPrize(o, place);
    }
    AnnouncerSays(FormatMessage(kClosing));
}
