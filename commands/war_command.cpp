/*
 * Runs a person's war order from the choice of target to the launch, and supplies the screens that
 * the invasion and its aftermath call back. WarCommand fills one ArmyOrder through a step form:
 * target, officers, provisions, then formations, with a summary drawn into the shared
 * ResidentChoiceDialog. A confirmed order goes to LaunchInvasion. RunArmyForm is the smaller form
 * for defenders, allies and partners. The pick lists report through the global ListMarks, so the
 * marks are copied into the order straight after a list closes. UseInvasionScreens and
 * UseAftermathScreens have to run before a battle for the person to get these windows.
 */
#include "commands/war_command.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "baselib/panel.h"
#include "battle/formation.h"
#include "commands/command_form_loop.h"
#include "data/battle_context.h"
#include "data/city_table.h"
#include "data/command_support.h"
#include "data/current_ruler.h"
#include "data/officer_table.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "screens/city_list.h"
#include "screens/formation_window.h"
#include "screens/officer_table.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"
#include "ui/number_pad.h"
#include "ui/dialog_result.h"
#include "media/music.h"
#include "screens/officer_detail_window.h"
#include "screens/ruler_list.h"
#include "screens/map_panels.h"
#include "battle/battle_aftermath.h"
#include "ui/table_list.h"
#include "ui/popup_window.h"
#include "media/frame_pacing.h"
#include "screens/strategic_map.h"
#include "screens/city_animation.h"
#include "battle/battle_state.h"
#include "data/game_state.h"

namespace {

constexpr int kNobodyCanMarch = 18000;
constexpr int kTargetTitle = 18002;
constexpr int kNoTarget = 18003;
constexpr int kOfficersTitle = 18004;
constexpr int kAdviserOpinion = 31000;
constexpr int kArmyTitle = 34022;

constexpr uint32_t kCityColumns = 4054;
constexpr uint32_t kOfficerColumns = 0x7C0;
constexpr uint32_t kFirstOpening = 0x100;
// Ends an officer list, and also stands for no officer and for a cancelled officer list.
constexpr int kEnd = 0xFFFF;
// Target, officers and provisions. Steps from here on are formation buttons, so step 5 belongs to
// order.officers[2].
constexpr int kFixedSteps = 3;

// "Target city", "Officers", "Provisions".
const char* const kTargetLabel = "\x8dU\x8d\x9e\x93s\x8es";
const char* const kOfficersLabel = "\x8fo\x90w\x95\x90\x8f\xab";
const char* const kProvisionsLabel = "  \x95\xba\x97\xc6  ";
// "Provisions?\n(%u for thirty days)"
constexpr const char* kProvisionsTitle =
    "\x95\xba\x97\xc6\x82\xcd\x81H\n\x81i%u\x82\xc5\x82R\x82O\x93\xfa\x95\xaa\x81j";
// "%u men"
constexpr const char* kCountFormat = "%u\x90l";
constexpr const char* kThousand = "\x90\xe7";
constexpr const char* kThousands = "%s\x90\xe7";
constexpr const char* kTenThousands = "%s\x96\x9c";
constexpr const char* kHundredThousands = "%s%s\x96\x9c";
// Indexed by the value of a digit, 0 to 9, so an index has to be reduced to one digit first.
const char* const kWideDigits[10] = {"\x82O", "\x82P", "\x82Q", "\x82R", "\x82S",
                                     "\x82T", "\x82U", "\x82V", "\x82W", "\x82X"};

bool DialogOpen() { return (ResidentChoiceDialog.state & PanelOpen) != 0; }

// The speaker's part of the dialog pushes the content down. What is drawn straight onto the canvas
// must add this offset or it would land beside its buttons; a closed dialog counts as having no
// such part.
int SpeakerRoom() { return DialogOpen() ? ResidentChoiceDialog.faceOffset : 0; }

// The attack bases as the march test takes them.
int MarchableFrom(int ruler, int target, int flags, uint32_t* out) {
    uint32_t bases[kCityCount + 1];
    ListAttackBases(ruler, target, bases);
    return ListMarchableFrom(flags, target, bases, out);
}

// The marked officers of a pick list into the order, in list order.
void TakeMarked(const uint32_t* list, int n, int maximum, ArmyOrder& order) {
    // ListMarks runs parallel to the list just shown and is shared by the pick lists, so this must
    // run before another list opens. Marks beyond the maximum are dropped, and kEnd closes the
    // order's list even when nobody was marked.
    order.count = 0;
    for (int i = 0; i < n && i < kListMarkCount && order.count < maximum; ++i)
        if (ListMarks[i] != 0) order.officers[order.count++] = static_cast<uint16_t>(list[i]);
    order.officers[order.count] = kEnd;
}

int OrderSoldiers(const ArmyOrder& order) {
    int t = 0;
    for (int i = 0; i < order.count; ++i) t += GetOfficerSoldiers(order.officers[i]);
    return t;
}

}  // namespace

