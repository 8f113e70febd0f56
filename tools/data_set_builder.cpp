/*
 * Works through the manifest from top to bottom, one output per line. Each line is stripped of its
 * comment and split into words, its sources are expanded to files and read into memory, and the
 * builder of its kind turns them into bytes that are written under the output folder. A line that
 * fails ends the run with its manifest position in front of the reason, and outputs of earlier
 * lines stay on disk.
 */
#include "tools/data_set_builder.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "tools/data_file_output.h"
#include "tools/data_kinds.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// The files a source stands for: itself, or a folder's files in name order.
bool ExpandSource(const fs::path& source, std::vector<fs::path>& files, std::string& error) {
    std::error_code ec;
    if (fs::is_directory(source, ec)) {
        std::vector<fs::path> inside;
        for (const auto& item : fs::directory_iterator(source, ec)) {
            // Subfolders are skipped, not descended into.
            if (item.is_regular_file()) {
                inside.push_back(item.path());
            }
        }
        // Directory iteration has no fixed order, so sorting keeps the entry order stable. Names
        // compare as text: "10.png" comes before "2.png".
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

// An output is a plain file name, or one in a folder of the data folder
// (such as music/): no empty part, no "." or "..", no absolute path.
bool IsOutputName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    size_t start = 0;
    int parts = 0;
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        // For "music/track02.ogg" the parts are "music" and "track02.ogg", and the loop ends at
        // the second; "a/b/c" fails here on its third part.
        if (++parts > 2) return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

}  // namespace

bool BuildDataSet(const fs::path& assetsFolder, const fs::path& outFolder, const fs::path& previewFolder,
                  std::string& error) {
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
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string name, kind, word;
        // Blank and comment-only lines leave no word and are skipped, but still count in
        // lineNumber.
        if (!(words >> name)) {
            continue;
        }
        if (!(words >> kind)) {
            error = where + "no kind given for " + name;
            return false;
        }
        if (!IsOutputName(name)) {
            error = where + "an output is a plain file name or one in a folder: " + name;
            return false;
        }
        const DataKind* found = FindDataKind(kind);
        if (!found) {
            error = where + "unknown kind: " + kind;
            return false;
        }
        std::vector<fs::path> files;
        while (words >> word) {
            // Files are appended in manifest order, so a folder's sorted files stay at that
            // folder's place among the sources.
            if (!ExpandSource(assetsFolder / word, files, error)) {
                error = where + error;
                return false;
            }
        }
        DataKindInput input;
        input.assetsFolder = assetsFolder;
        input.previewFolder = previewFolder;
        input.outputName = name;
        input.sourcePaths = files;
        // Sized to match files, so sources[i] holds the bytes of sourcePaths[i].
        input.sources.resize(files.size());
        for (size_t i = 0; i < files.size(); ++i) {
            if (!ReadSourceFile(files[i], input.sources[i])) {
                error = where + "cannot read " + files[i].string();
                return false;
            }
        }
        // A fresh buffer for each line, which builders that append rely on.
        Bytes file;
        if (!found->build(input, file, error)) {
            error = where + error;
            return false;
        }
        // Makes the folder of a two-part name; for a plain name the parent is outFolder itself.
        fs::create_directories((outFolder / name).parent_path(), ec);
        if (!WriteDataFile(outFolder / name, file)) {
            error = where + "cannot write " + (outFolder / name).string();
            return false;
        }
    }
    return true;
}
