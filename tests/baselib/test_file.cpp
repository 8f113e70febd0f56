/*
 * Exercises the data file layer on real files: name lookup, open modes, reading, writing, seeking
 * and size. The fixture moves the process into a temporary folder before each test and back
 * afterwards, so relative names resolve there. Tests create their input with MakeFile, open it
 * again through OpenDataFile with a two-character prefix in front of the name, and must close the
 * handle themselves.
 */
#include "baselib/file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Runs each test in a fresh, empty current folder, where the data files live.
class FileTest : public testing::Test {
protected:
    void SetUp() override {
        previous_ = fs::current_path();
        // mkdtemp overwrites the X's in place, so the pattern has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/osk_file_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        fs::current_path(folder_);
    }
    void TearDown() override {
        // The current folder is process-wide state: step out of the temporary folder before it is
        // deleted, or later tests would start in a folder that is gone.
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }

    // Writes a file of 'size' bytes 0, 1, 2, ... through the file layer itself.
    static void MakeFile(const char* name, int size) {
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on with a
        // missing or short file.
        const int handle = CreateOrTruncateFile(name);
        ASSERT_NE(handle, -1);
        for (int i = 0; i < size; ++i) {
            const char byte = static_cast<char>(i);
            ASSERT_EQ(WriteFileBytes(handle, &byte, 1), 1);
        }
        CloseFile(handle);
    }

    // Counts directory entries of every type, subfolders included.
    static int FilesInFolder() {
        return static_cast<int>(std::distance(fs::directory_iterator("."), fs::directory_iterator()));
    }

    fs::path previous_;
    fs::path folder_;
};

// The first two characters are dropped whatever they are, so "xy" works like "A:". The rest
// matches MESSAGE.Q7 in any mix of cases.
TEST_F(FileTest, DropsTheDrivePrefixAndFindsOtherCases) {
    MakeFile("MESSAGE.Q7", 10);
    for (const char* name : {"A:MESSAGE.Q7", "C:MESSAGE.Q7", "xyMESSAGE.Q7", "A:message.q7", "A:Message.Q7"}) {
        FileObject file;
        ASSERT_EQ(OpenDataFile(file, name, 4), 1) << name;
        EXPECT_NE(file.handle, -1);
        EXPECT_EQ(file.GetSize(), 10) << name;
        CloseFile(file.handle);
    }
}

TEST_F(FileTest, RefusesWhatCannotBeOpened) {
    MakeFile("SHORT.Q7", 1);
    // 260 characters remain after the prefix, more than the 255 bytes common Linux file systems
    // allow in one name, so even creating mode 7 must fail.
    const std::string tooLong = "A:" + std::string(260, 'N');
    const struct {
        const char* name;
        int mode;
    } cases[] = {
        {"A:MISSING.Q7", 4}, {"A:MISSING.Q7", 0}, {"A:MISSING.Q7", 6}, {"A:MISSING.Q7", 1},
        {"A", 4},            {"", 4},             {tooLong.c_str(), 7}, {"A:SHORT.Q7", 8},
    };
    for (const auto& c : cases) {
        FileObject file;
        // Start from a value that is not -1, so the check below proves that the failed open itself
        // reset the handle.
        file.handle = 12345;
        EXPECT_EQ(OpenDataFile(file, c.name, c.mode), 0) << c.name << " mode " << c.mode;
        EXPECT_EQ(file.handle, -1);
    }
    EXPECT_EQ(FilesInFolder(), 1) << "a failed open creates nothing";
}

// Kept files are replaced at the path an open would use, and only a file
// that is not there at all counts as missing.
TEST_F(FileTest, KeptFilesAreFoundByTheirPathAndMissingOnlyWhenAbsent) {
    MakeFile("SaveData.q7p", 3);
    EXPECT_EQ(DataFilePath("A:SAVEDATA.Q7P"), "SaveData.q7p");
    EXPECT_EQ(DataFilePath("A:NEW.Q7"), "NEW.Q7");
    EXPECT_EQ(DataFilePath("A"), "");
    EXPECT_FALSE(IsDataFileMissing("A:SAVEDATA.Q7P"));
    EXPECT_TRUE(IsDataFileMissing("A:NEW.Q7"));
    fs::create_directory("FOLDER.Q7");
    // A folder under that name counts as present, and so does an empty name: neither may be
    // reported as missing.
    EXPECT_FALSE(IsDataFileMissing("C:folder.q7"));
    EXPECT_FALSE(IsDataFileMissing(""));
}

