/*
 * Keeps a copy of each entry until Build, which first makes one literal table from all of them,
 * since every stream is encoded with that same table.
 */
#include "tools/compressed_archive_writer.h"

#include <cstring>
#include <limits>

#include "media/compressed_format.h"
#include "tools/archive_encoder.h"

void CompressedArchiveWriter::AddEntry(std::span<const uint8_t> data) {
    entries_.emplace_back(data.begin(), data.end());
}

std::vector<uint8_t> CompressedArchiveWriter::Build() const {
    std::vector<std::span<const uint8_t>> inputs(entries_.begin(), entries_.end());
    const LiteralTable table = BuildLiteralTable(inputs);

    // The first stream starts right behind the directory, whose rows are reserved as zeros and
    // filled in as the streams are appended.
    const uint64_t streamsStart = ArchiveDirectoryOffset + uint64_t{ArchiveDirRowSize} * entries_.size();
    if (streamsStart > std::numeric_limits<uint32_t>::max()) {
        return {};
    }
    std::vector<uint8_t> file(streamsStart, 0);
    std::memcpy(file.data(), Magic, sizeof Magic);
    PutBigEndian32(&file[4], static_cast<uint32_t>(entries_.size()));
    std::memcpy(&file[ArchiveLiteralTableOffset], table.data(), table.size());

    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].size() > std::numeric_limits<uint32_t>::max() ||
            file.size() > std::numeric_limits<uint32_t>::max()) {
            return {};
        }
        const std::vector<uint8_t> stream = EncodeArchiveStream(table, entries_[i]);
        // The row must be filled before the insert below, which can move the file's memory and
        // leave the pointer dangling. Until then file.size() is also this stream's offset.
        uint8_t* row = &file[ArchiveDirectoryOffset + ArchiveDirRowSize * i];
        PutBigEndian32(row, static_cast<uint32_t>(stream.size()));
        PutBigEndian32(row + 4, static_cast<uint32_t>(entries_[i].size()));
        PutBigEndian32(row + 8, static_cast<uint32_t>(file.size()));
        file.insert(file.end(), stream.begin(), stream.end());
    }
    return file;
}
