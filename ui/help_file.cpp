/*
 * Parses a help file image into topics and keeps one loaded set for the whole program. The first
 * HelpTopics call runs ReloadHelpTopics, which collects the file's bytes in chunks and hands them
 * to ReadHelpTopics; later calls return the same vector. FindHelpTopic returns a pointer into that
 * vector, so such pointers do not survive a reload.
 */
#include "ui/help_file.h"

#include "baselib/file.h"

namespace {

uint32_t Word32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// The 0-ended text at offset, or false when it does not end inside the file.
bool TextAt(const uint8_t* data, size_t size, uint32_t offset, std::string& text) {
    if (offset >= size) return false;
    for (size_t end = offset; end < size; ++end) {
        if (data[end] == 0) {
            text.assign(reinterpret_cast<const char*>(data + offset), end - offset);
            return true;
        }
    }
    return false;
}

}  // namespace

bool ReadHelpTopics(const uint8_t* data, size_t size, std::vector<HelpTopic>& topics) {
    topics.clear();
    if (data == nullptr || size < 2) return false;
    const size_t count = static_cast<size_t>(data[0] | data[1] << 8);
    // The whole table must fit before an entry is read: 3 topics need 2 + 12 * 3 = 38 bytes.
    if (count > static_cast<size_t>(kMaxHelpTopics) || 2 + 12 * count > size) return false;
    // Filled aside and moved out at the end, so a bad entry halfway leaves the caller with no
    // topics instead of some.
    std::vector<HelpTopic> read(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* entry = data + 2 + 12 * i;
        read[i].context = Word32(entry);
        if (!TextAt(data, size, Word32(entry + 4), read[i].title) || !TextAt(data, size, Word32(entry + 8), read[i].text))
            return false;
    }
    topics = std::move(read);
    return true;
}

namespace {

std::vector<HelpTopic> LoadedTopics;
bool TopicsRead = false;

}  // namespace

void ReloadHelpTopics() {
    LoadedTopics.clear();
    // Set before the file is opened: a missing or damaged file counts as read, and HelpTopics does
    // not try it again at each call.
    TopicsRead = true;
    FileObject file;
    if (!OpenDataFile(file, kHelpFileName, FileOpenRead)) return;
    std::vector<uint8_t> bytes;
    uint8_t chunk[4096];
    // A help file is a few dozen kilobytes; a larger one is not read whole.
    while (bytes.size() <= kMaxHelpFileBytes) {
        const int got = ReadFileBytes(file.handle, chunk, sizeof chunk);
        if (got <= 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    CloseFile(file.handle);
    // The loop may stop just past the limit; such a file is dropped here, not parsed cut off.
    if (bytes.size() <= kMaxHelpFileBytes) ReadHelpTopics(bytes.data(), bytes.size(), LoadedTopics);
}

const std::vector<HelpTopic>& HelpTopics() {
    if (!TopicsRead) ReloadHelpTopics();
    return LoadedTopics;
}

const HelpTopic* FindHelpTopic(uint32_t context) {
    for (const HelpTopic& topic : HelpTopics())
        if (topic.context == context) return &topic;
    return nullptr;
}
