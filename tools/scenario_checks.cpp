/*
 * Tests one assembled scenario against the rules of a starting position and returns the breaches
 * as text lines. CheckScenarioBuild wraps the world image in a View, which turns one-based
 * officer, city and ruler numbers into table rows, and passes it with one shared problem list to
 * the checkers in turn. State and calendar go first, because the calendar's officer count bounds
 * the later loops and an impossible count ends the run there. The checkers append and carry on, so
 * one run can report many breaches. The event rules, the tournament teams and a general world
 * check on a private copy close the run.
 */
#include "tools/scenario_checks.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "data/city_table.h"
#include "data/item_table.h"
#include "data/officer_standing.h"
#include "data/world_check.h"

namespace {

using Problems = std::vector<std::string>;

// A read-only window that borrows the image, so it must not outlive it. Officer k lies in row k -
// 1, and the accessors test no range: callers pass numbers from 1 to n, or test for 0 first.
struct View {
    const WorldImage& w;
    int n;
    const OfficerState& S(int k) const { return w.officerStates[k - 1]; }
    const OfficerProfile& P(int k) const { return w.officerProfiles[k - 1]; }
    // The status word also packs the lifespan, flags, tactic steps and allegiance, so only the
    // masked kind may be compared with the Officer constants.
    int Status(int k) const { return S(k).status & StatusKindMask; }
    // The officer of a person, 0 when he is not in the scenario.
    int Of(int person) const {
        // A linear search in which the first match wins. A person placed twice is found only at
        // his lower number here; CheckOfficers reports the second one.
        for (int k = 1; k <= n; ++k)
            if (P(k).person == person) return k;
        return 0;
    }
    bool InPlay(int person) const {
        const int k = Of(person);
        // The kinds are ordered numbers: ruler 0, strategist 1, general 2, in training 3, free 4,
        // undiscovered 5, then those not in play. That order is why a single comparison is enough.
        // Testing k first keeps Status from reading the row before the table.
        return k && Status(k) <= OfficerUndiscovered;
    }
    bool Serving(int person) const {
        const int k = Of(person);
        return k && Status(k) <= OfficerGeneral;
    }
    bool Hidden(int person) const {
        const int k = Of(person);
        return k && Status(k) == OfficerUndiscovered;
    }
    bool HiddenOrFree(int person) const {
        const int k = Of(person);
        return k && (Status(k) == OfficerUndiscovered || Status(k) == OfficerFree);
    }
    // 255 stands for no realm, and Owner gives the same value for a vacant city. A comparison that
    // must mean a real realm has to rule 255 out as well, as the rule for person 71 does.
    int RulerOf(int person) const { return Serving(person) ? S(Of(person)).ruler : 255; }
    bool Leads(int person) const {
        const int k = Of(person);
        // Both directions must agree: his status says ruler, and the slot he names points back to
        // his officer number.
        return k && Status(k) == OfficerRuler && w.rulers[S(k).ruler - 1].officer == k;
    }
    int Owner(int city) const { return w.cityStates[city - 1].ruler; }
    // Gives an officer number, not a person, so compare it with Of(person). An item nobody holds
    // gives kNoOfficer.
    int Holder(int item) const { return w.items[item].owner; }
};

// Compares the state block with fixed start values, most of which AssembleScenario writes itself.
// Here and in the other checkers, `who` is the prefix that names the scenario in each message.
void CheckState(const View& v, Problems& out, const std::string& who) {
    const GameStateBlock& g = v.w.state;
    if (g.version != 200) out.push_back(who + "state: version must be 200");
    if (g.nextWaitingOfficer != 0) out.push_back(who + "state: the next waiting officer must be 0");
    if (std::any_of(std::begin(g.playerControl), std::end(g.playerControl), [](uint8_t b) { return b != 0; }))
        out.push_back(who + "state: player-control bytes must all be 0");
    if (g.monthsPlayed != 0) out.push_back(who + "state: months played must be 0");
    // The assembly takes the scenario's own seed, or else that of the scenario it copies, so 0
    // here means that neither gave one.
    if (g.monthSeed == 0) out.push_back(who + "state: the month seed must not be 0");
    // The two ranges do not meet: buying ends at 7 and selling starts at 8. The assembly writes 4
    // and 11, the middle of each.
    if (g.foodBuyRate < 1 || g.foodBuyRate > 7 || g.foodSellRate < 8 || g.foodSellRate > 14)
        out.push_back(who + "state: food rates out of range");
    for (int i = 0; i < 7; ++i)
        if (g.reserved497[i] != 0) out.push_back(who + "state: reserved bytes must be 0");
    if (g.reserved497[7] != 255) out.push_back(who + "state: the last reserved byte must be 255");
    // The table is flat with 21 entries a row: the pair 1, 2 lies at index 1 and the pair 2, 1 at
    // index 21. Only the low six bits, the months, must match; the upper two may differ by side.
    // An unequal pair is reported twice, once from each end.
    for (int a = 1; a <= kRulerCount; ++a)
        for (int b = 1; b <= kRulerCount; ++b)
            if ((g.relations[21 * (a - 1) + b - 1] & 0x3F) != (g.relations[21 * (b - 1) + a - 1] & 0x3F))
                out.push_back(who + "state: alliance months must be equal both ways");
    if (g.endConditions || g.targetOfficerCount || g.targetItemCount || g.timeLimitYears)
        out.push_back(who + "state: end-condition bytes must be 0");
}

// The scenario number s matters only for the tournament, scenario 12, which must have its full
// officer count.
void CheckCalendar(const View& v, int s, Problems& out, const std::string& who) {
    const CalendarBlock& c = v.w.calendar;
    // Integer division groups the months by three: months 1 to 3 give season 0, month 4 gives 1
    // and month 12 gives 3.
    if (c.month < 1 || c.month > 12 || c.season != (c.month - 1) / 3)
        out.push_back(who + "calendar: month 1..12 and season (month - 1) / 3");
    if (c.rulerCount < 1 || c.rulerCount > 18) out.push_back(who + "calendar: 1..18 rulers");
    for (int r = 1; r <= kRulerCount; ++r) {
        const bool live = v.w.rulers[r - 1].officer != kNoOfficer;
        // Comparing the two truths catches both a gap and a surplus. With a count of 3, an empty
        // slot 3 fails and so does a filled slot 4.
        if (live != (r <= c.rulerCount)) out.push_back(who + "ruler " + std::to_string(r) + ": rulers must fill slots 1..count");
        // Empty slots are tested too, because the assembly hands them the colours left over.
        if (c.colours[r - 1] > 23) out.push_back(who + "ruler " + std::to_string(r) + ": colour 0..23");
    }
    if (c.scenarioOfficerCount < 1 || c.scenarioOfficerCount > 292 || (s == 12 && c.scenarioOfficerCount != 292))
        out.push_back(who + "calendar: officer count 1..292 (292 for the tournament)");
    if (c.waitingOfficerTotal > 380) out.push_back(who + "calendar: at most 380 officers of later years");
    // Equal neighbours are allowed, since several officers may appear in one year. With a total of
    // 0 or 1 there is nothing to compare.
    for (int k = 1; k < c.waitingOfficerTotal; ++k)
        if (c.waitingYears[k] < c.waitingYears[k - 1]) out.push_back(who + "calendar: appearance years must not fall");
}

// Tests each ruler slot together with the officer, the cities and the adviser it refers to, so
// that the links agree in both directions.
void CheckRulers(const View& v, Problems& out, const std::string& who) {
    for (int r = 1; r <= kRulerCount; ++r) {
        const RulerRec& rec = v.w.rulers[r - 1];
        const std::string at = who + "ruler " + std::to_string(r) + ": ";
        if (rec.officer == kNoOfficer) {
            if (rec.firstCity != 255 || rec.adviser != kNoOfficer || rec.mainEnemy != 255 || rec.gold || rec.food ||
                rec.famePoints || rec.jointOpPartner != 255 || rec.weaponDevPartner != 255)
                out.push_back(at + "an empty slot must be empty");
            // An empty slot names no officer, so the checks below would have no row to read.
            continue;
        }
        const int k = rec.officer;
        // The range test stands first, so that Status and S are not asked for a row outside the
        // scenario's officers. A failure ends this slot's checks, because the next ones start from
        // that officer's city.
        if (k < 1 || k > v.n || v.Status(k) != OfficerRuler || v.S(k).ruler != r) {
            out.push_back(at + "the ruler officer must be a ruler of this slot");
            continue;
        }
        const int city = v.S(k).city;
        if (v.Owner(city) != r || v.w.cityStates[city - 1].servingHead != k)
            out.push_back(at + "the ruler officer must head the serving list of a city of his own");
        // Having no adviser is allowed. One who is named must have the strategist's status and
        // serve this very slot.
        if (rec.adviser != kNoOfficer &&
            (rec.adviser > v.n || v.Status(rec.adviser) != OfficerStrategist || v.S(rec.adviser).ruler != r))
            out.push_back(at + "the adviser must be a strategist of the realm");
        if (rec.gold > 3000000 || rec.food > 3000000) out.push_back(at + "gold and food at most 3,000,000");
        if (rec.famePoints > 1000) out.push_back(at + "fame points at most 1,000");
        for (uint8_t h : rec.hostility)
            if (h > 100) out.push_back(at + "hostility at most 100");
        // The chain: every city of the realm, each once.
        std::set<int> chain;
        // The insertion doubles as loop detection: a chain 3, 7, 3 stops at the second 3, so the
        // walk ends even when the links form a ring. The range test comes first because Owner and
        // the step to the next city use c as an index.
        for (int c = rec.firstCity; c != 255; c = v.w.cityStates[c - 1].nextCity) {
            if (c < 1 || c > kCityCount || !chain.insert(c).second || v.Owner(c) != r) {
                out.push_back(at + "the city chain must list only the realm's cities, each once");
                break;
            }
        }
        // The walk above shows that nothing foreign is in the chain; this loop shows that nothing
        // is left out. After a broken chain the cities behind the break are reported here as well.
        for (int c = 1; c <= kCityCount; ++c) {
            if (v.Owner(c) == r && !chain.count(c)) out.push_back(at + "city " + std::to_string(c) + " is missing from the chain");
            if (v.Owner(c) == r && v.w.cityStates[c - 1].servingHead == kNoOfficer)
                out.push_back(at + "city " + std::to_string(c) + " has no officer");
        }
    }
}

// Tests the start values of each city, with the limits for development and commerce taken from
// that city's own profile.
void CheckCities(const View& v, Problems& out, const std::string& who) {
    for (int c = 1; c <= kCityCount; ++c) {
        const CityState& st = v.w.cityStates[c - 1];
        const CityProfile& pr = v.w.cityProfiles[c - 1];
        const std::string at = who + "city " + std::to_string(c) + ": ";
        if (st.reserve > 8000000 || st.training > 100 || st.morale > 100 || (st.reserve == 0 && (st.training || st.morale)))
            out.push_back(at + "reserve at most 8,000,000 with training and morale 0..100, 0 without a reserve");
        // The unit is hundreds of people, so the range is 50,000 to 3,000,000. The assembly writes
        // six times the development maximum, which for maxima of 300 to 999 gives 1,800 to 5,994.
        if (st.population < 500 || st.population > 30000) out.push_back(at + "population 500..30,000 hundreds");
        if (st.defence > 999 || st.development > pr.maxDevelopment || st.commerce > pr.maxCommerce ||
            st.floodControl > 100 || st.loyalty > 100)
            out.push_back(at + "defence, development, commerce, flood control and loyalty within their limits");
        if (st.flags != 0 || st.inciter != 255 || st.reserved22 != 0) out.push_back(at + "no flags, no inciter, reserved 0");
        if (pr.maxDevelopment < 300 || pr.maxDevelopment > 999 || pr.maxCommerce < 300 || pr.maxCommerce > 999)
            out.push_back(at + "maxima 300..999");
        // Free and undiscovered officers may live in a vacant city, so only the serving list and
        // the chain must be empty.
        if (st.ruler == 255 && (st.servingHead != kNoOfficer || st.nextCity != 255))
            out.push_back(at + "a vacant city has no serving officers and no chain");
        // The upper bound is the calendar's count, not the number of slots: rulers fill slots 1 to
        // the count, so a higher owner would be an empty slot.
        if (st.ruler != 255 && (st.ruler < 1 || st.ruler > v.w.calendar.rulerCount))
            out.push_back(at + "the owner must be a living ruler");
    }
}

// Goes through officers 1 to n and tests each record by itself, then against the lists, the cast
// and the other officers. The set of persons seen so far finds duplicates.
void CheckOfficers(const View& v, const Cast& cast, Problems& out, const std::string& who) {
    std::set<int> persons;
    for (int k = 1; k <= v.n; ++k) {
        const OfficerState& st = v.S(k);
        const OfficerProfile& pr = v.P(k);
        const std::string at = who + "officer " + std::to_string(k) + ": ";
        const int status = v.Status(k);
        const auto in = [](int x, int lo, int hi) { return x >= lo && x <= hi; };
        if (status == OfficerDead) out.push_back(at + "no scenario officer is absent");
        if (!in(st.war, 1, 100) || !in(st.intelligence, 1, 100) || !in(st.politics, 1, 100) || !in(st.charm, 1, 100))
            out.push_back(at + "abilities 1..100");
        if (st.fame > 10000 || st.experience > 60000 || st.loyalty > 100 || st.training > 100 || st.morale > 100)
            out.push_back(at + "fame, experience, loyalty, training and morale within their limits");
        // Rulers and strategists, kinds 0 and 1, may lead 20,000; all others 8,000. This leans on
        // the order of the kinds.
        const int maxSoldiers = status <= OfficerStrategist ? 20000 : 8000;
        if (st.soldiers > maxSoldiers || (st.soldiers == 0 && (st.training || st.morale)))
            out.push_back(at + "soldiers within the maximum, training and morale 0 without soldiers");
        // The governor flag is left out here, because it is legal for some officers and is
        // compared with the list heads further down.
        if (st.status & (StatusFlag40 | StatusReserved200 | StatusActed | StatusRebellious))
            out.push_back(at + "status flags 0x40, 0x100, 0x200 and 0x400 clear");
        if (st.rank != 255) out.push_back(at + "no rank title at the start");
        if (!in(st.city, 1, kCityCount)) out.push_back(at + "city 1..47");
        // The first comparison works both ways: a serving or training officer needs a slot, and
        // the others must not have one. The second also refuses values such as 0 or 22 for those
        // others, who must have exactly 255.
        if ((status <= OfficerInTraining) != in(st.ruler, 1, kRulerCount) || (status > OfficerInTraining && st.ruler != 255))
            out.push_back(at + "ruler 1..21 for serving officers, 255 for the others");
        if ((st.posts & PostMask) == 0) out.push_back(at + "a post");
        if (status == OfficerRuler && (st.posts & PostMask) != 0x3B) out.push_back(at + "a ruler's posts are 0x3B");
        // The number of tactic steps sits in the status word from bit 11 upward.
        const int steps = (st.status & StatusTacticStepsMask) >> 11;
        uint32_t planned = 0;
        // Rebuilds the mask that his steps should have given him: 2 steps with planned tactics 4
        // and 9 give bits 4 and 9, or 0x210. The bound of 6 keeps a bad step count from reading
        // past the planned list.
        for (int i = 0; i < steps && i < 6; ++i) planned |= 1u << pr.plannedTactics[i];
        if (steps > 6 || st.tactics != planned) out.push_back(at + "learned tactics must be the planned ones of his steps");
        // Tactic numbers are bit positions in a 32-bit mask, so 31 is the last that fits.
        for (int i = 0; i < 6; ++i)
            if (pr.plannedTactics[i] > 31) out.push_back(at + "planned tactics 0..31");
        if (pr.compatibility > 149 || pr.kin > 100 || pr.growth > 15 || !(pr.formations & 1))
            out.push_back(at + "compatibility 0..149, kin 0..100, growth 0..15, formation 0 known");
        if (pr.person >= 500) out.push_back(at + "person numbers below 500");
        // In this range the cast entry found under the number must carry that same number. The
        // range tests come first because the number is used for the lookup.
        if (pr.person >= kFirstSage && pr.person < kCastSize && pr.person != cast.Person(pr.person).number)
            out.push_back(at + "sage numbers for sages only");
        // The duplicate is reported at the higher officer number, since the first one was accepted
        // into the set.
        if (!persons.insert(pr.person).second) out.push_back(at + "person " + std::to_string(pr.person) + " appears twice");
        if (pr.parent != 0xFFFF && pr.parent >= kCastSize) out.push_back(at + "the parent must be a person or none");
        if (std::find(std::begin(pr.name), std::end(pr.name), '%') != std::end(pr.name) ||
            std::find(std::begin(pr.reading), std::end(pr.reading), '%') != std::end(pr.reading))
            out.push_back(at + "no '%' in the name or reading");
        // These are the last bytes a text may need, so a name has at most 8 bytes before its NUL
        // and a reading at most 10.
        if (pr.name[8] != 0 || pr.reading[10] != 0) out.push_back(at + "name and reading must end in NUL");
        // Governors head their lists and nobody else is flagged.
        const bool head = status <= OfficerGeneral && v.w.cityStates[st.city - 1].servingHead == k;
        // Comparing the two truths finds a head without the flag as well as a flag on somebody who
        // is not a head.
        if (((st.status & StatusGovernor) != 0) != head) out.push_back(at + "the governor flag marks the head of a serving list only");
        if (status == OfficerWaiting && (pr.parent == 0xFFFF || !v.InPlay(pr.parent)))
            out.push_back(at + "a waiting child needs a parent in play");
    }
}

// Tests the holders of the items. The links between items must still be unset here, because they
// are built from the holders at load.
void CheckItems(const View& v, Problems& out, const std::string& who) {
    for (int i = 0; i < kItemCount; ++i) {
        const ItemRec& it = v.w.items[i];
        const std::string at = who + "item " + std::to_string(i) + ": ";
        if (it.next != kNoItem) out.push_back(at + "next must be 255");
        if (it.owner == kNoOfficer) continue;
        if (i >= kBuiltinItemCount) out.push_back(at + "user-made items have no holder in a scenario");
        else if (it.owner < 1 || it.owner > v.n || v.Status(it.owner) > OfficerUndiscovered)
            out.push_back(at + "the holder must be an officer in play");
        // Only lower item numbers are compared, so a clashing pair is reported once, at the higher
        // one: if items 3 and 8 are of one kind with one holder, item 8 is named.
        for (int j = 0; j < i; ++j)
            if (v.w.items[j].owner == it.owner && v.w.items[j].kind == it.kind)
                out.push_back(at + "its holder already holds an item of its kind");
    }
}

// Tests the packed records of the officers who arrive later. It decodes the bytes again instead of
// relying on the lists beside them, so the packing itself is covered.
void CheckLaterYears(const View& v, const ScenarioBuild& b, const Cast& cast, Problems& out, const std::string& who) {
    std::set<int> persons;
    // The set starts with everyone already placed, and each later person joins it in turn. It
    // therefore finds a clash with the scenario as well as one within the later list.
    for (int k = 1; k <= v.n; ++k) persons.insert(v.P(k).person);
    // Three counts must agree: the bytes divided by the record size, the list of persons and the
    // calendar's total.
    if (b.taiki.size() != b.taikiPersons.size() * kTaikiRecordSize || b.taikiPersons.size() != v.w.calendar.waitingOfficerTotal)
        out.push_back(who + "later years: the entry must hold the calendar's count of records");
    std::set<int> codes;
    // The allegiance is the top two bits of the 16-bit status, so 0x8000 gives code 2. The set
    // collects the codes the rulers carry.
    for (int r = 1; r <= v.w.calendar.rulerCount; ++r)
        codes.insert((v.S(v.w.rulers[r - 1].officer).status & StatusAllegianceMask) >> 14);
    for (size_t i = 0; i < b.taikiPersons.size(); ++i) {
        OfficerState st;
        OfficerProfile pr;
        // A record is the officer state followed directly by the profile, hence the offset of one
        // state size for the second decode.
        DecodeOfficerState(b.taiki.data() + i * kTaikiRecordSize, st);
        DecodeOfficerProfile(b.taiki.data() + i * kTaikiRecordSize + kOfficerStateSize, pr);
        const std::string at = who + "later officer " + std::to_string(i) + " (person " + std::to_string(pr.person) + "): ";
        if (!persons.insert(pr.person).second) out.push_back(at + "his person is already in the scenario");
        if (st.city < 1 || st.city > kCityCount || st.ruler != 255 || st.itemMarks) out.push_back(at + "a valid city, no ruler, no items");
        const int code = (st.status & StatusAllegianceMask) >> 14;
        // Code 0 is unaligned and needs no realm, and a parent already in the set will do instead.
        // The erase after the loop finds these messages by the words "names no realm", so the two
        // texts must change together and no other rule may use that phrase.
        if (code && !codes.count(code) && !(pr.parent != 0xFFFF && persons.count(pr.parent)))
            out.push_back(at + "allegiance " + std::to_string(code) + " names no realm (he will hide)");
        // The assembly brings nobody in before the year he turns 16, so this bound leaves one year
        // to spare.
        if (b.taikiYears[i] - cast.Person(pr.person).born < 15) out.push_back(at + "arrives younger than 15");
        // The calendar keeps years in one byte as the year less 100: an arrival in 207 is stored
        // as 107.
        if (v.w.calendar.waitingYears[i] != b.taikiYears[i] - 100) out.push_back(at + "the year table disagrees");
    }
    // An allegiance without a realm is a lint only: such officers hide.
    out.erase(std::remove_if(out.begin(), out.end(), [](const std::string& p) { return p.find("names no realm") != std::string::npos; }),
              out.end());
}

// The persons and cities the historical events expect at each scenario's
// start (a lint: the game may change before the event comes).
struct EventRule {
    // 0x20F has bits 0 to 3 and 9 set, so that rule applies to scenarios 1 to 4 and 10; 0x420
    // applies to 6 and 11.
    int mask;  // bit s - 1
    const char* what;
    std::function<bool(const View&)> holds;
};

// The table is built on the first call and kept for the rest of the program. Its rules name
// persons by cast number, and View turns these into officer numbers.
const std::vector<EventRule>& EventRules() {
    static const std::vector<EventRule> rules = {
        {0x001, "brotherhood: persons 35, 1 and 0 in play", [](const View& v) { return v.InPlay(35) && v.InPlay(1) && v.InPlay(0); }},
        {0x001, "death of 250: he serves a ruler", [](const View& v) { return v.Serving(250); }},
        {0x001, "horse gift: the holder of item 27 serves a ruler, person 2 in play",
         [](const View& v) { return v.Holder(27) != kNoOfficer && v.Status(v.Holder(27)) <= 2 && v.InPlay(2); }},
        {0x003, "persons 11 and 12 undiscovered, 6 and 59 in play, 59 serving",
         [](const View& v) { return v.Hidden(11) && v.Hidden(12) && v.InPlay(6) && v.Serving(59); }},
        {0x20F, "person 44 undiscovered", [](const View& v) { return v.Hidden(44); }},
        {0x20F, "rivalry: 59, 35 and 38 in play", [](const View& v) { return v.InPlay(59) && v.InPlay(35) && v.InPlay(38); }},
        {0x002, "coalition: 67 leads the realm that owns cities 11 and 13",
         [](const View& v) { return v.Leads(67) && v.Owner(11) == v.RulerOf(67) && v.Owner(13) == v.RulerOf(67); }},
        {0x002, "coalition: 59 and 4 lead realms", [](const View& v) { return v.Leads(59) && v.Leads(4); }},
        {0x002, "coalition: most candidates lead realms",
         [](const View& v) {
             int count = 0;
             for (int p : {31, 52, 56, 53, 57, 66, 26, 37, 61, 35}) count += v.Leads(p);
             // Six of the ten candidates are enough; each adds 1 when he leads a realm.
             return count >= 6;
         }},
        {0x002, "unrest and fall: 2, 170, 266, 118, 439, 68, 235, 415 and 447 serve 67's realm",
         [](const View& v) {
             for (int p : {2, 170, 266, 118, 439, 68, 235, 415, 447})
                 if (v.RulerOf(p) != v.RulerOf(67)) return false;
             return true;
         }},
        {0x006, "group B: 31 leads a realm", [](const View& v) { return v.Leads(31); }},
        {0x004, "group B: 31 holds the seal and 62 leads a realm",
         [](const View& v) { return v.Holder(31) == v.Of(31) && v.Leads(62); }},
        {0x004, "flood works: 59's realm owns city 19", [](const View& v) { return v.Owner(19) == v.RulerOf(59); }},
        {0x004, "35 and 59 serve different rulers", [](const View& v) { return v.Serving(35) && v.RulerOf(35) != v.RulerOf(59); }},
        {0x008, "reconciliation: 35 and 73 serve different rulers",
         [](const View& v) { return v.Serving(35) && v.Serving(73) && v.RulerOf(35) != v.RulerOf(73); }},
        {0x018, "recruit: person 108 undiscovered", [](const View& v) { return v.Hidden(108); }},
        {0x010, "works: 59's realm owns city 7", [](const View& v) { return v.Owner(7) == v.RulerOf(59); }},
        {0x010, "alliance gift: 49 holds item 6, 35 and 70 serve",
         [](const View& v) { return v.Holder(6) == v.Of(49) && v.Serving(35) && v.Serving(70); }},
        {0x010, "judgement: 43 in 59's realm", [](const View& v) { return v.Serving(43) && v.RulerOf(43) == v.RulerOf(59); }},
        {0x060, "heroes: 191 and 148 in play", [](const View& v) { return v.InPlay(191) && v.InPlay(148); }},
        {0x040, "new governor: 71's realm owns 15 and 41 with 83 and 302",
         [](const View& v) {
             const int r = v.RulerOf(71);
             // Ruling out 255 first matters: vacant cities and persons who do not serve also give
             // 255, and they would otherwise match one another.
             return r != 255 && v.Owner(15) == r && v.Owner(41) == r && v.RulerOf(83) == r && v.RulerOf(302) == r;
         }},
        {0x040, "new realm: 85 serves in city 1 under another governor, a ruler slot free",
         [](const View& v) {
             const int k = v.Of(85);
             // Serving comes first, so k is not 0 when his record is read. City 1 lies at index 0.
             return v.Serving(85) && v.S(k).city == 1 && v.w.cityStates[0].servingHead != k && v.w.calendar.rulerCount < 21;
         }},
        {0x200, "return of 1: 0 leads a realm, 1 serves 59's realm",
         [](const View& v) { return v.Leads(0) && v.Serving(1) && v.RulerOf(1) == v.RulerOf(59); }},
        {0x200, "departures: 35 and 173 serve 4's realm",
         [](const View& v) { return v.Leads(4) && v.RulerOf(35) == v.RulerOf(4) && v.RulerOf(173) == v.RulerOf(4); }},
        {0x200, "8, 19 and 257 undiscovered or free", [](const View& v) { return v.HiddenOrFree(8) && v.HiddenOrFree(19) && v.HiddenOrFree(257); }},
        {0x420, "rewards: 59 and 60 in one realm, 35 and 63 lead realms",
         [](const View& v) { return v.Serving(60) && v.RulerOf(59) == v.RulerOf(60) && v.Leads(35) && v.Leads(63); }},
    };
    return rules;
}

// Scenario 12's fixed teams: five officers each, by officer number.
constexpr int kTeams[8][5] = {
    {148, 193, 69, 162, 33}, {177, 100, 211, 51, 167}, {41, 86, 88, 60, 145},     {155, 71, 106, 208, 44},
    {31, 25, 23, 24, 30},    {123, 119, 122, 121, 125}, {138, 140, 143, 136, 135}, {32, 197, 158, 185, 244},
};

// Judges each of the eight teams by the cast entries of its members. The roster holds officer
// numbers, so each goes through the profile to reach the person.
void CheckTournament(const View& v, const Cast& cast, Problems& out, const std::string& who) {
    for (int t = 0; t < 8; ++t) {
        // A meaningful five: all of one side or kin, or all fighters.
        std::set<int> sides;
        int fighters = 0;
        for (int k : kTeams[t]) {
            // The highest number in the roster is 244, so with the 292 officers the tournament
            // must have, nobody is skipped.
            if (k > v.n) continue;
            const CastPerson& p = cast.Person(v.P(k).person);
            sides.insert(p.side);
            fighters += p.war >= 75;
        }
        // One side is enough whatever the abilities, and five unaligned persons count as one side
        // too. A mixed team needs war of 75 or more from all five, so four fighters fail.
        if (sides.size() > 1 && fighters < 5) out.push_back(who + "team " + std::to_string(t + 1) + ": five of one side or five fighters");
    }
}

}  // namespace

