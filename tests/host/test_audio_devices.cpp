// The CD-audio and wave-audio devices on the headless backend: the virtual
// disc's tracks, lengths, end points and the notices that come through the
// message queue.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/audio_output.h"
#include "host/headless.h"
#include "host/host.h"
#include "tests/media/media_test_support.h"
#include "tools/wave_writer.h"

namespace {

namespace fs = std::filesystem;
using host::headless::AudioRecord;

// A fresh current folder (the data folder) for each test.
class AudioDevices : public DataFolderTest {
protected:
    // The headless backend's state (clock, audio records, whether there is sound output) is shared
    // by the tests of a process, so it is reset on both sides of each one.
    void SetUp() override {
        DataFolderTest::SetUp();
        host::headless::Reset();
    }
    void TearDown() override {
        host::headless::Reset();
        DataFolderTest::TearDown();
    }

    // A failed ASSERT here returns from Put only; the calling test is marked failed but goes on.
    static void Put(const fs::path& name, const Bytes& bytes) {
        if (name.has_parent_path()) fs::create_directories(name.parent_path());
        ASSERT_TRUE(WriteDataFile(name, bytes));
    }

    // The media notices waiting in the queue, in order.
    static std::vector<host::Message> Notices() {
        // Empties the whole queue and drops the messages of other kinds, so a second call returns
        // just the notices posted since the first. The tests rely on this to check one stretch of
        // playing at a time.
        std::vector<host::Message> notices;
        host::Message m;
        while (host::PeekMessage(m)) {
            if (m.id == host::MessageId::MediaNotify) notices.push_back(m);
        }
        return notices;
    }
};

TEST_F(AudioDevices, TheDiscsTracksAreFoundByTheirNames) {
    const Bytes tone = ToneWave(440, 0.1);
    for (const char* name : {"track02.ogg", "Track03.FLAC", "track_04.wav", "track5.mp3", "track06.wav",
                             "track06.ogg", "track07.txt", "tracker.ogg", "track100.ogg", "mytrack08.ogg"}) {
        // Every file gets the same wave bytes whatever its extension, so the result depends on the
        // names alone.
        Put(fs::path("music") / name, tone);
    }
    std::vector<std::string> tracks = host::detail::FindCdTrackFiles("music");
    // The list is indexed by track number, so its size is the highest track plus one. Letter case,
    // an underscore and a single digit are accepted; track07.txt (not a sound file), tracker.ogg
    // (no number), track100.ogg and mytrack08.ogg add no entry.
    ASSERT_EQ(tracks.size(), 7u);  // tracks 0..6: the disc has 6
    EXPECT_EQ(tracks[0], "");
    EXPECT_EQ(tracks[1], "");  // the data track
    EXPECT_EQ(tracks[2], "music/track02.ogg");
    EXPECT_EQ(tracks[3], "music/Track03.FLAC");
    EXPECT_EQ(tracks[4], "music/track_04.wav");
    EXPECT_EQ(tracks[5], "music/track5.mp3");
    EXPECT_EQ(tracks[6], "music/track06.ogg");  // the preferred kind
    EXPECT_TRUE(host::detail::FindCdTrackFiles("no-such-folder").empty());
}

// An Ogg page: the header, one segment table entry, the packet.
Bytes OggPage(uint64_t granule, const Bytes& packet) {
    Bytes page = {'O', 'g', 'g', 'S', 0, 0};
    // The granule position is 8 bytes, lowest byte first, at offsets 6 to 13.
    for (int i = 0; i < 8; ++i) page.push_back(static_cast<uint8_t>(granule >> (8 * i)));
    // Serial number, page sequence and checksum stay zero, so the length reader has to accept a
    // page whose checksum does not match.
    page.resize(26, 0);
    page.push_back(1);
    // One segment entry can close a packet of at most 254 bytes; the packets here are 40 bytes or
    // fewer.
    page.push_back(static_cast<uint8_t>(packet.size()));
    page.insert(page.end(), packet.begin(), packet.end());
    return page;
}

TEST_F(AudioDevices, LengthsAreReadFromTheHeaders) {
    // The rate is stored lowest byte first: 0x44, 0xAC is 0xAC44, or 44,100. The length comes from
    // the last page's granule position over this rate: 154,350 / 44,100 = 3.5 s.
    Bytes vorbis = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2, 0x44, 0xAC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Bytes ogg = OggPage(0, vorbis);
    Bytes last = OggPage(44100 * 3 + 22050, Bytes(40, 0));  // 3.5 s at 44.1 kHz
    ogg.insert(ogg.end(), last.begin(), last.end());
    // Bytes 0x38, 0x01 are the pre-skip of 312, which is taken off the last granule position:
    // (96,312 - 312) / 48,000 = 2 s. Opus granule positions count at 48 kHz whatever the input
    // rate.
    Bytes opus = {'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 2, 0x38, 0x01, 0x80, 0xBB, 0, 0, 0, 0, 0};
    Bytes opusFile = OggPage(0, opus);
    Bytes opusLast = OggPage(48000 * 2 + 312, Bytes(40, 0));  // 2 s after the pre-skip of 312
    opusFile.insert(opusFile.end(), opusLast.begin(), opusLast.end());
    // STREAMINFO: 22,050 Hz, 1 channel, 16 bits, 44,100 samples.
    Bytes flac = {'f', 'L', 'a', 'C', 0, 0, 0, 34, 0, 16, 0, 16, 0, 0, 0, 0, 0, 0,
                  0x05, 0x62, 0x20, 0xF0, 0x00, 0x00, 0xAC, 0x44};
    // The 4-byte mark and 4-byte block header are followed by 34 bytes of STREAMINFO, whose
    // closing MD5 field is left zero. The rate is the 20 bits 0x05622 = 22,050, so 44,100 samples
    // last 2 s.
    flac.resize(8 + 34, 0);
    struct Case {
        const char* name;
        Bytes bytes;
        bool known;
        uint64_t milliseconds;
    };
    const Case cases[] = {
        {"a.wav", ToneWave(440, 2.0), true, 2000}, {"b.ogg", ogg, true, 3500},   {"c.opus", opusFile, true, 2000},
        {"d.flac", flac, true, 2000},               {"e.wav", Bytes(60, 7), false, 0}, {"f.ogg", Bytes{'O', 'g', 'g', 'S'}, false, 0},
    };
    for (const Case& c : cases) {
        Put(c.name, c.bytes);
        uint64_t ms = 0;
        EXPECT_EQ(host::detail::ReadAudioFileLength(c.name, ms), c.known) << c.name;
        // The 0 in the unknown cases is a filler; what a failed read leaves in ms is not checked.
        if (c.known) {
            EXPECT_EQ(ms, c.milliseconds) << c.name;
        }
    }
    uint64_t ms = 0;
    EXPECT_FALSE(host::detail::ReadAudioFileLength("missing.wav", ms));
}

TEST_F(AudioDevices, AMissingMusicFolderIsADiscWithNoTracks) {
    host::AudioDevice cd = host::OpenCdAudioDevice();
    // Handle 0 means that the open failed. A missing folder is no failure: the device opens and
    // reports a disc, but every play is refused and leaves no audio record.
    EXPECT_NE(cd, 0);
    EXPECT_TRUE(host::IsCdMediaPresent());
    EXPECT_EQ(host::GetCdTrackCount(), 0);
    host::CdTime length;
    EXPECT_FALSE(host::GetCdTrackLength(2, length));
    EXPECT_FALSE(host::PlayCdAudio(2, {}, {1, 0, 0}, true));
    EXPECT_EQ(host::GetCdAudioMode(), host::AudioMode::Stopped);
    EXPECT_TRUE(host::headless::AudioRecords().empty());
    host::CloseCdAudioDevice();
    EXPECT_EQ(host::GetCdAudioMode(), host::AudioMode::NotReady);

    host::headless::SetAudioOutputAvailable(false);  // a machine with no sound at all
    EXPECT_EQ(host::OpenCdAudioDevice(), 0);
    EXPECT_EQ(host::OpenWaveAudioDevice("x.wav"), 0);
}

TEST_F(AudioDevices, ATrackPlaysToItsEndPointAndSaysSoThroughTheQueue) {
    Put("music/track02.wav", ToneWave(220, 3.0));
    Put("music/track03.wav", ToneWave(330, 2.0));
    host::AudioDevice cd = host::OpenCdAudioDevice();
    ASSERT_NE(cd, 0);
    // The count is the highest track number, so the data track, which has no file, is included.
    EXPECT_EQ(host::GetCdTrackCount(), 3);
    host::CdTime length;
    ASSERT_TRUE(host::GetCdTrackLength(2, length));
    EXPECT_EQ(length.minutes, 0);
    EXPECT_EQ(length.seconds, 3);
    EXPECT_EQ(length.frames, 0);
    EXPECT_FALSE(host::PlayCdAudio(1, {}, {0, 1, 0}, true));  // the data track has no file

    // A CD second has 75 frames, so 30 frames are 400 ms and the end point is 2400 ms.
    ASSERT_TRUE(host::PlayCdAudio(2, {}, {0, 2, 30}, true));  // to 2.4 s
    host::headless::AdvanceClock(1500);
    int track = 0;
    host::CdTime at;
    ASSERT_TRUE(host::GetCdAudioPosition(track, at));
    EXPECT_EQ(track, 2);
    EXPECT_EQ(at.seconds, 1);
    // 500 ms is 37.5 frames, rounded down.
    EXPECT_EQ(at.frames, 37);  // half a second
    EXPECT_TRUE(Notices().empty());
    // The clock now stands 1500 + 890 = 2390 ms into the play; the next 10 ms reach the end point
    // exactly.
    host::headless::AdvanceClock(890);  // just short of the end point
    EXPECT_TRUE(Notices().empty());
    EXPECT_EQ(host::GetCdAudioMode(), host::AudioMode::Playing);
    host::headless::AdvanceClock(10);
    std::vector<host::Message> notices = Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].wParam, host::NotifySuccessful);
    EXPECT_EQ(notices[0].lParam, cd);
    EXPECT_EQ(host::GetCdAudioMode(), host::AudioMode::Stopped);

