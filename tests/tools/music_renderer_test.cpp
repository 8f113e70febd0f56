// The music renderer: a short score made into a track and measured as the
// game hears it (length, level, the seam where it repeats), the same bytes on
// every run, the limits a track is held to, and the scores it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "tools/music/music_checks.h"
#include "tools/music/music_ogg.h"
#include "tools/music/music_render.h"
#include "tools/music/music_score.h"
#include "tools/music/music_track.h"

namespace {

// Four bars at 120 quarters a minute: eight seconds, ending on a held chord
// whose ring runs over the seam.
const char* const ShortScore =
    "title test piece\n"
    "tempo 120\n"
    "meter 4/4\n"
    "ending loop\n"
    "instrument flute 73 volume 100 pan 70 reverb 60   # a bamboo flute\n"
    "instrument zither 107 volume 90 pan 50\n"
    "instrument drums drums\n"
    "section A\n"
    "flute: !mp d5q e f# a | !< b5h a5q f#5 | e5q d5 e f# | !f d5w |\n"
    "zither: ({d3 a3 d4}h {a2 e3 a3}h |)*3 [d3 a3 d4]w |\n"
    "drums: (Kq^ Rq Se Se Rq |)*4\n"
    "form A\n";

std::string Once(const std::string& score) {
    std::string s = score;
    s.replace(s.find("ending loop"), 11, "ending once");
    return s;
}

TEST(MusicRenderer, ShortScoreLoopsAtItsWrittenLengthAndLevel) {
    MusicTrack track;
    std::string error;
    ASSERT_TRUE(BuildMusicTrack(ShortScore, OSK_TEST_SOUNDFONT, track, error)) << error;
    EXPECT_EQ(track.title, "test piece");
    EXPECT_TRUE(track.loops);

    std::vector<float> pcm;
    int channels = 0, rate = 0;
    ASSERT_TRUE(DecodeOggVorbis(track.ogg, pcm, channels, rate, error)) << error;
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(rate, 44100);
    EXPECT_EQ(pcm.size(), size_t(8 * 44100 * 2));  // exactly the four bars
    EXPECT_DOUBLE_EQ(track.measure.seconds, 8.0);
    EXPECT_NEAR(track.measure.rmsDb, -18.0, 3.0);
    EXPECT_LT(track.measure.peak, 0.95);
    // The held chord rings on past the seam into the first beat, and the step
    // across the seam is one the music takes anyway.
    EXPECT_LE(track.measure.seamStep, track.measure.stepLimit);
    EXPECT_GT(track.measure.stepLimit, 0.0);
    // It rises from silence: quiet at its first frame, at full level after
    // the fade-in.
    EXPECT_LT(track.measure.firstFrame, 0.002);
    float fadeIn = 0, after = 0;
    for (size_t i = 0; i < 2 * 100; ++i) fadeIn = std::max(fadeIn, std::fabs(pcm[i]));
    for (size_t i = 2 * 700; i < 2 * 1400; ++i) after = std::max(after, std::fabs(pcm[i]));
    EXPECT_LT(fadeIn, after / 4);
    EXPECT_FALSE(track.preview.empty());
    EXPECT_FALSE(track.seamPreview.empty());
}

TEST(MusicRenderer, PieceOnceKeepsItsRingAndFadesToSilence) {
    MusicTrack track;
    std::string error;
    ASSERT_TRUE(BuildMusicTrack(Once(ShortScore), OSK_TEST_SOUNDFONT, track, error)) << error;
    EXPECT_FALSE(track.loops);
    EXPECT_GT(track.measure.seconds, 8.2);
    EXPECT_LT(track.measure.seconds, 8.0 + 12.5);
    EXPECT_TRUE(track.seamPreview.empty());
    std::vector<float> pcm;
    int channels = 0, rate = 0;
    ASSERT_TRUE(DecodeOggVorbis(track.ogg, pcm, channels, rate, error)) << error;
    EXPECT_LT(std::fabs(pcm[pcm.size() - 1]), 1e-3);
}

TEST(MusicRenderer, SameScoreMakesTheSameBytes) {
    MusicTrack a, b;
    std::string error;
    ASSERT_TRUE(BuildMusicTrack(ShortScore, OSK_TEST_SOUNDFONT, a, error)) << error;
    ASSERT_TRUE(BuildMusicTrack(ShortScore, OSK_TEST_SOUNDFONT, b, error)) << error;
    EXPECT_EQ(a.ogg, b.ogg);
    EXPECT_EQ(a.preview, b.preview);
}

// A stereo sine of the given length from the given phase (in cycles); cut
// off mid-cycle its seam jumps.
std::vector<float> Sine(double seconds, double amplitude, double hz, double phase = 0) {
    std::vector<float> pcm;
    for (int64_t f = 0; f < int64_t(seconds * 44100); ++f) {
        const float v = float(amplitude * std::sin(2 * M_PI * (hz * double(f) / 44100 + phase)));
        pcm.push_back(v);
        pcm.push_back(v);
    }
    return pcm;
}

TEST(MusicRenderer, TrackLimits) {
    struct Case {
        const char* what;
        std::vector<float> pcm;
        bool loops;
        const char* fault;  // null when the track passes
    };
    const Case cases[] = {
        {"a whole number of cycles", Sine(90, 0.3, 441), true, nullptr},
        {"cut off mid-cycle", Sine(90.0 + 0.25 / 441, 0.3, 441), true, "clicks"},
        {"a click does not matter in a piece played once", Sine(30.0 + 0.25 / 441, 0.3, 441), false, nullptr},
        {"too short to loop", Sine(50, 0.3, 441), true, "outside 60 to 180"},
        {"too long to play once", Sine(61, 0.3, 441), false, "outside 8 to 60"},
        {"too long", Sine(181, 0.3, 441), true, "outside 60 to 180"},
        {"silent", Sine(90, 0.005, 441), true, "silent"},
        {"clipped", Sine(90, 1.2, 441), true, "clips"},
        {"starting mid-sound", Sine(90, 0.3, 441, 0.25), true, "starts with a click"},
    };
    for (const Case& c : cases) {
        std::string error;
        const bool ok = CheckTrack(MeasureTrack(c.pcm, 2, 44100), c.loops, error);
        if (c.fault) {
            EXPECT_FALSE(ok) << c.what;
            EXPECT_NE(error.find(c.fault), std::string::npos) << c.what << ": " << error;
        } else {
            EXPECT_TRUE(ok) << c.what << ": " << error;
        }
    }
}

TEST(MusicRenderer, FolderCheckNamesMissingBrokenAndMisfitTracks) {
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/osk_music_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path folder = pattern;
    auto put = [&](const char* name, const std::vector<uint8_t>& bytes) {
        std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    };
    std::vector<uint8_t> good, shortTrack;
    std::string error;
    ASSERT_TRUE(EncodeOggVorbis(Sine(9, 0.3, 441), 2, 44100, good, error)) << error;
    ASSERT_TRUE(EncodeOggVorbis(Sine(2, 0.3, 441), 2, 44100, shortTrack, error)) << error;
    put("track02.ogg", good);
    put("track04.ogg", shortTrack);
    put("track05.ogg", {'n', 'o', 't', ' ', 'o', 'g', 'g'});
    EXPECT_TRUE(CheckMusicFolder(folder, 2, 2).empty());
    const std::vector<std::string> faults = CheckMusicFolder(folder, 2, 5);
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_NE(faults[0].find("track03.ogg is missing"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("track04.ogg lasts 2.0 s"), std::string::npos) << faults[1];
    EXPECT_NE(faults[2].find("track05.ogg: not an Ogg Vorbis file"), std::string::npos) << faults[2];
    fs::remove_all(folder);
}

TEST(MusicRenderer, RefusesScoresThatAreNotValid) {
    const std::string head = "tempo 100\nmeter 3/4\nending loop\ninstrument lute 24\ninstrument drums drums\nsection A\n";
    struct Case {
        std::string text;
        const char* fault;
    };
    const Case cases[] = {
        {head + "lute: c4q d e | f g |\nform A\n", "line 7: lute: a bar of 960 ticks"},
        {head + "lute: c4q d e | f g\nform A\n", "the last bar holds 960"},
        {head + "flute: c4h. |\nform A\n", "no such instrument: flute"},
        {head + "lute: Kq Kq Kq |\nform A\n", "plays pitches, not drums"},
        {head + "drums: c4h. |\nform A\n", "plays drums, not pitches"},
        {head + "lute: c4h. |\nform B\n", "no such section: B"},
        {head + "lute: !< c4h. |\nform A\n", "a hairpin needs a dynamic"},
        {head + "lute: ( c4h. |\nform A\n", "without its )*N"},
        {head + "lute: a9h. |\nform A\n", "out of the MIDI range"},
        {head + "lute: (((c4h. |)*64)*64)*64\nform A\n", "too many notes"},
        {head + "lute: c4h. |\ndrums: Kh. | Kh. |\nform A\n", "drums has 2 bars, the parts before it 1"},
        {"tempo 100\nmeter 3/4\ninstrument lute 24\nsection A\nlute: c4h. |\nform A\n", "ending loop or ending once"},
    };
    for (const Case& c : cases) {
        MusicScore score;
        std::string error;
        EXPECT_FALSE(ParseMusicScore(c.text, 44100, score, error)) << c.text;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.text << "\n-> " << error;
    }
}

TEST(MusicRenderer, RepeatsTiesAndTripletsLandOnTheBeat) {
    const std::string text =
        "tempo 60\nmeter 2/4\nending once\ninstrument lute 24\nsection A\n"
        "lute: (c4e3 d e)*2 | g4q~ g4q | a4h |\nform A\n";
    MusicScore score;
    std::string error;
    ASSERT_TRUE(ParseMusicScore(text, 1000, score, error)) << error;
    EXPECT_EQ(score.lengthSamples, 6000);  // three bars of two seconds at 1000 samples a second
    std::vector<int64_t> onsets;
    for (const MidiEvent& e : score.events)
        if (e.kind == MidiEvent::NoteOn) onsets.push_back(e.sample);
    // Six triplet eighths in the first second, the tied G once, then the A.
    const std::vector<int64_t> expected = {0, 333, 667, 1000, 1333, 1667, 2000, 4000};
    EXPECT_EQ(onsets, expected);
}

}  // namespace

namespace {

// A rolled chord played short starts its upper notes after the chord's own
// sounding time: each still ends after it begins, so no note hangs.
TEST(MusicRenderer, EveryNoteEndsAfterItStarts) {
    const std::string text =
        "tempo 90\nmeter 4/4\nending once\ninstrument harp 46\nsection A\n"
        "harp: {c3 g3 c4 e4 g4 c5}s' {c3 g3 c4 e4 g4 c5}s' re rq {d3 a3 d4}h_ |\nform A\n";
    MusicScore score;
    std::string error;
    ASSERT_TRUE(ParseMusicScore(text, 44100, score, error)) << error;
    std::map<int, int> sounding;  // key -> notes on
    int notes = 0;
    for (const MidiEvent& e : score.events) {
        if (e.kind == MidiEvent::NoteOn) {
            ++sounding[e.a];
            ++notes;
        } else if (e.kind == MidiEvent::NoteOff) {
            EXPECT_GT(sounding[e.a]--, 0) << "key " << int(e.a) << " ends before it starts";
        }
    }
    EXPECT_EQ(notes, 15);
    for (const auto& [key, count] : sounding) EXPECT_EQ(count, 0) << "key " << key << " hangs";
}

}  // namespace