// A historical campaign places no one dead at its date (he dies in a year
// before the first month played), and no child among the serving and the
// free: they are fifteen at least. The undiscovered may be children, who
// come of age in play, and a boy on the throne of a realm is the record.
void CheckLifetimes(const View& v, const Cast& cast, Problems& out, const std::string& who) {
    // A start in month 12 counts as the next year: from month 12 of 189 the first year is 190, so
    // a death in 189 is reported and one in 190 is not.
    const int played = v.w.calendar.year + (v.w.calendar.month == 12 ? 1 : 0);
    for (int k = 1; k <= v.n; ++k) {
        const int person = v.P(k).person;
        // Numbers outside the cast have no entry to look up, so they are passed over.
        if (person < 0 || person >= kCastSize) continue;
        const CastPerson& p = cast.Person(person);
        const std::string at = who + "officer " + std::to_string(k) + " (person " + std::to_string(person) + "): ";
        if (p.died < played)
            out.push_back(at + "dead in " + std::to_string(p.died) + ", before the campaign's first year " +
                          std::to_string(played));
        // Age is counted from the first year played: with 190, a birth in 175 passes at 15 and one
        // in 176 is reported at 14.
        if (v.Status(k) != OfficerUndiscovered && !v.Leads(person) && played - p.born < 15)
            out.push_back(at + "serving or free at " + std::to_string(played - p.born) + ", younger than 15");
    }
}

