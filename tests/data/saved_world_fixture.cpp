/*
 * Builds repeatable worlds from a seed, captures them as images that can be compared byte for
 * byte, and gives each test a folder of its own. SetUp installs hooks that log messages and answer
 * the slot chooser, then makes the folder current so that files opened by bare name land there.
 * BuildDistinctWorld first makes owners, officers and items with the world helpers, then
 * overwrites the remaining fields with generated values. TearDown takes the hooks out and removes
 * the folder.
 */
#include "saved_world_fixture.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "baselib/random.h"
#include "data/city_rules.h"
#include "data/current_ruler.h"
#include "data/game_state.h"
#include "data/item_table.h"
#include "data/route_tables.h"
#include "data/world_hooks.h"
#include "host/host.h"

std::vector<std::string> ShownMessages;
// The tests set this to steer the chooser; SetUp puts it back to 0xFFFF before each one.
int ChosenSlot = 0xFFFF;
int ChooserCalls = 0;

namespace {

// A small generator of our own, so the worlds do not depend on the game's.
class Filler {
public:
    // The + 1 lets seed 0 start from 1, since a xorshift state of zero would stay zero for good.
    explicit Filler(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    // Every draw moves the one shared state, so adding, removing or reordering a draw changes all
    // the values filled after it.
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    uint8_t Byte() { return static_cast<uint8_t>(Next()); }
    uint16_t Word() { return static_cast<uint16_t>(Next()); }
    void Bytes(uint8_t* bytes, size_t n) {
        for (size_t i = 0; i < n; ++i) bytes[i] = Byte();
    }
    // Writes n - 1 letters and leaves the last byte zero as terminator. Comparing i + 1 with n
    // also avoids the wrap that n - 1 would give for an empty field.
    void Name(uint8_t* field, size_t n) {
        std::memset(field, 0, n);
        for (size_t i = 0; i + 1 < n; ++i) field[i] = static_cast<uint8_t>('A' + Next() % 26);
    }

private:
    uint32_t state_;
};

const char* RecordMessage(int n, int) {
    // Static so that the returned pointer outlives the call; the next message overwrites it.
    static std::string text;
    text = "msg" + std::to_string(n);
    return text.c_str();
}

// Stores a copy, because the text may be RecordMessage's reused buffer.
void RecordShown(const char* text, int, int) { ShownMessages.emplace_back(text); }

int AnswerChooser(const uint8_t*, int, bool) {
    ++ChooserCalls;
    return ChosenSlot;
}

}  // namespace

// The same seed gives the same world. The helpers come first because they keep the links between
// cities, rulers, officers and items consistent; the filling below leaves those links alone.
void BuildDistinctWorld(uint32_t seed) {
    ResetWorld();
    Filler f(seed);
    LinkCityLine({1, 2, 3, 4, 5});
    MakeRuler(1, 10, 1);
    MakeRuler(2, 20, 4);
    // Ruler 1 now holds cities 1 and 2, ruler 2 holds 4 and 5. City 3 between them stays vacant
    // and takes the free and the hidden officer.
    ChangeCityRuler(2, 1);
    ChangeCityRuler(5, 2);
    // Even officers serve ruler 1 in city 2, odd ones ruler 2 in city 4.
    for (int i = 0; i < 6; ++i) MakeServing(30 + i, i % 2 ? 2 : 1, i % 2 ? 4 : 2);
    MakeFree(50, 3);
    MakeHidden(51, 3);
    MakeTrainee(52, 1, 1);
    // Every third built-in item goes to one of the six serving officers, shifted by the seed. With
    // seed 1, item 0 goes to officer 31 and item 3 to officer 34.
    for (int item = 0; item < kBuiltinItemCount; item += 3) {
        ItemRec& r = GetItemRec(item);
        r.flags = BuiltinItemDefaults[item].flags;
        r.kind = BuiltinItemDefaults[item].kind;
        GiveItem(item, 30 + (item + seed) % 6);
    }

    // As a game saved within its month has them: not resumed, no fresh
    // start, a count for each end condition that counts.
    GameState.systemFlags = static_cast<uint16_t>(f.Word() & ~(SystemResumedGame | SystemFreshStart));
    GameState.progressFlags = f.Word();
    GameState.startOptionFlags = f.Word();
    GameState.nextWaitingOfficer = static_cast<uint16_t>(f.Next() % 100);
    GameState.displayTime = static_cast<uint8_t>(f.Next() % 6);
    GameState.scenario = static_cast<uint8_t>(1 + f.Next() % 11);
    // Seed 1 gives the order 2, 1 with index 1; seed 2 gives 1, 2 with index 0. The stored order
    // and index differ, but ruler 1 is on turn in both.
    GameState.turnOrder[0] = static_cast<uint8_t>(1 + seed % 2);
    GameState.turnOrder[1] = static_cast<uint8_t>(2 - seed % 2);
    GameState.turnIndex = static_cast<uint8_t>(seed % 2);
    f.Bytes(GameState.playerControl, sizeof GameState.playerControl);
    f.Bytes(GameState.relations, sizeof GameState.relations);
    f.Bytes(GameState.reserved497, sizeof GameState.reserved497);
    GameState.foodBuyRate = static_cast<uint8_t>(1 + f.Next() % 7);
    GameState.monthSeed = f.Next();
    f.Bytes(GameState.eventFlags, sizeof GameState.eventFlags);
    GameState.monthsPlayed = f.Word();
    GameState.endConditions = f.Byte();
    // The 1 + keeps the count from being zero, within 1 to 200.
    GameState.targetOfficerCount = static_cast<uint8_t>(1 + f.Byte() % 200);
    GameState.targetItemCount = static_cast<uint8_t>(1 + seed % 5);
    f.Bytes(GameState.reserved531, sizeof GameState.reserved531);

    Calendar.year = static_cast<uint16_t>(180 + seed);
    Calendar.month = static_cast<uint8_t>(1 + seed % 12);
    Calendar.season = static_cast<uint8_t>(seed % 4);
    Calendar.scenarioOfficerCount = static_cast<uint16_t>(100 + f.Next() % 300);
    Calendar.waitingOfficerTotal = static_cast<uint16_t>(f.Next() % 380);
    f.Bytes(Calendar.colours, sizeof Calendar.colours);
    f.Bytes(Calendar.waitingYears, sizeof Calendar.waitingYears);

    // Owners, chains and neighbours are not touched here, so the roads laid by LinkCityLine still
    // hold. The drawn loyalty replaces whatever the change of owner rolled.
    for (int city = 1; city <= kCityCount; ++city) {
        CityState& s = CityStateOf(city);
        s.reserve = f.Next();
        s.population = f.Word();
        s.defence = f.Word();
        s.flags = f.Word();
        s.development = f.Word();
        s.commerce = f.Word();
        s.loyalty = f.Byte();
        s.morale = f.Byte();
        s.training = f.Byte();
        CityProfile& p = CityProfileOf(city);
        f.Name(p.name, sizeof p.name);
        f.Name(p.reading, sizeof p.reading);
        p.maxDevelopment = f.Word();
        p.mapX = f.Word();
        p.traits = f.Word();
    }
    for (int ruler = 1; ruler <= kRulerCount; ++ruler) {
        RulerRec& r = GetRulerRec(ruler);
        r.gold = f.Next();
        r.food = f.Next();
        r.famePoints = f.Word();
        f.Bytes(r.hostility, sizeof r.hostility);
        f.Bytes(r.reserved71, sizeof r.reserved71);
        // The target table is indexed from 0, while ruler numbers start at 1.
        RulerTargetRec& t = RulerTargetTable[ruler - 1];
        t.officers[0] = static_cast<uint16_t>(1 + f.Next() % 400);
        t.items[2] = f.Word();
        t.hintFlags = f.Word();
    }
    // Covers all officers, in play or not, so a record lost in saving or loading shows whoever it
    // belongs to. Their place and service are left as the helpers made them.
    for (int officer = 1; officer <= kOfficerCount; ++officer) {
        OfficerState& s = GetOfficerStateRecord(officer);
        s.fame = f.Word();
        s.experience = f.Word();
        s.soldiers = f.Word();
        s.war = f.Byte();
        s.charm = f.Byte();
        s.loyalty = f.Byte();
        s.tactics = f.Next();
        s.itemMarks = f.Next();
        OfficerProfile& p = GetOfficerProfileRecord(officer);
        f.Name(p.name, sizeof p.name);
        f.Name(p.reading, sizeof p.reading);
        p.birth = f.Byte();
        p.traits = f.Word();
        f.Bytes(p.plannedTactics, sizeof p.plannedTactics);
        OfficerCareer& c = GetOfficerCareerRecord(officer);
        c.vigour = f.Byte();
        c.boundRuler = f.Byte();
        f.Bytes(c.record, sizeof c.record);
        c.flags = f.Word();
    }
    // Runs past the built-in items into the custom ones. Flags, kind and owner stay as set above,
    // since random ones would break the ownership lists.
    for (int item = 0; item < kItemCount; ++item) {
        ItemRec& r = GetItemRec(item);
        r.abilities = f.Next();
        r.picture = f.Byte();
        ItemDefRec& d = GetItemDef(item);
        d.power = f.Byte();
        d.intelDivisor = f.Byte();
        f.Name(d.name, sizeof d.name);
    }
    // The adjacency bits of the relations follow from the cities, as the
    // route tables keep them.
    RebuildRulerAdjacency();
    // Seeds the game's own generator last, because ChangeCityRuler draws from it and would move it
    // on.
    SetRandomSeed(f.Next());
    CurrentRuler = GameState.turnOrder[GameState.turnIndex];
}

std::unique_ptr<WorldImage> CaptureLiveWorld() {
    // make_unique value-initialises the image before the capture, which matters because SameWorld
    // compares all of its bytes.
    auto image = std::make_unique<WorldImage>();
    CaptureWorld(*image);
    return image;
}

std::unique_ptr<WorldImage> CaptureDistinctWorld(uint32_t seed) {
    BuildDistinctWorld(seed);
    return CaptureLiveWorld();
}

bool SameWorld(const WorldImage& a, const WorldImage& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A file that cannot be opened gives an empty vector, the same as an empty file; FileExists tells
// the two apart.
std::vector<uint8_t> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool FileExists(const std::string& path) { return std::filesystem::exists(path); }

// The order of the names is whatever the directory iterator gives, so compare them as a set.
std::vector<std::string> FolderEntries() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) names.push_back(entry.path().filename());
    return names;
}

void SavedFilesTest::SetUp() {
    WorldTest::SetUp();
    ShownMessages.clear();
    ChosenSlot = 0xFFFF;
    ChooserCalls = 0;
    WorldHooks& hooks = GetWorldHooks();
    hooks.showMessage = RecordShown;
    hooks.formatMessage = RecordMessage;
    hooks.chooseSaveSlot = AnswerChooser;
    host::SetReplaceFaultHook(nullptr);
    // Must be read before the current folder changes, as TearDown returns to it.
    previous_ = std::filesystem::current_path();
    // The process id keeps runs of the suite from different builds apart.
    folder_ = testing::TempDir() + "osk_files_" + std::to_string(getpid()) + "_" +
              testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "_" +
              testing::UnitTest::GetInstance()->current_test_info()->name();
    // Clears what an aborted run with the same process id may have left behind.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::filesystem::current_path(folder_);
    CurrentRuler = 255;
    CurrentRulerOfficer = 0xFFFF;
}

void SavedFilesTest::TearDown() {
    host::SetReplaceFaultHook(nullptr);
    // Leaves the folder before deleting it, so the process is not left in a folder that no longer
    // exists.
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
    GetWorldHooks() = WorldHooks{};
}
