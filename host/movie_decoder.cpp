// Reading a movie file through the platform's video libraries: the AVI
// container from the local disk only, the picture converted to true colour,
// the sound to 16-bit stereo.
#include "host/movie_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace host::detail {

namespace {

// Packets that fail to decode in a row before the file counts as broken.
constexpr int MaxBadPacketsInARow = 32;

// The log level is global to the process, so setting it once covers every decoder opened later.
void QuietLibraries() {
    static bool done = false;
    if (done) return;
    done = true;
    av_log_set_level(AV_LOG_QUIET);
}

}  // namespace

// One of the two decoders is enough for a yes; this does not look at any file.
bool MovieDecodersPresent() {
    return avcodec_find_decoder(AV_CODEC_ID_MPEG4) != nullptr || avcodec_find_decoder(AV_CODEC_ID_MJPEG) != nullptr;
}

// Holds the library objects and state of one movie. NextFrame drives everything: it asks the video
// decoder for a picture, and when that runs dry ReadPacket feeds it, collecting sound from the
// packets passed on the way.
struct MovieDecoder::Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    SwsContext* scaler = nullptr;
    SwrContext* resampler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    AVFrame* soundFrame = nullptr;
    int videoStream = -1, audioStream = -1;
    // The size given by the stream's parameters. Every picture handed out has this size, whatever
    // the decoded frame measures.
    int width = 0, height = 0;
    // Stays at 67 ms, about 15 frames a second, when the file gives no usable rate.
    uint64_t frameMs = 67;
    int64_t framesOut = 0;
    // endOfFile means no more packets are read, though decoded frames may still be waiting; ended
    // means no more pictures come out. failed can be set while pictures are still being delivered.
    bool endOfFile = false, failed = false, ended = false;
    int badPackets = 0;
    std::vector<int16_t> sound;

    // The library's free functions accept null, so an Open that gave up halfway is cleaned up here
    // as well.
    ~Impl() {
        sws_freeContext(scaler);
        swr_free(&resampler);
        av_frame_free(&frame);
        av_frame_free(&soundFrame);
        av_packet_free(&packet);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        avformat_close_input(&format);
    }

    // Returns a context the caller owns, or null when there is no decoder or it will not start.
    static AVCodecContext* OpenCodec(const AVStream* stream) {
        const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
        if (!codec) return nullptr;
        AVCodecContext* context = avcodec_alloc_context3(codec);
        if (!context) return nullptr;
        // One thread keeps decoding free of the delay that frame threading adds.
        context->thread_count = 1;
        if (avcodec_parameters_to_context(context, stream->codecpar) < 0 || avcodec_open2(context, codec, nullptr) < 0) {
            avcodec_free_context(&context);
            return nullptr;
        }
        return context;
    }

    // False leaves the object partly set up, to be destroyed; NextFrame needs an Open that
    // returned true, since it uses the video decoder unchecked.
    bool Open(const std::string& path) {
        QuietLibraries();
        const AVInputFormat* avi = av_find_input_format("avi");
        AVDictionary* options = nullptr;
        // The name is a file on the local disk, never a URL or a list of parts.
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        int opened = avformat_open_input(&format, ("file:" + path).c_str(), avi, &options);
        // The open call leaves the options it did not use in the dictionary, which still has to be
        // freed, on failure too.
        av_dict_free(&options);
        if (opened < 0) return false;
        if (avformat_find_stream_info(format, nullptr) < 0) return false;
        videoStream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (videoStream < 0) return false;
        const AVStream* stream = format->streams[videoStream];
        width = stream->codecpar->width;
        height = stream->codecpar->height;
        // Checked before a decoder is opened or a picture buffer is sized from these numbers.
        if (width <= 0 || height <= 0 || width > MaxMovieWidth || height > MaxMovieHeight) return false;
        video = OpenCodec(stream);
        if (!video) return false;
        // The average rate is preferred, the base rate is the fallback. At 15 frames a second 1000
        // / 15 rounds to 67; results outside 1 to 1000 ms are ignored.
        AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
        if (rate.num > 0 && rate.den > 0) {
            int64_t ms = av_rescale(1000, rate.den, rate.num);
            if (ms >= 1 && ms <= 1000) frameMs = static_cast<uint64_t>(ms);
        }
        audioStream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, videoStream, nullptr, 0);
        if (audioStream >= 0) {
            audio = OpenCodec(format->streams[audioStream]);
            // Trouble with the sound does not fail the movie: the stream is dropped and the
            // picture plays silently.
            if (audio && !OpenResampler()) avcodec_free_context(&audio);
            if (!audio) audioStream = -1;
        }
        packet = av_packet_alloc();
        frame = av_frame_alloc();
        soundFrame = av_frame_alloc();
        return packet && frame && soundFrame;
    }

    // Sets up conversion from the decoder's format to interleaved 16-bit samples at
    // MovieSoundRate. On failure a half-made resampler is left for the destructor.
    bool OpenResampler() {
        if (audio->sample_rate < MinMovieSoundSourceRate || audio->sample_rate > MaxMovieSoundSourceRate) return false;
        if (audio->ch_layout.nb_channels > MaxMovieSoundSourceChannels) return false;
        AVChannelLayout out, in;
        av_channel_layout_default(&out, MovieSoundChannels);
        // A stream without a valid speaker layout gets the default one for its channel count, for
        // example stereo for two channels.
        if (audio->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || av_channel_layout_check(&audio->ch_layout) == 0) {
            if (audio->ch_layout.nb_channels <= 0) return false;
            av_channel_layout_default(&in, audio->ch_layout.nb_channels);
        } else if (av_channel_layout_copy(&in, &audio->ch_layout) < 0) {
            return false;
        }
        int made = swr_alloc_set_opts2(&resampler, &out, AV_SAMPLE_FMT_S16, MovieSoundRate, &in, audio->sample_fmt,
                                       audio->sample_rate, 0, nullptr);
        av_channel_layout_uninit(&in);
        av_channel_layout_uninit(&out);
        return made >= 0 && swr_init(resampler) >= 0;
    }

    // Appends all the sound the decoder has ready to the buffer, which keeps growing until the
    // caller empties it.
    void TakeSound() {
        while (avcodec_receive_frame(audio, soundFrame) >= 0) {
            // An upper bound, counted per channel: the buffer is enlarged by that much, then cut
            // back to what the conversion really made, or to nothing if it failed.
            int room = swr_get_out_samples(resampler, soundFrame->nb_samples);
            if (room > 0) {
                size_t at = sound.size();
                sound.resize(at + static_cast<size_t>(room) * MovieSoundChannels);
                uint8_t* out = reinterpret_cast<uint8_t*>(sound.data() + at);
                int made = swr_convert(resampler, &out, room, const_cast<const uint8_t**>(soundFrame->extended_data),
                                       soundFrame->nb_samples);
                sound.resize(at + static_cast<size_t>(made > 0 ? made : 0) * MovieSoundChannels);
            }
            av_frame_unref(soundFrame);
        }
    }

    // Feeds the decoders one packet; false at the end of the file.
    bool ReadPacket() {
        if (endOfFile) return false;
        int read = av_read_frame(format, packet);
        if (read < 0) {
            // A read error marks the movie as failed, but frames already decoded are still
            // delivered.
            if (read != AVERROR_EOF) failed = true;
            endOfFile = true;
            // An empty packet makes the decoder release the frames it holds back. Returning true
            // lets NextFrame fetch them before it stops.
            avcodec_send_packet(video, nullptr);
            return true;
        }
        if (packet->stream_index == videoStream) {
            int sent = avcodec_send_packet(video, packet);
            // One good video packet resets the count and sound packets leave it alone, so the 33rd
            // bad one in a row ends reading.
            badPackets = sent < 0 && sent != AVERROR(EAGAIN) ? badPackets + 1 : 0;
            if (badPackets > MaxBadPacketsInARow) {
                failed = endOfFile = true;
            }
        } else if (packet->stream_index == audioStream && avcodec_send_packet(audio, packet) >= 0) {
            TakeSound();
        }
        av_packet_unref(packet);
        return true;
    }

    // Scales the frame to the movie's fixed size, so a frame that changes size midway still fits
    // the caller's buffer.
    bool Convert(std::vector<uint32_t>& pixels) {
        // Reuses the scaler while size and format stay the same, and replaces it when they change.
        scaler = sws_getCachedContext(scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                      width, height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return false;
        pixels.assign(static_cast<size_t>(width) * height, 0xFF000000u);
        uint8_t* planes[4] = {reinterpret_cast<uint8_t*>(pixels.data()), nullptr, nullptr, nullptr};
        int pitches[4] = {width * 4, 0, 0, 0};
        return sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, pitches) == height;
    }

    // Gives the next picture and its time in milliseconds from the start of the stream. After
    // false, further calls return false too; the failed flag tells a clean end from a broken file.
    bool NextFrame(std::vector<uint32_t>& pixels, uint64_t& due) {
        while (!ended) {
            int got = avcodec_receive_frame(video, frame);
            // The decoder wants more input. Several packets may go in before a picture comes out.
            if (got == AVERROR(EAGAIN)) {
                if (!ReadPacket()) ended = true;
                continue;
            }
            if (got < 0) {
                ended = true;
                break;
            }
            // Frame sizes are checked again because a stream can change them after its header.
            bool ok = frame->width > 0 && frame->height > 0 && frame->width <= MaxMovieWidth &&
                      frame->height <= MaxMovieHeight && Convert(pixels);
            int64_t stamp = frame->best_effort_timestamp;
            av_frame_unref(frame);
            if (!ok) {
                failed = ended = true;
                break;
            }
            const AVStream* stream = format->streams[videoStream];
            // Without a time stamp the frame number sets the time: frame 3 at 67 ms is due at 201.
            int64_t ms = static_cast<int64_t>(framesOut) * static_cast<int64_t>(frameMs);
            if (stamp != AV_NOPTS_VALUE) {
                // Counted from the stream's own start: 30 ticks after it, in a time base of 1/15
                // second, is 2000 ms.
                int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
                ms = av_rescale_q(stamp - start, stream->time_base, AVRational{1, 1000});
            }
            // A stamp before the start would be negative and wrap to a huge unsigned time.
            due = ms > 0 ? static_cast<uint64_t>(ms) : 0;
            ++framesOut;
            return true;
        }
        // A file that yields no picture at all counts as failed even if it was read to a normal
        // end.
        if (framesOut == 0) failed = true;
        return false;
    }
};

MovieDecoder::MovieDecoder() : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying the implementation needs its complete type.
MovieDecoder::~MovieDecoder() = default;

bool MovieDecoder::Open(const std::string& path) {
    // A fresh state for each file: the previous movie is released, and references obtained earlier
    // from Sound() become invalid.
    impl_ = std::make_unique<Impl>();
    return impl_->Open(path);
}
int MovieDecoder::Width() const { return impl_->width; }
int MovieDecoder::Height() const { return impl_->height; }
uint64_t MovieDecoder::FrameMilliseconds() const { return impl_->frameMs; }
bool MovieDecoder::NextFrame(std::vector<uint32_t>& pixels, uint64_t& due) { return impl_->NextFrame(pixels, due); }
bool MovieDecoder::Failed() const { return impl_->failed; }
// The caller may take samples out and clear the buffer; later NextFrame calls append to whatever
// is left.
std::vector<int16_t>& MovieDecoder::Sound() { return impl_->sound; }

}  // namespace host::detail
