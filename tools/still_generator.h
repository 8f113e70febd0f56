// The event still generator: 240 x 160 scenes in the 8 portrait colours
// (8..15, stored as 0..7 in three planes), drawn from a scene kind and a
// seed: a city wall, a burning field, a throne hall, a storm and the rest.
// The builder checks that no two stills are near copies of each other.
#pragma once

#include <cstdint>
#include <string>

#include "tools/pixel_art.h"

constexpr int StillWidth = 240;
constexpr int StillHeight = 160;
constexpr int StillBytes = StillWidth * StillHeight * 3 / 8;
static_assert(StillBytes == 14400);

enum class StillScene {
    Riot, Plague, Locusts, Typhoon, Flood, Harvest, Drought, RulerDeath, Rebellion, NewRuler,
    CityWall, BurningField, ThroneHall, Storm, RiverFleet, Camp, Arena, TeamArena, Army, Treasure, Palace,
    // The scenes of the wars and the court (tools/still_scenes.cpp).
    Siege, FireShips, Bridge, SnowMarch, MountainPass, Cavalry, Banquet, Council, Accession, Assembly, Realm,
    Formation, Procession, NightPalace, NavalBattle, BurningCamp, FallingStar, HermitHut, CapitalGate,
};

// The scene of a source word ("city-wall"); false for an unknown word.
bool ParseStillScene(const std::string& name, StillScene& scene);
Picture GenerateStill(StillScene scene, uint32_t seed);
