/*
 * Turns the message sources into the bytes of one archive. Lines are encoded into a map keyed by
 * message number, and the map is completed before it is judged, because a text can call a message
 * that stands in a later file. Then required numbers must have texts, no message may reach itself,
 * and each text must keep the limits of its shape. The packing cuts the map into groups of 1000
 * numbers. The build stops at the first failure, with the reason in error.
 */
#include "tools/message_file_builder.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "tools/compressed_archive_writer.h"
#include "tools/message_limits.h"
#include "tools/message_source.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int GroupCount = 56;
constexpr size_t GroupZeroRoom = 5534;
constexpr size_t GroupRoom = 10850;

// Low byte first, at an offset that must already exist in out. Higher bits are dropped, but an
// entry long enough for its offsets to wrap is also over its group's room and is refused by
// BuildMessageArchive.
void PutWord(Bytes& out, size_t at, size_t value) {
    out[at] = static_cast<uint8_t>(value & 0xFF);
    out[at + 1] = static_cast<uint8_t>(value >> 8);
}

// The texts of group g, keyed by their number within the group.
std::map<int, Bytes> GroupTexts(int g, const std::map<int, MessageCode>& messages) {
    std::map<int, Bytes> texts;
    // The range is half open: group 3 takes 3000 up to but not including 4000, and 3007 becomes
    // key 7.
    const auto end = messages.lower_bound((g + 1) * 1000);
    for (auto it = messages.lower_bound(g * 1000); it != end; ++it) texts[it->first - g * 1000] = it->second.bytes;
    return texts;
}

// The group a file named "NN.txt" is for, or -1.
int FileGroup(const std::string& name) {
    const size_t dot = name.find('.');
    const std::string stem = name.substr(0, dot);
    // With at most two digits stoi cannot throw. "07.txt" gives 7, while "107.txt" gives -1 and
    // may hold messages of several groups.
    if (stem.empty() || stem.size() > 2 || stem.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(stem);
}

// A message that leads back to itself through calls, jumps and the texts
// of its commands and questions, which would nest without end: the names
// of the cycle, or empty.
std::string FindMessageCycle(const std::map<int, MessageCode>& messages) {
    // OnPath marks the numbers between the start and the current one, so meeting one again closes
    // a cycle. Done numbers led to no cycle and are not walked a second time.
    enum class Mark { None, OnPath, Done };
    std::map<int, Mark> marks;
    std::vector<int> path;
    std::string found;
    auto visit = [&](auto& self, int n) -> bool {
        marks[n] = Mark::OnPath;
        path.push_back(n);
        const auto it = messages.find(n);
        if (it != messages.end()) {
            for (const int next : it->second.calls) {
                const Mark mark = marks[next];
                if (mark == Mark::OnPath) {
                    // The cycle begins at the repeated number, not at the start of the path: with
                    // path 3, 5, 7 and a call back to 5, found becomes "5 -> 7 -> 5".
                    auto from = std::find(path.begin(), path.end(), next);
                    for (; from != path.end(); ++from) found += std::to_string(*from) + " -> ";
                    found += std::to_string(next);
                    return true;
                }
                if (mark == Mark::None && self(self, next)) return true;
            }
        }
        path.pop_back();
        marks[n] = Mark::Done;
        return false;
    };
    for (const auto& [number, code] : messages) {
        if (marks[number] == Mark::None && visit(visit, number)) break;
    }
    return found;
}

}  // namespace

std::vector<uint8_t> MessageGroupEntry(const std::map<int, std::vector<uint8_t>>& texts) {
    if (texts.empty()) return {0, 0};
    // The highest key sets the size of the offset table. Keys 0 and 2 give a count of 3, a header
    // of 8 bytes, the empty text at 8 and text 0 at 11; slot 1 keeps offset 8.
    const int count = texts.rbegin()->first + 1;
    Bytes entry(2 + 2 * static_cast<size_t>(count));
    PutWord(entry, 0, static_cast<size_t>(count));
    const size_t empty = entry.size();
    entry.insert(entry.end(), {5, 5, 5});
    for (int k = 0; k < count; ++k) PutWord(entry, 2 + 2 * static_cast<size_t>(k), empty);
    for (const auto& [k, bytes] : texts) {
        PutWord(entry, 2 + 2 * static_cast<size_t>(k), entry.size());
        entry.insert(entry.end(), bytes.begin(), bytes.end());
    }
    return entry;
}

