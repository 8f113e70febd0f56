/*
 * Reads the person table line by line into a Cast and stops at the first broken rule, with the
 * reason in error. A line must pass the column count, the number conversions, the running number,
 * the text conversions and the ranges, in that order, before its person is appended. Rules between
 * persons wait until the whole table is read, because a parent may stand after the child. After a
 * failure the cast can still hold the persons accepted so far.
 */
#include "tools/cast_source.h"

#include <algorithm>
#include <sstream>

#include "tools/user_glyph_text.h"

namespace {

std::string Line(int n) { return "line " + std::to_string(n) + ": "; }

bool IsHalfWidthKana(unsigned char c) { return c >= 0xA6 && c <= 0xDF; }

// A '?' in the converted text counts as a failure, so a source text that contains one itself is
// refused too.
bool ToSjis(const std::string& utf8, std::string& sjis) {
    return Utf8ToGameText(utf8, sjis) && !sjis.empty() && sjis.find('?') == std::string::npos;
}

}  // namespace

// std::stoi stops at the first character that is no digit, so the used length must cover the whole
// word: "12a" uses 2 of 3 characters and fails. The value has already been set to 12 by then, so
// callers must go by the result.
bool ParseInt(const std::string& word, int& value) {
    if (word.empty()) return false;
    size_t used = 0;
    try {
        value = std::stoi(word, &used);
    } catch (...) {
        return false;
    }
    return used == word.size();
}

// One step for each six years lived beyond 35: 60 years give 25 / 6 = 4, fewer than 41 give 0, and
// 77 or more give 7.
int CastPerson::Lifespan() const { return std::clamp((died - born - 35) / 6, 0, 7); }

// Bit n of the mask stands for formation n: 0x01C3 sets bits 0, 1, 6, 7 and 8. An unknown letter
// leaves the plan untouched, and ParseCast uses that result to check the style column.
bool CastStylePlan(char style, StylePlan& plan) {
    struct Entry {
        char style;
        StylePlan plan;
    };
    // Formations: bit 0 always; 1..12 the formations, 12 the water formation.
    static const Entry kPlans[] = {
        {'W', {{18, 20, 22, 24, 15, 30}, 0x000F}},
        {'C', {{31, 20, 18, 24, 19, 15}, 0x000F}},
        {'G', {{12, 15, 19, 23, 3, 17}, 0x0033}},
        {'A', {{23, 19, 17, 30, 12, 3}, 0x0033}},
        {'S', {{0, 1, 2, 28, 26, 29}, 0x01C3}},
        {'T', {{0, 12, 1, 16, 28, 10}, 0x01C3}},
        {'D', {{3, 5, 9, 25, 28, 1}, 0x0003}},
        {'N', {{27, 16, 0, 17, 9, 23}, 0x1003}},
        {'M', {{21, 14, 10, 18, 12, 29}, 0x0201}},
        {'Y', {{14, 13, 8, 7, 1, 11}, 0x0003}},
        {'X', {{4, 6, 7, 8, 11, 13}, 0x0001}},
        {'R', {{5, 15, 3, 12, 25, 26}, 0x0057}},
    };
    for (const Entry& e : kPlans) {
        if (e.style == style) {
            plan = e.plan;
            return true;
        }
    }
    return false;
}

bool ParseCast(std::string_view text, Cast& cast, std::string& error) {
    cast.persons.clear();
    std::istringstream in{std::string(text)};
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        // Catches lines of blanks or a lone carriage return, which are not empty to the test
        // above.
        if (w.empty()) continue;
        if (w.size() != 20) {
            error = Line(lineNo) + "a person needs 20 columns";
            return false;
        }
        CastPerson p;
        // The order must match columns 4..16 of the table, since the loop below pairs them by
        // position.
        int* numbers[] = {&p.born, &p.died, &p.side, &p.war, &p.intelligence, &p.politics, &p.charm,
                          &p.duty, &p.ambition, &p.calm, &p.bravery, &p.compatibility, &p.kin};
        bool ok = ParseInt(w[0], p.number);
        for (int i = 0; i < 13; ++i) ok = ok && ParseInt(w[static_cast<size_t>(4 + i)], *numbers[i]);
        // A "-" leaves the default of -1, no parent.
        if (w[17] != "-") ok = ok && ParseInt(w[17], p.parent);
        ok = ok && w[18].size() == 1 && ParseInt(w[19], p.growth) && (w[3] == "M" || w[3] == "F");
        if (!ok) {
            error = Line(lineNo) + "a column is not a number or letter of its kind";
            return false;
        }
        p.female = w[3] == "F";
        p.style = w[18][0];
        const std::string who = Line(lineNo) + "person " + w[0] + ": ";
        // A person's number must equal his index, because Cast::Person looks him up by position.
        if (p.number != static_cast<int>(cast.persons.size())) {
            error = who + "persons must be numbered 0, 1, 2, ... in order";
            return false;
        }
        // The limit counts converted bytes, so a name of two-byte characters can have four of
        // them.
        if (!ToSjis(w[1], p.name) || p.name.size() > 8 || w[1].find('%') != std::string::npos) {
            error = who + "the name needs a Shift-JIS form of at most 8 bytes and no '%'";
            return false;
        }
        if (!ToSjis(w[2], p.reading) || p.reading.size() > 10 ||
            !std::all_of(p.reading.begin(), p.reading.end(), [](char c) { return IsHalfWidthKana(static_cast<unsigned char>(c)); })) {
            error = who + "the reading must be 1..10 half-width kana";
            return false;
        }
        const auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
        StylePlan plan;
        std::string bad;
        if (!in(p.born, 100, 355) || p.died < p.born) bad = "birth year 100..355 and a death after it";
        else if (!in(p.side, 0, 3)) bad = "side 0..3";
        else if (!in(p.war, 1, 100) || !in(p.intelligence, 1, 100) || !in(p.politics, 1, 100) || !in(p.charm, 1, 100))
            bad = "abilities 1..100";
        else if (!in(p.duty, 0, 15) || !in(p.ambition, 0, 15) || !in(p.calm, 0, 7) || !in(p.bravery, 0, 7))
            bad = "duty and ambition 0..15, calm and bravery 0..7";
        else if (!in(p.compatibility, 0, 149)) bad = "compatibility 0..149";
        else if (!in(p.kin, 0, 100)) bad = "kin group 0..100";
        else if (p.parent != -1 && (!in(p.parent, 0, kCastSize - 1) || p.parent == p.number)) bad = "a parent among the other persons";
        else if (!in(p.growth, 0, 15)) bad = "growth type 0..15";
        else if (!CastStylePlan(p.style, plan)) bad = "a known style letter";
        if (!bad.empty()) {
            error = who + "needs " + bad;
            return false;
        }
        cast.persons.push_back(p);
    }
    // This must come before the parent check: parent numbers were only held against kCastSize, so
    // a shorter table would be indexed past its end.
    if (static_cast<int>(cast.persons.size()) != kCastSize) {
        error = "the cast must hold persons 0.." + std::to_string(kCastSize - 1);
        return false;
    }
    for (const CastPerson& p : cast.persons) {
        // A parent born in 150 allows children from 162 on. As every parent is older than the
        // child, no chain of parents can run in a circle.
        if (p.parent >= 0 && cast.Person(p.parent).born + 12 > p.born) {
            error = "person " + std::to_string(p.number) + ": the parent must be at least 12 years older";
            return false;
        }
    }
    return true;
}
