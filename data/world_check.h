// A check of the whole world's consistency, for the tests after every
// change and for the data-set builder on the worlds it writes.
//
// Declared here:
//   CheckWorldConsistency
//
// It checks that every officer in play stands in exactly the list his
// status and his city say, and no dead or waiting officer in any; that
// serving officers belong to the city's owner and free ones to nobody; that
// each serving list is headed by its governor, the owner's ruler officer
// when he is there, and that no other member is flagged governor; that the
// rulers' city chains and the cities' owners agree; and that the officers'
// item chains and the items' owners agree. Damaged chains (a loop, a number
// outside the tables) are reported, never followed for ever.
#pragma once

#include <string>
#include <vector>

// The problems found, in words; empty when the world is consistent.
std::vector<std::string> CheckWorldConsistency();
