// Shift-JIS (the code page with its full-width characters and user rows)
// to and from UTF-8, through iconv. A character that cannot be converted
// becomes '?', and the conversion goes on behind it.
#include <iconv.h>

#include <cerrno>

#include "host/host.h"

namespace host {
namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Converter() {
        if (handle_ != reinterpret_cast<iconv_t>(-1)) iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // 'unitLength' tells how many input bytes to skip at an unconvertible
    // or damaged character.
    template <typename UnitLength>
    std::string Convert(std::string_view input, UnitLength unitLength) {
        std::string out;
        if (handle_ == reinterpret_cast<iconv_t>(-1)) {
            for (unsigned char c : input) out += c < 0x80 ? static_cast<char>(c) : '?';
            return out;
        }
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        char buffer[256];
        while (inLeft > 0) {
            char* to = buffer;
            size_t toLeft = sizeof buffer;
            size_t result = iconv(handle_, &in, &inLeft, &to, &toLeft);
            out.append(buffer, static_cast<size_t>(to - buffer));
            if (result != static_cast<size_t>(-1)) continue;
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL (a character cut short at the end).
            size_t skip = std::min(inLeft, unitLength(std::string_view(in, inLeft)));
            in += skip;
            inLeft -= skip;
            out += '?';
            iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    iconv_t handle_;
};

size_t SjisUnit(std::string_view s) {
    unsigned char lead = static_cast<unsigned char>(s[0]);
    bool twoBytes = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
    return twoBytes && s.size() >= 2 ? 2 : 1;
}

size_t Utf8Unit(std::string_view s) {
    unsigned char lead = static_cast<unsigned char>(s[0]);
    size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    size_t n = 1;
    while (n < length && n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
    return n;
}

}  // namespace

std::string SjisToUtf8(std::string_view sjis) {
    static Converter converter("UTF-8", "CP932");
    return converter.Convert(sjis, SjisUnit);
}

std::string Utf8ToSjis(std::string_view utf8) {
    static Converter converter("CP932", "UTF-8");
    return converter.Convert(utf8, Utf8Unit);
}

}  // namespace host
