// The sound effects: the 46 files the build writes, rebuilt the same from
// their descriptions, and the descriptions the synthesiser must refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "media/sound_effect.h"
#include "tools/data_file_output.h"
#include "tools/loudness.h"
#include "tools/sound_synth.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// The top byte is widened before its shift, since a byte of 0x80 or more moved up 24 places would
// not fit an int. The caller must make sure that four bytes are there.
uint32_t Le32(const Bytes& b, size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t{b[at + 3]} << 24; }
uint16_t Le16(const Bytes& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }

TEST(SoundEffects, TheBuildWritesEveryEffectAsAShortWaveFileOfItsDescription) {
    for (const char* name : SoundEffectFiles) {
        Bytes built;
        ASSERT_TRUE(ReadSourceFile(fs::path(OSK_DATA_DIR) / name, built)) << name;
        // The header takes 44 bytes and is read at fixed offsets below, so a shorter file must
        // stop the test here; a file of exactly 44 would hold no sound.
        ASSERT_GT(built.size(), 44u) << name;
        EXPECT_EQ(std::string(built.begin(), built.begin() + 4), "RIFF") << name;
        EXPECT_EQ(Le16(built, 20), 1) << name;  // PCM
        EXPECT_EQ(Le16(built, 22), 1) << name;  // mono
        EXPECT_EQ(Le32(built, 24), static_cast<uint32_t>(kSoundEffectRate)) << name;
        EXPECT_EQ(Le16(built, 34), 16) << name;
        const uint32_t data = Le32(built, 40);
        EXPECT_EQ(data + 44, built.size()) << name;
        // A sample is two bytes, so the longest effect takes seconds times rate times two.
        EXPECT_LE(data, kSoundEffectMaxSeconds * kSoundEffectRate * 2) << name;

        // The same bytes again from the description.
        DataKindInput input;
        // The description has the effect's own name with .txt in place of its extension. The path
        // and the contents go in matching places of two lists.
        input.sourcePaths = {fs::path(OSK_ASSETS_DIR) / "sound" / (fs::path(name).stem().string() + ".txt")};
        input.sources.resize(1);
        ASSERT_TRUE(ReadSourceFile(input.sourcePaths[0], input.sources[0])) << name;
        Bytes again;
        std::string error;
        ASSERT_TRUE(BuildSoundEffect(input, again, error)) << error;
        // Equality byte for byte means that noise, too, must come out the same on every run, and
        // that a description changed without a new build is noticed.
        EXPECT_EQ(again, built) << name;
    }
}

// Zero crossings upward, which count the periods of a plain tone.
int RisingCrossings(const std::vector<int16_t>& s) {
    int n = 0;
    // Zero counts as the upper side, so a wave that touches zero on its way up is counted once,
    // and silence gives no crossings.
    for (size_t i = 1; i < s.size(); ++i) n += s[i - 1] < 0 && s[i] >= 0;
    return n;
}

TEST(SoundEffects, NotesAndRepeatsSoundWhereTheySay) {
    std::vector<int16_t> s;
    std::string error;
    ASSERT_TRUE(SynthesiseSound("length 1\ntone wave=sine freq=A4 dur=1 release=0  # a plain A\n", s, error)) << error;
    ASSERT_EQ(s.size(), static_cast<size_t>(kSoundEffectRate));
    // One second of A4 has 440 periods; the margin of two allows for the ends of the tone.
    EXPECT_NEAR(RisingCrossings(s), 440, 2);

    // A melody's sharp is a note, not a comment; a rest leaves silence.
    ASSERT_TRUE(SynthesiseSound("length 0.3\nmelody wave=square step=0.1 dur=0.1 notes=C#5,-,A5\n", s, error)) << error;
    // A step of 0.1 s is a tenth of the rate in samples, so the melody's 0.3 s falls into three
    // equal slots with the rest in the middle one. In its slot C#5 makes about 55 periods.
    const size_t third = kSoundEffectRate / 10;
    std::vector<int16_t> first(s.begin(), s.begin() + third), rest(s.begin() + third, s.begin() + 2 * third);
    EXPECT_NEAR(RisingCrossings(first), 55, 2);  // C#5 is 554 Hz
    for (int16_t v : rest) ASSERT_EQ(v, 0);

    // Three repeats 0.25 s apart: three bursts.
    ASSERT_TRUE(SynthesiseSound("length 1\nnoise at=0 dur=0.05 repeat=3 every=0.25\n", s, error)) << error;
    int bursts = 0;
    bool in = false;
    // The sound is judged in blocks of 100 samples, and a burst is counted only where a loud block
    // follows a quiet one. Single samples would not do, as noise keeps passing through zero.
    for (size_t i = 0; i < s.size(); i += 100) {
        bool loud = false;
        for (size_t k = i; k < i + 100 && k < s.size(); ++k) loud |= std::abs(int{s[k]}) > 1000;
        bursts += loud && !in;
        in = loud;
    }
    EXPECT_EQ(bursts, 3);
}