TEST_F(FileTest, CreateModeEmptiesOrCreates) {
    MakeFile("SAVEDATA.Q7P", 10);
    FileObject file;
    ASSERT_EQ(OpenDataFile(file, "A:SAVEDATA.Q7P", 7), 1);
    EXPECT_EQ(file.GetSize(), 0);
    EXPECT_EQ(WriteFileBytes(file.handle, "abc", 3), 3);
    // The write left the position at 3; without going back to 0 the read would find nothing.
    EXPECT_EQ(SeekFile(file.handle, 0, SeekFromStart), 0);
    char back[4] = {};
    EXPECT_EQ(ReadFileBytes(file.handle, back, 3), 3);
    EXPECT_STREQ(back, "abc");
    CloseFile(file.handle);

    ASSERT_EQ(OpenDataFile(file, "A:NEWFILE.Q7", 3), 1);
    CloseFile(file.handle);
    EXPECT_TRUE(fs::exists("NEWFILE.Q7"));

    // A name that differs only in case empties the file that is there.
    ASSERT_EQ(OpenDataFile(file, "A:savedata.q7p", 3), 1);
    CloseFile(file.handle);
    EXPECT_EQ(fs::file_size("SAVEDATA.Q7P"), 0u);
    // SAVEDATA.Q7P and NEWFILE.Q7 only: the lower-case open must not have added a third file.
    EXPECT_EQ(FilesInFolder(), 2);
}

// Modes 0, 1 and 2 read, write, or do both; adding 4 changes nothing here. A refused read or write
// returns 0, not -1.
TEST_F(FileTest, ModesGiveTheirAccess) {
    const struct {
        int mode;
        bool reads, writes;
    } cases[] = {{0, true, false}, {4, true, false}, {1, false, true}, {5, false, true},
                 {2, true, true},  {6, true, true}};
    for (const auto& c : cases) {
        MakeFile("DATA.Q7", 4);
        FileObject file;
        ASSERT_EQ(OpenDataFile(file, "A:DATA.Q7", c.mode), 1);
        char byte = 0;
        EXPECT_EQ(ReadFileBytes(file.handle, &byte, 1), c.reads ? 1 : 0) << "mode " << c.mode;
        EXPECT_EQ(WriteFileBytes(file.handle, "x", 1), c.writes ? 1 : 0) << "mode " << c.mode;
        CloseFile(file.handle);
        // The one written byte lands at offset 0 or 1, inside the four existing ones, so the size
        // stays 4.
        EXPECT_EQ(fs::file_size("DATA.Q7"), 4u) << "opening an existing file keeps its contents";
    }
}

TEST_F(FileTest, SeekingReadingAndTheSize) {
    MakeFile("DATA.Q7", 10);
    FileObject file;
    ASSERT_EQ(OpenDataFile(file, "A:DATA.Q7", 0), 1);
    EXPECT_EQ(SeekFile(file.handle, 4, SeekFromStart), 4);
    EXPECT_EQ(file.GetSize(), 10);
    EXPECT_EQ(SeekFile(file.handle, 0, SeekFromCurrent), 4) << "GetSize leaves the position";
    EXPECT_EQ(SeekFile(file.handle, 2, SeekFromCurrent), 6);
    EXPECT_EQ(SeekFile(file.handle, -3, SeekFromEnd), 7);
    char bytes[8] = {};
    EXPECT_EQ(ReadFileBytes(file.handle, bytes, 8), 3);
    // MakeFile stores each byte's own offset as its value, so a 7 here proves the read began at
    // offset 7, three before the end.
    EXPECT_EQ(bytes[0], 7);
    EXPECT_EQ(bytes[2], 9);
    EXPECT_EQ(ReadFileBytes(file.handle, bytes, 8), 0) << "at the end";
    EXPECT_EQ(SeekFile(file.handle, 0, 3), -1);
    CloseFile(file.handle);
    EXPECT_EQ(ReadFileBytes(-1, bytes, 8), 0);
    // An object that was never opened reports size -1, while a read on handle -1 just yields 0
    // bytes.
    EXPECT_EQ(FileObject().GetSize(), -1);
}

}  // namespace
