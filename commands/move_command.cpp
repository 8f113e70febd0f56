/*
 * Sends any number of a ruler's officers from his cities to a single destination. RunMoveCommand
 * collects the source cities, derives the destinations from them, runs a form of two steps (city,
 * then officers) and checks the choice once more before MoveOfficers changes anything. City lists
 * end in 255 and officer lists in 0xFFFF, and the loops here rely on those marks instead of a
 * count. IsMoveDestination works from a source city kept between calls, so
 * ListMoveDestinationsFrom has to set it first.
 */
#include "commands/move_command.h"

#include <array>
#include <cstdio>

#include "commands/command_form_loop.h"
#include "commands/command_lists.h"
#include "data/city_table.h"
#include "data/command_support.h"
#include "data/current_ruler.h"
#include "data/entity_queries.h"
#include "data/officer_lists.h"
#include "data/officer_moves.h"
#include "data/officer_table.h"
#include "data/route_tables.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"
#include "screens/city_flags.h"
#include "screens/city_list.h"
#include "screens/kept_table.h"
#include "screens/officer_table.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"

namespace {

constexpr int kMoveVigour = 25;
constexpr int kMoveExperience = 200;
constexpr int kAnyPost = 63;
constexpr uint32_t kEndOfPlaces = 255;
// Ends every officer list here, and is also the answer of PickOfficers that the form treats as
// stepping back.
constexpr uint32_t kNoneChosen = 0xFFFF;
constexpr CityFilter kOwnCities = 1;
constexpr uint32_t kCityColumns = 4054;
constexpr uint32_t kOfficerColumns = 0x7C0;
constexpr uint32_t kMoveSortColumn = 4;
constexpr uint32_t kFirstOpening = 0x100;

constexpr int kNobodyToMove = 18000;
constexpr int kNoDestination = 18036;
constexpr int kDestinationTitle = 18037;
constexpr int kMoversTitle = 18038;

// "Destination", "Officers".
const char* const kMoveLabels[] = {"\x88\xda\x93\xae\x90\xe6", "\x88\xda\x93\xae\x95\x90\x8f\xab"};
// "%s\n%u men"
constexpr const char* kMoveSummary = "%s\n%u\x90l";

// Outlives the call that sets it: IsMoveDestination answers for this city until
// ListMoveDestinationsFrom is given another.
int DestinationSource = 255;

bool ReachesByOwnRoute(int from, int to) { return GetCityDistance(from, to, OwnRoute) != 0xFFFF; }

// A vacant city is open to whichever ruler asks; one that is held is open to its holder alone.
bool IsOpenTo(int ruler, int city) { return IsCityVacant(city) || GetCityRuler(city) == ruler; }

// The list must carry its 255, for nothing else stops the search.
bool IsListed(const uint32_t* list, int id) {
    for (int i = 0; list[i] != kEndOfPlaces; ++i)
        if (static_cast<int>(list[i]) == id) return true;
    return false;
}

}  // namespace

uint32_t HasMovableOfficers(int city) {
    // With no output list the call only counts, and a count above 0 lets SelectCitiesForRuler keep
    // the city.
    return static_cast<uint32_t>(ListAbleCityOfficers(city, kMoveVigour, kAnyPost, nullptr));
}

bool IsMoveDestination(int destination) {
    const int city = DestinationSource;
    return destination != city && ReachesByOwnRoute(city, destination) && IsOpenTo(GetCityRuler(city), destination);
}

int ListMoveDestinationsFrom(int city, uint32_t* output) {
    DestinationSource = city;
    int n = 0;
    for (int d = 1; d <= kCityCount; ++d)
        if (IsMoveDestination(d)) {
            // The output may be null when only the count is wanted; otherwise it needs room for
            // one entry more than the count, for the end mark.
            if (output) output[n] = static_cast<uint32_t>(d);
            ++n;
        }
    if (output) output[n] = kEndOfPlaces;
    return n;
}

int ListMoveDestinations(int ruler, const uint32_t* sources, uint32_t* output) {
    int n = 0;
    for (int i = 1; i <= kCityCount; ++i) {
        if (!IsOpenTo(ruler, i)) continue;
        bool reached = false;
        // A source may itself be a destination, but only through another source. With sources 3
        // and 5, city 3 is listed when 5 reaches it; with 3 alone it is not.
        for (int s = 0; !reached && sources[s] != kEndOfPlaces; ++s)
            reached = static_cast<int>(sources[s]) != i && ReachesByOwnRoute(static_cast<int>(sources[s]), i);
        if (!reached) continue;
        if (output) output[n] = static_cast<uint32_t>(i);
        ++n;
    }
    if (output) output[n] = kEndOfPlaces;
    return n;
}

int ListMovableOfficers(int destination, const uint32_t* sources, bool listAll, uint32_t* output) {
    int n = 0;
    // The vigour cost and the list-all flag travel in one argument.
    const int cost = listAll ? kMoveVigour | kAbleCostListAll : kMoveVigour;
    for (int s = 0; sources[s] != kEndOfPlaces; ++s) {
        const int source = static_cast<int>(sources[s]);
        if (source == destination || !ReachesByOwnRoute(source, destination)) continue;
        // Each source's officers are written behind those already listed, so n is both the running
        // count and the next free place.
        n += ListAbleCityOfficers(source, cost, kAnyPost, output ? output + n : nullptr);
    }
    if (output) output[n] = kNoneChosen;
    return n;
}

