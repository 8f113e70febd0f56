#include "tools/data_set_builder.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "tools/compressed_archive_writer.h"
#include "tools/data_file_output.h"
#include "tools/indexed_archive_writer.h"
#include "tools/swap_file_writer.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// The files a source stands for: itself, or a folder's files in name order.
bool ExpandSource(const fs::path& source, std::vector<fs::path>& files, std::string& error) {
    std::error_code ec;
    if (fs::is_directory(source, ec)) {
        std::vector<fs::path> inside;
        for (const auto& item : fs::directory_iterator(source, ec)) {
            if (item.is_regular_file()) {
                inside.push_back(item.path());
            }
        }
        std::sort(inside.begin(), inside.end());
        files.insert(files.end(), inside.begin(), inside.end());
        return true;
    }
    if (!fs::is_regular_file(source, ec)) {
        error = "no such source: " + source.string();
        return false;
    }
    files.push_back(source);
    return true;
}

bool BuildOne(const std::string& kind, const std::vector<Bytes>& sources, Bytes& file, std::string& error) {
    if (kind == "raw") {
        for (const Bytes& s : sources) {
            file.insert(file.end(), s.begin(), s.end());
        }
        return true;
    }
    if (kind == "indexed") {
        IndexedArchiveWriter writer;
        for (const Bytes& s : sources) {
            if (!writer.AddEntry(s)) {
                error = "an entry does not fit an indexed archive";
                return false;
            }
        }
        file = writer.Build();
        return true;
    }
    if (kind == "compressed") {
        CompressedArchiveWriter writer;
        for (const Bytes& s : sources) {
            writer.AddEntry(s);
        }
        file = writer.Build();
        if (file.empty()) {
            error = "the entries do not fit a compressed archive";
            return false;
        }
        return true;
    }
    if (kind == "swap") {
        if (!sources.empty()) {
            error = "the swap file takes no sources";
            return false;
        }
        file = SwapFileImage();
        return true;
    }
    error = "unknown kind: " + kind;
    return false;
}

}  // namespace

bool BuildDataSet(const fs::path& assetsFolder, const fs::path& outFolder, std::string& error) {
    const fs::path manifestPath = assetsFolder / "manifest.txt";
    std::ifstream manifest(manifestPath);
    if (!manifest) {
        error = "cannot read " + manifestPath.string();
        return false;
    }
    std::error_code ec;
    fs::create_directories(outFolder, ec);
    if (ec) {
        error = "cannot make " + outFolder.string() + ": " + ec.message();
        return false;
    }

    std::string line;
    for (int lineNumber = 1; std::getline(manifest, line); ++lineNumber) {
        const std::string where = manifestPath.string() + ":" + std::to_string(lineNumber) + ": ";
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string name, kind, word;
        if (!(words >> name)) {
            continue;
        }
        if (!(words >> kind)) {
            error = where + "no kind given for " + name;
            return false;
        }
        if (name.find('/') != std::string::npos || name == "." || name == "..") {
            error = where + "an output is a plain file name: " + name;
            return false;
        }
        std::vector<fs::path> files;
        while (words >> word) {
            if (!ExpandSource(assetsFolder / word, files, error)) {
                error = where + error;
                return false;
            }
        }
        std::vector<Bytes> sources(files.size());
        for (size_t i = 0; i < files.size(); ++i) {
            if (!ReadSourceFile(files[i], sources[i])) {
                error = where + "cannot read " + files[i].string();
                return false;
            }
        }
        Bytes file;
        if (!BuildOne(kind, sources, file, error)) {
            error = where + error;
            return false;
        }
        if (!WriteDataFile(outFolder / name, file)) {
            error = where + "cannot write " + (outFolder / name).string();
            return false;
        }
    }
    return true;
}
