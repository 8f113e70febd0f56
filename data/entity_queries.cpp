/*
 * Finds the officers, cities or rulers that match a bit mask, with an optional score function to
 * narrow and rank them. Each query proposes ids in a fixed order, drops those the filter rejects
 * and hands the rest to a QueryResult, which scores, stores and counts them. Finish then writes
 * the end mark and puts the lowest and highest scorer into the shared QueryPicks. The next query
 * on the same kind of id overwrites those picks, so they must be read before it. The List
 * functions are the Select functions without a score.
 */
#include "data/entity_queries.h"

#include <bitset>

#include "baselib/random.h"
#include "data/city_table.h"
#include "data/officer_lists.h"
#include "data/officer_table.h"
#include "data/route_tables.h"
#include "data/ruler_rules.h"
#include "data/ruler_table.h"

// A query whose mask asks for no pick still writes here, leaving 0xFFFF for officers and 255 for
// cities and rulers.
QueryPickWords QueryPicks;

namespace {


// The lowest and highest scorer of one query. The lowest starts from the
// score 0xFFFF, the highest from 0; a strictly better score replaces the
// kept one and an equal one does so on a coin flip.
class PickKeeper {
public:
    PickKeeper(uint32_t none, bool wantLowest, bool wantHighest)
        : lowest_(none), highest_(none), wantLowest_(wantLowest), wantHighest_(wantHighest) {}

    void Offer(uint32_t id, uint32_t score) {
        // Later ties are favoured: of three candidates with the same lowest score the last is kept
        // with chance 1/2, the other two with 1/4 each.
        if (wantLowest_ && (score < lowScore_ || (score == lowScore_ && PercentChance(50)))) {
            lowScore_ = score;
            lowest_ = id;
        }
        if (wantHighest_ && (score > highScore_ || (score == highScore_ && PercentChance(50)))) {
            highScore_ = score;
            highest_ = id;
        }
    }
    uint32_t Lowest() const { return lowest_; }
    uint32_t Highest() const { return highest_; }

private:
    uint32_t lowest_, highest_;
    uint32_t lowScore_ = 0xFFFF, highScore_ = 0;
    bool wantLowest_, wantHighest_;
};

// Gathers the entries of one query into the output and the picks. Each
// candidate is taken once per query and the output never holds more than
// its room, however a damaged world loops or crosses its lists.
class QueryResult {
public:
    QueryResult(uint32_t* output, uint32_t endMark, int room, PickKeeper picks)
        : output_(output), endMark_(endMark), room_(room), picks_(picks) {}

    // Scores the candidate (0 drops it when there is a score function).
    void Take(int id, IdScoreFn score) {
        // The bit set is sized for officer numbers, the largest of the three id ranges, so one
        // class serves all queries.
        if (count_ >= room_ || id < 0 || id > kOfficerCount || taken_[id]) return;
        // Marked before scoring, so a candidate dropped with score 0 is not scored again if he
        // turns up a second time.
        taken_[id] = true;
        uint32_t value = 0;
        if (score) {
            value = score(id);
            if (value == 0) return;
        }
        if (output_) output_[count_] = static_cast<uint32_t>(id);
        ++count_;
        picks_.Offer(static_cast<uint32_t>(id), value);
    }
    int Finish(uint32_t& lowest, uint32_t& highest) {
        // The mark goes behind the last entry, so the caller's array needs one place more than the
        // room: 401 for 400 officers.
        if (output_) output_[count_] = endMark_;
        lowest = picks_.Lowest();
        highest = picks_.Highest();
        return count_;
    }

private:
    uint32_t* output_;
    uint32_t endMark_;
    int room_;
    PickKeeper picks_;
    int count_ = 0;
    std::bitset<kOfficerCount + 1> taken_;
};

bool InPlay(int officer) { return !IsOfficerDead(officer) && !IsOfficerWaiting(officer); }

QueryResult OfficerResult(uint32_t mask, uint32_t* output) {
    // The pick bits are 0x100 and 0x200 here but 0x40 and 0x80 in PlaceResult, because officer
    // masks use the latter for free and undiscovered officers, and city masks use the former for
    // routes and attacks.
    return QueryResult(output, 0xFFFF, kOfficerCount, PickKeeper(0xFFFF, mask & 0x100, mask & 0x200));
}

// Cities and rulers: the room of the larger of their lists (47 cities).
QueryResult PlaceResult(uint32_t mask, uint32_t* output) {
    return QueryResult(output, 255, kCityCount, PickKeeper(255, mask & 0x40, mask & 0x80));
}

void WalkOfficerList(int head, uint32_t mask, OfficerScoreFn score, QueryResult& result) {
    int officer = head;
    // The walk ends at the first link outside the table, or at the step limit if the list loops.
    for (int steps = 0; IsOfficerInTable(officer) && steps < kMaxOfficerWalk; ++steps) {
        // Read first: the score function may move him to another list.
        int next = GetOfficerNext(officer);
        if (InPlay(officer) && OfficerMatchesFilter(officer, mask)) result.Take(officer, score);
        officer = next;
    }
}

// The ownership bits of a city filter against the ruler it is compared with.
bool MatchesOwnership(int ruler, int city, uint32_t mask) {
    // Bit 0x20, or none of the three ownership bits, accepts any city. Otherwise one matching bit
    // is enough: mask 0x06 for ruler 3 takes unowned cities and those of other rulers, but not his
    // own.
    if ((mask & 0x20) || !(mask & 0x07)) return true;
    int owner = GetCityRuler(city);
    if ((mask & 0x04) && owner == 255) return true;
    // Without a ruler on both sides "own" and "other" mean nothing, so only bit 0x04 can accept an
    // unowned city.
    if (owner == 255 || ruler == 255) return false;
    return ((mask & 0x01) && owner == ruler) || ((mask & 0x02) && owner != ruler);
}

// Carries the ruler into IsDevotedToQueryRuler, whose signature has room for the officer alone. It
// keeps its value after the query.
int QueryRuler = 255;

}  // namespace

