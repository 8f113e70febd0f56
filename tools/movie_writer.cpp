// The movie encoder over the platform's video libraries, writing into
// memory. Every choice that could vary between runs is fixed: one thread,
// a constant quantiser, bit-exact flags, no version strings in the file.
#include "tools/movie_writer.h"

#include <algorithm>
#include <cstring>
#include <fstream>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {

// Size of the buffer in which the muxer's output gathers before it reaches MemoryFile::Write.
constexpr int IoBufferSize = 64 * 1024;
// The picture quantiser: small enough files, soft enough for ink wash.
constexpr int PictureQuantiser = 5;
// Counted in frames; a player can start decoding only at a key frame, so this bounds how far a
// seek must go back.
constexpr int KeyFrameEvery = 30;

// A seekable file in memory, which the AVI muxer needs to finish its headers.
struct MemoryFile {
    std::vector<uint8_t> bytes;
    // Where the next write lands. Seek may move it back into written bytes or past their end.
    size_t position = 0;

    // Overwrites in place and grows the vector only past its end: with 100 bytes held, 8 bytes
    // written at position 4 replace bytes 4 to 11 and the size stays 100. A gap left by seeking
    // past the end is filled with zeros by resize.
    static int Write(void* opaque, uint8_t* data, int size) {
        auto* self = static_cast<MemoryFile*>(opaque);
        if (size < 0) return AVERROR(EINVAL);
        size_t end = self->position + static_cast<size_t>(size);
        if (end > self->bytes.size()) self->bytes.resize(end);
        std::memcpy(self->bytes.data() + self->position, data, static_cast<size_t>(size));
        self->position = end;
        return size;
    }

    static int64_t Seek(void* opaque, int64_t offset, int whence) {
        auto* self = static_cast<MemoryFile*>(opaque);
        int64_t base = 0;
        // The force flag may be combined with any mode, so it is masked out first. AVSEEK_SIZE is
        // a question, not a move: it returns the length and leaves the position alone.
        switch (whence & ~AVSEEK_FORCE) {
        case SEEK_SET: base = 0; break;
        case SEEK_CUR: base = static_cast<int64_t>(self->position); break;
        case SEEK_END: base = static_cast<int64_t>(self->bytes.size()); break;
        case AVSEEK_SIZE: return static_cast<int64_t>(self->bytes.size());
        default: return AVERROR(EINVAL);
        }
        if (base + offset < 0) return AVERROR(EINVAL);
        self->position = static_cast<size_t>(base + offset);
        return static_cast<int64_t>(self->position);
    }
};

// Owns everything one movie needs from the libraries. The calls go Open, then AddPicture and
// AddSound for each frame, then Finish; after a false return, 'error' holds the reason. The I/O
// context keeps the address of 'file', so an Encoder must not be copied or moved once opened.
struct Encoder {
    MemoryFile file;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVFrame* soundFrame = nullptr;
    AVPacket* packet = nullptr;
    std::string error;

    // Works after a partial Open too, since the free functions accept null. The I/O buffer is
    // released through io->buffer because the library may have replaced the one first given, and
    // it must go before the context that points to it.
    ~Encoder() {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_frame_free(&soundFrame);
        av_packet_free(&packet);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        if (format) avformat_free_context(format);
        if (io) av_freep(&io->buffer);
        avio_context_free(&io);
    }

    // Returns false so that a caller can record the reason and leave in one statement.
    bool Fail(const std::string& why) {
        error = why;
        return false;
    }

    bool OpenVideo(const MovieFormat& f) {
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        if (!codec) return Fail("the MPEG-4 picture encoder is missing");
        video = avcodec_alloc_context3(codec);
        if (!video) return Fail("out of memory");
        video->width = f.width;
        video->height = f.height;
        video->pix_fmt = AV_PIX_FMT_YUV420P;
        // One tick is one frame, so AddPicture can use the frame's index as its timestamp.
        video->time_base = AVRational{1, f.framesPerSecond};
        video->framerate = AVRational{f.framesPerSecond, 1};
        video->gop_size = KeyFrameEvery;
        // Without B-frames, packets come out in the order the pictures went in.
        video->max_b_frames = 0;
        video->thread_count = 1;
        video->flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_BITEXACT;
        // Has effect through the QSCALE flag above; the library expects the quantiser in its
        // lambda units, hence the factor.
        video->global_quality = FF_QP2LAMBDA * PictureQuantiser;
        // Must be set before the codec is opened, and only a container that wants its headers
        // apart from the packets asks for it.
        if (format->oformat->flags & AVFMT_GLOBALHEADER) video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (avcodec_open2(video, codec, nullptr) < 0) return Fail("the picture encoder cannot be opened");
        videoStream = avformat_new_stream(format, nullptr);
        if (!videoStream || avcodec_parameters_from_context(videoStream->codecpar, video) < 0)
            return Fail("the picture stream cannot be made");
        videoStream->time_base = video->time_base;
        videoStream->avg_frame_rate = video->framerate;
        return true;
    }

