/*
 * Reads the line-based scenario text into ScenarioSource entries and builds one of them into a
 * complete starting world. Parsing looks mainly at the form of each line, while ties between
 * lines, such as a leader placed in his own realm, are tested during assembly. AssembleScenario
 * settles the officer order first, because the other tables refer to officers by that number.
 * Officer records, cities with their lists, rulers, items, later arrivals and the state follow,
 * and later stages read what earlier ones wrote. On failure both return false with a reason and
 * leave the output partly filled.
 */
#include "tools/scenario_source.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "baselib/file.h"
#include "data/city_table.h"
#include "data/item_table.h"
#include "data/officer_standing.h"
#include "tools/city_profile_writer.h"

namespace {

std::string Line(int n) { return "line " + std::to_string(n) + ": "; }

// "12:" as a city.
bool ParseCityWord(const std::string& word, int& city) {
    // The length test ensures that something stands before the colon, so ":" alone is refused
    // before the number is parsed.
    return word.size() >= 2 && word.back() == ':' && ParseInt(word.substr(0, word.size() - 1), city) && city >= 1 &&
           city <= kCityCount;
}

// Finding no words after `from` is a success, so a city may be listed without anyone in it. On
// failure the vector keeps the numbers read so far.
bool ParsePersons(const std::vector<std::string>& w, size_t from, std::vector<int>& persons) {
    for (size_t i = from; i < w.size(); ++i) {
        int p = 0;
        if (!ParseInt(w[i], p) || p < 0 || p >= kCastSize) return false;
        persons.push_back(p);
    }
    return true;
}

}  // namespace

bool ParseScenarioSources(std::string_view text, std::vector<ScenarioSource>& sources, std::string& error) {
    sources.clear();
    std::istringstream in{std::string(text)};
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // A '#' cuts the rest of the line wherever it stands. The line was counted already, so
        // error messages keep the true line numbers.
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        const std::string& key = w[0];
        // Returns false so that a caller can set the error and leave in one statement.
        const auto fail = [&](const std::string& why) {
            error = Line(lineNo) + why;
            return false;
        };
        if (key == "scenario") {
            int n = 0, year = 0, month = 0, seed = 0;
            if (w.size() != 5 || !ParseInt(w[1], n) || !ParseInt(w[2], year) || !ParseInt(w[3], month) ||
                !ParseInt(w[4], seed))
                return fail("scenario number year month seed");
            // Numbering without gaps puts scenario s at index s - 1, which Resolve and
            // AssembleScenario rely on.
            if (n != static_cast<int>(sources.size()) + 1) return fail("scenarios must be numbered 1, 2, ... in order");
            ScenarioSource s;
            s.number = n;
            s.year = year;
            s.month = month;
            s.seed = static_cast<uint32_t>(seed);
            sources.push_back(s);
            continue;
        }
        if (sources.empty()) return fail("a line before the first scenario");
        // Lines belong to the scenario opened last. The reference is taken anew for each line,
        // because adding a scenario may move the vector's elements.
        ScenarioSource& s = sources.back();
        int a = 0, b = 0;
        if (key == "realm") {
            if (w.size() != 3 || !ParseInt(w[1], a) || !ParseInt(w[2], b)) return fail("realm leader colour");
            s.realms.push_back(ScenarioRealm{a, b, {}});
        } else if (ParseCityWord(key, a)) {
            if (s.realms.empty()) return fail("a city line before its realm");
            std::vector<int> persons;
            if (!ParsePersons(w, 1, persons)) return fail("persons are numbers 0..499");
            // This index counts realms from 0; the assembly adds 1 to get the ruler slot.
            const int realm = static_cast<int>(s.realms.size()) - 1;
            s.realms.back().cities.push_back(a);
            // Status 2 is provisional: the assembly sets 0, 1 or 2 once it knows the leader and
            // the person's abilities.
            for (int p : persons) s.placements.push_back(ScenarioPlacement{p, a, realm, 2});
        } else if (key == "free" || key == "hidden") {
            std::vector<int> persons;
            if (w.size() < 2 || !ParseCityWord(w[1], a) || !ParsePersons(w, 2, persons))
                return fail(key + " city: persons");
            // Realm -1 marks a person without a ruler, and his status, 4 for free or 5 for hidden,
            // is then used as given.
            for (int p : persons) s.placements.push_back(ScenarioPlacement{p, a, -1, key == "free" ? 4 : 5});
        } else if (key == "item") {
            if (w.size() != 3 || !ParseInt(w[1], a) || !ParseInt(w[2], b)) return fail("item number person");
            s.items.emplace_back(a, b);
        } else if (key == "copy") {
            // Only an earlier scenario may be named, so its entry already exists and no scenario
            // can copy itself.
            if (w.size() != 2 || !ParseInt(w[1], a) || a < 1 || a >= s.number) return fail("copy an earlier scenario");
            s.copyFrom = a;
        } else if (key == "officer") {
            if (w.size() != 3 || !ParseInt(w[1], a) || !ParseInt(w[2], b)) return fail("officer number person");
            s.numbers.emplace_back(a, b);
        } else if (key == "fill") {
            if (w.size() != 2 || !ParseInt(w[1], a)) return fail("fill count");
            s.fillTo = a;
        } else {
            return fail("unknown line '" + key + "'");
        }
    }
    return true;
}

