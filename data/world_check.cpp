#include "data/world_check.h"

#include <cstdio>

#include "data/city_table.h"
#include "data/item_table.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"

namespace {


enum ListKind : int { ServingList, FreeList, HiddenList, TraineeList, NoList };
const char* const kListNames[] = {"serving", "free", "undiscovered", "training"};

class Report {
public:
    template <typename... Args>
    void Add(const char* format, Args... args) {
        char text[160];
        std::snprintf(text, sizeof text, format, args...);
        problems_.emplace_back(text);
    }
    std::vector<std::string> Take() { return std::move(problems_); }

private:
    std::vector<std::string> problems_;
};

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

int ListHead(int city, ListKind kind) {
    switch (kind) {
    case ServingList: return GetCityServingHead(city);
    case FreeList: return GetCityFreeHead(city);
    case HiddenList: return GetCityHiddenHead(city);
    default: return GetCityTraineeHead(city);
    }
}

struct Placement {
    int city = 0;
    ListKind kind = NoList;
};

void CheckOfficerLists(Report& report) {
    Placement placed[kOfficerCount + 1];
    for (int city = 1; city <= kCityCount; ++city) {
        int owner = GetCityRuler(city);
        for (int k = ServingList; k <= TraineeList; ++k) {
            ListKind kind = static_cast<ListKind>(k);
            int officer = ListHead(city, kind);
            bool first = true;
            for (int steps = 0; officer != 0xFFFF; ++steps, first = false) {
                if (steps >= kOfficerCount) {
                    report.Add("city %d %s list never ends", city, kListNames[k]);
                    break;
                }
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
                    report.Add("officer %d stands in two lists (cities %d and %d)", officer,
                               placed[officer].city, city);
                } else {
                    placed[officer] = {city, kind};
                }
                if (ListOfStatus(GetOfficerStatus(officer)) != kind) {
                    report.Add("officer %d of status %d stands in the %s list of city %d", officer,
                               GetOfficerStatus(officer), kListNames[k], city);
                }
                if (GetOfficerCity(officer) != city) {
                    report.Add("officer %d in city %d's %s list names city %d", officer, city,
                               kListNames[k], GetOfficerCity(officer));
                }
                if (kind == ServingList) {
                    if (GetOfficerRuler(officer) != owner) {
                        report.Add("serving officer %d of ruler %d in city %d of ruler %d",
                                   officer, GetOfficerRuler(officer), city, owner);
                    }
                    if (first && !IsOfficerGovernor(officer)) {
                        report.Add("head %d of city %d is not flagged governor", officer, city);
                    }
                    if (!first && IsOfficerGovernor(officer)) {
                        report.Add("officer %d of city %d is flagged governor behind the head",
                                   officer, city);
                    }
                    if (!first && owner != 255 && GetRulerOfficer(owner) == officer) {
                        report.Add("ruler officer %d does not head his city %d", officer, city);
                    }
                } else if (kind == FreeList && GetOfficerRuler(officer) != 255) {
                    report.Add("free officer %d has ruler %d", officer, GetOfficerRuler(officer));
                }
                officer = GetOfficerNext(officer);
            }
        }
        if (owner == 255 && GetCityServingHead(city) != 0xFFFF) {
            report.Add("vacant city %d has serving officers", city);
        }
    }
    for (int officer = 1; officer <= kOfficerCount; ++officer) {
        ListKind expected = ListOfStatus(GetOfficerStatus(officer));
        if (expected == NoList && placed[officer].kind != NoList) {
            report.Add("officer %d of status %d still stands in a list", officer,
                       GetOfficerStatus(officer));
        }
        if (expected != NoList && placed[officer].kind == NoList) {
            report.Add("officer %d of status %d stands in no list", officer,
                       GetOfficerStatus(officer));
        }
    }
}

void CheckCityChains(Report& report) {
    int chainOf[kCityCount + 1] = {};
    for (int ruler = 1; ruler <= kRulerCount; ++ruler) {
        int city = GetRulerFirstCity(ruler);
        if (city != 255 && GetRulerOfficer(ruler) == 0xFFFF) {
            report.Add("empty ruler slot %d still has cities", ruler);
        }
        while (city != 255) {
            if (city < 1 || city > kCityCount) {
                report.Add("ruler %d's chain holds city number %d", ruler, city);
                break;
            }
            if (chainOf[city] != 0) {
                report.Add(chainOf[city] == ruler ? "ruler %d's chain loops at city %d"
                                                  : "ruler %d's chain holds city %d of another",
                           ruler, city);
                break;
            }
            chainOf[city] = ruler;
            if (GetCityRuler(city) != ruler) {
                report.Add("city %d in ruler %d's chain is owned by %d", city, ruler,
                           GetCityRuler(city));
            }
            city = GetNextCity(city);
        }
    }
    for (int city = 1; city <= kCityCount; ++city) {
        int owner = GetCityRuler(city);
        if (owner != 255 && chainOf[city] != owner) {
            report.Add("city %d of ruler %d is missing from its chain", city, owner);
        }
    }
    for (int ruler = 1; ruler <= kRulerCount; ++ruler) {
        int officer = GetRulerOfficer(ruler);
        if (officer == 0xFFFF) continue;
        if (officer < 1 || officer > kOfficerCount) {
            report.Add("ruler %d has officer number %d", ruler, officer);
        } else if (GetOfficerRuler(officer) != ruler || GetOfficerStatus(officer) != OfficerRuler) {
            report.Add("ruler officer %d of ruler %d has ruler %d and status %d", officer, ruler,
                       GetOfficerRuler(officer), GetOfficerStatus(officer));
        }
    }
}

void CheckItemChains(Report& report) {
    int chainOf[kItemCount] = {};
    for (int officer = 1; officer <= kOfficerCount; ++officer) {
        int item = GetOfficerFirstItem(officer);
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
            if (GetItemOwner(item) != officer) {
                report.Add("item %d in officer %d's chain is owned by %d", item, officer,
                           GetItemOwner(item));
            }
            item = GetNextItemOfOwner(item);
        }
    }
    for (int item = 0; item < kItemCount; ++item) {
        int owner = GetItemOwner(item);
        if (owner == 0xFFFF) continue;
        if (owner < 1 || owner > kOfficerCount) {
            report.Add("item %d has owner number %d", item, owner);
        } else if (chainOf[item] != owner) {
            report.Add("item %d of officer %d is missing from his chain", item, owner);
        }
    }
}

}  // namespace

std::vector<std::string> CheckWorldConsistency() {
    Report report;
    CheckOfficerLists(report);
    CheckCityChains(report);
    CheckItemChains(report);
    return report.Take();
}