// Works in two stages. The bits 0x20, 0x1000, 0x2000 and the posts are demands that must all be
// met; of the remaining bits one match is enough. A mask with demands only therefore matches
// nobody, while 0x1001 takes generals who are not ruler officers.
bool OfficerMatchesFilter(int officer, OfficerFilter mask) {
    if ((mask & 0x20) && HasOfficerActed(officer)) return false;
    if ((mask & 0x1000) && IsOfficerRuler(officer)) return false;
    if ((mask & 0x2000) && IsOfficerGovernor(officer)) return false;
    // The post flags sit 16 bits up in the mask; with none set the post test is skipped.
    int posts = static_cast<int>((mask >> 16) & PostMask);
    if (posts && !TestOfficerPostFlags(officer, posts)) return false;
    int status = GetOfficerStatus(officer);
    return ((mask & 0x10) && status == OfficerRuler) ||
           ((mask & 0x08) && IsOfficerGovernor(officer)) ||
           ((mask & 0x02) && status == OfficerStrategist) ||
           ((mask & 0x04) && GetOfficerRank(officer) != 255) ||
           ((mask & 0x01) && status == OfficerGeneral) ||
           ((mask & 0x400) && status == OfficerInTraining) ||
           ((mask & 0x40) && status == OfficerFree) ||
           ((mask & 0x80) && status == OfficerUndiscovered);
}

int SelectCityOfficers(OfficerFilter mask, int city, OfficerScoreFn score, IdList output) {
    QueryResult result = OfficerResult(mask, output);
    // City 255 gives an empty list, yet Finish still runs, so the end mark and the picks are
    // written.
    if (city != 255) {
        // The serving list is walked for every mask; the other three only when their status bit is
        // set, since their officers could not match otherwise.
        WalkOfficerList(GetCityServingHead(city), mask, score, result);
        if (mask & 0x40) WalkOfficerList(GetCityFreeHead(city), mask, score, result);
        if (mask & 0x80) WalkOfficerList(GetCityHiddenHead(city), mask, score, result);
        if (mask & 0x400) WalkOfficerList(GetCityTraineeHead(city), mask, score, result);
    }
    return result.Finish(QueryPicks.lowestOfficer, QueryPicks.highestOfficer);
}

int ListCityOfficers(OfficerFilter mask, int city, IdList output) {
    return SelectCityOfficers(mask, city, nullptr, output);
}

int SelectRulerOfficers(OfficerFilter mask, int ruler, OfficerScoreFn score, IdList output) {
    QueryResult result = OfficerResult(mask, output);
    // Scans the table by number instead of following city lists, so the output is in officer
    // order.
    for (int officer = 1; officer <= kOfficerCount; ++officer) {
        if (!InPlay(officer)) continue;
        // Ruler 255 lifts the owner test, which is how SelectOfficers and ListOfficers reach
        // everyone in play.
        if (ruler != 255 && GetOfficerRuler(officer) != ruler) continue;
        if (OfficerMatchesFilter(officer, mask)) result.Take(officer, score);
    }
    return result.Finish(QueryPicks.lowestOfficer, QueryPicks.highestOfficer);
}

int ListRulerOfficers(OfficerFilter mask, int ruler, IdList output) {
    return SelectRulerOfficers(mask, ruler, nullptr, output);
}

int SelectOfficers(OfficerFilter mask, OfficerScoreFn score, IdList output) {
    return SelectRulerOfficers(mask, 255, score, output);
}

int ListOfficers(OfficerFilter mask, IdList output) {
    return SelectRulerOfficers(mask, 255, nullptr, output);
}

uint32_t IsDevotedToQueryRuler(int officer) {
    // With 255 any bound ruler will do. The result serves as a score, so 0 drops the officer from
    // the list.
    if (QueryRuler == 255) return IsOfficerDevoted(officer) && GetOfficerBoundRuler(officer) != 255;
    return IsOfficerDevotedTo(officer, QueryRuler);
}

