// Compressed archives written by our writer and decoded back, and damaged
// ones that must fail cleanly: truncated, wrong sizes and offsets, an index
// past the directory, a copy reaching before the start.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "media/compressed_archive.h"
#include "media/compressed_format.h"
#include "tests/media/media_test_support.h"
#include "tools/compressed_archive_writer.h"

namespace {

// Texts of a message file: 300 numbered lines, some empty.
Bytes MessageText(int i) {
    if (i % 50 == 7) {
        return {};
    }
    char line[128];
    const int n = std::snprintf(line, sizeof line, "第%d話：%d年、都市%02dにて将軍%03dが挙兵した。", i, 180 + i % 40,
                                i % 47 + 1, i * 13 % 400);
    return Bytes(line, line + n);
}

constexpr int TextCount = 300;

// A still of 240 x 160 in three planes, and a large map of 320 KiB with
// noise in it.
Bytes Picture(size_t size, uint32_t seed) {
    std::mt19937 generator(seed);
    Bytes out(size);
    for (size_t i = 0; i < size; ++i) {
        out[i] = (i / 97) % 3 == 0 ? static_cast<uint8_t>(generator()) : static_cast<uint8_t>(i / 240);
    }
    return out;
}

std::vector<Bytes> SampleEntries() {
    std::vector<Bytes> entries;
    for (int i = 0; i < TextCount; ++i) {
        entries.push_back(MessageText(i));
    }
    entries.push_back(Picture(240 * 160 * 3 / 8, 1));
    entries.push_back(Picture(320 * 1024, 2));
    return entries;
}

Bytes BuildArchive(const std::vector<Bytes>& entries) {
    CompressedArchiveWriter writer;
    for (const Bytes& e : entries) {
        writer.AddEntry(e);
    }
    return writer.Build();
}

class CompressedArchiveModes : public DataFolderTest, public testing::WithParamInterface<int> {};

TEST_P(CompressedArchiveModes, EveryEntryDecodesBackTwice) {
    const std::vector<Bytes> entries = SampleEntries();
    Put("MESSAGE.Q7", BuildArchive(entries));
    CompressedArchive archive;
    ASSERT_EQ(archive.Open("A:MESSAGE.Q7", GetParam()), 1);
    for (size_t i = 0; i < entries.size(); ++i) {
        ASSERT_EQ(archive.EntrySize(i), entries[i].size()) << i;
        // Decoding the same entry again gives the same bytes: the decoder
        // starts afresh for every entry.
        for (int pass = 0; pass < 2; ++pass) {
            Bytes buffer(entries[i].size());
            ASSERT_EQ(archive.ReadEntry(i, buffer), entries[i].size()) << i;
            ASSERT_EQ(buffer, entries[i]) << i;
        }
    }
    Bytes buffer(16);
    EXPECT_EQ(archive.ReadEntry(entries.size(), buffer), 0u);
    EXPECT_EQ(archive.EntrySize(entries.size()), 0u);
}

INSTANTIATE_TEST_SUITE_P(DiskAndMemory, CompressedArchiveModes, testing::Values(0, CachedReadImage | 4));

TEST(ParseArchiveDirEntry, NumbersAreBigEndian) {
    const uint8_t row[12] = {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01, 0x02, 0x03, 0x00, 0x00, 0x01, 0x20};
    uint32_t offset, size;
    ParseArchiveDirEntry(row, offset, size);
    EXPECT_EQ(size, 0x00010203u);
    EXPECT_EQ(offset, 0x120u);
}

TEST(CompressedArchiveWriter, LaysOutHeaderTableAndDirectory) {
    const Bytes a = {'a', 'b', 'b'};
    const Bytes file = BuildArchive({a, {}});
    ASSERT_GE(file.size(), ArchiveDirectoryOffset + 2 * ArchiveDirRowSize);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 4), (Bytes{'O', 'S', 'K', 'Z'}));
    EXPECT_EQ(GetBigEndian32(&file[4]), 2u);
    EXPECT_EQ(file[ArchiveLiteralTableOffset], 'b');  // the most frequent byte takes code 0
    EXPECT_EQ(file[ArchiveLiteralTableOffset + 1], 'a');
    uint32_t offset, size;
    ParseArchiveDirEntry(&file[ArchiveDirectoryOffset], offset, size);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(offset, ArchiveDirectoryOffset + 2 * ArchiveDirRowSize);
    ParseArchiveDirEntry(&file[ArchiveDirectoryOffset + ArchiveDirRowSize], offset, size);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(offset, file.size());  // the empty entry's stream is empty, at the end
}

