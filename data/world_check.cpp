/*
 * Walks a captured world and collects the broken rules it finds as lines of text, changing nothing
 * in the image. CheckWorldImage wraps the image in a World for reading, runs five checks that add
 * to one Report and returns its lines. The checks test a number against its table before using it
 * as an index, and the walks mark what they have reached, so no check relies on an earlier one
 * having passed. One fault may therefore be reported from several sides.
 */
#include "data/world_check.h"

#include <cstdarg>
#include <cstdio>
#include <memory>

#include "data/world_image.h"

namespace {

// The first four values index kListNames and are the range CheckOfficerLists loops over, so the
// two must keep the same order. NoList has no name and must not be used as an index.
enum ListKind : int { ServingList, FreeList, HiddenList, TraineeList, NoList };
const char* const kListNames[] = {"serving", "free", "undiscovered", "training"};

class Report {
public:
    // The hidden this pointer counts as argument 1, so the format is argument 2 and its values
    // start at 3.
    __attribute__((format(printf, 2, 3))) void Add(const char* format, ...) {
        // A longer problem is cut to 159 characters and the closing null, never written past the
        // buffer.
        char text[160];
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        problems_.emplace_back(text);
    }
    // Moves the lines out instead of copying them, so it belongs after the last check.
    std::vector<std::string> Take() { return std::move(problems_); }

private:
    std::vector<std::string> problems_;
};

// Expects the status as World::Status gives it, with the flag bits masked off; a governor's raw
// status byte would match no case and fall to NoList.
ListKind ListOfStatus(int status) {
    switch (status) {
    case OfficerRuler:
    case OfficerStrategist:
    case OfficerGeneral: return ServingList;
    case OfficerFree: return FreeList;
    case OfficerUndiscovered: return HiddenList;
    case OfficerInTraining: return TraineeList;
    default: return NoList;
    }
}

// The tables of one image, read as the accessors read the live ones, for
// numbers already known to lie within them.
class World {
public:
    explicit World(const WorldImage& image) : w_(image) {}

