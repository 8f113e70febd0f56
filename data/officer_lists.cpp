/*
 * Keeps each city's officers in chains linked through the officers themselves, and settles who
 * governs the city. The list primitives change only heads and links; the functions built on them
 * also set city, status and flags. An officer has a single pair of links, so he must be taken out
 * of his old list before he is added to another; the add functions do not do this for him.
 * AddCityOfficer, RemoveCityOfficer and SetCityGovernor also move the governor flag along with the
 * head's place. Searches return 0xFFFF when they find nobody.
 */
#include "data/officer_lists.h"

#include "baselib/random.h"
#include "data/city_rules.h"
#include "data/city_table.h"
#include "data/officer_standing.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"

namespace {

constexpr int kEnd = 0xFFFF;

// The member whose next link is the officer, or 0xFFFF.
int FindPredecessor(const uint16_t* head, int officer) {
    // An officer who is himself the head has no predecessor and also gives 0xFFFF, so callers test
    // the head first.
    int at = *head;
    for (int steps = 0; IsOfficerInTable(at) && steps < kMaxOfficerWalk; ++steps) {
        int next = GetOfficerNext(at);
        if (next == officer) return at;
        at = next;
    }
    return kEnd;
}

// Must run while he still carries his old ruler's number, because that number says whose adviser
// post is emptied.
void DropAdviserPost(int officer) {
    if (IsRulersAdviser(officer)) SetRulerAdviser(GetOfficerRuler(officer), kEnd);
}

}  // namespace

bool IsOfficerInList(const uint16_t* head, int officer) {
    return *head == officer || FindPredecessor(head, officer) != kEnd;
}

void PushOfficerFront(uint16_t* head, int officer) {
    int old = *head;
    ClearOfficerPrev(officer);
    LinkOfficers(officer, old);
    *head = static_cast<uint16_t>(officer);
}

// A ruler officer goes to the front instead, which keeps him at the head of a serving list. Anyone
// else goes behind the last member.
void AppendOfficer(uint16_t* head, int officer) {
    if (IsOfficerRuler(officer)) {
        PushOfficerFront(head, officer);
        return;
    }
    if (!IsOfficerInTable(*head)) {
        *head = static_cast<uint16_t>(officer);
        ClearOfficerPrev(officer);
        EndOfficerChain(officer);
        return;
    }
    // The walk stops on the last member whose next link leaves the table, so the new officer is
    // tied on there.
    int last = *head;
    for (int steps = 0; steps < kMaxOfficerWalk; ++steps) {
        int next = GetOfficerNext(last);
        if (!IsOfficerInTable(next)) break;
        last = next;
    }
    LinkOfficers(last, officer);
    EndOfficerChain(officer);
}

void UnlinkOfficer(uint16_t* head, int officer) {
    if (*head == kEnd) return;
    // His next link is read before anything is cleared, since it is what closes the gap. When he
    // is not in this list the function returns early and his links stay intact, as they may belong
    // to another list.
    int next = GetOfficerNext(officer);
    if (*head == officer) {
        *head = static_cast<uint16_t>(next);
        if (next != kEnd) ClearOfficerPrev(next);
    } else {
        int before = FindPredecessor(head, officer);
        if (before == kEnd) return;
        LinkOfficers(before, next);
    }
    ClearOfficerPrev(officer);
    EndOfficerChain(officer);
}

// The officer's ruler and status must be set before this call: a vacant city passes to his ruler,
// and a ruler officer displaces the governor.
void AddCityOfficer(int city, int officer) {
    SetOfficerCity(officer, city);
    uint16_t* head = CityServingHeadPtr(city);
    if (*head == kEnd) {
        if (IsCityVacant(city)) ChangeCityRuler(city, GetOfficerRuler(officer));
        // The first officer in an empty city governs it, whatever his status.
        SetOfficerGovernor(officer);
    } else if (IsOfficerRuler(officer)) {
        ClearOfficerGovernor(*head);
        SetOfficerGovernor(officer);
    } else if (IsOfficerGovernor(officer) &&
               (IsOfficerGovernor(*head) || IsOfficerRuler(*head))) {
        // The city already has a governor or its ruler at the head, so the newcomer gives up his
        // flag and joins at the end. If the head had neither role, he would keep the flag and go
        // to the front.
        ClearOfficerGovernor(officer);
    }
    if (IsOfficerGovernor(officer)) {
        PushOfficerFront(head, officer);
    } else {
        AppendOfficer(head, officer);
    }
}

// Whoever heads the list afterwards gets the flag. If the governor left, that is the next in line;
// otherwise the head merely has it set again.
void RemoveCityOfficer(int city, int officer) {
    uint16_t* head = CityServingHeadPtr(city);
    UnlinkOfficer(head, officer);
    ClearOfficerGovernor(officer);
    if (*head != kEnd) SetOfficerGovernor(*head);
}