    // Sound is mono 16-bit, and one tick is one sample, so timestamps are sample positions.
    bool OpenAudio(const MovieFormat& f) {
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
        if (!codec) return Fail("the PCM sound encoder is missing");
        audio = avcodec_alloc_context3(codec);
        if (!audio) return Fail("out of memory");
        audio->sample_fmt = AV_SAMPLE_FMT_S16;
        audio->sample_rate = f.soundRate;
        av_channel_layout_default(&audio->ch_layout, 1);
        audio->time_base = AVRational{1, f.soundRate};
        audio->flags |= AV_CODEC_FLAG_BITEXACT;
        if (avcodec_open2(audio, codec, nullptr) < 0) return Fail("the sound encoder cannot be opened");
        audioStream = avformat_new_stream(format, nullptr);
        if (!audioStream || avcodec_parameters_from_context(audioStream->codecpar, audio) < 0)
            return Fail("the sound stream cannot be made");
        audioStream->time_base = audio->time_base;
        return true;
    }

    bool Open(const MovieFormat& f) {
        av_log_set_level(AV_LOG_ERROR);
        if (avformat_alloc_output_context2(&format, nullptr, "avi", nullptr) < 0 || !format)
            return Fail("the AVI writer is missing");
        format->flags |= AVFMT_FLAG_BITEXACT;
        auto* buffer = static_cast<uint8_t*>(av_malloc(IoBufferSize));
        if (!buffer) return Fail("out of memory");
        io = avio_alloc_context(buffer, IoBufferSize, 1, &file, nullptr, &MemoryFile::Write, &MemoryFile::Seek);
        if (!io) {
            // The buffer has no owner until the I/O context exists, so the destructor would not
            // free it here.
            av_free(buffer);
            return Fail("out of memory");
        }
        io->seekable = AVIO_SEEKABLE_NORMAL;
        format->pb = io;
        // Both streams must exist before the header is written, because it describes them.
        if (!OpenVideo(f) || !OpenAudio(f)) return false;
        frame = av_frame_alloc();
        soundFrame = av_frame_alloc();
        packet = av_packet_alloc();
        if (!frame || !soundFrame || !packet) return Fail("out of memory");
        frame->format = video->pix_fmt;
        frame->width = f.width;
        frame->height = f.height;
        if (av_frame_get_buffer(frame, 0) < 0) return Fail("out of memory");
        // A 0x00RRGGBB word lies in little-endian memory as blue, green, red and an unused byte,
        // which is what BGR0 names.
        scaler = sws_getContext(f.width, f.height, AV_PIX_FMT_BGR0, f.width, f.height, AV_PIX_FMT_YUV420P,
                                SWS_BILINEAR | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr);
        if (!scaler) return Fail("the colour converter cannot be made");
        AVDictionary* options = nullptr;
        av_dict_set(&options, "fflags", "+bitexact", 0);
        int written = avformat_write_header(format, &options);
        av_dict_free(&options);
        return written >= 0 || Fail("the AVI header cannot be written");
    }

    // Moves every packet the codec has ready into the file. EAGAIN means it wants more input and
    // EOF that it has been flushed; both end the loop normally.
    bool Drain(AVCodecContext* codec, AVStream* stream) {
        for (;;) {
            int got = avcodec_receive_packet(codec, packet);
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return true;
            if (got < 0) return Fail("encoding failed");
            // The muxer may have chosen another time base for the stream when it wrote the header,
            // so the codec's ticks are converted.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // Takes over the packet's data and leaves the packet blank, ready for the next turn of
            // the loop.
            if (av_interleaved_write_frame(format, packet) < 0) return Fail("writing a packet failed");
        }
    }

    bool AddPicture(const std::vector<uint32_t>& pixels, int index) {
        // The encoder may still hold a reference to the last picture; this gives the frame its own
        // buffer before it is painted over.
        if (av_frame_make_writable(frame) < 0) return Fail("out of memory");
        const uint8_t* planes[1] = {reinterpret_cast<const uint8_t*>(pixels.data())};
        int pitches[1] = {video->width * 4};
        sws_scale(scaler, planes, pitches, 0, video->height, frame->data, frame->linesize);
        frame->pts = index;
        frame->quality = video->global_quality;
        return avcodec_send_frame(video, frame) >= 0 ? Drain(video, videoStream) : Fail("encoding a picture failed");
    }