// Dividing by 32768 maps the lowest sample to exactly -1, the scale on which the loudness and peak
// measures are taken.
std::vector<double> Scaled(const std::vector<int16_t>& s) {
    std::vector<double> x;
    for (int16_t v : s) x.push_back(v / 32768.0);
    return x;
}

TEST(SoundEffects, EveryEffectHasOneLoudnessTruePeaksUnderTheCeilingAndNoSilentTail) {
    struct Case {
        const char* what;
        const char* text;
        double seconds;  // the length left after the tail is cut
    } cases[] = {
        {"a soft chime", "length 1\ntone wave=sine freq=C6 dur=1 vol=0.05 decay=0.3\n", -1},
        {"a sharp crack of thunder",
         "length 3\nnoise kind=white dur=0.05 attack=0.001 decay=0.01\nnoise kind=brown at=0.05 dur=2 vol=0.2 decay=0.5\n", -1},
        {"taps", "length 1.2\nnoise dur=0.05 decay=0.02 bandpass=1100 q=8 repeat=7 every=0.13\n", -1},
        {"a note with two seconds of silence after it", "length 2.5\ntone freq=A4 dur=0.5 release=0\n", 0.52},
    };
    // The sounds differ widely in level and shape, yet all must come out within 1 of the same
    // loudness. A negative length means that it is not checked; the last sound asks for 2.5 s but
    // keeps only about 0.52 s, its half-second note and a short end.
    for (const Case& c : cases) {
        std::vector<int16_t> s;
        std::string error;
        ASSERT_TRUE(SynthesiseSound(c.text, s, error)) << c.what << ": " << error;
        EXPECT_TRUE(CheckSoundEffect(s, error)) << c.what << ": " << error;
        EXPECT_NEAR(IntegratedLoudness(Scaled(s), kSoundEffectRate), kSoundEffectLoudness, 1.0) << c.what;
        EXPECT_LE(TruePeakDb(Scaled(s)), kSoundEffectCeiling) << c.what;
        if (c.seconds > 0) {
            EXPECT_NEAR(static_cast<double>(s.size()) / kSoundEffectRate, c.seconds, 0.01) << c.what;
        }
    }
    // The build's check refuses what the synthesiser never writes.
    std::vector<int16_t> quiet(kSoundEffectRate), loud(kSoundEffectRate), tail(kSoundEffectRate, 0);
    // Three signals of one second, each made to fail: a sine of 1000, some 30 dB below full scale;
    // pairs of -32000 and 32000, whose smooth curve peaks near 45255, beyond 32767; and a tone
    // followed by half a second of silence.
    for (size_t i = 0; i < quiet.size(); ++i) {
        quiet[i] = static_cast<int16_t>(std::lround(1000 * std::sin(i * 0.1)));
        // Samples that stay under full scale but pass it between them.
        loud[i] = static_cast<int16_t>((i / 2) % 2 ? 32000 : -32000);
        if (i < tail.size() / 2) tail[i] = static_cast<int16_t>(std::lround(4000 * std::sin(i * 0.1)));
    }
    std::string error;
    EXPECT_FALSE(CheckSoundEffect(quiet, error));
    EXPECT_NE(error.find("loudness"), std::string::npos) << error;
    EXPECT_FALSE(CheckSoundEffect(loud, error));
    EXPECT_FALSE(CheckSoundEffect(tail, error));
}

TEST(SoundEffects, BadDescriptionsAreRefusedWithTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The cases go from the whole text down to single settings. A length of 5 is refused on its
    // own line, though 3 is accepted above. Some settings are good alone but wrong in place: a
    // start at 2 s in a sound of 1 s, notes on a tone, or two filters on one voice.
    const Case cases[] = {
        {"tone freq=440\n", "no length"},
        {"length 5\ntone\n", "line 1"},
        {"length 1\n", "no voice"},
        {"length 1\nchord C E G\n", "line 2: unknown statement"},
        {"length 1\ntone freq=12000\n", "bad setting freq=12000"},
        {"length 1\ntone wave=pulse\n", "bad setting wave=pulse"},
        {"length 1\nnoise kind=pink\n", "bad setting"},
        {"length 1\ntone kind=white\n", "bad setting"},
        {"length 1\nnoise to=300\n", "noise has no pitch"},
        {"length 1\ntone repeat=65\n", "bad setting"},
        {"length 1\ntone at=2\n", "starts after the end"},
        {"length 1\nmelody step=0.1 notes=H4\n", "bad melody"},
        {"length 1\nmelody notes=C4\n", "bad melody"},
        {"length 1\ntone notes=C4\n", "notes belong to a melody"},
        {"length 1\ntone lowpass=500 bandpass=900\n", "bad setting"},
        {"length 1\ntone vol=0\n", "silent"},
        {"length 1 2\n", "line 1: needs one number"},
    };
    for (const Case& c : cases) {
        std::vector<int16_t> s;
        std::string error;
        EXPECT_FALSE(SynthesiseSound(c.text, s, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
}

}  // namespace
