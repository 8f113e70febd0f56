// What the message tests share: the window test's screen, modal loop and
// fresh data folder (the scripts open windows and boxes), a clean
// MessageMem and parameter set, and a message file of given group entries written by our
// own builder, with the engine reset on it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "baselib/named_blocks.h"
#include "tests/media/media_test_support.h"
#include "window_fixture.h"
#include "tools/compressed_archive_writer.h"
#include "tools/message_file_builder.h"
#include "ui/message_engine.h"

class MessageFileTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (!MessageMem.IsAllocated()) {
            ASSERT_EQ(MessageMem.Allocate(MessageMemSize, 1), 1);
        }
        std::memset(MessageMem.pointer, 0, MessageMemSize);
        GetMessageArgs() = MessageArgs{};
        SetMessageOutput(nullptr, 0);
    }
    void TearDown() override {
        MessageArchive.Destroy();
        WindowTest::TearDown();
    }

    // A UTF-8 text's Shift-JIS bytes.
    static Bytes Sjis(const std::string& utf8) {
        const std::string s = host::Utf8ToSjis(utf8);
        return Bytes(s.begin(), s.end());
    }
    static void Put(const char* name, const Bytes& bytes) { ASSERT_TRUE(WriteDataFile(name, bytes)); }

    // Writes the archive of the group entries (the others empty) and resets
    // the engine on it.
    void Load(const std::map<int, Bytes>& entries) {
        CompressedArchiveWriter writer;
        for (int g = 0; g < MessageGroupCount; ++g) {
            const auto it = entries.find(g);
            writer.AddEntry(it == entries.end() ? MessageGroupEntry({}) : it->second);
        }
        Put("MESSAGE.Q7", writer.Build());
        MessageArchive.Destroy();
        ASSERT_EQ(MessageArchive.Open("A:MESSAGE.Q7", CachedReadImage), 1);
        ResetMessageEngine();
    }
};