    // A play that another takes the place of, and one that is stopped.
    ASSERT_TRUE(host::PlayCdAudio(2, {}, {9, 0, 0}, true));  // beyond the end: to the end
    // The play before it asked for a notice and gets Superseded. This one passes false, so
    // stopping it posts nothing.
    ASSERT_TRUE(host::PlayCdAudio(3, {0, 1, 0}, {0, 2, 0}, false));
    ASSERT_TRUE(host::StopCdAudio());
    // Asks for a notice again and is cut off by closing the device, which gives the Aborted one.
    host::PlayCdAudio(3, {}, {0, 2, 0}, true);
    host::CloseCdAudioDevice();
    notices = Notices();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].wParam, host::NotifySuperseded);
    EXPECT_EQ(notices[1].wParam, host::NotifyAborted);

    const std::vector<AudioRecord>& records = host::headless::AudioRecords();
    ASSERT_GE(records.size(), 5u);
    EXPECT_EQ(records[0].kind, AudioRecord::Kind::CdPlay);
    // Records hold milliseconds, with the end point already cut to the track: the request for 9
    // minutes is recorded as 3000.
    EXPECT_EQ(records[0].to, 2400u);
    EXPECT_EQ(records[1].kind, AudioRecord::Kind::CdStop);
    EXPECT_GE(records[1].at - records[0].at, 2400u);  // stopped by the first poll at the end point
    EXPECT_LT(records[1].at - records[0].at, 2410u);
    EXPECT_EQ(records[2].to, 3000u);
    // Index 3 is passed over: the superseding play is the entry at index 4, starting 1 s into
    // track 3.
    EXPECT_EQ(records[4].track, 3);
    EXPECT_EQ(records[4].from, 1000u);
}

