// What the data-file tests share: a fresh current folder for each test
// (the data files live in the current folder) and hand-spelled bit streams.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/data_file_output.h"

using Bytes = std::vector<uint8_t>;

class DataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        char pattern[] = "/tmp/osk_media_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        std::filesystem::current_path(folder_);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    static void Put(const char* name, const Bytes& bytes) {
        ASSERT_TRUE(WriteDataFile(name, bytes));
    }
    static Bytes Get(const char* name) {
        Bytes bytes;
        EXPECT_TRUE(ReadSourceFile(name, bytes));
        return bytes;
    }

    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

// A number as the stream spells it: k - 1 ones, a zero, then k bits of the
// rest above 2^k - 2.
inline std::string Number(uint64_t value) {
    int k = 1;
    while (value >= (uint64_t{1} << (k + 1)) - 2) {
        ++k;
    }
    const uint64_t m = value - ((uint64_t{1} << k) - 2);
    std::string bits(k - 1, '1');
    bits += '0';
    for (int i = k - 1; i >= 0; --i) {
        bits += ((m >> i) & 1) ? '1' : '0';
    }
    return bits;
}

inline std::string Literal(uint8_t code) {
    return Number(code);
}

inline std::string Copy(uint64_t distance, uint64_t length) {
    return Number(256 + distance) + Number(length - 3);
}

// Packs a string of '0' and '1' (other characters ignored) into bytes, most
// significant bit first. The last byte is padded with ones: an unfinished
// number, so the stream really ends there (zero bits would read as literal
// code 0).
inline Bytes Pack(const std::string& bits) {
    Bytes out;
    int count = 0;
    for (const char c : bits) {
        if (c != '0' && c != '1') {
            continue;
        }
        if (count % 8 == 0) {
            out.push_back(0xFF);
        }
        if (c == '0') {
            out.back() &= static_cast<uint8_t>(~(1 << (7 - count % 8)));
        }
        ++count;
    }
    return out;
}
