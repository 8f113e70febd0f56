/*
 * Runs a battle on the screen, from the fade out of the previous picture to the fade after the
 * result. RunFieldBattle sets up the view, prepares and deploys the sides, runs the day loop with
 * its own side turn hooked in, then shows the result and routes the loser. The small functions
 * above it adapt the view, popups and effects to the hooks of attacks and movement, and
 * RegisterBattleScreen installs them.
 */
#include "battle/field_battle.h"

#include "baselib/screen.h"
#include "battle/attack_animations.h"
#include "battle/attacks.h"
#include "battle/battle_end.h"
#include "battle/battle_popups.h"
#include "battle/battle_setup.h"
#include "battle/battle_state.h"
#include "battle/battle_status_bar.h"
#include "battle/battle_units.h"
#include "battle/battle_view.h"
#include "battle/defeat.h"
#include "battle/effect_animations.h"
#include "battle/movement.h"
#include "baselib/formatter.h"
#include "data/officer_table.h"
#include "media/display_kind.h"
#include "media/frame_pacing.h"
#include "media/music.h"
#include "media/palette_ops.h"
#include "ui/message_engine.h"
#include "ui/screen_canvas.h"

namespace {

// The side turn that SideTurnInView passes control to, set by RunFieldBattle before the day loop.
int (*RegisteredSideTurn)() = nullptr;

// Before each side's turn the view brings its first unit on the field in.
int SideTurnInView() {
    const int side = GetCurrentSide();
    // The limit of 400 ends the walk even if the linked list never reaches its end mark.
    for (int u = GetSideUnitHead(side), n = 0; u != kBattleNone && n < 400; u = GetOfficerNext(u), ++n)
        if (IsUnitOnField(u)) {
            ScrollToUnit(u);
            break;
        }
    return RegisteredSideTurn != nullptr ? RegisteredSideTurn() : 0;
}

void HalfSecondPause() {
    if (IsBattleUnseen() == 0) WaitTenthsOrClick(5);
}

void ClearBattleScreen() {
    FitScreenCanvasToScreen();
    ScreenCanvas.Clear(0);
}

// The hook passes the message first, UnitBattleMessage wants the officer first.
void SpeakMessage(int message, int officer) { UnitBattleMessage(officer, FormatMessageWithOfficer(message, officer)); }

void NoticeWithOfficer(const char* format, int officer) {
    char text[256];
    FormatText(text, format, GetOfficerName(officer));
    BattleMessage(text, 0xFFFF, 2, 0xFFFF);
}

void NoticeWithName(const char* format, const char* name) {
    char text[256];
    FormatText(text, format, name != nullptr ? name : "");
    BattleMessage(text, 0xFFFF, 2, 0xFFFF);
}

void ChargeBout(int target) {
    PlayUnitBurst(target);
    DrawStatusTroops();
    WaitFrames(6);
}

void FlashTroops(const uint16_t* units) {
    ShowTroopsOfUnits(units);
    DrawStatusTroops();
}

void FireArrowsEffect(int shooter) { PlayNamedEffect(shooter, EffectFireArrows); }

// Arrows glancing off rattan armour.
void RattanGlance(int target) { PlayUnitCellEffect(target, 4, 23); }

}  // namespace

void SetupBattleView() {
    int w = 0, h = 0;
    GetScreenSize(w, h);
    // Only whole cells count: the division drops a partial column or row. RunFieldBattle sets the
    // view up again with its top below the status bar.
    TheBattleView.Init(0, 0, w / kBattleCellPixels, (h - kStatusBarHeight) / kBattleCellPixels);
    BuildBattlePopups();
}

void RunFieldBattle() {
    // Comes first because the effects, pauses and result do nothing while the battle counts as
    // unseen.
    SetBattleUnseen(0);
    SetStatusBarLeft(IsWideDisplay() ? 80 : 0);
    int w = 0, h = 0;
    GetScreenSize(w, h);
    TheBattleView.Init(0, kStatusBarHeight, w / kBattleCellPixels, (h - kStatusBarHeight) / kBattleCellPixels);
    FadeToBlack();
    ClearBattleScreen();
    PrepareFieldBattle();
    PlaySceneMusic(GetBattleMusicScene());
    RedrawBattleStatusBar();
    SetBattlePalette();
    DeployBattleSides();
    BattleDayServices& days = GetBattleDayServices();
    // days refers to the shared services, so a copy is kept and put back after the loop. Without
    // that, the next battle would find SideTurnInView registered and it would call itself without
    // end.
    const BattleDayServices registered = days;
    RegisteredSideTurn = registered.sideTurn;
    days.sideTurn = SideTurnInView;
    // A pause that is already registered is kept.
    if (days.pause == nullptr) days.pause = HalfSecondPause;
    RunBattleDayLoop();
    days = registered;
    ShowBattleResult();
    const int winner = GetBattleWinner();
    // Any other winner value routes nobody.
    if (winner == CampDefence || winner == CampAttack) RouteBeatenCamp(winner == CampAttack ? CampDefence : CampAttack);
    FadeToBlack();
    ClearBattleScreen();
}

void ShowBattleResult() {
    if (IsBattleUnseen()) return;
    const std::string text = BattleResultText();
    if (!text.empty()) {
        BattleMessage(text.c_str(), 0xFFFF, 2, 0xFFFF);
        return;
    }
    // Used only when BattleResultText has nothing to say. Any other ending without a text passes
    // in silence.
    if (GetBattleWinner() == CampDefence && GetBattleEndReason() == EndDefenceHeld)
        BattleMessage(FormatMessage(21015), 0xFFFF, 2, 0xFFFF);
}

// Hooks that are not set here keep whatever they held.
void RegisterBattleScreen() {
    AttackServices& attacks = GetAttackServices();
    attacks.speak = SpeakMessage;
    attacks.notice = NoticeWithOfficer;
    attacks.chooseDirection = ChooseUnitDirection;
    attacks.strike = PlayUnitClash;
    attacks.chargeBout = ChargeBout;
    attacks.volley = PlayUnitArrows;
    attacks.combined = PlayMultiClash;
    attacks.flashTroops = FlashTroops;
    attacks.fireArrowsEffect = FireArrowsEffect;
    attacks.rattanGlance = RattanGlance;
    attacks.redrawCell = RedrawBattleCell;
    MovementServices& moves = GetMovementServices();
    moves.speak = SpeakMessage;
    moves.notice = NoticeWithName;
}
