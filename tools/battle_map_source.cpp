/*
 * Reads the city descriptions line by line into plans and stops at the first mistake with its line
 * number. ParseBattleMapPlans takes the city's number, name and class, checks them against the
 * world, cuts the rest of the line into items and hands each to ReadItem, which fills the plan.
 * The count of plans read so far tells which city must come next, so the order of the lines
 * matters. Checks that need the whole line, on the castles, come after its last item.
 */
#include "tools/battle_map_source.h"

#include <algorithm>
#include <sstream>

#include "tools/glyph_text.h"

namespace {

// Lakes have their own list; rivers, ranges and steppes share the lines, so there the kind must
// match as well as the name.
bool InGeography(const Geography& geography, const std::string& kind, const std::string& name) {
    if (kind == "lake")
        return std::any_of(geography.lakes.begin(), geography.lakes.end(), [&](const GeoLake& l) { return l.name == name; });
    return std::any_of(geography.lines.begin(), geography.lines.end(),
                       [&](const GeoLine& g) { return g.kind == kind && g.name == name; });
}

// Cuts at commas and trims each piece, dropping pieces of nothing but blanks: " keep , , wall"
// gives "keep" and "wall". The trailing trim also takes the carriage return of a CRLF line.
std::vector<std::string> SplitItems(const std::string& rest) {
    std::vector<std::string> items;
    std::string item;
    std::istringstream in(rest);
    while (std::getline(in, item, ',')) {
        const size_t a = item.find_first_not_of(" \t"), b = item.find_last_not_of(" \t\r");
        if (a != std::string::npos) items.push_back(item.substr(a, b - a + 1));
    }
    return items;
}

// The first word chooses the kind of item and the others are its arguments. The returns use the
// comma operator: they store the reason in why, then return false.
bool ReadItem(const std::string& item, const Geography& geography, BattleMapPlan& plan, std::string& why) {
    std::istringstream in(item);
    std::string word;
    in >> word;
    std::vector<std::string> args;
    for (std::string a; in >> a;) args.push_back(a);
    // Reads argument i as a whole number of lo..hi. stoi throws on text without a number or on
    // overflow, which counts as a failure here, and comparing the characters used refuses "3x". An
    // out of range value has already been written to out by then, so the plan must be dropped on
    // failure, as the caller does.
    auto number = [&](size_t i, int lo, int hi, int& out) {
        if (i >= args.size()) return false;
        try {
            size_t used = 0;
            out = std::stoi(args[i], &used);
            return used == args[i].size() && out >= lo && out <= hi;
        } catch (...) {
            return false;
        }
    };
    if (word == "castle") {
        if (!plan.castleShape.empty()) return why = "a second castle plan", false;
        if (args.empty() || CastleShapeCells(args[0]).empty()) return why = "castle needs a shape: keep, pair, row, square, cross, hall or citadel", false;
        plan.castleShape = args[0];
        if (args.size() > 1) {
            if (args.size() != 4 || args[1] != "at" || !number(2, -10, 10, plan.castleDx) || !number(3, -10, 10, plan.castleDy))
                return why = "castle SHAPE at DX DY takes two offsets of -10..10", false;
        }
        return true;
    }
    if (word == "fort") {
        int dx = 0, dy = 0;
        // The offsets are counted from column 12 and row 11: -12..12 reaches columns 0..24 and
        // -11..12 rows 0..23.
        if (args.size() != 2 || !number(0, -12, 12, dx) || !number(1, -11, 12, dy)) return why = "fort takes two offsets within the map", false;
        plan.forts.emplace_back(dx, dy);
        return true;
    }
    if (word == "coast" || word == "wall") {
        if (!args.empty()) return why = word + " takes no name", false;
        (word == "coast" ? plan.coast : plan.wall) = true;
        return true;
    }
    if (word == "river" || word == "lake" || word == "range" || word == "steppe") {
        if (args.size() != 1) return why = word + " takes one name", false;
        if (!InGeography(geography, word, args[0])) return why = word + " " + args[0] + " is not in the geography", false;
        auto& list = word == "river" ? plan.rivers : word == "lake" ? plan.lakes : word == "range" ? plan.ranges : plan.steppes;
        list.push_back(args[0]);
        return true;
    }
    // Picks the field that the amount goes into; a word that is none of these leaves nullptr and
    // falls through to the unknown item.
    int* level = word == "woods" ? &plan.woods : word == "hills" ? &plan.hills : word == "marsh" ? &plan.marsh
               : word == "fields" ? &plan.fields : word == "streams" ? &plan.streams : nullptr;
    if (level != nullptr) {
        if (args.size() != 1 || !number(0, 0, 3, *level)) return why = word + " takes an amount 0..3", false;
        return true;
    }
    why = "unknown item '" + word + "'";
    return false;
}

}  // namespace