TEST_F(AudioDevices, TheWaveDevicePlaysOneFileAndStopsAtOnce) {
    Put("a.wav", ToneWave(440, 0.5));
    EXPECT_EQ(host::OpenWaveAudioDevice("missing.wav"), 0);
    // The failed open leaves no device to play on, so the play is refused.
    EXPECT_FALSE(host::PlayWaveAudio(true));
    host::AudioDevice wave = host::OpenWaveAudioDevice("a.wav");
    ASSERT_NE(wave, 0);
    ASSERT_TRUE(host::PlayWaveAudio(true));
    EXPECT_EQ(host::GetWaveAudioMode(), host::AudioMode::Playing);
    // 600 ms carries the clock past the end of the 500 ms file, so the play finishes by itself.
    host::headless::AdvanceClock(600);
    std::vector<host::Message> notices = Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].wParam, host::NotifySuccessful);
    EXPECT_EQ(notices[0].lParam, wave);
    EXPECT_EQ(host::GetWaveAudioMode(), host::AudioMode::Stopped);

    ASSERT_TRUE(host::PlayWaveAudio(true));  // again from its start
    ASSERT_TRUE(host::StopWaveAudio());
    EXPECT_EQ(host::GetWaveAudioMode(), host::AudioMode::Stopped);
    notices = Notices();
    ASSERT_EQ(notices.size(), 1u);
    // A stop before the end gives Aborted, where running to the end gave Successful.
    EXPECT_EQ(notices[0].wParam, host::NotifyAborted);
    // A new open is a new device: a late notice of the old one is told apart.
    host::AudioDevice again = host::OpenWaveAudioDevice("a.wav");
    EXPECT_NE(again, wave);
    const std::vector<AudioRecord>& records = host::headless::AudioRecords();
    // Two plays and one stop: the play that ran out by itself adds no WaveStop, unlike a CD play
    // reaching its end point, and opening a file adds no record.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].kind, AudioRecord::Kind::WavePlay);
    EXPECT_EQ(records[0].file, "a.wav");
    EXPECT_EQ(records[1].kind, AudioRecord::Kind::WavePlay);
    EXPECT_EQ(records[2].kind, AudioRecord::Kind::WaveStop);
}

}  // namespace
