// The stored form of the game's records: little-endian fields, one after the
// other, with no gaps; and the reads and writes of whole runs of records.
//
// Declared here:
//   RecordWriter, RecordReader, ReadFileExactly, WriteFileExactly,
//   ReadRecordRun, WriteRecordRun, CopyRecordRun, PackRecordRun, CopyFieldText
//
// Every table keeps its records in memory as packed structures and codes
// them field by field through these, so the saved bytes never depend on the
// machine's byte order or on how the compiler lays out a structure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "baselib/file.h"

class RecordWriter {
public:
    explicit RecordWriter(uint8_t* out) : out_(out) {}
    void Byte(uint32_t value) { out_[at_++] = static_cast<uint8_t>(value); }
    void Word(uint32_t value) {
        Byte(value);
        Byte(value >> 8);
    }
    void Long(uint32_t value) {
        Word(value);
        Word(value >> 16);
    }
    void Bytes(const uint8_t* source, int n) {
        for (int i = 0; i < n; ++i) Byte(source[i]);
    }
    int Written() const { return at_; }

private:
    uint8_t* out_;
    int at_ = 0;
};

class RecordReader {
public:
    explicit RecordReader(const uint8_t* in) : in_(in) {}
    uint8_t Byte() { return in_[at_++]; }
    uint16_t Word() {
        uint16_t low = Byte();
        return static_cast<uint16_t>(low | Byte() << 8);
    }
    uint32_t Long() {
        uint32_t low = Word();
        return low | static_cast<uint32_t>(Word()) << 16;
    }
    void Bytes(uint8_t* target, int n) {
        for (int i = 0; i < n; ++i) target[i] = Byte();
    }
    int Read() const { return at_; }

private:
    const uint8_t* in_;
    int at_ = 0;
};

// True only when all n bytes were read (or written).
bool ReadFileExactly(FileObject& file, void* buffer, int n);
bool WriteFileExactly(FileObject& file, const void* buffer, int n);

// Reads count stored records of size bytes into first[0..count-1]. The
// records are decoded only when the whole run was read, so a short file
// leaves the table as it was; false then.
template <typename Record>
bool ReadRecordRun(FileObject& file, Record* first, int count, int size,
                   void (*decode)(const uint8_t*, Record&)) {
    if (count <= 0) return true;
    std::vector<uint8_t> bytes(static_cast<size_t>(count) * size);
    if (!ReadFileExactly(file, bytes.data(), static_cast<int>(bytes.size()))) return false;
    for (int i = 0; i < count; ++i) decode(bytes.data() + static_cast<size_t>(i) * size, first[i]);
    return true;
}

// Decodes count records from consecutive memory; returns the bytes used.
template <typename Record>
int CopyRecordRun(const uint8_t* memory, Record* first, int count, int size,
                  void (*decode)(const uint8_t*, Record&)) {
    for (int i = 0; i < count; ++i) decode(memory + static_cast<size_t>(i) * size, first[i]);
    return count > 0 ? count * size : 0;
}

// Encodes count records into consecutive memory; returns the bytes written.
template <typename Record>
int PackRecordRun(uint8_t* memory, const Record* first, int count, int size,
                  void (*encode)(const Record&, uint8_t*)) {
    for (int i = 0; i < count; ++i) encode(first[i], memory + static_cast<size_t>(i) * size);
    return count > 0 ? count * size : 0;
}

template <typename Record>
bool WriteRecordRun(FileObject& file, const Record* first, int count, int size,
                    void (*encode)(const Record&, uint8_t*)) {
    if (count <= 0) return true;
    std::vector<uint8_t> bytes(static_cast<size_t>(count) * size);
    PackRecordRun(bytes.data(), first, count, size, encode);
    return WriteFileExactly(file, bytes.data(), static_cast<int>(bytes.size()));
}

// Copies the text of a fixed field of fieldSize bytes into target, which
// holds fieldSize + 1 bytes: up to the field's first NUL, never past the
// field, always terminated. Returns the length.
int CopyFieldText(char* target, const uint8_t* field, int fieldSize);
