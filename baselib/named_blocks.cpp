/*
 * Defines the shared memory blocks, each free until its Allocate succeeds.
 */
#include "baselib/named_blocks.h"

MemoryBlock MessageMem;
MemoryBlock PackMem;
MemoryBlock PCMMem;
MemoryBlock GraphMem;
MemoryBlock WindowMem;
MemoryBlock Pal256Mem;
MemoryBlock MGMem;
MemoryBlock MapBackMem;
MemoryBlock FaceCacheMem;
MemoryBlock MainWinMem;