namespace {

// A working row used while the order is still open. Once it is settled, the row at index i becomes
// officer i + 1.
struct Officer {
    int person = 0;
    int status = 2;
    int city = 0;
    int ruler = 255;  // slot 1..n
};

OfficerProfile MakeProfile(const CastPerson& p) {
    // Starts from zeros, so a short name or reading is followed by NUL bytes.
    OfficerProfile r{};
    std::copy(p.name.begin(), p.name.end(), r.name);
    std::copy(p.reading.begin(), p.reading.end(), r.reading);
    r.compatibility = static_cast<uint8_t>(p.compatibility);
    // The birth year is kept in one byte as the year less 100: 168 becomes 68.
    r.birth = static_cast<uint8_t>(p.born - 100);
    r.kin = static_cast<uint8_t>(p.kin);
    r.growth = static_cast<uint8_t>(p.growth);
    StylePlan plan{};
    // MakeState takes its tactics from the same plan, so what an officer has learned is always the
    // beginning of what he is planned to learn, as CheckOfficers demands.
    CastStylePlan(p.style, plan);
    std::copy(plan.tactics.begin(), plan.tactics.end(), r.plannedTactics);
    r.person = static_cast<uint16_t>(p.number);
    r.parent = static_cast<uint16_t>(p.parent < 0 ? 0xFFFF : p.parent);
    // Duty starts at bit 0, ambition at 4, calm at 8 and bravery at 11. Duty 12, ambition 5, calm
    // 3 and bravery 2 give 0x135C. Nothing is masked, so a value too wide for its place would
    // spill into the next.
    r.traits = static_cast<uint16_t>(p.duty | p.ambition << 4 | p.calm << 8 | p.bravery << 11 | (p.female ? TraitFemale : 0));
    r.formations = plan.formations;
    return r;
}

bool IsStrategistPerson(const CastPerson& p) { return p.intelligence >= 90 && p.politics >= 80; }

// The officer's state at the scenario's year: the experience of his years,
// the tactics it has taught him, his soldiers by his standing.
OfficerState MakeState(const CastPerson& p, const Officer& o, int year, int allegiance) {
    OfficerState r{};
    r.prev = 0;
    r.next = kNoOfficer;
    const int age = year - p.born;
    // Each year past 16 is worth 500: age 30 gives 7,000, anyone of 16 or less gets 0, and the cap
    // of 30,000 is reached at 76.
    r.experience = static_cast<uint16_t>(std::clamp((age - 16) * 500, 0, 30000));
    StylePlan plan{};
    CastStylePlan(p.style, plan);
    int steps = 0;
    // Takes steps in order and stops at the first threshold for his growth that he has not
    // reached. The count is tested first, so the tables are not read past their sixth step.
    while (steps < 6 && TacticStepThresholds[p.growth][steps] <= r.experience) {
        r.tactics |= 1u << plan.tactics[static_cast<size_t>(steps)];
        ++steps;
    }
    // With charm 80 and war 90 as the better of war and intelligence, fame is 800 + 450 = 1,250,
    // or 1,750 for a ruler.
    r.fame = static_cast<uint16_t>(p.charm * 10 + std::max(p.war, p.intelligence) * 5 + (o.status == 0 ? 500 : 0));
    // Kind from bit 0, lifespan from 3, tactic steps from 11, allegiance from 14: kind 2, lifespan
    // 5, 3 steps and allegiance 1 give 0x582A. A lifespan above 7 would run into flag 0x40, which
    // CheckOfficers wants clear.
    r.status = static_cast<uint16_t>(o.status | p.Lifespan() << 3 | steps << 11 | allegiance << 14);
    r.war = static_cast<uint8_t>(p.war);
    r.intelligence = static_cast<uint8_t>(p.intelligence);
    r.politics = static_cast<uint8_t>(p.politics);
    r.charm = static_cast<uint8_t>(p.charm);
    int soldiers = 0;
    // A ruler with charm 90 gets 7,700, a strategist with intelligence 95 gets 1,950 and a general
    // with war 80 gets 2,500. The other kinds get none, and so no training or morale below.
    if (o.status == 0) soldiers = 5000 + p.charm * 30;
    else if (o.status == 1) soldiers = 1000 + p.intelligence * 10;
    else if (o.status == 2) soldiers = 500 + p.war * 25;
    r.soldiers = static_cast<uint16_t>(soldiers);
    r.training = static_cast<uint8_t>(soldiers ? 40 + p.war / 5 : 0);
    r.morale = static_cast<uint8_t>(soldiers ? 40 + p.charm / 5 : 0);
    r.rank = 255;
    r.loyalty = static_cast<uint8_t>(o.status == 0 ? 100 : std::min(100, 50 + p.duty * 3));
    r.city = static_cast<uint8_t>(o.city);
    // Kinds up to 3 belong to a realm; for the rest 255 stands for no ruler, whatever the working
    // row holds.
    r.ruler = static_cast<uint8_t>(o.status <= 3 ? o.ruler : 255);
    int post = 0x20;
    // Rulers and strategists have fixed posts; everyone else goes by his best ability. Ties are
    // settled by the order of the tests, war, politics, charm, intelligence, so 70 in both war and
    // politics gives the military post.
    if (o.status == 0) post = 0x3B;
    else if (o.status == 1) post = PostStratagem;
    else if (p.war >= std::max({p.intelligence, p.politics, p.charm})) post = PostMilitary;
    else if (p.politics >= std::max(p.intelligence, p.charm)) post = PostDomestic;
    else if (p.charm >= p.intelligence) post = PostPersonnel;
    else post = PostStratagem;
    // The top two bits take a quarter of his duty: duty 13 gives 3, or 0xC0. This needs duty below
    // 16.
    r.posts = static_cast<uint8_t>(post | (p.duty / 4) << 6);
    return r;
}

// Follows one link only, so the scenario named by "copy" must hold its own realms and placements.
// The pointer refers to the caller's data and lasts no longer than that.
const ScenarioSource* Resolve(const std::vector<ScenarioSource>& sources, const ScenarioSource& s) {
    return s.copyFrom ? &sources[static_cast<size_t>(s.copyFrom - 1)] : &s;
}

}  // namespace