// Rounds down to the leading digits. 3500 gives the digit 3 with the sign for thousands, 54000
// gives 5 with the sign for ten thousands, and 123456 gives 1 and 2 before that same sign. Below
// 1000 the bare word for a thousand is used. The % 10 keeps the table index in range for a million
// and more.
const char* InvasionStrengthWord(int t, char* out) {
    if (t < 1000) std::snprintf(out, 16, "%s", kThousand);
    else if (t < 10000) std::snprintf(out, 16, kThousands, kWideDigits[t / 1000]);
    else if (t < 100000) std::snprintf(out, 16, kTenThousands, kWideDigits[t / 10000]);
    else std::snprintf(out, 16, kHundredThousands, kWideDigits[(t / 100000) % 10], kWideDigits[(t % 100000) / 10000]);
    return out;
}

// The name is copied into the struct and the label points at that copy. A menu built on these
// labels therefore needs the same struct to stay in place while it is open, and a copied struct
// would still point into the first one.
void LabelFormationButton(ArmyFormButtons& b, int step, int officer) {
    std::snprintf(b.names[step], sizeof b.names[step], "%s", FormationName(GetOfficerFormation(officer)));
    b.labels[step] = b.names[step];
}

// Even indexes go to the left column and odd ones to the right, 24 pixels per row. With first 3
// and y 84, the officers 0 and 1 get buttons at (104, 84) and (260, 84), and officer 2 starts the
// next row at (104, 108).
void PlaceFormationButtons(ArmyFormButtons& b, int first, const ArmyOrder& order, int y) {
    for (int i = 0; i < order.count && first + i < ArmyFormButtons::kMost; ++i) {
        b.positions[first + i] = {i % 2 == 0 ? 104 : 260, y + (i / 2) * 24};
        b.sizes[first + i] = {36, 16};
        LabelFormationButton(b, first + i, order.officers[i]);
    }
}

// The backgrounds are filled before the text is printed because the text mode is transparent:
// without that, a shorter name would leave parts of the former one visible. The names start at 16
// and 172 and are 84 wide, which ends them just before the formation buttons at 104 and 260.
void DrawArmyRoster(const ArmyOrder& order, int y) {
    Canvas& c = ResidentChoiceDialog.canvas;
    const int top = y + SpeakerRoom();
    c.Select();
    c.FillBackground(112, top, 160, 20, 9, 5, 0);
    for (int i = 0; i < order.count; ++i)
        c.FillBackground(i % 2 == 0 ? 16 : 172, top + 24 + (i / 2) * 24, 84, 20, 9, 5, 0);
    c.SetTextMode(kCanvasTextTransparent);
    c.SetColor(15);
    c.PrintfAt(112, top, kCountFormat, static_cast<unsigned>(order.count));
    for (int i = 0; i < order.count; ++i)
        c.PrintfAt(i % 2 == 0 ? 16 : 172, top + 24 + (i / 2) * 24, "%-12s", GetOfficerName(order.officers[i]));
}

