/*
 * Reads the city table and the geography from text, one record a line, and stops at the first
 * malformed line with its number in the error. City lines are converted and range-checked as they
 * are read, because the later checks use city and river numbers as indexes. Once the whole table
 * is in, CheckWorldCities gathers the broken rules across places, pairs and roads, and
 * ParseWorldCities reports the first of them with a count of the rest.
 */
#include "tools/world_source.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>

#include "host/host.h"

namespace {

// The battlefield class the program gives each city 1..47.
constexpr int kTerrain[47] = {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 2, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 1, 0,
                              0, 2, 0, 2, 2, 2, 0, 0, 2, 0, 2, 2, 2, 0, 0, 0, 0, 1, 1, 2, 2, 1, 2};
// The cities whose floods each river brings, as the flood table lists them.
const std::vector<int> kRivers[10] = {
    {15, 14, 13, 16}, {4, 12, 11},         {10, 9, 8, 3, 5, 6, 7}, {41, 40, 42, 39, 38, 25},
    {27, 24, 23, 22, 26}, {37, 36, 33, 34, 35, 47, 46}, {17, 18, 32, 21, 19, 20},
    {29, 28, 30, 31}, {1, 2}, {43, 44, 45}};
// The treasure window names the south-western cities 40..43 and the far
// southern 44 and 45 in its own text.
const char* const kSouthwestNames[] = {"成都", "梓潼", "永安", "江州"};
const char* const kFarSouthNames[] = {"雲南", "建寧"};

constexpr int kMapWidth = 800, kMapHeight = 592;

std::string Line(int n) { return "line " + std::to_string(n) + ": "; }

// These are single bytes in Shift-JIS, so the length of a reading in bytes is also its length in
// characters.
bool IsHalfWidthKana(unsigned char c) { return c >= 0xA6 && c <= 0xDF; }

// A '?' in the result is taken as the mark of a character that did not convert, so a name holding
// a real question mark is refused too. No two-byte character can trigger this, as 0x3F is not used
// as a second byte.
bool ToSjis(const std::string& utf8, std::string& sjis) {
    sjis = host::Utf8ToSjis(utf8);
    return sjis.find('?') == std::string::npos;
}

// Letters combine in any order, so WN gives 0x03. The dash stands for no traits only when it is
// the whole word.
bool ParseTraits(const std::string& word, uint16_t& traits) {
    traits = 0;
    if (word == "-") return true;
    for (char c : word) {
        if (c == 'W') traits |= 0x01;
        else if (c == 'N') traits |= 0x02;
        else if (c == 'M') traits |= 0x100;
        else return false;
    }
    return true;
}

// The rectangles a city uses on the main map: its flag (with the piece of
// map saved under it), its click boxes and its animations.
void CheckMapPlace(const WorldCity& c, std::vector<std::string>& problems) {
    const std::string who = "city " + std::to_string(c.number) + ": ";
    if (c.mapX < 8 || c.mapX > 760) problems.push_back(who + "map x outside 8..760");
    if (c.mapY < 16 || c.mapY > 560) problems.push_back(who + "map y outside 16..560");
    if (c.overviewX < 2 || c.overviewX > 334 || c.overviewY < 2 || c.overviewY > 336)
        problems.push_back(who + "overview place outside 2..334 x 2..336");
    // The picker's name box and its button column lie over the overview map.
    auto meets = [](int x, int y, int w, int h, int bx, int by, int bw, int bh) {
        // The comparisons are strict, so boxes that merely touch do not meet. The name box ends at
        // x 145, and an overview place at x 147, whose square starts at 145, is clear of it.
        return x < bx + bw && bx < x + w && y < by + bh && by < y + h;
    };
    if (meets(c.overviewX - 2, c.overviewY - 2, 24, 24, 8, 8, 137, 20))
        problems.push_back(who + "overview place under the picker's name box");
    if (meets(c.overviewX - 2, c.overviewY - 2, 24, 24, 312, 8, 41, 161))
        problems.push_back(who + "overview place under the picker's buttons");
}

// Compares every pair of cities once, by skipping partners whose number is not higher. One pair
// can break several rules and then gets a message for each.
void CheckPairs(const World& world, std::vector<std::string>& problems) {
    for (const WorldCity& a : world.cities) {
        for (const WorldCity& b : world.cities) {
            if (b.number <= a.number) continue;
            const std::string pair = "cities " + std::to_string(a.number) + " and " + std::to_string(b.number) + ": ";
            // The flag check below compares 16-pixel columns where the click boxes use plain
            // distances. Map x 100 and 140 fall in columns 6 and 8 and clash when the rows are
            // near; 100 and 144 fall in columns 6 and 9 and do not.
            const int dx = std::abs(a.mapX - b.mapX), dy = std::abs(a.mapY - b.mapY);
            // The pieces saved under two flags must not overlap, or each would
            // keep the other's flag.
            if (std::abs(a.mapX / 16 - b.mapX / 16) < 3 && dy < 32) problems.push_back(pair + "flag pieces overlap");
            // Owned cities' click boxes are 32 x 48.
            if (dx < 32 && dy < 48) problems.push_back(pair + "click boxes overlap");
            const int ox = std::abs(a.overviewX - b.overviewX), oy = std::abs(a.overviewY - b.overviewY);
            if (ox < 24 && oy < 24) problems.push_back(pair + "overview squares overlap");
        }
    }
}

// Checks each city's own list first, then whether the roads join the whole map. It needs at least
// one city, since the search starts from city 1.
void CheckRoads(const World& world, std::vector<std::string>& problems) {
    const int n = static_cast<int>(world.cities.size());
    for (const WorldCity& c : world.cities) {
        const std::string who = "city " + std::to_string(c.number) + ": ";
        if (c.neighbours.empty() || c.neighbours.size() > 6) problems.push_back(who + "needs 1..6 neighbours");
        std::set<int> seen;
        for (int m : c.neighbours) {
            // A bad number must be skipped here, because City() indexes the table without a check.
            if (m < 1 || m > n || m == c.number) {
                problems.push_back(who + "neighbour " + std::to_string(m) + " is not another city");
                continue;
            }
            if (!seen.insert(m).second) problems.push_back(who + "neighbour " + std::to_string(m) + " twice");
            // A one-way road is reported by the city that lists it, so the message names the end
            // whose partner needs looking at.
            const auto& back = world.City(m).neighbours;
            if (std::find(back.begin(), back.end(), c.number) == back.end())
                problems.push_back(who + "road to " + std::to_string(m) + " has no way back");
        }
    }
    // A breadth-first search; the extra element lets city numbers index the list directly.
    std::vector<bool> reached(n + 1, false);
    std::vector<int> queue = {1};
    reached[1] = true;
    // The queue grows while it is walked, so the loop goes by index: push_back could invalidate an
    // iterator.
    for (size_t i = 0; i < queue.size(); ++i) {
        for (int m : world.City(queue[i]).neighbours) {
            if (m >= 1 && m <= n && !reached[m]) {
                reached[m] = true;
                queue.push_back(m);
            }
        }
    }
    // A city enters the queue only when first reached, so the queue's length is the number of
    // cities reached.
    if (static_cast<int>(queue.size()) != n) problems.push_back("some cities cannot be reached by road from city 1");
}

}  // namespace