bool BuildMessageArchive(const std::vector<MessageSourceFile>& groups, const std::string& required,
                         std::vector<uint8_t>& file, std::string& error) {
    RequiredMessages list;
    if (!ParseRequiredMessages(required, list, error)) return false;

    std::map<int, MessageCode> messages;
    for (const MessageSourceFile& source : groups) {
        const int fileGroup = FileGroup(source.name);
        std::istringstream lines(source.text);
        std::string line, text;
        for (int lineNumber = 1; std::getline(lines, line); ++lineNumber) {
            const std::string where = source.name + ":" + std::to_string(lineNumber) + ": ";
            int number = 0;
            // False with an empty error means the line holds no message and is passed over.
            if (!ParseMessageLine(line, number, text, error)) {
                if (!error.empty()) {
                    error = where + error;
                    return false;
                }
                continue;
            }
            const std::string which = where + "message " + std::to_string(number) + " ";
            if (fileGroup >= 0 && number / 1000 != fileGroup) {
                error = which + "is not of group " + std::to_string(fileGroup);
                return false;
            }
            MessageCode code;
            if (!EncodeMessageText(text, code, error)) {
                error = which + error;
                return false;
            }
            // emplace refuses a number that is already there, whether it came from this source or
            // an earlier one.
            if (!messages.emplace(number, code).second) {
                error = which + "is written twice";
                return false;
            }
        }
    }

    for (const auto& [number, shape] : list.shapes) {
        if (!messages.count(number)) {
            error = "message " + std::to_string(number) + " is required but has no text";
            return false;
        }
    }
    // This has to come before the limits: measuring follows calls only to a fixed depth, so a
    // cycle would get a length there instead of being reported.
    const std::string cycle = FindMessageCycle(messages);
    if (!cycle.empty()) {
        error = "messages lead back to themselves: " + cycle;
        return false;
    }
    // A message that is not in the list is held to the default shape, a box without conversions.
    const MessageShape box;
    for (const auto& [number, code] : messages) {
        const auto listed = list.shapes.find(number);
        if (!CheckMessageLimits(code, listed == list.shapes.end() ? box : listed->second, messages, error)) {
            error = "message " + std::to_string(number) + " " + error;
            return false;
        }
    }

    CompressedArchiveWriter writer;
    for (int g = 0; g < GroupCount; ++g) {
        const Bytes entry = MessageGroupEntry(GroupTexts(g, messages));
        const size_t room = g == 0 ? GroupZeroRoom : GroupRoom;
        if (entry.size() > room) {
            error = "group " + std::to_string(g) + " takes " + std::to_string(entry.size()) +
                    " bytes, more than its room of " + std::to_string(room);
            return false;
        }
        // Empty groups are added as well, which keeps an entry's position equal to its group
        // number.
        writer.AddEntry(entry);
    }
    file = writer.Build();
    if (file.empty()) {
        error = "the groups do not fit a compressed archive";
        return false;
    }
    return true;
}

bool BuildMessageFile(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    std::vector<MessageSourceFile> groups;
    std::string required;
    // sources and sourcePaths are read by the same index and must run in parallel.
    for (size_t i = 0; i < input.sources.size(); ++i) {
        const std::string name = input.sourcePaths[i].filename().string();
        const std::string text(input.sources[i].begin(), input.sources[i].end());
        // Several lists are joined end to end, and line numbers in their errors count through the
        // joined text. Without a list, no message is required and each one is checked as a box.
        if (name == "required.txt") {
            required += text;
        } else {
            groups.push_back({name, text});
        }
    }
    return BuildMessageArchive(groups, required, file, error);
}
