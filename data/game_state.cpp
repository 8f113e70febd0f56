// The game-state and calendar blocks and their field accessors.
#include "data/game_state.h"

#include <cstring>

#include "baselib/integer.h"
#include "data/record_io.h"
#include "media/audio_switches.h"
#include "media/music.h"

namespace {

// The empty braces zero every field first, so only the non-zero starting values are listed here.
// Start-up and ResetGameStateBlocks both take their values from this function and so cannot drift
// apart.
GameStateBlock InitialGameState() {
    GameStateBlock block{};
    block.version = 200;
    // 0x3043 is SystemSoundOn (0x01), SystemMusicOn (0x02) and SystemFreshStart (0x40), plus
    // 0x3000 inside SystemHostSettingMask.
    block.systemFlags = 0x3043;
    block.startOptionFlags = 0xFFFF;
    block.displayTime = 3;
    block.scenario = 1;
    // 255 ends the turn order, so filling it with 255 means no ruler has a turn yet, and
    // GetTurnRuler returns 255 until an order is written.
    std::memset(block.turnOrder, 255, sizeof block.turnOrder);
    block.reserved497[7] = 255;
    // Both food rates start in the middle of the range their Raise and Lower functions keep: 4
    // within 1..7 and 11 within 8..14.
    block.foodBuyRate = 4;
    block.foodSellRate = 11;
    return block;
}

}  // namespace

GameStateBlock GameState = InitialGameState();
CalendarBlock Calendar{};

void ResetGameStateBlocks() {
    GameState = InitialGameState();
    Calendar = CalendarBlock{};
}

// The order of these calls is the record layout and has to match DecodeGameStateBlock call for
// call. The field sizes add up to kGameStateBlockSize: for example, the fields before reserved497
// take 10 + 3 + 22 + 21 + 441 = 497 bytes. A new field has to go into the struct, both functions
// and the size constant.
void EncodeGameStateBlock(const GameStateBlock& b, uint8_t* out) {
    RecordWriter w(out);
    w.Word(b.version);
    w.Word(b.systemFlags);
    w.Word(b.progressFlags);
    w.Word(b.startOptionFlags);
    w.Word(b.nextWaitingOfficer);
    w.Byte(b.displayTime);
    w.Byte(b.scenario);
    w.Byte(b.turnIndex);
    w.Bytes(b.turnOrder, sizeof b.turnOrder);
    w.Bytes(b.playerControl, sizeof b.playerControl);
    w.Bytes(b.relations, sizeof b.relations);
    w.Bytes(b.reserved497, sizeof b.reserved497);
    w.Byte(b.foodBuyRate);
    w.Byte(b.foodSellRate);
    w.Long(b.storedSeed);
    w.Long(b.monthSeed);
    w.Bytes(b.eventFlags, sizeof b.eventFlags);
    w.Word(b.monthsPlayed);
    w.Byte(b.endConditions);
    w.Byte(b.targetOfficerCount);
    w.Byte(b.targetItemCount);
    w.Byte(b.timeLimitYears);
    w.Bytes(b.reserved531, sizeof b.reserved531);
}

// Values are stored just as they are read, without range checks. Limits are applied on use
// instead, as in GetTurnRuler, which clamps the index.
void DecodeGameStateBlock(const uint8_t* in, GameStateBlock& b) {
    RecordReader d(in);
    b.version = d.Word();
    b.systemFlags = d.Word();
    b.progressFlags = d.Word();
    b.startOptionFlags = d.Word();
    b.nextWaitingOfficer = d.Word();
    b.displayTime = d.Byte();
    b.scenario = d.Byte();
    b.turnIndex = d.Byte();
    d.Bytes(b.turnOrder, sizeof b.turnOrder);
    d.Bytes(b.playerControl, sizeof b.playerControl);
    d.Bytes(b.relations, sizeof b.relations);
    d.Bytes(b.reserved497, sizeof b.reserved497);
    b.foodBuyRate = d.Byte();
    b.foodSellRate = d.Byte();
    b.storedSeed = d.Long();
    b.monthSeed = d.Long();
    d.Bytes(b.eventFlags, sizeof b.eventFlags);
    b.monthsPlayed = d.Word();
    b.endConditions = d.Byte();
    b.targetOfficerCount = d.Byte();
    b.targetItemCount = d.Byte();
    b.timeLimitYears = d.Byte();
    d.Bytes(b.reserved531, sizeof b.reserved531);
}