// Collects the problems instead of stopping at the first. City numbers must already be 1..47 and
// rivers 0..9, as both index fixed tables here; ParseWorldCities makes sure of that before it
// calls.
std::vector<std::string> CheckWorldCities(const World& world) {
    std::vector<std::string> problems;
    // The fixed tables and the lookups of cities 40..45 rely on the full count, so a wrong one
    // ends the check at once.
    if (world.cities.size() != 47) {
        problems.push_back("the table needs 47 cities");
        return problems;
    }
    for (const WorldCity& c : world.cities) {
        const std::string who = "city " + std::to_string(c.number) + ": ";
        // The limit is in Shift-JIS bytes, so 4 bytes hold two full-width characters.
        if (c.name.empty() || c.name.size() > 4) problems.push_back(who + "name must be 1..4 bytes");
        if (c.reading.empty() || c.reading.size() > 6 ||
            !std::all_of(c.reading.begin(), c.reading.end(), [](char k) { return IsHalfWidthKana(k); }))
            problems.push_back(who + "reading must be 1..6 half-width kana");
        if (c.terrain != kTerrain[c.number - 1]) problems.push_back(who + "terrain differs from the program's table");
        const auto& river = kRivers[c.river];
        if (std::find(river.begin(), river.end(), c.number) == river.end())
            problems.push_back(who + "river differs from the flood table");
        if (c.maxDevelopment < 300 || c.maxDevelopment > 999 || c.maxCommerce < 300 || c.maxCommerce > 999)
            problems.push_back(who + "maxima must be 300..999");
        // Terrain 2 is the water battlefield and bit 0x01 is the trait W, so such a city needs W
        // in its last fixed field.
        if (c.terrain == 2 && !(c.traits & 0x01)) problems.push_back(who + "a water battlefield must be waterside");
        CheckMapPlace(c, problems);
    }
    // The expected names are converted first, because the table holds its names in Shift-JIS. They
    // may stand in any order within 40..43.
    for (int i = 0; i < 4; ++i) {
        std::string sjis;
        ToSjis(kSouthwestNames[i], sjis);
        bool found = false;
        for (int c = 40; c <= 43; ++c) found = found || world.City(c).name == sjis;
        if (!found) problems.push_back(std::string("cities 40..43 must include ") + kSouthwestNames[i]);
    }
    for (int i = 0; i < 2; ++i) {
        std::string sjis;
        ToSjis(kFarSouthNames[i], sjis);
        if (world.City(44).name != sjis && world.City(45).name != sjis)
            problems.push_back(std::string("cities 44..45 must include ") + kFarSouthNames[i]);
    }
    // Pairs and roads come last, so a fault in a single city is the one ParseWorldCities quotes
    // first.
    CheckPairs(world, problems);
    CheckRoads(world, problems);
    return problems;
}