// Damaged files, made from a good archive of three entries: a text, an
// empty entry and a picture.
std::vector<Bytes> SmallEntries() {
    return {MessageText(1), {}, Picture(5000, 3)};
}

uint8_t* Row(Bytes& file, int i) {
    return &file[ArchiveDirectoryOffset + ArchiveDirRowSize * i];
}

// Points entry 0 at a hand-made stream appended to the file: literal code 0
// and then a copy from five bytes back, before the start of the output.
void CopyBeforeTheStart(Bytes& file) {
    PutBigEndian32(Row(file, 0) + 8, static_cast<uint32_t>(file.size()));
    PutBigEndian32(Row(file, 0) + 4, 10);
    const Bytes stream = Pack(Literal(0) + Copy(5, 4));
    file.insert(file.end(), stream.begin(), stream.end());
}

struct DamageCase {
    const char* name;
    void (*damage)(Bytes& file);
    int entry;
    size_t bufferSize;  // 0: the entry's own size
    uint32_t expected;
};

const DamageCase DamageCases[] = {
    {"index_past_directory", [](Bytes&) {}, 3, 0, 0},
    {"far_index", [](Bytes&) {}, 0x7FFFFFFF, 0, 0},
    {"empty_file", [](Bytes& f) { f.clear(); }, 0, 0, 0},
    {"cut_in_literal_table", [](Bytes& f) { f.resize(100); }, 0, 0, 0},
    {"cut_in_directory", [](Bytes& f) { f.resize(ArchiveDirectoryOffset + 20); }, 1, 0, 0},
    {"cut_in_last_stream", [](Bytes& f) { f.resize(f.size() - 10); }, 2, 0, 0},
    {"earlier_entry_of_a_cut_file", [](Bytes& f) { f.resize(f.size() - 10); }, 0, 0, 0xFFFFFFFF},
    {"offset_past_the_end", [](Bytes& f) { PutBigEndian32(Row(f, 2) + 8, 0xFFFFFF00u); }, 2, 0, 0},
    {"offset_inside_directory", [](Bytes& f) { PutBigEndian32(Row(f, 2) + 8, ArchiveDirectoryOffset + 4); }, 2, 0, 0},
    {"first_offset_zero", [](Bytes& f) { PutBigEndian32(Row(f, 0) + 8, 0); }, 0, 0, 0},
    {"size_larger_than_buffer", [](Bytes& f) { PutBigEndian32(Row(f, 0) + 4, 100000); }, 0, 4096, 0},
    {"size_larger_than_stream", [](Bytes& f) { PutBigEndian32(Row(f, 2) + 4, 200000); }, 2, 200000, 0},
    {"copy_before_the_start", CopyBeforeTheStart, 0, 0, 0},
};

class CompressedArchiveDamage : public DataFolderTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(CompressedArchiveDamage, FailsCleanly) {
    const DamageCase& c = GetParam();
    const std::vector<Bytes> entries = SmallEntries();
    Bytes file = BuildArchive(entries);
    c.damage(file);
    Put("ESTL.Q7", file);
    for (const int mode : {0, CachedReadImage}) {
        CompressedArchive archive;
        ASSERT_EQ(archive.Open("A:ESTL.Q7", mode), 1);
        const size_t own = c.entry < static_cast<int>(entries.size()) ? entries[c.entry].size() : 16;
        // The buffer is exactly as large as the case says, so that a write
        // past it shows under the sanitizers.
        Bytes buffer(c.bufferSize ? c.bufferSize : own);
        const uint32_t expected = c.expected == 0xFFFFFFFF ? entries[c.entry].size() : c.expected;
        EXPECT_EQ(archive.ReadEntry(c.entry, buffer), expected) << mode;
        archive.Close();
        archive.Destroy();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, CompressedArchiveDamage, testing::ValuesIn(DamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
