// The game's help file "Q7MDW95.HLP" in the data folder: one topic a help
// context the screens push, each with its title and its text. The layout:
//   0   2    the number of topics n (at most 512)
//   2   12n  per topic: its help context, the offset of its title and the
//            offset of its text (32-bit each, from the file's start)
//   ... the titles and texts, Shift-JIS, each ended by a 0 byte; a text's
//       lines are parted by line feeds.
// tools/help_file_writer.h writes it.
//
// Declared here:
//   HelpTopic, kHelpFileName, kMaxHelpTopics, kMaxHelpFileBytes, ReadHelpTopics,
//   HelpTopics, ReloadHelpTopics, FindHelpTopic
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct HelpTopic {
    uint32_t context = 0;
    std::string title;  // Shift-JIS
    std::string text;   // Shift-JIS, lines parted by line feeds
};

inline constexpr const char* kHelpFileName = "A:Q7MDW95.HLP";
constexpr int kMaxHelpTopics = 512;
constexpr size_t kMaxHelpFileBytes = 1u << 20;

// The topics of a file image; false (and no topics) when a count, an offset
// or a text's end lies outside it.
bool ReadHelpTopics(const uint8_t* data, size_t size, std::vector<HelpTopic>& topics);

// The topics of the data folder's help file, read at the first call; empty
// when the file is missing, damaged or larger than a megabyte.
const std::vector<HelpTopic>& HelpTopics();
// Reads the file again (after the data folder changed).
void ReloadHelpTopics();

// The topic of a context, or null.
const HelpTopic* FindHelpTopic(uint32_t context);
