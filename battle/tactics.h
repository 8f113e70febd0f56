// The frame every battle tactic shares: the 32 skills, the two 33-slot
// tables through which the tactic menu and the computer reach the tactics,
// their help contexts, the success chances, the counter-tactic, the pick of
// a target unit, fire on a cell, confusion and the two palette effects; and
// the seams through which a shown battle shows them.
//
// Declared here:
//   Skill, TacticSkill, SeenTactic, TacticEffect,
//   TacticServices, GetTacticServices, TacticHooks, GetTacticHooks,
//   TacticEntry, TacticCheckTable, TacticRunTable, TacticHelpContexts,
//   kTacticSlotCount, kSpecialTacticSlot, ListUsableTactics,
//   StratagemChance, FireTacticChance, MindTacticChance, TryCounterTactic,
//   AnnounceCounterTactic, PickTargetUnit, CellFireValueTable,
//   GetCellFireValue, IsCellBurnable, GetUnitCellFireValue,
//   IsUnitCellBurnable, RollFireTactic, RollFireAtCell, SetCellOnFire,
//   SetMarkedCellOnFire, ConfuseUnit, ConfuseUnits, FlashBattlePalette,
//   DarkenBattlePalette, RestoreBattlePalette, FindDuelRelief, and the small
//   shared steps of the tactics (TacticSpeak, TacticTell, TacticNotice,
//   TacticAsk, TacticEffectAt, TacticRedrawCell, TacticRedrawStatus,
//   TacticWait, DefeatEmptyUnits, CountList, MarkAreaAround)
//
// Units are taken by their officer; lists of units are 0xFFFF-ended and
// hold at most 30 units. Checks return 1 when a tactic can be used now;
// runs return 1 when it was carried out and 0 when it was cancelled.
#pragma once

#include <cstdint>

// A skill number 0..31: bit n of an officer's learned tactics and of an
// item's abilities (their names: SkillNames of the screens' battle texts).
using Skill = int;

enum TacticSkill : int {
    SkillFire = 0,
    SkillConfusion = 1,
    SkillMutualStrike = 2,
    SkillRally = 3,
    SkillHermitArts = 4,
    SkillEncourage = 5,
    SkillTreatment = 6,
    SkillRainPrayer = 7,
    SkillWeatherChange = 8,
    SkillExtinguish = 9,
    SkillRockfall = 10,
    SkillDivination = 11,
    SkillAmbush = 12,
    SkillIllusion = 13,
    SkillSorcery = 14,
    SkillExhort = 15,
    SkillFlood = 16,
    SkillFireArrows = 17,
    SkillFury = 18,
    SkillVolley = 19,
    SkillPeerless = 22,
    SkillComposure = 25,
    SkillFieldFormation = 26,
    SkillWaterGod = 27,
    SkillCounterTactic = 28,
    SkillLandslide = 29,
};

// The bits of a unit's seen-tactics set.
enum SeenTactic : int {
    SeenFire = 0,
    SeenConfusion = 1,
    SeenMutualStrike = 2,
    SeenAmbush = 4,
    SeenIllusion = 5,
    SeenSorcery = 6,
    SeenVolley = 8,
    SeenLandslide = 9,
};

constexpr int kTacticSlotCount = 33;
constexpr int kSpecialTacticSlot = 32;

// What a shown battle plays for a tactic. unit is the unit it plays at;
// x, y and units carry what each kind names.
enum TacticEffect : int {
    EffectFire,              // the fire sprite at cell (x, y), unit the caster
    EffectIllusion,          // the sprites played at the unit
    EffectSorcery,
    EffectWeatherChange,
    EffectRainPrayer,
    EffectConfusion,
    EffectDivination,
    EffectEncourage,
    EffectCells,             // cell effect of kind x with sound y over units
    EffectLightning,         // the lightning column over the unit
    // The four figures below each play with their sound, last one
    // display-time unit and redraw the cells they covered.
    EffectHermitRing,        // circle and star around the unit's cell
    EffectSerpent,           // the rings of the serpent sweep around the unit
    EffectWaterWave,         // the flood's rings around the unit, when in view
    EffectMeteor,            // the meteor's arcs over cell (x, y)
    EffectClash,             // unit against officer x
    EffectMultiClash,        // unit against every one of units
    EffectArrows,            // unit shoots at officer x; y 1 with fire
    EffectBurst,             // the ambush's burst over the unit
    EffectTroops,            // troop figures of units shown anew; x 1 a gain
    EffectFlashPalette,
    EffectDarkenPalette,
    EffectRestorePalette,
    EffectMarks,             // the tactic mark layer shown (x 1) or hidden
    EffectSound,             // sound effect x started (y 1) or stopped
};

