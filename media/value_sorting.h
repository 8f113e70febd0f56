// The small sorts of the lists: a stable bubble sort that carries two
// parallel arrays along with its keys, and a shuffle.
//
//   CompareSwap, BubbleSort, CompareSwapUnsigned, CompareSwapSigned,
//   ShuffleValues
#pragma once

#include <cstdint>

// Compares keys i and j (i < j) of a key array; when they are out of order
// for the direction it swaps them itself and returns 1, else 0.
using CompareSwap = int (*)(int ascending, int i, int j, void* keys);

// Sorts n keys by repeated passes while a pass swapped anything, each pass
// one position shorter; every swap is made in the parallel arrays too (each
// may be null). Only strictly out-of-order pairs swap, so equal keys keep
// their order. Returns 1 when anything moved; fewer than 2 keys return 0.
int BubbleSort(int n, int ascending, CompareSwap compareSwap, void* keys, uint32_t* parallel1, uint32_t* parallel2);
// On unsigned 32-bit keys: ascending swaps when keys[j] < keys[i],
// descending when keys[i] < keys[j].
int CompareSwapUnsigned(int ascending, int i, int j, void* keys);
// The same on signed 32-bit keys.
int CompareSwapSigned(int ascending, int i, int j, void* keys);

// count times, exchanges the values at two positions drawn with
// RandomBelow(n), each draw on its own (a position may meet itself).
void ShuffleValues(uint32_t* values, int n, int count);