// Mirrors DecodeCalendarBlock in the same order: three words, three bytes, 21 colours and 380
// years make 6 + 3 + 21 + 380 = 410 bytes.
void EncodeCalendarBlock(const CalendarBlock& b, uint8_t* out) {
    RecordWriter w(out);
    w.Word(b.year);
    w.Word(b.scenarioOfficerCount);
    w.Word(b.waitingOfficerTotal);
    w.Byte(b.month);
    w.Byte(b.season);
    w.Byte(b.rulerCount);
    w.Bytes(b.colours, sizeof b.colours);
    w.Bytes(b.waitingYears, sizeof b.waitingYears);
}

void DecodeCalendarBlock(const uint8_t* in, CalendarBlock& b) {
    RecordReader d(in);
    b.year = d.Word();
    b.scenarioOfficerCount = d.Word();
    b.waitingOfficerTotal = d.Word();
    b.month = d.Byte();
    b.season = d.Byte();
    b.rulerCount = d.Byte();
    d.Bytes(b.colours, sizeof b.colours);
    d.Bytes(b.waitingYears, sizeof b.waitingYears);
}

bool ReadStateBlock(FileObject& file) { return ReadRecordRun(file, &GameState, 1, kGameStateBlockSize, DecodeGameStateBlock); }
bool WriteStateBlock(FileObject& file) { return WriteRecordRun(file, &GameState, 1, kGameStateBlockSize, EncodeGameStateBlock); }
// Takes the same encoded layout as the file, not a raw struct. No length is passed, so the caller
// must supply all kGameStateBlockSize bytes.
void CopyStateBlock(const uint8_t* memory) { DecodeGameStateBlock(memory, GameState); }
bool ReadCalendarBlock(FileObject& file) { return ReadRecordRun(file, &Calendar, 1, kCalendarBlockSize, DecodeCalendarBlock); }
bool WriteCalendarBlock(FileObject& file) { return WriteRecordRun(file, &Calendar, 1, kCalendarBlockSize, EncodeCalendarBlock); }
void CopyCalendarBlock(const uint8_t* memory) { DecodeCalendarBlock(memory, Calendar); }

namespace {
// Rulers 1..21; 0 and larger numbers address ruler 21, as the ruler table does.
int RulerSlot(int ruler) { return ruler < 1 || ruler > 21 ? 20 : ruler - 1; }
// Needs low <= high; both ends belong to the range.
int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }
}  // namespace

// Calendar.
int GetYear() { return Calendar.year; }
void SetYear(int year) { Calendar.year = static_cast<uint16_t>(year); }
int NextYear() { return ++Calendar.year; }
int GetMonth() { return Calendar.month; }
void SetMonth(int month) { Calendar.month = static_cast<uint8_t>(month); }
// Month 11 gives 11 % 12 + 1 = 12, and month 12 gives 0 + 1 = 1. The year and the season stay as
// they are, so the caller has to advance them with NextYear and NextSeason.
int NextMonth() { return Calendar.month = static_cast<uint8_t>(Calendar.month % 12 + 1); }
int GetSeason() { return Calendar.season; }
void SetSeason(int season) { Calendar.season = static_cast<uint8_t>(season); }
// Seasons run 0..3, and season 3 goes back to (3 + 1) % 4 = 0.
int NextSeason() { return Calendar.season = static_cast<uint8_t>((Calendar.season + 1) % 4); }
int GetMonthCount() { return GameState.monthsPlayed; }
int CountMonth() { return ++GameState.monthsPlayed; }
int GetScenarioOfficerCount() { return Calendar.scenarioOfficerCount; }
int GetWaitingOfficerTotal() { return Calendar.waitingOfficerTotal; }
int GetRulerCount() { return Calendar.rulerCount; }
void SetRulerCount(int count) { Calendar.rulerCount = static_cast<uint8_t>(count); }
int GetRulerColour(int ruler) { return Calendar.colours[RulerSlot(ruler)] > 23 ? 23 : Calendar.colours[RulerSlot(ruler)]; }
int GetWaitingOfficerYear(int index) { return Calendar.waitingYears[Clamp(index, 0, 379)]; }