int WarCommand(int) {
    const int ruler = CurrentRuler;
    if (!CheckActionsLeft(ruler)) return 0;
    ArmyOrder order;
    order.ruler = ruler;
    order.side = 3;
    order.camp = 1;
    const int adviser = GetEffectiveAdviser(ruler);
    // The menu below keeps pointers into this struct, so changes to a position or label reach the
    // menu without rebuilding it.
    ArmyFormButtons b;
    b.labels[0] = kTargetLabel;
    b.labels[1] = kOfficersLabel;
    b.labels[2] = kProvisionsLabel;
    for (int i = 0; i < kFixedSteps; ++i) b.positions[i] = {12, 36 + 24 * i}, b.sizes[i] = {80, 16};
    ChoiceMenu menu{kFixedSteps, nullptr, nullptr, b.labels, b.positions, b.sizes, 320, 232, 1,
                    adviser == kEnd ? kNoSpeaker : static_cast<uint32_t>(adviser), nullptr, nullptr, 1};
    uint32_t cityFlags = kFirstOpening, officerFlags = 0;
    char opinion[512] = {};
    BattleContext& ctx = GetBattleContext();
    // The first function carries out one step and answers whether the form goes on or back. The
    // second draws the summary from the order as it then stands.
    const int confirmed = RunCommandForm(
        menu,
        [&](int step) {
            if (step == 0) {
                uint32_t targets[kCityCount + 1];
                if (ListAttackTargets(ruler, targets) == 0) {
                    AnnounceFailureMessage(kNoTarget);
                    return static_cast<int>(StepBack);
                }
                // The city list comes back after a target that nobody can march on, until a usable
                // city is chosen or the list is cancelled.
                for (;;) {
                    const int city = ChooseCity(targets, kCityColumns, cityFlags, FormatMessage(kTargetTitle));
                    // The opening flag is passed once per order; later openings of the city list
                    // pass 0.
                    cityFlags = 0;
                    if (city == 255) return static_cast<int>(StepBack);
                    uint32_t able[kOfficerCount + 1];
                    // Flag 1 counts just the officers who have not acted and have 40 vigour, so a
                    // city reachable by tired officers alone is turned down here.
                    if (MarchableFrom(ruler, city, 1, able) == 0) {
                        AnnounceFailureMessage(kNobodyCanMarch);
                        continue;
                    }
                    order.city = city;
                    ctx.targetCity = city;
                    return 1;
                }
            }
            if (step == 1) {
                uint32_t list[kOfficerCount + 1];
                // 9 is 1 + 8: the same test, but officers short of vigour are listed too, marked
                // as not selectable, so that the person sees why they stay.
                const int n = MarchableFrom(ruler, order.city, 9, list);
                const int marks = n == 0 ? 0
                                         : PickOfficersUnsorted(list, kMaxArmyOfficers, kOfficerColumns, officerFlags,
                                                                FormatMessage(kOfficersTitle));
                // No list, no marks and a cancelled list are the same here: the form goes back and
                // the order keeps its former officers.
                if (marks == 0 || marks == kEnd) return static_cast<int>(StepBack);
                TakeMarked(list, n, kMaxArmyOfficers, order);
                // The rows of names push the provisions button and the lower edge down. Five
                // officers make 3 rows, so the button moves to 156, the height becomes 184 and the
                // menu counts 8 buttons.
                const int rows = (order.count + 1) / 2;
                PlaceFormationButtons(b, kFixedSteps, order, 84);
                b.positions[2].y = rows * 24 + 84;
                menu.count = static_cast<uint8_t>(order.count + kFixedSteps);
                menu.height = static_cast<uint32_t>(rows * 24 + 112);
                // An open dialog still has the size for the former number of officers, so it is
                // closed before the summary shows the new one.
                if (DialogOpen()) ResidentChoiceDialog.Close();
                menu.text = nullptr;
                menu.secondText = nullptr;
                return static_cast<int>(StepNext);
            }
            if (step == 2) {
                // The number pad is limited by the ruler's food and the army's cap, and opens with
                // the thirty days' need if that much is there. With 1500 food and a need of 2010
                // it opens with 1500. The person may still enter less, down to 0.
                const int most = std::min(GetRulerFood(ruler), kMaxArmyProvisions);
                const int need = GetThirtyDayProvisions(order);
                char title[96];
                std::snprintf(title, sizeof title, kProvisionsTitle, static_cast<unsigned>(need));
                const uint32_t v = InputNumber(0, static_cast<uint32_t>(std::max(most, 0)), title,
                                               static_cast<uint32_t>(std::max(std::min(most, need), 0)), true);
                if (v == kNumberPadCancelled) return static_cast<int>(StepBack);
                order.provisions = static_cast<int>(v);
                return static_cast<int>(StepNext);
            }
            // Without an open dialog, or for a button beyond the last officer, the step passes
            // without asking. Formations are thus changed from the summary, and an officer nobody
            // touches keeps the one he has.
            if (!DialogOpen() || step - kFixedSteps >= order.count) return static_cast<int>(StepNext);
            const int officer = order.officers[step - kFixedSteps];
            ShowOfficerFormations(officer);
            LabelFormationButton(b, step, officer);
            ResidentChoiceDialog.RedrawChoice(step);
            return static_cast<int>(StepNext);
        },
        [&](ChoiceMenu& m) {
            // Both strengths are worked out anew for each summary and stored before the adviser's
            // message is formed, so they match an order that was changed in between.
            ctx.defendingSoldiers = static_cast<uint32_t>(EstimateCityDefence(order.city));
            ctx.attackingSoldiers = static_cast<uint32_t>(OrderSoldiers(order));
            if (adviser != kEnd) {
                std::snprintf(opinion, sizeof opinion, "%s",
                              FormatMessageWithTwoOfficers(kAdviserOpinion, adviser, GetRulerOfficer(ruler)));
                // The menu holds the pointer, so the text lives in a buffer outside this function
                // that lasts as long as the form.
                m.secondText = opinion;
            }
            ResidentChoiceDialog.SetContent(m);
            Canvas& c = ResidentChoiceDialog.canvas;
            const int room = SpeakerRoom();
            c.Select();
            c.FillBackground(112, 38 + room, 160, 20, 9, 5, 0);
            c.SetLineHeight(24);
            c.SetTextMode(kCanvasTextTransparent);
            c.SetColor(15);
            c.PrintfAt(112, 38 + room, "%s", GetCityName(order.city));
            DrawArmyRoster(order, 62);
            // The same row count as in the officers' step gives the height, so the number stays
            // beside its button when the rows change.
            const int provisionsY = ((order.count + 1) / 2) * 24 + 86 + room;
            c.FillBackground(112, provisionsY, 160, 20, 9, 5, 0);
            c.PrintfAt(112, provisionsY, "%u", static_cast<unsigned>(order.provisions));
            c.SetLineHeight(20);
            // Once a summary has been shown, reopening the officers' list passes the restore flag
            // instead of 0.
            officerFlags = ListRestore;
        });
    // The target was stored when the city was chosen, so a cancelled order has to take it back to
    // 255, no city.
    if (!confirmed) {
        ctx.targetCity = 255;
        return 0;
    }
    LaunchInvasion(order);
    return 0;
}

