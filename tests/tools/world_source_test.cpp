// The world's city table: the shipped one keeps every rule, the profile
// records come out as the game reads them, and each broken rule is caught.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "host/host.h"
#include "tools/city_profile_writer.h"
#include "tools/world_source.h"

namespace {

// A file that cannot be opened gives an empty string, so the failure shows in the parser that is
// handed it.
std::string ReadAsset(const std::string& name) {
    std::ifstream in(std::string(OSK_ASSETS_DIR) + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every call parses afresh and returns a world of the caller's own, which a test may break freely.
// The check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
World ShippedWorld() {
    World world;
    std::string error;
    EXPECT_TRUE(ParseWorldCities(ReadAsset("world/cities.txt"), world, error)) << error;
    return world;
}

// Looks for the words in any of the problems, so a break that trips several rules at once still
// counts.
bool HasProblem(const World& world, const std::string& words) {
    for (const std::string& p : CheckWorldCities(world)) {
        if (p.find(words) != std::string::npos) return true;
    }
    return false;
}

// The road is taken out at both ends. Removing one end alone would leave a one-way road and trip
// that rule instead of the one being tested. City numbers start at 1, the list at 0.
void Unlink(World& world, int a, int b) {
    auto drop = [&](int from, int to) {
        auto& n = world.cities[from - 1].neighbours;
        n.erase(std::remove(n.begin(), n.end(), to), n.end());
    };
    drop(a, b);
    drop(b, a);
}

TEST(WorldCities, ShippedTableKeepsEveryRule) {
    const World world = ShippedWorld();
    ASSERT_EQ(world.cities.size(), 47u);
    EXPECT_TRUE(CheckWorldCities(world).empty());
    Geography geography;
    std::string error;
    EXPECT_TRUE(ParseGeography(ReadAsset("world/geography.txt"), geography, error)) << error;
}

TEST(WorldCities, ProfilesAreTheRecordsTheGameReads) {
    const World world = ShippedWorld();
    const std::vector<uint8_t> bytes = WriteCityProfiles(world);
    // City n starts at (n - 1) times the record size, so city 11 is read from 10 records in.
    ASSERT_EQ(bytes.size(), 47u * kCityProfileSize);
    // Luoyang, city 11: the capital the summons and the burning name.
    CityProfile p;
    DecodeCityProfile(&bytes[10 * kCityProfileSize], p);
    EXPECT_EQ(host::SjisToUtf8(std::string(reinterpret_cast<const char*>(p.name))), "洛陽");
    // The reading is given a length of 6 because a full field need not end in a zero; c_str() then
    // cuts this one after its four bytes.
    EXPECT_EQ(host::SjisToUtf8(std::string(reinterpret_cast<const char*>(p.reading), 6).c_str()), "ﾗｸﾖｳ");
    // Two characters of two bytes each fill the first four places, and a zero ends the name.
    EXPECT_EQ(p.name[4], 0);
    EXPECT_EQ(p.mapX, world.City(11).mapX);
    EXPECT_EQ(p.overviewY, world.City(11).overviewY);
    EXPECT_TRUE(p.traits & 0x01);
    // Xiangping, city 1, has one road: the rest of the list is ended.
    DecodeCityProfile(&bytes[0], p);
    // The list has six places, and those left over hold 255, which cannot be mistaken for a city
    // as the numbers stop at 47.
    EXPECT_EQ(p.neighbours[0], 2);
    EXPECT_EQ(p.neighbours[1], 255);
    EXPECT_EQ(p.neighbours[5], 255);
}

TEST(WorldCities, EachBrokenRuleIsReported) {
    struct Case {
        const char* what;
        std::function<void(World&)> breakIt;
        const char* problem;
    };
    // City 1 has its only road to city 2, so cutting that leaves it with none; cutting 2 from 3
    // leaves both ends with roads but splits the map. A name of five bytes and a reading of seven
    // are each too long.
    const Case cases[] = {
        {"one-way road", [](World& w) { w.cities[0].neighbours.push_back(3); }, "has no way back"},
        {"road to itself", [](World& w) { w.cities[4].neighbours.push_back(5); }, "is not another city"},
        {"no road", [](World& w) { Unlink(w, 1, 2); }, "needs 1..6 neighbours"},
        {"cut off", [](World& w) { Unlink(w, 2, 3); }, "cannot be reached"},
        {"flag off the right edge", [](World& w) { w.cities[0].mapX = 768; }, "map x outside"},
        {"war picture off the bottom", [](World& w) { w.cities[43].mapY = 561; }, "map y outside"},
        {"flag off the top", [](World& w) { w.cities[0].mapY = 15; }, "map y outside"},
        {"two cities on one place", [](World& w) { w.cities[1].mapX = w.cities[2].mapX + 40, w.cities[1].mapY = w.cities[2].mapY + 20; }, "flag pieces overlap"},
        {"overview under the buttons", [](World& w) { w.cities[0].overviewX = 300; }, "picker's buttons"},
        {"overview squares", [](World& w) { w.cities[1].overviewX = w.cities[2].overviewX + 10, w.cities[1].overviewY = w.cities[2].overviewY; }, "overview squares overlap"},
        {"terrain", [](World& w) { w.cities[10].terrain = 0; }, "terrain differs"},
        {"river", [](World& w) { w.cities[10].river = 2; }, "river differs"},
        {"water without waterside", [](World& w) { w.cities[10].traits = 0; }, "must be waterside"},
        {"no development", [](World& w) { w.cities[5].maxDevelopment = 0; }, "maxima"},
        {"long name", [](World& w) { w.cities[5].name = "ABCDE"; }, "name must be"},
        {"long reading", [](World& w) { w.cities[5].reading = "\xB1\xB2\xB3\xB4\xB5\xB6\xB7"; }, "reading must be"},
        {"treasure text", [](World& w) { w.cities[39].name = w.cities[10].name; }, "40..43 must include"},
    };
    for (const Case& c : cases) {
        // Each case starts from an unbroken world, so the problem found comes from its own edit.
        World world = ShippedWorld();
        c.breakIt(world);
        EXPECT_TRUE(HasProblem(world, c.problem)) << c.what;
    }
}

TEST(WorldCities, ParsingRefusesMalformedLines) {
    const std::string shipped = ReadAsset("world/cities.txt");
    World world;
    std::string error;
    // The table must start with city 1, so a first line numbered 2 is refused. The lines after it
    // are changed in one field each, to show which field the error names.
    EXPECT_FALSE(ParseWorldCities("2 A ｱ F 8 100 100 100 100 500 500 - 1\n", world, error));
    EXPECT_NE(error.find("number order"), std::string::npos) << error;
    EXPECT_FALSE(ParseWorldCities("1 A ｱ X 8 100 100 100 100 500 500 - 2\n", world, error));
    EXPECT_NE(error.find("terrain"), std::string::npos) << error;
    EXPECT_FALSE(ParseWorldCities("1 A ｱ F 8 100 100 100 100 500 500 Q 2\n", world, error));
    EXPECT_NE(error.find("traits"), std::string::npos) << error;
    EXPECT_FALSE(ParseWorldCities("1 A ｱ F 8 100\n", world, error));
    // Half the table must not pass for a smaller world.
    EXPECT_FALSE(ParseWorldCities(shipped.substr(0, shipped.size() / 2), world, error));
    Geography geography;
    // This river has a single point and fails although a coast is given. The next text has a river
    // of two points but no coast, so there the coast is what the error must name.
    EXPECT_FALSE(ParseGeography("river X 3 1,1\ncoast 0,0 5,5\n", geography, error));
    EXPECT_FALSE(ParseGeography("river X 3 1,1 4,4\n", geography, error));
    EXPECT_NE(error.find("one coast"), std::string::npos) << error;
}

}  // namespace
