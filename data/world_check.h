// A check of the whole world's consistency: for the tests after every
// change, for the data-set builder on the worlds it writes, and for a saved
// game before it may replace the running one.
//
// Declared here:
//   WorldCheckDepth, CheckWorldImage, CheckWorldConsistency
//
// The structure is what the game must be able to walk: the counts of the
// calendar within their tables; the turn order naming rulers once each
// before its end mark (a ruler fallen this month keeps his place, empty,
// until the next month start); the officers' cities and rulers
// and the rulers' officers within their tables; the officer lists of the
// cities, the rulers' city chains and the officers' item chains ending,
// holding only numbers of their tables, never looping or sharing a member;
// every officer in play in exactly the list his status says and no dead or
// waiting officer in any; the chains agreeing with the owners they list
// (the cities' rulers, the items' owners) and the ruler officers within the
// officer table. Damaged lists and chains are reported, never followed for
// ever.
//
// The full check adds what the rules keep and the month start mends: the
// listed officers name the list's city; serving officers belong to the
// city's owner and free ones to nobody; each serving list is headed by its
// governor, the owner's ruler officer when he is there, and no other member
// is flagged governor; ruler officers are rulers of their own slot.
#pragma once

#include <string>
#include <vector>

struct WorldImage;

enum class WorldCheckDepth { Structure, Full };

// The problems found in the image, in words; empty when it passes.
std::vector<std::string> CheckWorldImage(const WorldImage& image, WorldCheckDepth depth);

// The full check of the live tables.
std::vector<std::string> CheckWorldConsistency();
