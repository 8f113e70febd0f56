/*
 * Sorts keys whose type only the callback knows: it compares and swaps them itself, and BubbleSort
 * repeats each reported swap in the parallel arrays. The shuffle works apart from this, on one
 * array.
 */
#include "media/value_sorting.h"

#include <utility>

#include "baselib/random.h"

namespace {

template <typename Key>
int CompareSwapKeys(int ascending, int i, int j, void* keys) {
    Key* k = static_cast<Key*>(keys);
    // Strict in both directions, so equal keys never swap.
    const bool outOfOrder = ascending ? k[j] < k[i] : k[i] < k[j];
    if (!outOfOrder)
        return 0;
    std::swap(k[i], k[j]);
    return 1;
}

}  // namespace

int BubbleSort(int n, int ascending, CompareSwap compareSwap, void* keys, uint32_t* parallel1, uint32_t* parallel2) {
    if (n < 2 || compareSwap == nullptr)
        return 0;
    int moved = 0;
    bool swapped = true;
    // Each pass carries the last key in order to position m - 1, so the next can stop earlier.
    // Ascending 3, 1, 2 becomes 1, 2, 3 in one pass; a second finds no swap and ends the loop.
    for (int m = n; swapped && m > 1; --m) {
        swapped = false;
        for (int j = 1; j < m; ++j) {
            if (!compareSwap(ascending, j - 1, j, keys))
                continue;
            swapped = true;
            moved = 1;
            if (parallel1 != nullptr)
                std::swap(parallel1[j - 1], parallel1[j]);
            if (parallel2 != nullptr)
                std::swap(parallel2[j - 1], parallel2[j]);
        }
    }
    return moved;
}

int CompareSwapUnsigned(int ascending, int i, int j, void* keys) { return CompareSwapKeys<uint32_t>(ascending, i, j, keys); }
int CompareSwapSigned(int ascending, int i, int j, void* keys) { return CompareSwapKeys<int32_t>(ascending, i, j, keys); }

void ShuffleValues(uint32_t* values, int n, int count) {
    // Also keeps a negative n from becoming a huge unsigned bound in the draws.
    if (values == nullptr || n <= 0)
        return;
    for (int c = 0; c < count; ++c) {
        const int a = RandomBelow(static_cast<uint32_t>(n));
        const int b = RandomBelow(static_cast<uint32_t>(n));
        std::swap(values[a], values[b]);
    }
}