    bool AddSound(const int16_t* samples, int count, int64_t at) {
        // Clears every field as well as the buffer, so format, rate, count and layout are set
        // afresh for each chunk.
        av_frame_unref(soundFrame);
        soundFrame->format = AV_SAMPLE_FMT_S16;
        soundFrame->sample_rate = audio->sample_rate;
        soundFrame->nb_samples = count;
        if (av_channel_layout_copy(&soundFrame->ch_layout, &audio->ch_layout) < 0 ||
            av_frame_get_buffer(soundFrame, 0) < 0)
            return Fail("out of memory");
        std::memcpy(soundFrame->data[0], samples, static_cast<size_t>(count) * sizeof(int16_t));
        soundFrame->pts = at;
        return avcodec_send_frame(audio, soundFrame) >= 0 ? Drain(audio, audioStream) : Fail("encoding sound failed");
    }

    // A null frame tells a codec that no more input comes, so the drains run to its end. The
    // trailer follows the last packets, and the flush brings buffered bytes into 'file' before
    // WriteMovie takes them.
    bool Finish() {
        avcodec_send_frame(video, nullptr);
        avcodec_send_frame(audio, nullptr);
        if (!Drain(video, videoStream) || !Drain(audio, audioStream)) return false;
        if (av_write_trailer(format) < 0) return Fail("the AVI index cannot be written");
        avio_flush(io);
        return true;
    }
};

}  // namespace

bool WriteMovie(const MovieFormat& f, int frames, const MovieFramePainter& paint, const std::vector<int16_t>& sound,
                std::vector<uint8_t>& file, std::string& error) {
    // The sound rate must be a multiple of the frame rate so that each frame gets a whole number
    // of samples: 22050 at 15 frames a second gives 1470.
    if (f.width <= 0 || f.height <= 0 || f.width % 16 || f.height % 16 || f.framesPerSecond <= 0 || frames <= 0 ||
        f.soundRate <= 0 || f.soundRate % f.framesPerSecond) {
        error = "a movie needs whole macroblocks, a frame rate that divides the sound rate, and frames";
        return false;
    }
    Encoder encoder;
    if (!encoder.Open(f)) {
        error = encoder.error;
        return false;
    }
    const int samplesPerFrame = f.soundRate / f.framesPerSecond;
    std::vector<uint32_t> pixels(static_cast<size_t>(f.width) * f.height);
    std::vector<int16_t> silence(static_cast<size_t>(samplesPerFrame), 0);
    for (int n = 0; n < frames; ++n) {
        std::fill(pixels.begin(), pixels.end(), 0u);
        paint(n, pixels);
        size_t from = static_cast<size_t>(n) * samplesPerFrame;
        // A frame that the sound does not cover in full is silent. With 1470 samples a frame and
        // 4000 in all, frames 0 and 1 use 2940, and frame 2, which would need 4410, gets silence.
        const int16_t* chunk = from + samplesPerFrame <= sound.size() ? sound.data() + from : silence.data();
        // Picture and sound go in by turns, so neither stream runs ahead and the muxer has little
        // to hold back for interleaving.
        if (!encoder.AddPicture(pixels, n) ||
            !encoder.AddSound(chunk, samplesPerFrame, static_cast<int64_t>(n) * samplesPerFrame)) {
            error = encoder.error;
            return false;
        }
    }
    if (!encoder.Finish()) {
        error = encoder.error;
        return false;
    }
    // Reached only on success; on failure the caller's 'file' keeps what it had.
    file = std::move(encoder.file.bytes);
    return true;
}

bool WriteMovieStill(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) return false;
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_PNG);
    if (!codec) return false;
    AVCodecContext* context = avcodec_alloc_context3(codec);
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    bool written = false;
    // A failed step falls through with 'written' still false, so the frees at the end run on every
    // path from here.
    if (context && frame && packet) {
        context->width = width;
        context->height = height;
        context->pix_fmt = AV_PIX_FMT_RGB24;
        context->time_base = AVRational{1, 1};
        context->flags |= AV_CODEC_FLAG_BITEXACT;
        frame->format = AV_PIX_FMT_RGB24;
        frame->width = width;
        frame->height = height;
        if (avcodec_open2(context, codec, nullptr) >= 0 && av_frame_get_buffer(frame, 0) >= 0) {
            for (int y = 0; y < height; ++y) {
                // Rows may be padded for alignment, so each one is found by linesize and not by 3
                // * width.
                uint8_t* row = frame->data[0] + static_cast<ptrdiff_t>(y) * frame->linesize[0];
                for (int x = 0; x < width; ++x) {
                    uint32_t p = pixels[static_cast<size_t>(y) * width + x];
                    row[3 * x] = static_cast<uint8_t>(p >> 16);
                    row[3 * x + 1] = static_cast<uint8_t>(p >> 8);
                    row[3 * x + 2] = static_cast<uint8_t>(p);
                }
            }
            if (avcodec_send_frame(context, frame) >= 0 && avcodec_receive_packet(context, packet) >= 0) {
                std::ofstream out(path, std::ios::binary);
                out.write(reinterpret_cast<const char*>(packet->data), packet->size);
                // Also false when the file could not be opened, since the write then fails on the
                // stream.
                written = static_cast<bool>(out);
            }
        }
    }
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&context);
    return written;
}
