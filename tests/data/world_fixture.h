// A small world for the tests of the rules on the tables: empty tables, a
// few cities joined by roads, rulers and officers placed through the list
// operations, so that the world is consistent from the start.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

// Every officer waiting, every city vacant with no roads and no officers,
// every ruler slot and item empty, the state blocks at their start values.
void ResetWorld();

// A two-way road between two cities.
void LinkCities(int a, int b);
// Roads along the cities in order: a line.
void LinkCityLine(std::initializer_list<int> cities);

struct OfficerTraits {
    int war = 50, intelligence = 50, politics = 50, charm = 50;
    int soldiers = 0, training = 0, morale = 0;
    int fame = 0, loyalty = 80, compatibility = 0;
};

// The slot gets a ruler officer, seated in city, which the ruler takes.
void MakeRuler(int ruler, int officer, int city, int famePoints = 0);
// Officers of ruler in the serving list of city (status 2), free,
// undiscovered or in training.
void MakeServing(int officer, int ruler, int city, const OfficerTraits& traits = {});
void MakeFree(int officer, int city, const OfficerTraits& traits = {});
void MakeHidden(int officer, int city, const OfficerTraits& traits = {});
void MakeTrainee(int officer, int ruler, int city, const OfficerTraits& traits = {});

// The members of a list from its head, in order.
std::vector<int> ServingList(int city);
std::vector<int> FreeList(int city);
std::vector<int> TraineeList(int city);

// The whole-world check as a gtest assertion.
::testing::AssertionResult WorldIsConsistent();

// Each test starts from an empty world with the hooks cleared.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override;
};