namespace {

constexpr uint32_t kRetreatColumns = 4054;
constexpr uint32_t kAllyColumns = 30;
constexpr uint32_t kEnvoySortColumn = 6;
// One balloon is shared by all callers of Speech, so a new speech replaces the one before.
PopupWindow SpeechWindow;

void ShowBox(const char* text) { ShowMessage(text, 0xFFFF, 0xFFFF); }
// A text without characters shows no box and just waits, which the invasion uses to leave a speech
// balloon on the screen for a while.
void ShowTimed(const char* text, int units) {
    if (text[0] == '\0') WaitDisplayTime(units);
    else ShowTimedMessage(text, 0xFFFF, units, 0xFFFF);
}
int ChooseRetreat(uint32_t* list, const char* title) { return ChooseCity(list, kRetreatColumns, 0, title); }
int ChooseAlly(uint32_t* rulers, const char* title) {
    return ChooseRuler(GetBattleContext().defendingRuler, rulers, kAllyColumns, 0, title);
}
int ChooseEnvoy(uint32_t* officers, const char* title) {
    return ChooseOfficerSorted(officers, kOfficerColumns, 0, kEnvoySortColumn, title);
}
uint32_t EnterNumber(uint32_t most, const char* title) { return InputNumber(0, most, title, 0, false); }
// Closes the open balloon first. With kEnd as the officer nothing new opens and the text is not
// read, so null may be passed with it.
void Speech(int officer, const char* text) {
    if (SpeechWindow.IsOpen()) CloseWindow(&SpeechWindow);
    if (officer != kEnd) SpeechWindow.OpenOfficerSpeech(officer, text, true);
}
void CloseOpenMapPanel() {
    if (MapPanel* panel = OpenMapPanel()) panel->Close();
}
// A negative scene number returns to the music of the season.
void SceneMusic(int scene) {
    if (scene < 0) PlaySeasonMusic();
    else PlaySceneMusic(scene);
}
void CityScene(int city, int kind) {
    CenterMapOnCity(city, 1);
    PlayCityAnimation(city, kind);
}

// The army form of a defender, an ally or a partner: the officers, then
// their formations from the summary.
int RunArmyForm(ArmyOrder& order, uint32_t* officers, int listed, int maximum) {
    ArmyFormButtons b;
    b.labels[0] = kOfficersLabel;
    b.positions[0] = {12, 36};
    b.sizes[0] = {80, 16};
    ChoiceMenu menu{1, nullptr, nullptr, b.labels, b.positions, b.sizes, 320, 232, 1, kNoSpeaker, nullptr, nullptr, 1};
    // The list opens in the order it is given (strongest first), never in the
    // sort or with the buttons another list left behind. It cannot be
    // cancelled: it comes back until somebody is chosen, so it shows no
    // cancel button. The defender's own marks from his last pick stay.
    const uint32_t flags = ListMandatory | (order.side == 1 ? ListKeepMarks : 0u);
    const int confirmed = RunCommandForm(
        menu,
        [&](int step) {
            if (step == 0) {
                int marks = 0;
                // The loop repeats until somebody is marked. An empty list can never give a mark,
                // so it counts as answered and leaves the order without officers instead of asking
                // forever.
                while (marks == 0 || marks == kEnd)
                    marks = listed == 0 ? 1
                                        : PickOfficersUnsorted(officers, static_cast<uint32_t>(maximum), kOfficerColumns,
                                                               flags, FormatMessage(kArmyTitle));
                TakeMarked(officers, listed, maximum, order);
                PlaceFormationButtons(b, 1, order, 60);
                menu.count = static_cast<uint8_t>(order.count + 1);
                menu.height = static_cast<uint32_t>((order.count + 1) / 2 * 24 + 64);
                if (DialogOpen()) ResidentChoiceDialog.Close();
                menu.text = nullptr;
                return static_cast<int>(StepNext);
            }
            // Step 1 belongs to officers[0], since this form has a single fixed step before the
            // formations.
            if (!DialogOpen() || step - 1 >= order.count) return static_cast<int>(StepNext);
            const int officer = order.officers[step - 1];
            ShowOfficerFormations(officer);
            LabelFormationButton(b, step, officer);
            ResidentChoiceDialog.RedrawChoice(step);
            return static_cast<int>(StepNext);
        },
        [&](ChoiceMenu& m) {
            ResidentChoiceDialog.SetContent(m);
            DrawArmyRoster(order, 38);
        });
    return confirmed;
}

// True when watching battles is switched on or a person rules one of the four sides; 255 is a side
// nobody holds. LaunchInvasion asks after the armies are committed, so an ally or partner counts
// as well.
bool BattleWillBeShown() {
    if (TestSystemFlag(SystemWatchBattles)) return true;
    for (int side = 1; side <= 4; ++side)
        if (GetSideRuler(side) != 255 && IsPlayerRuler(GetSideRuler(side))) return true;
    return false;
}

constexpr int kGarrisonTitle = 23006;
constexpr int kNobodyStays = 23018;

// The person marks who stays in the conquered city; a cancelled list
// keeps nobody there.
bool PickGarrison(int rulerOfficer, int city, const uint16_t* list, bool* marks) {
    // The list is widened to the entries the pick list takes, with its own end mark. The order
    // stays the same, so ListMarks[i] later belongs to list[i].
    uint32_t offered[kOfficerCount + 1];
    int n = 0;
    for (; list[n] != kEnd && n < kOfficerCount; ++n) offered[n] = list[n];
    offered[n] = kEnd;
    uint32_t officers[20] = {static_cast<uint32_t>(rulerOfficer)};
    uint32_t cities[10] = {static_cast<uint32_t>(city)};
    char title[128];
    std::snprintf(title, sizeof title, "%s", FormatMessageWithLists(kGarrisonTitle, officers, cities));
    for (;;) {
        const int picked = PickOfficersUnsorted(offered, static_cast<uint32_t>(n), kOfficerColumns, 0, title);
        if (picked == kEnd) {
            for (int i = 0; i < n; ++i) marks[i] = false;
            return false;
        }
        // An empty choice is different from a cancelled list: it has to be confirmed, and a no
        // opens the list again.
        if (picked == 0 && AskYesNo(FormatMessage(kNobodyStays)) == 0) continue;
        for (int i = 0; i < n && i < kListMarkCount; ++i) marks[i] = ListMarks[i] != 0;
        return true;
    }
}

// The captive before the victor: the person's choice in the officer window,
// answered by the captive; a refused recruit asks again.
int DecideCaptive(int, int captive, int mode, bool willing) {
    // Whether the captive is willing was settled by the caller, so a refused recruit is refused
    // again on each further try. The window stays open through these answers and closes with the
    // decision that is returned.
    OfficerDetailWindow window;
    window.Create(captive, mode);
    for (;;) {
        const int decision = WaitDialogResult();
        const int reply = decision == CaptiveRecruit ? (willing ? 28010 : 28014)
                          : decision == CaptiveRelease ? 28005
                                                       : 28000;
        PopupWindow balloon;
        balloon.OpenOfficerSpeech(captive, FormatMessageWithOfficer(reply, captive), true);
        WaitDisplayTime(2);
        CloseWindow(&balloon);
        if (decision == CaptiveRecruit && !willing) continue;
        CloseWindow(&window);
        return decision;
    }
}

void AnnounceSettlement(int message, int a, int b, int city, const char* word, int amount) {
    uint32_t officers[20] = {static_cast<uint32_t>(a), static_cast<uint32_t>(b)};
    uint32_t cities[10] = {static_cast<uint32_t>(city)};
    // A missing word becomes an empty text, so the message gets no null string in the first place.
    const char* strings[10] = {word != nullptr ? word : ""};
    uint32_t numbers[10] = {static_cast<uint32_t>(amount)};
    ShowTimedMessage(FormatMessageWithArgs(message, officers, cities, nullptr, strings, numbers, nullptr), 0xFFFF, 2,
                     0xFFFF);
}

// The outcome with its piece, played once; the box stays three units.
void AnnounceOutcome(int message, int music, int a, int b) {
    PlaySceneMusic(music);
    // Repeat is switched off after the piece has started, and the music is stopped once the box
    // has gone.
    SetMusicRepeat(0);
    ShowTimedMessage(FormatMessageWithTwoOfficers(message, a, b), 0xFFFF, 3, 0xFFFF);
    StopMusic();
}

}  // namespace

void UseAftermathScreens() {
    AftermathServices& s = GetAftermathServices();
    s.pickGarrison = PickGarrison;
    s.captiveDialog = DecideCaptive;
    s.announce = AnnounceSettlement;
    s.announceOutcome = AnnounceOutcome;
}

// The invasion tests these hooks before it calls them. Without them it still runs, but shows
// nothing, and a question counts as answered with no.
void UseInvasionScreens() {
    InvasionScenes& s = GetInvasionScenes();
    s.show = ShowBox;
    s.timed = ShowTimed;
    s.ask = AskYesNo;
    s.chooseCity = ChooseRetreat;
    s.chooseAlly = ChooseAlly;
    s.chooseEnvoy = ChooseEnvoy;
    s.number = EnterNumber;
    s.speech = Speech;
    s.cityAnimation = CityScene;
    s.music = SceneMusic;
    s.closeMapPanel = CloseOpenMapPanel;
    s.chooseArmy = RunArmyForm;
    s.battleShown = BattleWillBeShown;
}
