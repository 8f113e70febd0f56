// The memory the game takes once at start-up: the named memory blocks, the
// swap file and its regions, in a fixed order, and their release.
//
// Declared here:
//   AllocateGameMemory, FreeGameMemory, kMemoryFailureExitCode
#pragma once

// The process ends with this code when a block cannot be taken.
constexpr int kMemoryFailureExitCode = 2;

// Takes the blocks in order; any failure (the optional face cache aside)
// frees what was taken and ends the process with kMemoryFailureExitCode,
// without a message.
void AllocateGameMemory();
// Frees only what was taken, the swap regions and the swap file included;
// safe to call at any point of start-up.
void FreeGameMemory();