// The old cities are cleared at the start and new ones added as they pass, so after a failure
// world can hold part of a table and must not be used.
bool ParseWorldCities(std::string_view text, World& world, std::string& error) {
    world.cities.clear();
    std::istringstream in{std::string(text)};
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // A comment needs its # in the first column. A line of spaces is not empty and fails as a
        // city.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        WorldCity c;
        std::string name, reading, terrain, traits;
        if (!(words >> c.number >> name >> reading >> terrain >> c.river >> c.mapX >> c.mapY >> c.overviewX >>
              c.overviewY >> c.maxDevelopment >> c.maxCommerce >> traits)) {
            error = Line(lineNumber) + "a city needs twelve fields and its neighbours";
            return false;
        }
        for (int m; words >> m;) c.neighbours.push_back(m);
        // The loop above ends both at the end of the line and at a word that is no number; only
        // the first leaves eof set. With "3 5 x" it stops at x and the line is refused.
        if (!words.eof()) {
            error = Line(lineNumber) + "neighbours must be city numbers";
            return false;
        }
        // City(n) reads element n - 1, so a gap, a repeat or a swapped line would make every later
        // lookup wrong.
        if (c.number != static_cast<int>(world.cities.size()) + 1) {
            error = Line(lineNumber) + "cities must come in number order from 1";
            return false;
        }
        if (c.number > 47) {
            error = Line(lineNumber) + "there are 47 cities";
            return false;
        }
        // The position in FMW is the terrain code: F 0, M 1, W 2. The length test is needed as
        // well, because find would also accept "FM" or "MW".
        const size_t kind = std::string("FMW").find(terrain);
        if (terrain.size() != 1 || kind == std::string::npos) {
            error = Line(lineNumber) + "terrain must be F, M or W";
            return false;
        }
        c.terrain = static_cast<int>(kind);
        if (c.river < 0 || c.river > 9) {
            error = Line(lineNumber) + "river must be 0..9";
            return false;
        }
        if (!ToSjis(name, c.name) || !ToSjis(reading, c.reading)) {
            error = Line(lineNumber) + "name or reading has no Shift-JIS form";
            return false;
        }
        if (!ParseTraits(traits, c.traits)) {
            error = Line(lineNumber) + "traits are W, N, M or -";
            return false;
        }
        world.cities.push_back(std::move(c));
    }
    const std::vector<std::string> problems = CheckWorldCities(world);
    if (!problems.empty()) {
        error = problems.front();
        if (problems.size() > 1) error += " (and " + std::to_string(problems.size() - 1) + " more)";
        return false;
    }
    return true;
}

