/*
 * Sorts id lists in place by a parallel key array, moving keys and companion lists along with the
 * ids so that each entry keeps its data; the score version builds the keys itself, and the shuffle
 * makes random swaps.
 */
#include "data/id_list_sort.h"

#include <utility>

#include "baselib/random.h"

// The limit is tested before an entry is read, so a list filled to the limit needs no end mark.
int CountIdList(const uint32_t* list, uint32_t endMark, int limit) {
    int n = 0;
    while (n < limit && list[n] != endMark) ++n;
    return n;
}

namespace {

// Swaps entries i and j of the list and of each companion that is given.
void SwapIdEntries(uint32_t* list, int i, int j, uint32_t* companion, uint32_t* secondCompanion) {
    std::swap(list[i], list[j]);
    if (companion) std::swap(companion[i], companion[j]);
    if (secondCompanion) std::swap(secondCompanion[i], secondCompanion[j]);
}

}  // namespace

void SortIdListByKeys(uint32_t* list, int count, uint32_t* keys, int order,
                      uint32_t* companion, uint32_t* secondCompanion) {
    for (int pass = 0; pass + 1 < count; ++pass) {
        for (int i = 0; i + 1 < count - pass; ++i) {
            // Order 0 puts larger keys first, so 3 followed by 5 is swapped. Strict comparisons
            // leave equal keys in their existing order.
            bool swap = order == 0 ? keys[i] < keys[i + 1] : keys[i] > keys[i + 1];
            if (!swap) continue;
            std::swap(keys[i], keys[i + 1]);
            SwapIdEntries(list, i, i + 1, companion, secondCompanion);
        }
    }
}

void SortIdListByScore(uint32_t* list, uint32_t endMark, IdScoreFn score, int order,
                       uint32_t* companion) {
    constexpr int kLongestList = 401;
    uint32_t keys[kLongestList];
    int count = CountIdList(list, endMark, kLongestList);
    for (int i = 0; i < count; ++i) keys[i] = score(static_cast<int>(list[i]));
    SortIdListByKeys(list, count, keys, order, companion);
}

void ShuffleIdList(uint32_t* list, int count, int exchanges) {
    if (count <= 0) return;
    for (int n = 0; n < exchanges; ++n) {
        int i = RandomBelow(count);
        int j = RandomBelow(count);
        std::swap(list[i], list[j]);
    }
}