void MoveOfficers(int destination, const uint32_t* officers) {
    // Must be read before the first officer arrives, since his arrival ends the vacancy.
    const bool wasVacant = IsCityVacant(destination);
    std::array<bool, kCityCount + 1> lostGovernor{};
    int moved = 0;
    int ruler = 255;
    for (int i = 0; officers[i] != kNoneChosen; ++i) {
        const int officer = static_cast<int>(officers[i]);
        const int from = GetOfficerCity(officer);
        // The city and its governor are read before the move changes them. New governors wait
        // until the loop is over, as one named now might be the next to leave.
        if (IsCityInTable(from) && GetCityGovernor(from) == officer) lostGovernor[from] = true;
        MoveOfficer(officer, destination);
        ChargeOfficer(officer, kMoveVigour, kMoveExperience);
        ruler = GetOfficerRuler(officer);
        ++moved;
    }
    if (wasVacant) DrawCityFlag(destination);
    // The destination is passed over here: a governor moved to the city he already governs has
    // left nothing behind.
    for (int city = 1; city <= kCityCount; ++city)
        if (lostGovernor[city] && city != destination) AppointCityGovernor(city);
    // A formerly vacant city gets a governor only when two or more arrived and its serving head is
    // not the ruler himself.
    if (wasVacant && moved >= 2 && GetOfficerStatus(GetCityServingHead(destination)) != OfficerRuler)
        AppointCityGovernor(destination);
    const int owner = GetCityRuler(destination);
    // One action is spent however many moved. Should the destination still have no ruler, the last
    // mover's ruler pays.
    UseRulerActions(IsNoRuler(owner) ? ruler : owner, 1);
}

int RunMoveCommand(int) {
    const int ruler = CurrentRuler;
    if (!CheckActionsLeft(ruler)) return 0;
    std::array<uint32_t, 48> sources{};
    if (SelectCitiesForRuler(kOwnCities, ruler, HasMovableOfficers, sources.data()) == 0) {
        AnnounceFailureMessage(kNobodyToMove);
        return 0;
    }
    std::array<uint32_t, 48> destinations{};
    if (ListMoveDestinations(ruler, sources.data(), destinations.data()) == 0) {
        AnnounceFailureMessage(kNoDestination);
        return 0;
    }
    ChoiceMenu menu{2, nullptr, nullptr, kMoveLabels, nullptr, nullptr, 320, 92, 1, kNoSpeaker, nullptr, nullptr, 1};
    int destination = static_cast<int>(kEndOfPlaces);
    uint32_t cityFlags = kFirstOpening, officerFlags = ListCompactMarks;
    CommandOfficerList movers{};
    movers[0] = kNoneChosen;
    char summary[64];
    const int confirmed = RunCommandForm(
        menu,
        [&](int step) {
            if (step == 0) {
                const int chosen =
                    ChooseCity(destinations.data(), kCityColumns, cityFlags, FormatMessage(kDestinationTitle));
                if (chosen == static_cast<int>(kEndOfPlaces)) return static_cast<int>(StepBack);
                cityFlags = 0;
                // The officers on offer depend on the destination, so another city voids the
                // earlier choice, while choosing the same city again keeps it.
                if (chosen != destination) movers[0] = kNoneChosen;
                destination = chosen;
                return 1;
            }
            CommandOfficerList offered{};
            const int count = ListMovableOfficers(destination, sources.data(), true, offered.data());
            uint32_t places[10] = {static_cast<uint32_t>(destination)};
            const int marks = PickOfficers(offered.data(), static_cast<uint32_t>(count), kOfficerColumns, officerFlags,
                                           kMoveSortColumn, FormatMessageWithLists(kMoversTitle, nullptr, places));
            if (marks == 0 || marks == static_cast<int>(kNoneChosen)) return static_cast<int>(StepBack);
            // The chosen officers are read from the first places of the offered list, so the table
            // must have brought them to the front.
            for (int i = 0; i < marks; ++i) movers[i] = offered[i];
            movers[marks] = kNoneChosen;
            return static_cast<int>(StepNext);
        },
        [&](ChoiceMenu& m) {
            int count = 0;
            while (movers[count] != kNoneChosen) ++count;
            // The menu keeps a pointer to this text, which is why the buffer belongs to the
            // command and not to this callback.
            std::snprintf(summary, sizeof summary, kMoveSummary, GetCityName(destination), static_cast<unsigned>(count));
            m.text = summary;
            officerFlags |= ListRestore;
        });
    if (!confirmed) return 0;
    // Whoever left the realm or his city while the forms were open stays
    // behind; when nobody is left, nothing is spent.
    int kept = 0;
    // The list is closed up in place: kept never runs ahead of i, so no entry is overwritten
    // before it is read. Officers who have acted meanwhile are dropped too.
    for (int i = 0; movers[i] != kNoneChosen; ++i) {
        const int officer = static_cast<int>(movers[i]);
        if (GetOfficerRuler(officer) == ruler && IsListed(sources.data(), GetOfficerCity(officer)) &&
            !HasOfficerActed(officer))
            movers[kept++] = movers[i];
    }
    movers[kept] = kNoneChosen;
    // The destination is tested again as well, since it may have fallen to another ruler since it
    // was listed.
    if (kept == 0 || !IsOpenTo(ruler, destination)) {
        AnnounceFailureMessage(kNobodyToMove);
        return 0;
    }
    MoveOfficers(destination, movers.data());
    return 1;
}
