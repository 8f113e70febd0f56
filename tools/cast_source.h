// The cast's readable source (assets/cast/persons.txt): every real person
// of the game with his abilities, traits, kin and tactics. Parsing checks
// every limit the officer records need. (Their biographies are messages of
// groups 1..10, in assets/message/.)
//
// Declared here:
//   CastPerson, Cast, kCastSize, ParseCast, CastStylePlan, ParseInt
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Persons 0..491 are real persons, 492..499 the eight sages.
constexpr int kCastSize = 500;
constexpr int kFirstSage = 492;

struct CastPerson {
    int number = 0;
    std::string name;     // Shift-JIS
    std::string reading;  // Shift-JIS half-width kana
    bool female = false;
    int born = 0, died = 0;
    int side = 0;         // allegiance code 0..3
    int war = 0, intelligence = 0, politics = 0, charm = 0;
    int duty = 0, ambition = 0, calm = 0, bravery = 0;
    int compatibility = 0;
    int kin = 0;
    int parent = -1;      // person number, -1 none
    char style = 'G';
    int growth = 0;

    int Lifespan() const;  // the stored code 0..7
};

struct Cast {
    std::vector<CastPerson> persons;  // person p at p
    const CastPerson& Person(int p) const { return persons[static_cast<size_t>(p)]; }
};

// Parses the person table; false with the line and the reason in error.
bool ParseCast(std::string_view text, Cast& cast, std::string& error);

// The six planned tactics and the known formations of a style letter.
struct StylePlan {
    std::array<uint8_t, 6> tactics;
    uint16_t formations;
};
bool CastStylePlan(char style, StylePlan& plan);

// A whole word as a decimal number (the sources' number columns).
bool ParseInt(const std::string& word, int& value);