// s must name an entry of sources, counted from 1; it is not tested here.
bool AssembleScenario(const std::vector<ScenarioSource>& sources, int s, const Cast& cast, const World& world,
                      ScenarioBuild& build, std::string& error) {
    // The scenario's own entry supplies the fixed numbers, the fill and the seed. Date, realms,
    // placements and items come from src, which is another entry when it copies.
    const ScenarioSource& own = sources[static_cast<size_t>(s - 1)];
    const ScenarioSource& src = *Resolve(sources, own);
    const std::string who = "scenario " + std::to_string(s) + ": ";
    const auto fail = [&](const std::string& why) {
        error = who + why;
        return false;
    };
    build.world = std::make_unique<WorldImage>();
    WorldImage& w = *build.world;
    const int year = src.year;
    if (src.realms.size() > kRulerCount) return fail("more realms than ruler slots");

    // Officers in source order, then those the numbering and the fill add.
    std::vector<Officer> officers;
    // Everyone who gets a place goes in here. It refuses a second placement, guides the fill and
    // later keeps these persons out of the arrivals.
    std::set<int> used;
    std::map<int, int> cityOwner;
    for (size_t r = 0; r < src.realms.size(); ++r) {
        for (int c : src.realms[r].cities) {
            // The first realm to list a city keeps it in the map, and a second listing fails even
            // within the same realm.
            if (!cityOwner.emplace(c, static_cast<int>(r) + 1).second)
                return fail("city " + std::to_string(c) + " is listed twice");
        }
    }
    for (const ScenarioPlacement& p : src.placements) {
        if (!used.insert(p.person).second) return fail("person " + std::to_string(p.person) + " is placed twice");
        Officer o;
        o.person = p.person;
        o.city = p.city;
        if (p.realm >= 0) {
            o.ruler = p.realm + 1;
            const bool leader = src.realms[static_cast<size_t>(p.realm)].leader == p.person;
            // Leadership is decided before ability, so a leader with a strategist's gifts is still
            // the ruler.
            o.status = leader ? 0 : IsStrategistPerson(cast.Person(p.person)) ? 1 : 2;
        } else {
            o.status = p.status;
        }
        officers.push_back(o);
    }
    if (own.fillTo > 0) {
        // The roster's named persons first, then the cast in order.
        for (const auto& [number, person] : own.numbers) {
            // Persons with a fixed number enter before the fill, because the numbering below fails
            // for anyone missing. Those already placed are passed over.
            if (!used.insert(person).second) continue;
            // The remainder spreads them over the map: with 47 cities, person 100 leaves 6 and
            // goes free in city 7.
            officers.push_back(Officer{person, 4, person % kCityCount + 1, 255});
        }
        // Those of age at the scenario's date before the younger ones.
        for (int pass = 0; pass < 2; ++pass) {
            for (int p = 0; p < kCastSize && static_cast<int>(officers.size()) < own.fillTo; ++p) {
                // The first pass leaves out those under 15 in the scenario's year; the second
                // takes them only if places are still open.
                if (used.count(p) || (pass == 0 && year - cast.Person(p).born < 15)) continue;
                used.insert(p);
                officers.push_back(Officer{p, 4, p % kCityCount + 1, 255});
            }
        }
    }
    // Fixed numbers: the officer of that person moves to that number.
    for (const auto& [number, person] : own.numbers) {
        const int wanted = person;  // a lambda may not capture a structured binding everywhere
        auto at = std::find_if(officers.begin(), officers.end(), [wanted](const Officer& o) { return o.person == wanted; });
        if (at == officers.end()) return fail("officer " + std::to_string(number) + ": person " + std::to_string(person) + " is not in the scenario");
        if (number < 1 || number > static_cast<int>(officers.size())) return fail("officer number " + std::to_string(number) + " is out of range");
        // Swapping sends whoever held that number to the vacated place, so nobody is lost and the
        // count stays. If his person stands at 7 and should be 3, officers 3 and 7 change places.
        std::iter_swap(at, officers.begin() + (number - 1));
    }
    // A later swap can move an officer who was already in place, which happens when a number or a
    // person is listed twice. Only a second look after all the swaps shows it.
    for (const auto& [number, person] : own.numbers) {
        if (officers[static_cast<size_t>(number - 1)].person != person)
            return fail("officer number " + std::to_string(number) + " is given twice");
    }
    const int n = static_cast<int>(officers.size());
    // 292 is the last number before the user-made officers, who start at 293.
    if (n < 1 || n > 292) return fail("1..292 officers, not " + std::to_string(n));
    build.persons.clear();
    for (const Officer& o : officers) build.persons.push_back(o.person);
    // Gives the one-based officer number, or 0 for a person not in the scenario. It may be used
    // only from here on, when the order no longer changes.
    const auto officerOf = [&](int person) {
        for (int k = 0; k < n; ++k)
            if (officers[static_cast<size_t>(k)].person == person) return k + 1;
        return 0;
    };

    // The allegiance code of a side stays with the first realm whose leader
    // carries it, so that later officers of a side know where to go.
    std::set<int> sidesTaken;
    std::vector<int> allegiance(static_cast<size_t>(n));
    for (const ScenarioRealm& r : src.realms) {
        const int side = cast.Person(r.leader).side;
        // If two leaders are of side 1, the first in source order gets code 1 and the second keeps
        // 0. Side 0 is unaligned and claims nothing.
        if (side && sidesTaken.insert(side).second) allegiance[static_cast<size_t>(officerOf(r.leader) - 1)] = side;
    }
    for (int k = 0; k < n; ++k) {
        const Officer& o = officers[static_cast<size_t>(k)];
        // Everyone but a ruler carries the side of his cast entry, whether or not a realm claimed
        // it.
        if (o.status != 0) allegiance[static_cast<size_t>(k)] = cast.Person(o.person).side;
        w.officerStates[k] = MakeState(cast.Person(o.person), o, year, allegiance[static_cast<size_t>(k)]);
        w.officerProfiles[k] = MakeProfile(cast.Person(o.person));
    }

    // Cities: the fixed descriptions, the start values, the owners and the lists.
    for (int c = 1; c <= kCityCount; ++c) {
        const WorldCity& city = world.City(c);
        w.cityProfiles[c - 1] = MakeCityProfile(city);
        CityState& st = w.cityStates[c - 1];
        st = CityState{};
        // The heads must read as empty before the lists are built, because append looks for this
        // value.
        st.servingHead = st.freeHead = st.hiddenHead = st.traineeHead = kNoOfficer;
        // The start values scale with the city: a development maximum of 500 gives a population of
        // 3,000 hundreds, defence 225 and development 200.
        st.population = static_cast<uint16_t>(city.maxDevelopment * 6);
        st.defence = static_cast<uint16_t>(100 + city.maxDevelopment / 4);
        st.development = static_cast<uint16_t>(city.maxDevelopment * 2 / 5);
        st.commerce = static_cast<uint16_t>(city.maxCommerce * 2 / 5);
        st.nextCity = 255;
        auto owner = cityOwner.find(c);
        st.ruler = static_cast<uint8_t>(owner == cityOwner.end() ? 255 : owner->second);
        st.floodControl = 40;
        st.loyalty = static_cast<uint8_t>(owner == cityOwner.end() ? 40 : 60);
        st.inciter = 255;
    }
    // Lists: the leader heads his city's serving list, then the others in order.
    // The heads are packed fields: taken and given back by value.
    const auto append = [&](uint16_t head, int k) -> uint16_t {
        // Returns the head the list has afterwards, which is k itself when it was empty. Otherwise
        // it walks to the last officer and links k behind him in both directions; MakeState has
        // already marked k as the end.
        if (head == kNoOfficer) return static_cast<uint16_t>(k);
        int last = head;
        while (w.officerStates[last - 1].next != kNoOfficer) last = w.officerStates[last - 1].next;
        w.officerStates[last - 1].next = static_cast<uint16_t>(k);
        w.officerStates[k - 1].prev = static_cast<uint16_t>(last);
        return head;
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 1; k <= n; ++k) {
            const Officer& o = officers[static_cast<size_t>(k - 1)];
            // The first pass takes only rulers and the second everyone else, so a ruler heads his
            // city's list even if others there have lower officer numbers.
            if ((o.status == 0) != (pass == 0)) continue;
            CityState& st = w.cityStates[o.city - 1];
            if (o.status <= 2) {
                if (st.ruler != o.ruler) return fail("person " + std::to_string(o.person) + " serves in a city of another realm");
                st.servingHead = append(st.servingHead, k);
            } else if (o.status == 4) {
                st.freeHead = append(st.freeHead, k);
            } else {
                st.hiddenHead = append(st.hiddenHead, k);
            }
        }
    }
    for (int c = 1; c <= kCityCount; ++c) {
        // The flag waits until the lists are complete, since only then are the heads settled.
        const int head = w.cityStates[c - 1].servingHead;
        if (head != kNoOfficer) w.officerStates[head - 1].status |= StatusGovernor;
    }

    // Rulers.
    const int rulers = static_cast<int>(src.realms.size());
    std::set<int> colours;
    for (int r = 1; r <= kRulerCount; ++r) {
        RulerRec& rec = w.rulers[r - 1];
        rec = RulerRec{};
        rec.officer = kNoOfficer;
        rec.adviser = kNoOfficer;
        rec.firstCity = 255;
        rec.mainEnemy = 255;
        rec.jointOpPartner = rec.jointOpTargetCity = rec.jointOpTargetRuler = 255;
        rec.weaponDevPartner = 255;
        rec.pledgedCity = 255;
        // The slot has been reset above, so an unused one keeps the empty values that CheckRulers
        // expects.
        if (r > rulers) continue;
        const ScenarioRealm& realm = src.realms[static_cast<size_t>(r - 1)];
        const int leader = officerOf(realm.leader);
        // Testing for 0 first avoids reading a row for a missing leader. His slot must be this
        // one, so a leader placed free or in another realm is refused.
        if (leader == 0 || officers[static_cast<size_t>(leader - 1)].ruler != r)
            return fail("realm " + std::to_string(r) + ": the leader must be placed in one of its cities");
        rec.officer = static_cast<uint16_t>(leader);
        const CastPerson& lp = cast.Person(realm.leader);
        rec.famePoints = static_cast<uint16_t>(lp.charm * 5);
        const int cities = static_cast<int>(realm.cities.size());
        // A realm of 3 cities starts with 4,400 gold and 22,000 food.
        rec.gold = static_cast<uint32_t>(2000 + 800 * cities);
        rec.food = static_cast<uint32_t>(10000 + 4000 * cities);
        // A realm starts at 40 towards each other living ruler, and at 0 towards itself and the
        // empty slots.
        for (int g = 1; g <= kRulerCount; ++g) rec.hostility[g - 1] = static_cast<uint8_t>(g == r || g > rulers ? 0 : 40);
        // The city chain: the leader's city first, then the rest in order.
        std::vector<int> chain{officers[static_cast<size_t>(leader - 1)].city};
        for (int c : realm.cities)
            if (c != chain[0]) chain.push_back(c);
        rec.firstCity = static_cast<uint8_t>(chain[0]);
        // The last city is not touched, so it keeps the 255 that ends the chain. With cities 5, 9
        // and 12 and the leader in 9, the chain runs 9, 5, 12.
        for (size_t i = 0; i + 1 < chain.size(); ++i) w.cityStates[chain[i] - 1].nextCity = static_cast<uint8_t>(chain[i + 1]);
        // The adviser: the wisest strategist at the leader's seat.
        int best = 0;
        for (int k = w.cityStates[chain[0] - 1].servingHead; k != kNoOfficer; k = w.officerStates[k - 1].next) {
            if ((w.officerStates[k - 1].status & StatusKindMask) != OfficerStrategist) continue;
            // Only a strictly higher intelligence replaces the choice, so on a tie the one earlier
            // in the list stays.
            if (!best || w.officerStates[k - 1].intelligence > w.officerStates[best - 1].intelligence) best = k;
        }
        if (best) rec.adviser = static_cast<uint16_t>(best);
        // The insertion fails when an earlier realm has the colour, so a single condition covers
        // both range and repetition.
        if (realm.colour < 0 || realm.colour > 23 || !colours.insert(realm.colour).second)
            return fail("realm " + std::to_string(r) + ": colour 0..23, one a realm");
        w.calendar.colours[r - 1] = static_cast<uint8_t>(realm.colour);
    }
    // Empty slots take the lowest colours nobody uses: with rulers on 0 and 2, the next slots get
    // 1, 3 and 4. This keeps all slots within the colour range the calendar check applies.
    for (int r = rulers + 1, c = 0; r <= kRulerCount; ++r) {
        while (colours.count(c)) ++c;
        w.calendar.colours[r - 1] = static_cast<uint8_t>(c % 24);
        colours.insert(c);
    }

    // Items: the built-in ones with their holders; the user-made ones come
    // from their own file at every load.
    for (int i = 0; i < kItemCount; ++i) {
        ItemRec& it = w.items[i];
        it = ItemRec{};
        it.owner = kNoOfficer;
        it.next = kNoItem;
        if (i < kBuiltinItemCount) {
            it.flags = BuiltinItemDefaults[i].flags;
            it.kind = BuiltinItemDefaults[i].kind;
            it.abilities = BuiltinItemDefaults[i].abilities;
            it.picture = static_cast<uint8_t>(i);
        }
    }
    for (const auto& [item, person] : src.items) {
        const int k = officerOf(person);
        // The range is tested before the number is used as an index below.
        if (item < 0 || item >= kBuiltinItemCount) return fail("item " + std::to_string(item) + " is not built in");
        if (!k) return fail("item " + std::to_string(item) + ": person " + std::to_string(person) + " is not in the scenario");
        if (w.items[item].owner != kNoOfficer) return fail("item " + std::to_string(item) + " has two holders");
        w.items[item].owner = static_cast<uint16_t>(k);
        // Marks the item in its holder's own record as well. Built-in items are numbered 0 to 31,
        // so each has a bit to itself.
        w.officerStates[k - 1].itemMarks |= 1u << (item % 32);
    }

    // Later years: every person not in the scenario who lives to come of
    // age after its start, in the order of the years they appear.
    struct Arrival {
        int year, person;
    };
    std::vector<Arrival> arrivals;
    for (const CastPerson& p : cast.persons) {
        // The tournament has no later years, so it skips the whole cast.
        if (used.count(p.number) || own.number == 12) continue;
        // Nobody arrives before the year after the start: with a start in 200, a birth in 180
        // gives 201 and one in 190 gives 206.
        const int debut = std::max(p.born + 16, year + 1);
        // He must outlive the year of his arrival; a death in that same year leaves him out.
        if (p.died <= debut) continue;
        arrivals.push_back(Arrival{debut, p.number});
    }
    // The calendar's years must not fall. The stable sort keeps persons of one year in cast order,
    // so the result is the same each time.
    std::stable_sort(arrivals.begin(), arrivals.end(), [](const Arrival& a, const Arrival& b) { return a.year < b.year; });
    if (arrivals.size() > 380) return fail("more than 380 officers of later years");
    build.taiki.assign(arrivals.size() * kTaikiRecordSize, 0);
    build.taikiPersons.clear();
    build.taikiYears.clear();
    for (size_t i = 0; i < arrivals.size(); ++i) {
        const CastPerson& p = cast.Person(arrivals[i].person);
        // Where he hides when no realm takes him: his side's heartland, or a
        // city of his own for the unaligned.
        static const int kHomes[4] = {0, 19, 41, 36};
        // Status 6 is waiting. Sides 1, 2 and 3 go to cities 19, 41 and 36; the first table entry
        // is not used, because side 0 takes the other branch.
        Officer o{p.number, 6, p.side ? kHomes[p.side] : p.number % kCityCount + 1, 255};
        // His state is computed for the year he arrives, not for the start, so someone who appears
        // at 16 begins without experience.
        OfficerState st = MakeState(p, o, arrivals[i].year, p.side);
        // Replaces the fame from MakeState, so a newcomer has only the part that comes from charm,
        // at half its usual weight.
        st.fame = static_cast<uint16_t>(p.charm * 5);
        OfficerProfile pr = MakeProfile(p);
        EncodeOfficerState(st, build.taiki.data() + i * kTaikiRecordSize);
        EncodeOfficerProfile(pr, build.taiki.data() + i * kTaikiRecordSize + kOfficerStateSize);
        // The persons, the years and the calendar's table run parallel to the packed records;
        // CheckLaterYears compares them by position.
        build.taikiPersons.push_back(p.number);
        build.taikiYears.push_back(arrivals[i].year);
        w.calendar.waitingYears[i] = static_cast<uint8_t>(arrivals[i].year - 100);
    }

    // The state and the calendar.
    GameStateBlock& gs = w.state;
    gs.version = 200;
    gs.systemFlags = 0x3043;
    gs.progressFlags = 0;
    gs.startOptionFlags = 0xFFFF;
    gs.nextWaitingOfficer = 0;
    gs.scenario = static_cast<uint8_t>(s);
    gs.turnIndex = 0;
    std::fill(std::begin(gs.turnOrder), std::end(gs.turnOrder), 255);
    // Living rulers take their turns in slot order, and the 255 written before marks the places
    // left over.
    for (int r = 0; r < rulers; ++r) gs.turnOrder[r] = static_cast<uint8_t>(r + 1);
    std::fill(std::begin(gs.reserved497), std::end(gs.reserved497), 0);
    // Must follow the fill, which would set this byte to 0 again.
    gs.reserved497[7] = 255;
    gs.foodBuyRate = 4;
    gs.foodSellRate = 11;
    gs.storedSeed = src.seed;
    // A copied scenario may bring its own month seed, while the stored seed stays that of the
    // scenario it copies.
    gs.monthSeed = own.seed ? own.seed : src.seed;
    w.calendar.year = static_cast<uint16_t>(year);
    w.calendar.month = static_cast<uint8_t>(src.month);
    w.calendar.season = static_cast<uint8_t>((src.month - 1) / 3);
    w.calendar.scenarioOfficerCount = static_cast<uint16_t>(n);
    w.calendar.waitingOfficerTotal = static_cast<uint16_t>(arrivals.size());
    w.calendar.rulerCount = static_cast<uint8_t>(rulers);
    // Rows past the last officer are put out of play with links and ruler set to none. The parent
    // needs 0xFFFF, because 0 would name person 0.
    for (int k = n + 1; k <= kOfficerCount; ++k) {
        w.officerStates[k - 1].status = OfficerDead;
        w.officerStates[k - 1].next = kNoOfficer;
        w.officerStates[k - 1].ruler = 255;
        w.officerStates[k - 1].city = 1;
        w.officerProfiles[k - 1].parent = 0xFFFF;
    }
    // An empty chain must be marked explicitly, since 0 is a valid item number. CheckScenarioBuild
    // builds its item chains on top of this value.
    for (int k = 1; k <= kOfficerCount; ++k) w.officerCareers[k - 1].firstItem = kNoItem;
    return true;
}