    int ListHead(int city, ListKind kind) const {
        const CityState& c = w_.cityStates[city - 1];
        switch (kind) {
        case ServingList: return c.servingHead;
        case FreeList: return c.freeHead;
        case HiddenList: return c.hiddenHead;
        default: return c.traineeHead;
        }
    }
    int CityRuler(int city) const { return w_.cityStates[city - 1].ruler; }
    int NextCity(int city) const { return w_.cityStates[city - 1].nextCity; }
    int Status(int officer) const { return w_.officerStates[officer - 1].status & StatusKindMask; }
    bool Governor(int officer) const { return (w_.officerStates[officer - 1].status & StatusGovernor) != 0; }
    int OfficerCity(int officer) const { return w_.officerStates[officer - 1].city; }
    int OfficerRuler(int officer) const { return w_.officerStates[officer - 1].ruler; }
    int NextOfficer(int officer) const { return w_.officerStates[officer - 1].next; }
    int FirstItem(int officer) const { return w_.officerCareers[officer - 1].firstItem; }
    int RulerOfficer(int ruler) const { return w_.rulers[ruler - 1].officer; }
    int FirstCity(int ruler) const { return w_.rulers[ruler - 1].firstCity; }
    int ItemOwner(int item) const { return w_.items[item].owner; }
    int NextItem(int item) const { return w_.items[item].next; }
    const WorldImage& Image() const { return w_; }

private:
    // Borrowed, not copied: the image must outlive this object.
    const WorldImage& w_;
};

void CheckCounts(const World& world, Report& report) {
    const CalendarBlock& calendar = world.Image().calendar;
    const GameStateBlock& state = world.Image().state;
    if (calendar.scenarioOfficerCount > kOfficerCount) {
        report.Add("scenario officer count %d passes the table", calendar.scenarioOfficerCount);
    }
    if (calendar.waitingOfficerTotal > sizeof calendar.waitingYears) {
        report.Add("waiting officer count %d passes the table", calendar.waitingOfficerTotal);
    }
    if (calendar.rulerCount > kRulerCount) report.Add("ruler count %d passes the table", calendar.rulerCount);
    // An index must stay below its limit, while the counts above may equal theirs.
    if (state.turnIndex >= sizeof state.turnOrder) report.Add("turn index %d passes the turn order", state.turnIndex);
    // Each ruler at most once, then the end mark: the month's turns walk it.
    bool listed[kRulerCount + 1] = {};
    bool ended = false;
    for (uint8_t ruler : state.turnOrder) {
        if (ruler == 255) {
            ended = true;
            break;
        }
        if (ruler < 1 || ruler > kRulerCount) {
            report.Add("turn order holds ruler number %d", ruler);
            // A number past the table cannot index listed, so the walk ends here and the end mark
            // is not asked for.
            return;
        }
        // A repeat does not stop the walk: the order 3, 5, 3, 255 gives one problem, for ruler 3,
        // and still counts as ended.
        if (listed[ruler]) report.Add("turn order lists ruler %d twice", ruler);
        // A ruler who fell this month keeps his place until the next month
        // start shuffles the order anew; the turns pass over an empty slot.
        listed[ruler] = true;
    }
    if (!ended) report.Add("turn order has no end mark");
}

// The officers' city and ruler bytes and the rulers' officers, within their
// tables: an officer in a city's list stands in a city and one serving a
// ruler has one; the waiting may have neither (255); nothing reads the place
// of the dead. A ruler's officer is in play, not an empty or dead slot of
// the officer table.
void CheckRanges(const World& world, Report& report) {
    for (int officer = 1; officer <= kOfficerCount; ++officer) {
        const int status = world.Status(officer), city = world.OfficerCity(officer), ruler = world.OfficerRuler(officer);
        if (status == OfficerDead) continue;
        const bool listed = ListOfStatus(status) != NoList;
        // For an officer due in a list the 255 is no excuse: a free officer in city 255 is
        // reported, a waiting one is not, and city 48 is reported for both.
        if ((city < 1 || city > kCityCount) && (listed || city != 255)) {
            report.Add("officer %d of status %d stands in city number %d", officer, status, city);
        }
        const bool serving = status == OfficerRuler || status == OfficerStrategist || status == OfficerGeneral;
        if ((ruler < 1 || ruler > kRulerCount) && (serving || ruler != 255)) {
            report.Add("officer %d of status %d serves ruler number %d", officer, status, ruler);
        }
    }
    for (int ruler = 1; ruler <= kRulerCount; ++ruler) {
        const int officer = world.RulerOfficer(ruler);
        // Status indexes the officer table, so the number is tested first. Numbers outside the
        // table are left to CheckCityChains, which takes 0xFFFF as an empty slot and reports the
        // others.
        if (officer >= 1 && officer <= kOfficerCount && ListOfStatus(world.Status(officer)) == NoList) {
            report.Add("ruler %d's officer %d is of status %d, out of play", ruler, officer, world.Status(officer));
        }
    }
}

// Where an officer was first met during the list walk; NoList means not met yet.
struct Placement {
    int city = 0;
    ListKind kind = NoList;
};

// Works in two passes. The first follows the four lists of each city and notes where each officer
// is first met; the second goes through the officer table and compares that place with the status,
// which finds the officers no list reached.
void CheckOfficerLists(const World& world, bool full, Report& report) {
    Placement placed[kOfficerCount + 1];
    for (int city = 1; city <= kCityCount; ++city) {
        int owner = world.CityRuler(city);
        for (int k = ServingList; k <= TraineeList; ++k) {
            ListKind kind = static_cast<ListKind>(k);
            int officer = world.ListHead(city, kind);
            bool first = true;
            for (int steps = 0; officer != 0xFFFF; ++steps, first = false) {
                // The loop test below only knows members first met in this same list. If city 1's
                // list runs 5, 7, 5 and city 2's runs 9, 5, 7, 5, officers 5 and 7 stay noted
                // under city 1, so this step limit is what ends the second walk.
                if (steps >= kOfficerCount) {
                    report.Add("city %d %s list never ends", city, kListNames[k]);
                    break;
                }
                // Without a valid number there is neither a slot to mark nor a next link to
                // follow, so the rest of the list is given up.
                if (officer < 1 || officer > kOfficerCount) {
                    report.Add("city %d %s list holds officer number %d", city, kListNames[k],
                               officer);
                    break;
                }
                if (placed[officer].kind != NoList) {
                    if (placed[officer].city == city && placed[officer].kind == kind) {
                        report.Add("city %d %s list loops at officer %d", city, kListNames[k],
                                   officer);
                        break;
                    }
                    // The first placement is kept and the walk goes on. As an officer has a single
                    // next link, the lists share everything behind him too, and each of those
                    // members is reported as well.
                    report.Add("officer %d stands in two lists (cities %d and %d)", officer,
                               placed[officer].city, city);
                } else {
                    placed[officer] = {city, kind};
                }
                if (ListOfStatus(world.Status(officer)) != kind) {
                    report.Add("officer %d of status %d stands in the %s list of city %d", officer,
                               world.Status(officer), kListNames[k], city);
                }
                // These rules apply at full depth only; the list's shape and the status were
                // tested above for both depths.
                if (full) {
                    if (world.OfficerCity(officer) != city) {
                        report.Add("officer %d in city %d's %s list names city %d", officer, city,
                                   kListNames[k], world.OfficerCity(officer));
                    }
                    if (kind == ServingList) {
                        if (world.OfficerRuler(officer) != owner) {
                            report.Add("serving officer %d of ruler %d in city %d of ruler %d",
                                       officer, world.OfficerRuler(officer), city, owner);
                        }
                        // The head of the serving list and the governor flag say the same thing
                        // twice, so they are compared in both directions: the head must carry the
                        // flag and those behind him must not.
                        if (first && !world.Governor(officer)) {
                            report.Add("head %d of city %d is not flagged governor", officer, city);
                        }
                        if (!first && world.Governor(officer)) {
                            report.Add("officer %d of city %d is flagged governor behind the head",
                                       officer, city);
                        }
                        // The owner is tested before RulerOfficer uses it as an index, as a vacant
                        // city has 255 here. A ruler officer who is in another city is never met
                        // in this list, so nothing is asked of this head on his account.
                        if (!first && owner >= 1 && owner <= kRulerCount &&
                            world.RulerOfficer(owner) == officer) {
                            report.Add("ruler officer %d does not head his city %d", officer, city);
                        }
                    } else if (kind == FreeList && world.OfficerRuler(officer) != 255) {
                        report.Add("free officer %d has ruler %d", officer, world.OfficerRuler(officer));
                    }
                }
                officer = world.NextOfficer(officer);
            }
        }
        // Needed beside the owner comparison above, which a serving officer with ruler 255 would
        // pass in a vacant city.
        if (full && owner == 255 && world.ListHead(city, ServingList) != 0xFFFF) {
            report.Add("vacant city %d has serving officers", city);
        }
    }
    // A list given up early leaves its later members unplaced, so a single bad link can bring many
    // problems here.
    for (int officer = 1; officer <= kOfficerCount; ++officer) {
        ListKind expected = ListOfStatus(world.Status(officer));
        if (expected == NoList && placed[officer].kind != NoList) {
            report.Add("officer %d of status %d still stands in a list", officer, world.Status(officer));
        }
        if (expected != NoList && placed[officer].kind == NoList) {
            report.Add("officer %d of status %d stands in no list", officer, world.Status(officer));
        }
    }
}

// Follows each ruler's chain and then checks ownership from the city's side. chainOf holds the
// ruler whose chain reached a city first, 0 for none, which is free because rulers count from 1.
// No step limit is needed: a marked city ends the walk, so a chain takes at most kCityCount steps.
void CheckCityChains(const World& world, bool full, Report& report) {
    int chainOf[kCityCount + 1] = {};
    for (int ruler = 1; ruler <= kRulerCount; ++ruler) {
        int city = world.FirstCity(ruler);
        // The chain of an empty slot is still walked, so its cities are marked and compared with
        // their owners like any others.
        if (city != 255 && world.RulerOfficer(ruler) == 0xFFFF) {
            report.Add("empty ruler slot %d still has cities", ruler);
        }
        while (city != 255) {
            if (city < 1 || city > kCityCount) {
                report.Add("ruler %d's chain holds city number %d", ruler, city);
                break;
            }
            if (chainOf[city] != 0) {
                // Both texts take the ruler and then the city, so one argument list serves either.
                // The walk stops in both cases, as the cities behind this one were already
                // followed.
                report.Add(chainOf[city] == ruler ? "ruler %d's chain loops at city %d"
                                                  : "ruler %d's chain holds city %d of another",
                           ruler, city);
                break;
            }
            chainOf[city] = ruler;
            if (world.CityRuler(city) != ruler) {
                report.Add("city %d in ruler %d's chain is owned by %d", city, ruler, world.CityRuler(city));
            }
            city = world.NextCity(city);
        }
    }
    for (int city = 1; city <= kCityCount; ++city) {
        int owner = world.CityRuler(city);
        // The reverse of the owner test in the walk. If ruler 5's chain holds city 10 of ruler 4,
        // the walk reports the wrong owner and this line reports the city missing from 4's chain.
        // An owner number outside the table also ends up here, since no chain can have marked it.
        if (owner != 255 && chainOf[city] != owner) {
            report.Add("city %d of ruler %d is missing from its chain", city, owner);
        }
    }
    for (int ruler = 1; ruler <= kRulerCount; ++ruler) {
        int officer = world.RulerOfficer(ruler);
        if (officer == 0xFFFF) continue;
        if (officer < 1 || officer > kOfficerCount) {
            report.Add("ruler %d has officer number %d", ruler, officer);
        } else if (full && (world.OfficerRuler(officer) != ruler || world.Status(officer) != OfficerRuler)) {
            report.Add("ruler officer %d of ruler %d has ruler %d and status %d", officer, ruler,
                       world.OfficerRuler(officer), world.Status(officer));
        }
    }
}

// The same scheme as the city chains, for items: chainOf holds the first officer to reach an item,
// 0 for none. Officers of any status are walked, the dead included. Items count from 0, so item 0
// is a valid link and 255 alone ends a chain.
void CheckItemChains(const World& world, Report& report) {
    int chainOf[kItemCount] = {};
    for (int officer = 1; officer <= kOfficerCount; ++officer) {
        int item = world.FirstItem(officer);
        while (item != 255) {
            if (item < 0 || item >= kItemCount) {
                report.Add("officer %d's item chain holds item number %d", officer, item);
                break;
            }
            if (chainOf[item] != 0) {
                report.Add(chainOf[item] == officer ? "officer %d's item chain loops at item %d"
                                                    : "officer %d's chain holds item %d of another",
                           officer, item);
                break;
            }
            chainOf[item] = officer;
            if (world.ItemOwner(item) != officer) {
                report.Add("item %d in officer %d's chain is owned by %d", item, officer, world.ItemOwner(item));
            }
            item = world.NextItem(item);
        }
    }
    for (int item = 0; item < kItemCount; ++item) {
        int owner = world.ItemOwner(item);
        // An item without an owner needs no chain; if one stands in a chain all the same, the
        // owner test in the walk has reported it.
        if (owner == 0xFFFF) continue;
        if (owner < 1 || owner > kOfficerCount) {
            report.Add("item %d has owner number %d", item, owner);
        } else if (chainOf[item] != owner) {
            report.Add("item %d of officer %d is missing from his chain", item, owner);
        }
    }
}

}  // namespace

std::vector<std::string> CheckWorldImage(const WorldImage& image, WorldCheckDepth depth) {
    const World world(image);
    const bool full = depth == WorldCheckDepth::Full;
    Report report;
    CheckCounts(world, report);
    CheckRanges(world, report);
    CheckOfficerLists(world, full, report);
    CheckCityChains(world, full, report);
    CheckItemChains(world, report);
    return report.Take();
}

std::vector<std::string> CheckWorldConsistency() {
    // The image holds all the tables at once, so it is kept on the heap, not the stack. The check
    // reads this copy and leaves the live tables as they are.
    auto image = std::make_unique<WorldImage>();
    CaptureWorld(*image);
    return CheckWorldImage(*image, WorldCheckDepth::Full);
}
