// What every fuzz target shares. A target is one file: its
// LLVMFuzzerTestOneInput, which feeds one input to one reader of outside
// data, and its WriteFuzzSeeds, which makes the starting inputs with the
// writers in tools/ (or the game's own writers). Run as
//   fuzz_NAME --seeds=DIR
// the target writes its seeds into DIR and ends; anything else is libFuzzer's.
// Each target runs in a fresh private current folder, which is also the data
// folder of the readers that open files by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

using FuzzBytes = std::vector<uint8_t>;

// The target's starting inputs.
void WriteFuzzSeeds(std::vector<FuzzBytes>& seeds);

// Writes a file into the current folder (a reader then opens "A:name").
void PutFuzzFile(const char* name, std::span<const uint8_t> bytes);

// Splits an input into a few leading control bytes and the rest: reads one
// byte (0 when none is left).
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    uint16_t Word() { return static_cast<uint16_t>(Byte() | Byte() << 8); }
    std::span<const uint8_t> Rest() const { return {data_ + at_, size_ - at_}; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};