std::vector<std::pair<int, int>> CastleShapeCells(const std::string& shape) {
    if (shape == "keep") return {{0, 0}};
    if (shape == "pair") return {{0, 0}, {1, 0}};
    if (shape == "row") return {{-1, 0}, {0, 0}, {1, 0}};
    if (shape == "square") return {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    if (shape == "cross") return {{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}};
    if (shape == "hall") return {{-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    if (shape == "citadel") return {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    return {};
}

bool ParseBattleMapPlans(std::string_view text, const World& world, const Geography& geography,
                         std::vector<BattleMapPlan>& plans, std::string& error) {
    // After a failure plans still holds the cities read before the bad line, so the result counts
    // only when true is returned.
    plans.clear();
    std::istringstream lines{std::string(text)};
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (line.empty() || line[0] == '#' || line.find_first_not_of(" \t\r") == std::string::npos) continue;
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return false;
        };
        std::istringstream in(line);
        BattleMapPlan plan;
        std::string name, terrain;
        if (!(in >> plan.city >> name >> terrain)) return fail("a description starts with the city's number, name and class");
        const int expected = static_cast<int>(plans.size()) + 1;
        // Cities are numbered from 1, so with three plans read only city 4 is accepted. The bound
        // on the table must be checked before world.City is asked below.
        if (plan.city != expected || expected > static_cast<int>(world.cities.size()))
            return fail("city " + std::to_string(expected) + " is described next");
        const WorldCity& city = world.City(plan.city);
        std::string sjis;
        // The city table holds its names in Shift-JIS, so the UTF-8 name is converted for the
        // comparison; the plan keeps the UTF-8 form.
        if (!ToSjis(name, sjis) || sjis != city.name) return fail("city " + std::to_string(plan.city) + " is not named " + name);
        plan.name = name;
        // An unknown letter becomes -1, which matches no class of the table and so fails in the
        // same check as a wrong one.
        plan.terrain = terrain == "F" ? 0 : terrain == "M" ? 1 : terrain == "W" ? 2 : -1;
        if (plan.terrain != city.terrain)
            return fail("city " + std::to_string(plan.city) + " " + name + ": its class is " + "FMW"[city.terrain] + " in the city table");
        std::string rest;
        std::getline(in, rest);
        for (const std::string& item : SplitItems(rest)) {
            std::string why;
            if (!ReadItem(item, geography, plan, why)) return fail("city " + std::to_string(plan.city) + " " + name + ": " + why);
        }
        if (plan.castleShape.empty()) return fail("city " + std::to_string(plan.city) + " " + name + ": no castle plan");
        // The shape's cells and the forts count together: a hall of 6 leaves room for three forts,
        // a citadel of 9 for none.
        if (CastleShapeCells(plan.castleShape).size() + plan.forts.size() > 9)
            return fail("city " + std::to_string(plan.city) + " " + name + ": more than 9 castles");
        plans.push_back(std::move(plan));
    }
    // Too many lines were already refused in the loop, so only missing cities at the end are
    // caught here.
    if (plans.size() != world.cities.size()) {
        error = "the descriptions end at city " + std::to_string(plans.size()) + " of " + std::to_string(world.cities.size());
        return false;
    }
    return true;
}