// Lakes go to a list of their own; every other kind becomes a line with points. Success needs
// exactly one coast, while islands and the other kinds may be absent or repeated.
bool ParseGeography(std::string_view text, Geography& geography, std::string& error) {
    geography = {};
    std::istringstream in{std::string(text)};
    std::string line;
    int lineNumber = 0;
    auto point = [](const std::string& word, GeoPoint& p) {
        const size_t comma = word.find(',');
        if (comma == std::string::npos) return false;
        try {
            size_t used = 0;
            // stoi accepts a number with rubbish after it, so the count of characters used is
            // compared: "12a,5" uses 2 where the comma is at 3. A missing or oversized number
            // throws and ends as false.
            p.x = std::stoi(word.substr(0, comma), &used);
            if (used != comma) return false;
            p.y = std::stoi(word.substr(comma + 1), &used);
            return used == word.size() - comma - 1;
        } catch (...) {
            return false;
        }
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "lake") {
            GeoLake lake;
            std::string centre;
            if (!(words >> lake.name >> centre >> lake.radiusX >> lake.radiusY) || !point(centre, lake.centre) ||
                lake.radiusX < 1 || lake.radiusY < 1) {
                error = Line(lineNumber) + "a lake is a name, a centre x,y and two radii";
                return false;
            }
            geography.lakes.push_back(lake);
            continue;
        }
        GeoLine g;
        g.kind = kind;
        // A size that cannot be read leaves the stream failed, so no points follow and the
        // two-point test below refuses the line.
        if (kind == "river") words >> g.name >> g.width;
        else if (kind == "range") words >> g.name >> g.height >> g.width;
        else if (kind == "steppe" || kind == "wall") words >> g.name;
        else if (kind != "coast" && kind != "island") {
            error = Line(lineNumber) + "unknown kind " + kind;
            return false;
        }
        for (std::string word; words >> word;) {
            GeoPoint p;
            // Points may lie up to 100 pixels off the map, x -100..900 and y -100..692, so that
            // lines can run past its edges.
            if (!point(word, p) || p.x < -100 || p.x > kMapWidth + 100 || p.y < -100 || p.y > kMapHeight + 100) {
                error = Line(lineNumber) + "bad point " + word;
                return false;
            }
            g.points.push_back(p);
        }
        if (g.points.size() < 2 || (kind == "river" && (g.width < 1 || g.width > 8)) ||
            (kind == "range" && (g.height < 1 || g.height > 9 || g.width < 4))) {
            error = Line(lineNumber) + "a " + kind + " needs two points or more and sound sizes";
            return false;
        }
        geography.lines.push_back(std::move(g));
    }
    int coasts = 0;
    // Each comparison adds 1 or 0, which counts the coasts.
    for (const GeoLine& g : geography.lines) coasts += g.kind == "coast";
    if (coasts != 1) {
        error = "the geography needs one coast";
        return false;
    }
    return true;
}
