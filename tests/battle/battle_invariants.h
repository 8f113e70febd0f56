// The battle's own consistency, as a gtest assertion: every unit in a
// side's chain has its slot and side, stands where the cell-unit grid says
// (or off the map), and belongs to one chain only; every occupied cell
// names a unit of a chain standing there; no captive still has a unit on
// the map or in a side's chain.
#pragma once

#include <gtest/gtest.h>

::testing::AssertionResult BattleIsConsistent();