// Flag words.
int GetSystemFlags() { return GameState.systemFlags; }
void SetSystemFlags(int flags) { GameState.systemFlags = static_cast<uint16_t>(flags); }
// True when at least one bit of the mask is set; a mask of several bits does not require them all.
// The other flag words are tested the same way.
bool TestSystemFlag(int mask) { return (GameState.systemFlags & mask) != 0; }
void SetSystemFlag(int mask) { GameState.systemFlags = static_cast<uint16_t>(GameState.systemFlags | mask); }
// The complement is an int with its upper bits set; the cast keeps the low 16, so bits outside the
// mask survive unchanged.
void ClearSystemFlag(int mask) { GameState.systemFlags = static_cast<uint16_t>(GameState.systemFlags & ~mask); }
int GetProgressFlags() { return GameState.progressFlags; }
void SetProgressFlags(int flags) { GameState.progressFlags = static_cast<uint16_t>(flags); }
bool TestProgressFlag(int mask) { return (GameState.progressFlags & mask) != 0; }
void SetProgressFlag(int mask) { GameState.progressFlags = static_cast<uint16_t>(GameState.progressFlags | mask); }
void ClearProgressFlag(int mask) { GameState.progressFlags = static_cast<uint16_t>(GameState.progressFlags & ~mask); }
int GetStartOptionFlags() { return GameState.startOptionFlags; }
void SetStartOptionFlags(int flags) { GameState.startOptionFlags = static_cast<uint16_t>(flags); }
bool TestStartOptionFlag(int mask) { return (GameState.startOptionFlags & mask) != 0; }
void SetStartOptionFlag(int mask) { GameState.startOptionFlags = static_cast<uint16_t>(GameState.startOptionFlags | mask); }
void ClearStartOptionFlag(int mask) { GameState.startOptionFlags = static_cast<uint16_t>(GameState.startOptionFlags & ~mask); }
int GetDifficulty() { return GetWordField(GameState.progressFlags, ProgressDifficultyMask); }
// Only two bits are available, so the level is reduced to 0..3 and a level of 5 is stored as 1.
// The word is edited in a local copy because the struct is packed and a pointer to its member
// might not be aligned for uint16_t.
void SetDifficulty(int level) {
    uint16_t flags = GameState.progressFlags;
    SetWordField(&flags, static_cast<uint32_t>(level & 3), ProgressDifficultyMask);
    GameState.progressFlags = flags;
}
int GetHostSetting() { return GetWordField(GameState.systemFlags, SystemHostSettingMask); }
// Keeps the low three bits of the setting, so 9 is stored as 1, and leaves the other system flags
// alone.
void ApplyHostSetting(int setting) {
    uint16_t flags = GameState.systemFlags;
    SetWordField(&flags, static_cast<uint32_t>(setting & 7), SystemHostSettingMask);
    GameState.systemFlags = flags;
}
// The flag setters only change the stored word and do not tell the player; this call passes the
// SystemMusicOption bit on to it.
void NotifyMusicOption() { MusicPlayer::SetOption(GameState.systemFlags & SystemMusicOption); }

namespace {
// The music and sound players below this layer read the player's switches
// (SystemMusicOn, SystemSoundOn) from the option word.
static_assert(SystemSoundOn == kAudioSwitchEffects && SystemMusicOn == kAudioSwitchMusic);
// The comma expression exists for its side effect: it registers the flag reader during static
// initialisation. GameState is defined earlier in this source file, so it is already initialised
// by then. Passing the function rather than a value lets later changes to the flags be seen.
[[maybe_unused]] const bool audioSwitchesHandedDown = (SetAudioSwitchSource(GetSystemFlags), true);
}  // namespace

