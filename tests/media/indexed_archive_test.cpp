// Indexed archives written by our writer and read back, on disk and in
// memory, and damaged ones that must fail without reading outside the file
// or the caller's buffer.
#include <gtest/gtest.h>

#include "media/indexed_archive.h"
#include "tests/media/media_test_support.h"
#include "tools/indexed_archive_writer.h"

namespace {

using IndexedArchiveTest = DataFolderTest;

// Entry i: i % 7 == 3 empty, entry 5 the largest an entry can be, the rest
// a few hundred bytes of a pattern that tells entries apart.
Bytes SampleEntry(int i) {
    const size_t size = i % 7 == 3 ? 0 : i == 5 ? 65535 : static_cast<size_t>(17 * i % 500 + 1);
    Bytes out(size);
    for (size_t j = 0; j < size; ++j) {
        out[j] = static_cast<uint8_t>(i * 31 + j);
    }
    return out;
}

constexpr int SampleCount = 400;

Bytes SampleArchive() {
    IndexedArchiveWriter writer;
    for (int i = 0; i < SampleCount; ++i) {
        EXPECT_TRUE(writer.AddEntry(SampleEntry(i)));
    }
    return writer.Build();
}

class IndexedArchiveModes : public DataFolderTest, public testing::WithParamInterface<int> {};

TEST_P(IndexedArchiveModes, EveryEntryReadsBack) {
    Put("CANMA.Q7", SampleArchive());
    IndexedArchive archive;
    ASSERT_EQ(archive.Open("A:CANMA.Q7", GetParam()), 1);
    ASSERT_EQ(archive.count, static_cast<uint32_t>(SampleCount));
    Bytes buffer(65535);
    for (int i = 0; i < SampleCount; ++i) {
        const Bytes expected = SampleEntry(i);
        ASSERT_EQ(archive.ReadEntry(i, buffer), static_cast<int>(expected.size())) << i;
        ASSERT_TRUE(std::equal(expected.begin(), expected.end(), buffer.begin())) << i;
    }
    // The index equal to the count is past the table.
    EXPECT_EQ(archive.ReadEntry(SampleCount, buffer), 0);
    archive.Close();
    EXPECT_EQ(archive.table, nullptr);
}

INSTANTIATE_TEST_SUITE_P(DiskAndMemory, IndexedArchiveModes,
                         testing::Values(0, CachedReadImage, CachedOpenPerAccess));

TEST_F(IndexedArchiveTest, WriterLaysOutCountTableAndData) {
    IndexedArchiveWriter writer;
    ASSERT_TRUE(writer.AddEntry(Bytes{1, 2, 3}));
    ASSERT_TRUE(writer.AddEntry(Bytes{}));
    ASSERT_TRUE(writer.AddEntry(Bytes{9}));
    EXPECT_FALSE(writer.AddEntry(Bytes(65536)));  // a size must fit in 16 bits
    const Bytes expected = {
        3, 0,                    // count
        0, 0, 0, 0, 3, 0,        // offset 0, size 3
        3, 0, 0, 0, 0, 0,        // offset 3, size 0
        3, 0, 0, 0, 1, 0,        // offset 3, size 1
        1, 2, 3, 9,
    };
    EXPECT_EQ(writer.Build(), expected);
}

// Damaged files, made from a good one.
struct DamageCase {
    const char* name;
    void (*damage)(Bytes& file);
    int opens;          // what Open returns
    int entry;          // the entry then read
    size_t bufferSize;  // of the caller's buffer
    int expected;       // what ReadEntry returns
};

// The sample's table starts at 2; the table of entry i at 2 + 6i.
void SetEntry(Bytes& file, int i, uint32_t offset, uint16_t size) {
    WriteIndexedEntry(&file[IndexedDataStart(i)], IndexedEntry{offset, size});
}

const DamageCase DamageCases[] = {
    {"empty_file", [](Bytes& f) { f.clear(); }, 0, 0, 600, 0},
    {"one_byte", [](Bytes& f) { f.resize(1); }, 0, 0, 600, 0},
    {"cut_in_the_table", [](Bytes& f) { f.resize(IndexedDataStart(SampleCount) - 1); }, 0, 0, 600, 0},
    {"count_too_large", [](Bytes& f) { PutLittleEndian16(f.data(), 0xFFFF); }, 0, 0, 600, 0},
    {"cut_in_the_last_entry", [](Bytes& f) { f.pop_back(); }, 1, SampleCount - 1, 600, 0},
    {"earlier_entry_of_a_cut_file", [](Bytes& f) { f.pop_back(); }, 1, 1, 600, 18},
    {"offset_past_the_end", [](Bytes& f) { SetEntry(f, 1, 0xFFFFFFF0u, 18); }, 1, 1, 600, 0},
    {"size_past_the_end", [](Bytes& f) { SetEntry(f, 1, 0, 0xFFFF); f.resize(70000); }, 1, 1, 600, 0},
    {"entry_larger_than_buffer", [](Bytes&) {}, 1, 1, 17, 0},
    {"entry_just_fits_buffer", [](Bytes&) {}, 1, 1, 18, 18},
};

class IndexedArchiveDamage : public DataFolderTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(IndexedArchiveDamage, FailsCleanly) {
    const DamageCase& c = GetParam();
    Bytes file = SampleArchive();
    c.damage(file);
    Put("TAIKI.Q7", file);
    for (const int mode : {0, CachedReadImage}) {
        IndexedArchive archive;
        ASSERT_EQ(archive.Open("A:TAIKI.Q7", mode), c.opens) << mode;
        if (c.opens == 0) {
            continue;
        }
        Bytes buffer(c.bufferSize, 0xEE);
        EXPECT_EQ(archive.ReadEntry(c.entry, buffer), c.expected) << mode;
        if (c.expected == 0) {
            EXPECT_EQ(buffer, Bytes(c.bufferSize, 0xEE)) << "nothing is read";
        }
        archive.Close();
        archive.Destroy();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, IndexedArchiveDamage, testing::ValuesIn(DamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
