// The cast, the scenarios and the officers of later years as the builders
// make them from assets/, and the build failing on broken sources and
// broken records with the scenario, the record and the rule named.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tools/scenario_builders.h"
#include "tools/scenario_checks.h"
#include "tools/user_glyph_text.h"

namespace {

// A file that cannot be opened gives an empty vector, not a failure here, so a wrong name shows up
// later as a failed build or a missing phrase. Binary mode keeps the bytes as they are on disk.
std::vector<uint8_t> AssetBytes(const std::string& name) {
    std::ifstream in(std::string(OSK_ASSETS_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The position of a text is its meaning: the tests that break a scenario overwrite sources[1], the
// scenario text, so this order must not change.
std::vector<std::vector<uint8_t>> Sources() {
    std::vector<std::vector<uint8_t>> sources;
    for (const char* name : {"cast/persons.txt", "cast/scenarios.txt", "world/cities.txt"})
        sources.push_back(AssetBytes(name));
    return sources;
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Only the first match is changed, so a phrase that occurs in several scenarios breaks the
// earliest of them, and the expected message has to name that one. A phrase no longer in the text
// is reported and the text comes back unchanged, so a stale case fails.
std::string Replaced(const std::vector<uint8_t>& bytes, const std::string& from, const std::string& to) {
    std::string text(bytes.begin(), bytes.end());
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// One matching problem is enough. A broken field may break further rules as well, and those extra
// reports are let through.
bool Mentions(const std::vector<std::string>& problems, const std::string& words) {
    for (const std::string& p : problems)
        if (p.find(words) != std::string::npos) return true;
    return false;
}

// The whole set is built once from the shipped sources and shared by the tests through a static
// pointer. No test may change it: one that needs a broken record edits its own copy of the world.
class ScenarioBuildersTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        set_ = new ScenarioSet;
        std::string error;
        ASSERT_TRUE(BuildScenarioSet(Sources(), *set_, error)) << error;
    }
    static void TearDownTestSuite() {
        delete set_;
        set_ = nullptr;
    }
    static ScenarioSet* set_;
};
ScenarioSet* ScenarioBuildersTest::set_ = nullptr;

TEST_F(ScenarioBuildersTest, TheShippedScenariosKeepTheirShape) {
    ASSERT_EQ(set_->scenarios.size(), 12u);
    for (int s = 1; s <= 12; ++s) {
        const ScenarioBuild& b = set_->scenarios[static_cast<size_t>(s - 1)];
        SCOPED_TRACE("scenario " + std::to_string(s));
        EXPECT_TRUE(CheckScenarioBuild(b, s, set_->cast).empty());
        // The unary plus hands the assertion a promoted copy instead of a reference to the
        // record's field; a field of one byte would then also print as a number.
        EXPECT_NE(+b.world->state.monthSeed, 0u);
        // Each waiting officer takes 69 bytes, his state followed by his profile. Scenario 12 has
        // nobody waiting, so its block is empty.
        EXPECT_EQ(b.taiki.size(), b.world->calendar.waitingOfficerTotal * 69u);
        // Equal neighbours are allowed, as several officers may appear in one year; only a step
        // back is wrong.
        EXPECT_TRUE(std::is_sorted(b.taikiYears.begin(), b.taikiYears.end()));
    }
    EXPECT_EQ(+set_->scenarios[11].world->calendar.scenarioOfficerCount, 292);
    EXPECT_TRUE(set_->scenarios[11].taiki.empty());
    // The roster's first team is the five great generals of Liu Bei's house.
    EXPECT_EQ(+set_->scenarios[11].persons[147], 1);
    // The persons list turns an officer's number, less one, into a cast number, so officer 193 is
    // person 0. Zero is a real person here, not an empty place.
    EXPECT_EQ(+set_->scenarios[11].persons[192], 0);
}

// Every placement of the eleven campaigns against the record: alive in the
// first year played, and fifteen or older unless undiscovered or on a
// realm's throne (the boy emperor of Wu in 253).
TEST_F(ScenarioBuildersTest, EveryCampaignPlacesThePersonsAliveAndOfAgeAtItsDate) {
    int boyRulers = 0;
    for (int s = 1; s <= 11; ++s) {
        const ScenarioBuild& b = set_->scenarios[static_cast<size_t>(s - 1)];
        const WorldImage& w = *b.world;
        // A campaign that opens in month 12 is judged by the following year: scenario 3, dated
        // month 12 of 195, is checked against 196, while scenario 1, in month 1 of 184, is checked
        // against 184.
        const int played = w.calendar.year + (w.calendar.month == 12 ? 1 : 0);
        for (int k = 1; k <= w.calendar.scenarioOfficerCount; ++k) {
            // Officer numbers count from 1 and belong to one scenario. The persons list and the
            // officer states share the index k - 1, which ties the record to the cast.
            const CastPerson& p = set_->cast.Person(b.persons[static_cast<size_t>(k - 1)]);
            // The same word carries flags such as governor and allegiance, so the kind has to be
            // masked out before it is compared.
            const int status = w.officerStates[k - 1].status & StatusKindMask;
            SCOPED_TRACE("scenario " + std::to_string(s) + " (" + std::to_string(played) + "), person " +
                         std::to_string(p.number) + " born " + std::to_string(p.born) + ", died " +
                         std::to_string(p.died) + ", status " + std::to_string(status));
            // Dying in the year played is still allowed, since the person is alive when the
            // campaign opens.
            EXPECT_GE(p.died, played);
            // With 184 played, someone born in 169 counts as 15 and passes; someone born in 170
            // counts as 14 and must be undiscovered or pass the throne test below.
            if (status == OfficerUndiscovered || played - p.born >= 15) continue;
            const int ruler = w.officerStates[k - 1].ruler;
            // The ruler's status alone is not enough: the realm's own record must name this
            // officer too. The status is compared first, so the ruler number of an officer who is
            // no ruler is not used as an index.
            EXPECT_TRUE(status == OfficerRuler && w.rulers[ruler - 1].officer == k);
            ++boyRulers;
        }
    }
    // The exact count keeps the exception narrow: a second child ruler, or the loss of the one
    // expected, fails even though each would pass the test above.
    EXPECT_EQ(boyRulers, 1);
}

// A rare character of a name that a user glyph draws is written as the
// glyph's user code; the glyphs' characters are those the font sheet draws.
TEST_F(ScenarioBuildersTest, ARareCharacterOfANameIsItsUserGlyph) {
    const std::vector<uint8_t> sheet = AssetBytes("font/glyphs.txt");
    std::string text(sheet.begin(), sheet.end()), drawn;
    for (size_t at = text.find("# U+"); at != std::string::npos; at = text.find("# U+", at + 1)) {
        // In a heading such as "# U+XXXX c" the search starts at the U, past the first space, so
        // it finds the space before the character; the text from there to the line's end is taken.
        const size_t start = text.find(' ', at + 2) + 1;
        drawn += text.substr(start, text.find('\n', start) - start);
    }
    std::string listed;
    std::string sjis;
    for (int g = 0; kUserGlyphCharacters[g]; ++g) {
        // The list ends at a zero. As an example of the bytes made below, U+90C3 gives E9, 83, 83;
        // the pattern holds only from U+0800 to U+FFFF.
        char32_t cp = kUserGlyphCharacters[g];
        // UTF-8 of a character of three bytes.
        listed += static_cast<char>(0xE0 | cp >> 12);
        listed += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        listed += static_cast<char>(0x80 | (cp & 0x3F));
    }
    // The order counts as well as the content: the sheet must draw the listed characters in list
    // order, with one more at the end.
    EXPECT_EQ(drawn, listed + "沅");
    // Xu Chu: 許 in Shift-JIS, then glyph 12.
    EXPECT_EQ(set_->cast.Person(12).name, "\x8B\x96\xEB\xAB");
    ASSERT_TRUE(Utf8ToGameText("張郃と沅水", sjis));
    // Ordinary characters keep their Shift-JIS codes, while the second and the fourth become EB A5
    // and EB F7. The sheet's extra character therefore has a user code too.
    EXPECT_EQ(sjis, "\x92\xA3\xEB\xA5\x82\xC6\xEB\xF7\x90\x85");
    EXPECT_FALSE(Utf8ToGameText("龐統", sjis));
}

TEST_F(ScenarioBuildersTest, LaterOfficersComeOfAgeWithTheirParentAndSide) {
    // In 184 Sun Ce is nine: he appears at sixteen, his father named, with
    // the allegiance of the house of Sun.
    const ScenarioBuild& b = set_->scenarios[0];
    const auto at = std::find(b.taikiPersons.begin(), b.taikiPersons.end(), 62);
    ASSERT_NE(at, b.taikiPersons.end());
    // Persons, years and 69-byte records run in parallel, so one index serves all three. The
    // assertion above stops the test before a missing person could give an index past the end.
    const size_t k = static_cast<size_t>(at - b.taikiPersons.begin());
    EXPECT_EQ(+b.taikiYears[k], 191);
    OfficerState st;
    OfficerProfile pr;
    DecodeOfficerState(b.taiki.data() + k * 69, st);
    DecodeOfficerProfile(b.taiki.data() + k * 69 + kOfficerStateSize, pr);
    EXPECT_EQ(+pr.person, 62);
    EXPECT_EQ(+pr.parent, 61);
    // Birth is held as years after 100: born in 175, he is stored as 75 and appears at 175 + 16 =
    // 191.
    EXPECT_EQ(+pr.birth, 75);
    // The allegiance sits in the status from bit 14 up, so it is masked and shifted down before it
    // is compared.
    EXPECT_EQ((st.status & StatusAllegianceMask) >> 14, 3);
    // 255 stands for no ruler: he has a side but serves nobody until he appears.
    EXPECT_EQ(+st.ruler, 255);
    EXPECT_EQ(+st.tactics, 0u);
    // Persons placed in the scenario never come again, nor those who die young.
    EXPECT_EQ(std::count(b.taikiPersons.begin(), b.taikiPersons.end(), 35), 0);
    EXPECT_EQ(std::count(b.taikiPersons.begin(), b.taikiPersons.end(), 373), 0);
}

TEST_F(ScenarioBuildersTest, TheFilesHaveTheirSizes) {
    DataKindInput input;
    input.sources = Sources();
    std::vector<uint8_t> file;
    std::string error;
    ASSERT_TRUE(BuildTaikiData(input, file, error)) << error;
    // Both files open with the number of scenarios as a 16-bit value, low byte first.
    EXPECT_EQ(file[0] | file[1] << 8, 12);
    ASSERT_TRUE(BuildScenarioData(input, file, error)) << error;
    EXPECT_EQ(file[0] | file[1] << 8, 12);
    // These builders take no sources, and the last check shows one of them refusing a stray
    // source. The output vector is reused, so the exact sizes also prove that a build replaces
    // what was there: 1836 bytes follow 6900.
    input.sources.clear();
    const std::pair<DataKindBuilder, size_t> empties[] = {{BuildRegistryData, 6900}, {BuildUserItemData, 1836}, {BuildImData, 4000}};
    for (const auto& [build, size] : empties) {
        ASSERT_TRUE(build(input, file, error)) << error;
        EXPECT_EQ(file.size(), size);
    }
    input.sources.push_back({1});
    EXPECT_FALSE(BuildImData(input, file, error));
}

// Each case edits the scenario text alone and builds everything again. The error must hold the
// expected words, so a build that fails for some other reason does not pass.
TEST_F(ScenarioBuildersTest, ABrokenSourceFailsTheBuildNamingTheScenarioAndTheRule) {
    struct Case {
        const char* from;
        const char* to;
        const char* expected;
    };
    // Where a line is added the old one is kept: item 27 stays with 67 and is then given to 59,
    // which makes two holders. Moving person 45 from hidden to free breaks the age rule, because
    // an age of 11 is allowed only while undiscovered.
    const Case cases[] = {
        {"scenario 1 184 1 39119", "scenario 1 184 1 0", "scenario 1: state: the month seed must not be 0"},
        {"scenario 3 195 12 17713", "scenario 3 195 13 17713", "scenario 3: calendar: month 1..12"},
        {"hidden 24: 108", "free 24: 108", "scenario 4: events: recruit: person 108 undiscovered"},
        {"item 27 67\n", "item 27 67\nitem 27 59\n", "scenario 1: item 27 has two holders"},
        {"realm 360 1\n", "realm 360 0\n", "scenario 1: realm 2: colour 0..23, one a realm"},
        {"  12: 365\n", "  12: 365\n  6: 364\n", "scenario 1: city 6 is listed twice"},
        {"free 3: 35 1 0 173", "free 3: 35 1 0 173 8", "scenario 1: person 8 is placed twice"},
        {"  18: 13\n", "  18: 13\n  47:\n", "scenario 1: ruler 6: city 47 has no officer"},
        {"  9: 408\n", "  9: 408 469\n", "scenario 6: officer 40 (person 469): dead in 215"},
        {"hidden 26: 45\n", "free 26: 45\n", "(person 45): serving or free at 11, younger than 15"},
        {"item 6 49", "item 6 59", "scenario 5: events: alliance gift: 49 holds item 6"},
        {"item 31 31", "item 31 35", "scenario 3: events: group B: 31 holds the seal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Fresh sources for every case, so that one break does not carry over into the next.
        std::vector<std::vector<uint8_t>> sources = Sources();
        sources[1] = Bytes(Replaced(sources[1], c.from, c.to));
        ScenarioSet set;
        std::string error;
        EXPECT_FALSE(BuildScenarioSet(sources, set, error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

// These breaks go into the finished record, past the text parser, to show that the checks catch a
// bad image by themselves.
TEST_F(ScenarioBuildersTest, ABrokenRecordIsCaughtByTheChecks) {
    struct Case {
        int scenario;
        void (*breakIt)(WorldImage& w);
        const char* expected;
    };
    // Each edit upsets one relation: season 2 does not fit month 1, 291 officers do not match the
    // 292 present, and city 11 is given to ruler 1 without being linked into his chain. Flipping a
    // tactics bit works whatever its value was.
    const Case cases[] = {
        {1, [](WorldImage& w) { w.calendar.season = 2; }, "scenario 1: calendar: month 1..12 and season"},
        {2, [](WorldImage& w) { w.officerStates[0].soldiers = 30000; }, "scenario 2: officer 1: soldiers within the maximum"},
        {3, [](WorldImage& w) { w.officerStates[0].status &= ~StatusGovernor; }, "scenario 3: officer 1: the governor flag"},
        {4, [](WorldImage& w) { w.officerProfiles[1].person = w.officerProfiles[0].person; }, "scenario 4: officer 2: person"},
        {5, [](WorldImage& w) { w.officerStates[2].ruler = 255; }, "scenario 5: officer 3: ruler 1..21"},
        {6, [](WorldImage& w) { w.rulers[0].gold = 4000000; }, "scenario 6: ruler 1: gold and food"},
        {7, [](WorldImage& w) { w.cityStates[0].population = 100; }, "scenario 7: city 1: population"},
        {8, [](WorldImage& w) { w.state.playerControl[3] = 1; }, "scenario 8: state: player-control"},
        {10, [](WorldImage& w) { w.officerStates[0].tactics ^= 1; }, "scenario 10: officer 1: learned tactics"},
        {11, [](WorldImage& w) { w.officerProfiles[0].name[0] = '%'; }, "scenario 11: officer 1: no '%'"},
        {12, [](WorldImage& w) { w.calendar.scenarioOfficerCount = 291; }, "scenario 12: calendar: officer count"},
        {9, [](WorldImage& w) { w.cityStates[10].ruler = 1; }, "scenario 9: ruler 1: city 11 is missing from the chain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const ScenarioBuild& original = set_->scenarios[static_cast<size_t>(c.scenario - 1)];
        ScenarioBuild broken;
        // The world is copied into an image of its own, so the edit cannot reach the set shared
        // with the other tests.
        broken.world = std::make_unique<WorldImage>(*original.world);
        broken.persons = original.persons;
        broken.taiki = original.taiki;
        broken.taikiPersons = original.taikiPersons;
        broken.taikiYears = original.taikiYears;
        c.breakIt(*broken.world);
        EXPECT_TRUE(Mentions(CheckScenarioBuild(broken, c.scenario, set_->cast), c.expected));
    }
    // The later years: a year table that falls back.
    const ScenarioBuild& original = set_->scenarios[0];
    ScenarioBuild broken;
    broken.world = std::make_unique<WorldImage>(*original.world);
    broken.taiki = original.taiki;
    broken.taikiPersons = original.taikiPersons;
    broken.taikiYears = original.taikiYears;
    // The last year in use is found from the number of waiting officers, not from the table's end.
    // Swapping it with the first puts the latest year in front, while the separate year list stays
    // in order.
    std::swap(broken.world->calendar.waitingYears[0], broken.world->calendar.waitingYears[broken.taikiYears.size() - 1]);
    EXPECT_TRUE(Mentions(CheckScenarioBuild(broken, 1, set_->cast), "scenario 1: calendar: appearance years must not fall"));
}

TEST(CastSourceTest, NamesReadingsAndNumbersAreChecked) {
    const std::vector<uint8_t> persons = AssetBytes("cast/persons.txt");
    struct Case {
        const char* from;
        const char* to;
        const char* expected;
    };
    // A gap in the numbering is refused as well as bad values: 3 straight after 1 fails. Moving
    // person 60's birth from 187 to 150 leaves fewer than 12 years between parent and child.
    const Case cases[] = {
        {"0   張飛     ﾁｮｳﾋ ", "0   張飛%    ﾁｮｳﾋ ", "person 0: the name"},
        {"1   関羽     ｶﾝｳ  ", "1   関羽     ｶﾝｳｶﾝｳｶﾝｳｶﾝｳ ", "person 1: the reading"},
        {"2   呂布 ", "3   呂布 ", "numbered 0, 1, 2"},
        {"ｿｳﾋ        M 187 226 1  73", "ｿｳﾋ        M 187 226 1 101", "person 60: needs abilities 1..100"},
        {"M 187 226 1  73 80 84 75   6 13 6 4  21  1 59  R 4", "M 150 226 1  73 80 84 75   6 13 6 4  21  1 59  R 4",
         "person 60: the parent must be at least 12 years older"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Cast cast;
        std::string error;
        const std::string text = Replaced(persons, c.from, c.to);
        EXPECT_FALSE(ParseCast(text, cast, error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

}  // namespace