// Other fields.
int GetStateVersion() { return GameState.version; }
void SetStateVersion(int version) { GameState.version = static_cast<uint16_t>(version); }
int GetNextWaitingOfficer() { return GameState.nextWaitingOfficer; }
int AdvanceWaitingOfficer() { return ++GameState.nextWaitingOfficer; }
int GetDisplayTime() { return GameState.displayTime; }
void SetDisplayTime(int units) { GameState.displayTime = static_cast<uint8_t>(units); }
int GetScenario() { return GameState.scenario; }
void SetScenario(int scenario) { GameState.scenario = static_cast<uint8_t>(scenario); }
int GetTurnIndex() { return GameState.turnIndex; }
void SetTurnIndex(int index) { GameState.turnIndex = static_cast<uint8_t>(index); }
// The index is not limited here and can run past the end of the turn order; GetTurnRuler does the
// limiting.
int NextTurnIndex() { return ++GameState.turnIndex; }
// The table has 22 entries for at most 21 rulers, which leaves room for the closing 255. A result
// of 255 therefore means the round has no further ruler, and an index above 21 reads the last
// entry.
int GetTurnRuler() { return GameState.turnOrder[Clamp(GameState.turnIndex, 0, 21)]; }
bool TestPlayerControl(int ruler) { return GameState.playerControl[RulerSlot(ruler)] != 0; }
void SetPlayerControl(int ruler) { GameState.playerControl[RulerSlot(ruler)] = 1; }
void ClearPlayerControl(int ruler) { GameState.playerControl[RulerSlot(ruler)] = 0; }
void ClearAllPlayerControl() { std::memset(GameState.playerControl, 0, sizeof GameState.playerControl); }
// Returns a reference, so callers can change the stored byte directly. The pair is ordered: (2, 3)
// is at 21 * 1 + 2 = 23 and (3, 2) at 21 * 2 + 1 = 43, so something that holds both ways has to be
// written twice.
RulerRelation& RulerRelationByte(int a, int b) { return GameState.relations[21 * RulerSlot(a) + RulerSlot(b)]; }
int GetFoodBuyRate() { return GameState.foodBuyRate; }
void SetFoodBuyRate(int rate) { GameState.foodBuyRate = static_cast<uint8_t>(rate); }
// The sum is formed and clamped as an int before it is narrowed, so a large step stops at the
// limit instead of wrapping. SetFoodBuyRate does not clamp, but the next raise or lower brings its
// value back into 1..7.
int RaiseFoodBuyRate(int n) { return GameState.foodBuyRate = static_cast<uint8_t>(Clamp(GameState.foodBuyRate + n, 1, 7)); }
int LowerFoodBuyRate(int n) { return GameState.foodBuyRate = static_cast<uint8_t>(Clamp(GameState.foodBuyRate - n, 1, 7)); }
int GetFoodSellRate() { return GameState.foodSellRate; }
void SetFoodSellRate(int rate) { GameState.foodSellRate = static_cast<uint8_t>(rate); }
int RaiseFoodSellRate(int n) { return GameState.foodSellRate = static_cast<uint8_t>(Clamp(GameState.foodSellRate + n, 8, 14)); }
// Lowering a rate of 9 by 3 gives 6, which is clamped to 8; the sell rate thus stays above the
// 1..7 range of the buy rate.
int LowerFoodSellRate(int n) { return GameState.foodSellRate = static_cast<uint8_t>(Clamp(GameState.foodSellRate - n, 8, 14)); }
void StoreRandomSeed(uint32_t seed) { GameState.storedSeed = seed; }
uint32_t GetStoredRandomSeed() { return GameState.storedSeed; }
void SetMonthSeed(uint32_t seed) { GameState.monthSeed = seed; }
uint32_t GetMonthSeed() { return GameState.monthSeed; }

namespace {
// Keeps the bit number within the 80 bits of eventFlags: negative numbers become 0 and 80 becomes
// 79.
int FlagIndex(int n) { return Clamp(n, 0, 79); }
}  // namespace

// Eight flags share a byte, lowest bit first: flag 13 is in byte 13 / 8 = 1 at bit 13 % 8 = 5, so
// 0x20 is set there.
void SetEventFlag(int n) { GameState.eventFlags[FlagIndex(n) / 8] |= static_cast<uint8_t>(1 << FlagIndex(n) % 8); }
bool TestEventFlag(int n) { return (GameState.eventFlags[FlagIndex(n) / 8] >> FlagIndex(n) % 8 & 1) != 0; }
void ClearEventFlag(int n) { GameState.eventFlags[FlagIndex(n) / 8] &= static_cast<uint8_t>(~(1 << FlagIndex(n) % 8)); }
// Adds the given bits to those already set; conditions left out of the argument stay on until
// ClearEndConditions removes them.
void SetEndConditions(int bits) { GameState.endConditions = static_cast<uint8_t>(GameState.endConditions | bits); }
bool TestEndCondition(int mask) { return (GameState.endConditions & mask) != 0; }
void ClearEndConditions(int bits) { GameState.endConditions = static_cast<uint8_t>(GameState.endConditions & ~bits); }
int GetEndConditions() { return GameState.endConditions; }
int CountEndConditions() {
    int count = 0;
    // Only bits 0..4 count as conditions, so a stored 0x25 (bits 0, 2 and 5) gives 2.
    for (int bit = 0; bit < 5; ++bit) count += GameState.endConditions >> bit & 1;
    return count;
}
int GetTargetOfficerCount() { return GameState.targetOfficerCount; }
void SetTargetOfficerCount(int count) { GameState.targetOfficerCount = static_cast<uint8_t>(count); }
int GetTargetItemCount() { return GameState.targetItemCount; }
void SetTargetItemCount(int count) { GameState.targetItemCount = static_cast<uint8_t>(count); }
int GetTimeLimitYears() { return GameState.timeLimitYears; }
void SetTimeLimitYears(int years) { GameState.timeLimitYears = static_cast<uint8_t>(years); }
