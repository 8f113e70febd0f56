// What the tests of the game's kept files share: a scratch folder made
// current for each test (the files are opened by their fixed names), a
// world that differs from another in every table, the files written by the
// tools/ writers, and hooks that record the player's messages and answer
// the slot chooser.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/world_image.h"
#include "world_fixture.h"

// A consistent world whose every table holds values drawn from the seed:
// two rulers with serving, free and hidden officers, items held, and every
// other field of every record filled.
void BuildDistinctWorld(uint32_t seed);
std::unique_ptr<WorldImage> CaptureDistinctWorld(uint32_t seed);
std::unique_ptr<WorldImage> CaptureLiveWorld();
bool SameWorld(const WorldImage& a, const WorldImage& b);

std::vector<uint8_t> ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes);
bool FileExists(const std::string& path);
// The names in the current folder.
std::vector<std::string> FolderEntries();

// Texts shown through the message hook; numbered messages read "msg<n>".
extern std::vector<std::string> ShownMessages;
// The slot the chooser hook answers with, and what it was offered.
extern int ChosenSlot;
extern int ChooserCalls;

class SavedFilesTest : public WorldTest {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::string folder_;
    std::string previous_;
};
