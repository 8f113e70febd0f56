// Settings kept between runs: a small text file of name=value lines in the
// user's configuration folder ($XDG_CONFIG_HOME or ~/.config, then oskavel).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "host/backend.h"

namespace host {
namespace {

namespace fs = std::filesystem;

fs::path SettingsPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    fs::path base;
    // A variable that is set but empty counts as unset. When neither variable gives a folder the
    // result is an empty path, which callers must test for.
    if (config && *config) {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) return {};
        base = fs::path(home) / ".config";
    }
    return base / "oskavel" / "settings";
}

std::map<std::string, std::string> ReadAll() {
    std::map<std::string, std::string> values;
    fs::path path = SettingsPath();
    if (path.empty()) return values;
    std::ifstream in(path);
    std::string line;
    // A file that cannot be opened ends this loop at once and yields an empty map, just like an
    // empty file.
    while (std::getline(in, line)) {
        size_t equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos) continue;
        // The split is at the first '=', so a value may itself contain '='. Spaces are kept, and
        // when a name occurs twice the later line wins.
        values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

std::string FullName(std::string_view key, std::string_view name) {
    return std::string(key) + "/" + std::string(name);
}

}  // namespace

bool ReadSetting(std::string_view key, std::string_view name, uint32_t& value) {
    auto values = ReadAll();
    auto found = values.find(FullName(key, name));
    if (found == values.end()) return false;
    char* end = nullptr;
    unsigned long number = std::strtoul(found->second.c_str(), &end, 10);
    // Rejects a value with no digits, one with trailing characters such as "12px", and one too
    // large for 32 bits. The caller's value is left untouched on every failure, so it can hold a
    // default beforehand.
    if (end == found->second.c_str() || *end != '\0' || number > 0xFFFFFFFFul) return false;
    value = static_cast<uint32_t>(number);
    return true;
}

bool WriteSetting(std::string_view key, std::string_view name, uint32_t value) {
    fs::path path = SettingsPath();
    if (path.empty()) return false;
    // The file is replaced as a whole, so the existing settings are read first and carried over;
    // only the named one changes.
    auto values = ReadAll();
    values[FullName(key, name)] = std::to_string(value);
    std::error_code error;
    // An error here is not reported by itself; the outcome of the write below decides the result.
    fs::create_directories(path.parent_path(), error);
    std::string text;
    for (const auto& [k, v] : values) text += k + '=' + v + '\n';
    return ReplaceFileSafely(path.string(), text.data(), text.size());
}

namespace detail {

std::string ReadTextSetting(std::string_view name) {
    auto values = ReadAll();
    // The name is looked up as it stands, without the "key/" prefix of the numeric settings. A
    // missing setting and an empty one both give an empty string.
    auto found = values.find(std::string(name));
    return found == values.end() ? std::string() : found->second;
}

}  // namespace detail

}  // namespace host