// Unlike RemoveCityOfficer, this names no successor; GetCityGovernor flags the new head when it is
// next asked.
void DetachCityOfficer(int city, int officer) {
    UnlinkOfficer(CityServingHeadPtr(city), officer);
    ClearOfficerGovernor(officer);
}

// The adviser post is given up first, before his ruler becomes 255.
void AddFreeOfficer(int city, int officer) {
    DropAdviserPost(officer);
    ClearOfficerGovernor(officer);
    AppendOfficer(CityFreeHeadPtr(city), officer);
    // His city field still names the place he comes from, so his soldiers go back there and not to
    // the new city. It is overwritten only afterwards.
    int from = GetOfficerCity(officer);
    if (from != 255) {
        ReturnOfficerSoldiers(officer, from, GetOfficerSoldiers(officer));
    } else {
        SetOfficerSoldiers(officer, 0);  // no city to take them back
    }
    ClearOfficerRebellious(officer);
    // A pledge ends with his service, and the ruler it bound him to is forgotten with it.
    if (IsOfficerPledged(officer)) {
        ClearOfficerPledged(officer);
        SetOfficerBoundRuler(officer, 255);
    }
    SetOfficerCity(officer, city);
    SetOfficerStatus(officer, OfficerFree);
    SetOfficerRank(officer, 255);
    SetOfficerRuler(officer, 255);
    AssignOfficerPosts(officer, PostSpecial);
    SetOfficerVigour(officer, 100);
}

void RemoveFreeOfficer(int city, int officer) { UnlinkOfficer(CityFreeHeadPtr(city), officer); }

// His city field is not set here; RevealHiddenOfficer later relies on it to find this list.
void AddHiddenOfficer(int city, int officer) {
    AppendOfficer(CityHiddenHeadPtr(city), officer);
    SetOfficerStatus(officer, OfficerUndiscovered);
}

void RemoveHiddenOfficer(int city, int officer) { UnlinkOfficer(CityHiddenHeadPtr(city), officer); }

// Only the adviser post is given up; his ruler and his soldiers are left as they are.
void AddTrainee(int city, int officer) {
    DropAdviserPost(officer);
    AppendOfficer(CityTraineeHeadPtr(city), officer);
    SetOfficerCity(officer, city);
    SetOfficerStatus(officer, OfficerInTraining);
}

void RemoveTrainee(int city, int officer) { UnlinkOfficer(CityTraineeHeadPtr(city), officer); }

int GetCityGovernor(int city) {
    int head = GetCityServingHead(city);
    if (!IsOfficerInTable(head)) return kEnd;
    if (!IsOfficerGovernor(head) && !IsOfficerRuler(head)) SetOfficerGovernor(head);
    return head;
}

void SetCityGovernor(int city, int officer) {
    uint16_t* head = CityServingHeadPtr(city);
    if (*head == kEnd || IsOfficerRuler(*head)) return;
    if (!IsOfficerInList(head, officer)) return;
    ClearOfficerGovernor(*head);
    // He is unlinked before being pushed to the front, as pushing overwrites his links and would
    // otherwise cut off the members behind him.
    UnlinkOfficer(head, officer);
    PushOfficerFront(head, officer);
    SetOfficerGovernor(officer);
}

int FindCityStrategist(int city) {
    int head = GetCityServingHead(city);
    if (!IsOfficerInTable(head)) return kEnd;
    int best = kEnd;
    int bestScore = -1;
    int at = GetOfficerNext(head);
    for (int steps = 0; IsOfficerInTable(at) && steps < kMaxOfficerWalk; ++steps) {
        if (GetOfficerStatus(at) == OfficerStrategist) {
            // Intelligence 80 scores 800 to 809 and 81 scores 810 to 819, so the random part only
            // decides between equals. If even the scores are equal, the earlier in the list stays.
            int score = GetOfficerIntelligence(at) * 10 + RandomBelow(10);
            if (score > bestScore) {
                bestScore = score;
                best = at;
            }
        }
        at = GetOfficerNext(at);
    }
    return best;
}

int FindOfficerByPerson(int person) {
    for (int officer = 1; officer <= kOfficerCount; ++officer) {
        if (IsOfficerDead(officer) || IsOfficerWaiting(officer)) continue;
        if (GetOfficerPerson(officer) == person) return officer;
    }
    return kEnd;
}

int FindFreeOfficerSlot() {
    for (int officer = 1; officer <= kOfficerCount; ++officer) {
        if (IsOfficerDead(officer)) return officer;
    }
    return kEnd;
}
