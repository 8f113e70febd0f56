/*
 * Lets libsndfile encode and decode Ogg Vorbis in byte vectors by handing it five callbacks that
 * act on a MemoryFile. Encoding runs the samples through the library, closes it, and then rewrites
 * the finished pages with one fixed serial and new checksums. Decoding and the length query share
 * ReadOggVorbis, which fetches samples only when given somewhere to put them. Failures come back
 * as false with a reason in error.
 */
#include "tools/music/music_ogg.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The serial number every track's stream carries.
constexpr uint32_t FixedSerial = 0x4F534B31;

// A file in memory that libsndfile reads or writes.
struct MemoryFile {
    // Borrowed, not owned: the vector must outlive the SNDFILE opened on it.
    std::vector<uint8_t>* bytes;
    sf_count_t at = 0;
};

sf_count_t Length(void* user) {
    return sf_count_t(static_cast<MemoryFile*>(user)->bytes->size());
}
sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? f->at : sf_count_t(f->bytes->size());
    // A position past the end is kept: Read then gives nothing, and Write fills the gap with zeros
    // through resize.
    f->at = std::max<sf_count_t>(0, base + offset);
    return f->at;
}
sf_count_t Read(void* out, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    const sf_count_t size = sf_count_t(f->bytes->size());
    const sf_count_t n = std::max<sf_count_t>(0, std::min(count, size - f->at));
    if (n > 0) std::memcpy(out, f->bytes->data() + f->at, size_t(n));
    f->at += n;
    return n;
}
sf_count_t Write(const void* in, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    if (size_t(f->at + count) > f->bytes->size()) f->bytes->resize(size_t(f->at + count));
    std::memcpy(f->bytes->data() + f->at, in, size_t(count));
    f->at += count;
    return count;
}
sf_count_t Tell(void* user) {
    return static_cast<MemoryFile*>(user)->at;
}
SF_VIRTUAL_IO MemoryIo = {Length, Seek, Read, Write, Tell};

// The checksum of an Ogg page: CRC-32, polynomial 0x04C11DB7, not reflected.
uint32_t OggCrc(const uint8_t* p, size_t n) {
    // Entry i is what eight shifts make of byte i at the top of the register, so the loop below
    // takes a whole byte at a time. Built once, on the first call.
    static const std::array<uint32_t, 256> Table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = r & 0x80000000u ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    uint32_t crc = 0;
    for (size_t i = 0; i < n; ++i) crc = (crc << 8) ^ Table[((crc >> 24) ^ p[i]) & 0xFF];
    return crc;
}

void PutLe32(uint8_t* p, uint32_t v) {
    for (int k = 0; k < 4; ++k) p[k] = uint8_t(v >> (8 * k));
}

bool ReadOggVorbis(const std::vector<uint8_t>& file, std::vector<float>* pcm, int& channels, int& rate, std::string& error,
                   int64_t* length = nullptr) {
    // MemoryFile serves writing too and so needs a vector it may change; the copy lets file stay
    // const.
    std::vector<uint8_t> copy = file;
    MemoryFile memory{&copy};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&MemoryIo, SFM_READ, &info, &memory);
    if (!sf) {
        error = std::string("not an Ogg Vorbis file: ") + sf_strerror(nullptr);
        return false;
    }
    channels = info.channels;
    rate = info.samplerate;
    if (length) *length = info.frames;
    sf_count_t got = info.frames;
    if (pcm) {
        pcm->assign(size_t(info.frames) * size_t(info.channels), 0.0f);
        got = sf_readf_float(sf, pcm->data(), info.frames);
    }
    sf_close(sf);
    // Without pcm, got equals info.frames from the start, so a short decode shows only when
    // samples are read. Tested after sf_close, so that a refused file is closed too.
    if (got != info.frames || channels < 1 || rate < 1 || (info.format & SF_FORMAT_SUBMASK) != SF_FORMAT_VORBIS) {
        error = "not a whole Ogg Vorbis file";
        return false;
    }
    return true;
}

}  // namespace

bool SetOggSerial(std::vector<uint8_t>& file, uint32_t serial) {
    size_t at = 0;
    while (at < file.size()) {
        // On false, the pages before this one have already been changed.
        if (file.size() - at < 27 || std::memcmp(file.data() + at, "OggS", 4) != 0) return false;
        const size_t segments = file[at + 26];
        if (file.size() - at < 27 + segments) return false;
        size_t body = 0;
        for (size_t k = 0; k < segments; ++k) body += file[at + 27 + k];
        // The segment table holds the sizes of the body's pieces: two segments of 255 and 10 make
        // a page of 27 + 2 + 265 = 294 bytes.
        const size_t page = 27 + segments + body;
        if (file.size() - at < page) return false;
        uint8_t* p = file.data() + at;
        PutLe32(p + 14, serial);
        // The checksum is taken with its own four bytes as zero and covers the serial, so both are
        // written before OggCrc runs.
        PutLe32(p + 22, 0);
        PutLe32(p + 22, OggCrc(p, page));
        at += page;
    }
    return !file.empty();
}

bool EncodeOggVorbis(const std::vector<float>& pcm, int channels, int rate, std::vector<uint8_t>& file, std::string& error) {
    file.clear();
    MemoryFile memory{&file};
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* sf = sf_open_virtual(&MemoryIo, SFM_WRITE, &info, &memory);
    if (!sf) {
        error = std::string("cannot start the Vorbis encoder: ") + sf_strerror(nullptr);
        return false;
    }
    double level = 0.6;  // Vorbis quality 0.4: about 128 kbit/s for stereo
    sf_command(sf, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
    // In small pieces: the encoder does not take a whole track in one call.
    const sf_count_t frames = sf_count_t(pcm.size() / size_t(channels));
    bool whole = true;
    // Counts in frames, hence the factor channels below: 10000 frames go in as 4096, 4096 and
    // 1808.
    for (sf_count_t at = 0; at < frames && whole; at += 4096) {
        const sf_count_t n = std::min<sf_count_t>(4096, frames - at);
        whole = sf_writef_float(sf, pcm.data() + at * channels, n) == n;
    }
    sf_close(sf);
    // Only after sf_close are the last pages in file; renumbering earlier would miss them.
    if (!whole || !SetOggSerial(file, FixedSerial)) {
        error = "the Vorbis encoder failed";
        return false;
    }
    return true;
}

bool DecodeOggVorbis(const std::vector<uint8_t>& file, std::vector<float>& pcm, int& channels, int& rate, std::string& error) {
    return ReadOggVorbis(file, &pcm, channels, rate, error);
}

bool ReadOggVorbisLength(const std::vector<uint8_t>& file, int64_t& frames, int& rate, std::string& error) {
    int channels = 0;
    return ReadOggVorbis(file, nullptr, channels, rate, error, &frames);
}