// What a shown battle shows and asks. Without them nothing is shown, every
// question is answered yes and every pick or menu is cancelled. They are
// not called while the battle is computed unseen.
struct TacticServices {
    // A numbered message spoken by the officer (other, s0 and s1 fill it).
    void (*speak)(int message, int officer, int other, const char* s0, const char* s1) = nullptr;
    // Words of the officer's own (a shout).
    void (*shout)(int officer, const char* text) = nullptr;
    // A numbered battle message.
    void (*tell)(int message, int officer, int other, const char* s0) = nullptr;
    // The timed battle words, a format with the officer's name or none.
    void (*notice)(const char* format, int officer) = nullptr;
    // A yes/no question, numbered or as a text.
    bool (*ask)(int message, const char* text, int officer) = nullptr;
    // The cell prompt: 10000 + x + 25 * y, or 0xFFFF when cancelled.
    int (*askCell)(int message, const char* text, int officer) = nullptr;
    // The list menu of the four weathers: 0..3, or 0xFFFF.
    int (*chooseWeather)(int officer) = nullptr;
    void (*effect)(int effect, int unit, int x, int y, const uint16_t* units) = nullptr;
    // A cell redrawn; x 0xFFFF the whole map.
    void (*redrawCell)(int x, int y) = nullptr;
    // The troop figures of the status bar.
    void (*redrawStatus)() = nullptr;
    // A wait of tenths of a second (or a click); -n: n display-time units.
    void (*wait)(int tenths) = nullptr;
};
TacticServices& GetTacticServices();

// What other parts of the battle lend the tactics. Without them rain puts
// out no fire, the forecast keeps today's weather and wind, the special
// tactic menu is never opened and a relief candidate accepts a duel by war
// and stamina alone.
struct TacticHooks {
    void (*extinguishByRain)() = nullptr;
    int (*drawWeather)() = nullptr;
    int (*drawWind)() = nullptr;
    int (*runSpecialTacticMenu)(int officer) = nullptr;
    bool (*acceptsDuel)(int challenger, int officer) = nullptr;
};
TacticHooks& GetTacticHooks();

using TacticEntry = int (*)(int officer);
extern const TacticEntry TacticCheckTable[kTacticSlotCount];
extern const TacticEntry TacticRunTable[kTacticSlotCount];
extern const int TacticHelpContexts[kTacticSlotCount];

// The tactic menu's slots: 0..16 and 29 whose check passes, and the special
// tactics' slot when one of them is open. flags takes 33 entries; the count.
int ListUsableTactics(int officer, bool* flags);

int StratagemChance(int caster, int target);
int FireTacticChance(int caster, int target, int fireValue);
int MindTacticChance(int caster, int target);
int TryCounterTactic(int target);
void AnnounceCounterTactic(int target, int caster);
// The cell prompt with the message until a candidate's cell is clicked;
// 0xFFFF when cancelled.
int PickTargetUnit(int caster, const uint16_t* candidates, int prompt);

extern const uint8_t CellFireValueTable[16];
int GetCellFireValue(int x, int y);
bool IsCellBurnable(int x, int y);
int GetUnitCellFireValue(int officer);
bool IsUnitCellBurnable(int officer);
bool RollFireTactic(int caster, int target, int fireValue);
bool RollFireAtCell(int caster, int target, int x, int y);
// 255 or more when the cell cannot burn, 0 when the unit on it resisted.
int SetCellOnFire(int caster, int x, int y, bool withChance);
int SetMarkedCellOnFire(int caster, int x, int y, bool withChance);

void ConfuseUnit(int officer);
void ConfuseUnits(const uint16_t* units);
void FlashBattlePalette();
void DarkenBattlePalette();
void RestoreBattlePalette();

int FindDuelRelief(int challenger, int challenged);

// The shared steps, silent while the battle is unseen.
void TacticSpeak(int message, int officer, int other = 0xFFFF, const char* s0 = nullptr,
                 const char* s1 = nullptr);
void TacticShout(int officer, const char* text);
void TacticTell(int message, int officer, int other = 0xFFFF, const char* s0 = nullptr);
void TacticNotice(const char* format, int officer = 0xFFFF);
bool TacticAsk(int message, const char* text, int officer);
void TacticEffectAt(int effect, int unit, int x = 0, int y = 0, const uint16_t* units = nullptr);
void TacticRedrawCell(int x, int y);
void TacticRedrawStatus();
void TacticWait(int tenths);
constexpr int kDisplayTimeUnit = -1;
// "実行できません", "失敗しました" and "成功です".
extern const char* const kCannotText;
extern const char* const kFailedText;
extern const char* const kSucceededText;
// Every listed unit left with no troops leaves the field: taken by the
// victor when he is an enemy, routed otherwise.
void DefeatEmptyUnits(const uint16_t* units, int victor);
int CountList(const uint16_t* units);
// The run of a single-target tactic: the candidates listed and marked, one
// picked with the prompt and the execution run on him (0xFFFF when the pick
// was cancelled). No candidate: 0, with "実行できません" when told.
int PickAndExecute(int caster, int (*list)(int, uint16_t*), int prompt, int (*execute)(int, int), bool tell);
// The cells at step distance min..max from (x, y) get the tactic mark.
void MarkCellsInDistance(int x, int y, int min, int max);
// The area of an area tactic: the band around the caster marked, the marks
// under his own camp's units taken off again.
void MarkAreaAround(int caster, int min, int max);