// The build must hold a world. Event breaches go into the same list as broken record rules, so a
// caller sees no difference between them except in the text.
std::vector<std::string> CheckScenarioBuild(const ScenarioBuild& build, int s, const Cast& cast) {
    Problems out;
    const std::string who = "scenario " + std::to_string(s) + ": ";
    const WorldImage& w = *build.world;
    const View v{w, w.calendar.scenarioOfficerCount};
    CheckState(v, out, who);
    CheckCalendar(v, s, out, who);
    // The checks below use n to walk the officer tables, so an impossible count stops here with
    // what was found so far.
    if (v.n < 1 || v.n > 292) return out;
    CheckRulers(v, out, who);
    CheckCities(v, out, who);
    CheckOfficers(v, cast, out, who);
    // The tournament is no historical campaign, so birth and death years do not bind it.
    if (s != 12) CheckLifetimes(v, cast, out, who);
    CheckItems(v, out, who);
    CheckLaterYears(v, build, cast, out, who);
    for (const EventRule& rule : EventRules())
        if ((rule.mask >> (s - 1) & 1) && !rule.holds(v)) out.push_back(who + "events: " + rule.what);
    if (s == 12) CheckTournament(v, cast, out, who);
    // The world check sees the tables as a load leaves them, with the item
    // chains the load rebuilds from the holders.
    auto loaded = std::make_unique<WorldImage>(w);
    // Each item is pushed on the front of its holder's chain, so going downward leaves the chain
    // in rising order: with items 3 and 8, 8 goes in first and then 3 points to it. This is done
    // on the copy because the build itself must keep its links unset.
    for (int i = kItemCount - 1; i >= 0; --i) {
        const int owner = loaded->items[i].owner;
        // Skips items without a holder, and owner numbers that would index outside the career
        // table.
        if (owner < 1 || owner > kOfficerCount) continue;
        loaded->items[i].next = loaded->officerCareers[owner - 1].firstItem;
        loaded->officerCareers[owner - 1].firstItem = static_cast<uint16_t>(i);
    }
    for (const std::string& p : CheckWorldImage(*loaded, WorldCheckDepth::Full)) out.push_back(who + "world: " + p);
    return out;
}
