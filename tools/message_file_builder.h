// The builder of the message file: the group texts and the list of required
// messages made into a compressed archive of 56 groups, every limit checked.
//
// Declared here:
//   MessageSourceFile, MessageGroupEntry, BuildMessageArchive,
//   BuildMessageFile
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/data_kinds.h"

struct MessageSourceFile {
    std::string name;  // "NN.txt" holds messages of group NN only
    std::string text;
};

// A group's entry: the count, the offsets and the texts (keyed by their
// number within the group, ending with their end token); a missing text
// points at one empty text. Offsets are 16-bit: the caller keeps the entry
// within its room.
std::vector<uint8_t> MessageGroupEntry(const std::map<int, std::vector<uint8_t>>& texts);

// The archive of the texts; false with the reason (naming the message) when
// a text or a group breaks a limit or a required message is missing.
bool BuildMessageArchive(const std::vector<MessageSourceFile>& groups, const std::string& required,
                         std::vector<uint8_t>& file, std::string& error);

// The kind "message": its sources are the group files and required.txt.
bool BuildMessageFile(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error);