int ListDevotedOfficers(int city, int ruler, IdList output) {
    // Must be set before the query, which calls the score function while it runs.
    QueryRuler = ruler;
    // 95 is 0x5F: the serving and free lists, without hidden officers and trainees, and with those
    // who have acted.
    return SelectCityOfficers(95, city, IsDevotedToQueryRuler, output);
}

bool CityMatchesFromCity(int reference, int city, CityFilter mask) {
    // The bits that relate two cities fail when there is no reference city, so SelectCities and
    // ListCities find nothing with them.
    if ((mask & 0x08) && (reference == 255 || !AreCitiesAdjacent(reference, city))) return false;
    if ((mask & 0x100) && (reference == 255 || !HasOwnRoute(reference, city))) return false;
    if ((mask & 0x200) && (reference == 255 || !CanAttackCity(reference, city))) return false;
    if ((mask & 0x4000) && !HasCityMerchant(city)) return false;
    // Ownership is judged against the reference city's ruler; if that city is unowned, 0x01 and
    // 0x02 match nothing.
    return MatchesOwnership(reference == 255 ? 255 : GetCityRuler(reference), city, mask);
}

int SelectCitiesFromCity(CityFilter mask, int reference, CityScoreFn score, IdList output) {
    QueryResult result = PlaceResult(mask, output);
    for (int city = 1; city <= kCityCount; ++city) {
        if (CityMatchesFromCity(reference, city, mask)) result.Take(city, score);
    }
    return result.Finish(QueryPicks.lowestCity, QueryPicks.highestCity);
}

int ListCitiesFromCity(CityFilter mask, int reference, IdList output) {
    return SelectCitiesFromCity(mask, reference, nullptr, output);
}

int SelectCities(CityFilter mask, CityScoreFn score, IdList output) {
    return SelectCitiesFromCity(mask, 255, score, output);
}

int ListCities(CityFilter mask, IdList output) {
    return SelectCitiesFromCity(mask, 255, nullptr, output);
}

bool CityMatchesForRuler(int ruler, int city, CityFilter mask) {
    // Here the relation is to the ruler as a whole instead of to one city, and ownership is
    // compared with him directly.
    if ((mask & 0x08) && !IsCityNextToRuler(ruler, city)) return false;
    if ((mask & 0x200) && !CanRulerAttackCity(ruler, city)) return false;
    if ((mask & 0x4000) && !HasCityMerchant(city)) return false;
    return MatchesOwnership(ruler, city, mask);
}

int SelectCitiesForRuler(CityFilter mask, int ruler, CityScoreFn score, IdList output) {
    QueryResult result = PlaceResult(mask, output);
    for (int city = 1; city <= kCityCount; ++city) {
        if (CityMatchesForRuler(ruler, city, mask)) result.Take(city, score);
    }
    return result.Finish(QueryPicks.lowestCity, QueryPicks.highestCity);
}

int ListCitiesForRuler(CityFilter mask, int ruler, IdList output) {
    return SelectCitiesForRuler(mask, ruler, nullptr, output);
}

bool RulerMatchesFilter(RulerFilter mask, int reference, int ruler) {
    // Bits 0x02 and 0x10 are opposites, so setting both rejects every ruler; mask 0 accepts all.
    if ((mask & 0x02) && !AreAllied(reference, ruler)) return false;
    if ((mask & 0x10) && AreAllied(reference, ruler)) return false;
    if ((mask & 0x100) && !AreRulersAdjacent(reference, ruler)) return false;
    return true;
}

int SelectRulersFromRuler(RulerFilter mask, int reference, RulerScoreFn score, IdList output) {
    QueryResult result = PlaceResult(mask, output);
    for (int ruler = 1; ruler <= kRulerCount; ++ruler) {
        // A ruler is never listed for himself; reference 255 leaves nobody out.
        if (ruler == reference) continue;
        bool empty = IsRulerGone(ruler);
        // Bit 0x01 lists only the rulers who are gone and skips the alliance and neighbour tests;
        // without it only living rulers are offered.
        if (mask & 0x01) {
            if (!empty) continue;
        } else if (empty || !RulerMatchesFilter(mask, reference, ruler)) {
            continue;
        }
        result.Take(ruler, score);
    }
    return result.Finish(QueryPicks.lowestRuler, QueryPicks.highestRuler);
}

int ListRulersFromRuler(RulerFilter mask, int reference, IdList output) {
    return SelectRulersFromRuler(mask, reference, nullptr, output);
}

int SelectRulers(RulerFilter mask, RulerScoreFn score, IdList output) {
    return SelectRulersFromRuler(mask, 255, score, output);
}

int ListRulers(RulerFilter mask, IdList output) {
    return SelectRulersFromRuler(mask, 255, nullptr, output);
}
