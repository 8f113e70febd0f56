#include "tools/face_file_builder.h"

#include <cstdio>
#include <sstream>

#include "tools/face_generator.h"
#include "tools/picture_preview.h"
#include "tools/planar_writer.h"

namespace {

struct FaceFileShape {
    const char* name;
    int first, count;
};
// Every face number the game can draw from each file.
constexpr FaceFileShape FaceFiles[] = {
    {"KAODATA.Q7", 0, 783},
    {"KAODATAP.Q7", 0, 783},
    {"KAOEX.Q7", 783, 382},
};

bool ParseRole(const std::string& word, FaceRole& role) {
    static const struct {
        const char* name;
        FaceRole role;
    } roles[] = {
        {"person", FaceRole::Person},   {"male", FaceRole::Male},           {"female", FaceRole::Female},
        {"sage", FaceRole::Sage},       {"court", FaceRole::Court},         {"noble", FaceRole::Noble},
        {"townsman", FaceRole::Townsman}, {"townswoman", FaceRole::Townswoman}, {"envoy", FaceRole::Envoy},
        {"soldier", FaceRole::Soldier},
    };
    for (const auto& r : roles)
        if (word == r.name) {
            role = r.role;
            return true;
        }
    return false;
}

}  // namespace

bool BuildFaceFile(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    const FaceFileShape* shape = nullptr;
    for (const FaceFileShape& s : FaceFiles)
        if (input.outputName == s.name) shape = &s;
    if (!shape) {
        error = "no face file is called " + input.outputName;
        return false;
    }
    if (input.sources.size() != 1) {
        error = "a face file takes one source: the face roles";
        return false;
    }
    uint32_t seed = 0;
    std::vector<int> roleOf(static_cast<size_t>(shape->count), -1);
    std::istringstream in(std::string(input.sources[0].begin(), input.sources[0].end()));
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string word;
        if (!(words >> word)) continue;
        const std::string where = input.sourcePaths[0].filename().string() + ":" + std::to_string(lineNumber) + ": ";
        if (word == "seed") {
            if (!(words >> seed)) {
                error = where + "seed NUMBER";
                return false;
            }
            continue;
        }
        int lo = 0, hi = 0;
        std::string roleName;
        FaceRole role{};
        if (word != "faces" || !(words >> lo >> hi >> roleName) || !ParseRole(roleName, role) || lo > hi ||
            lo < shape->first || hi >= shape->first + shape->count) {
            error = where + "a line is: faces FIRST LAST ROLE, within the file's faces";
            return false;
        }
        for (int n = lo; n <= hi; ++n) roleOf[static_cast<size_t>(n - shape->first)] = static_cast<int>(role);
    }
    file.clear();
    file.reserve(static_cast<size_t>(shape->count) * FaceBytes);
    std::vector<Picture> faces;
    faces.reserve(static_cast<size_t>(shape->count));
    for (int i = 0; i < shape->count; ++i) {
        if (roleOf[static_cast<size_t>(i)] < 0) {
            error = "face " + std::to_string(shape->first + i) + " has no role";
            return false;
        }
        faces.push_back(GenerateFace(shape->first + i, static_cast<FaceRole>(roleOf[static_cast<size_t>(i)]), seed));
        if (!IsBrightened(faces.back())) {
            error = "face " + std::to_string(shape->first + i) + " has a colour below 8, which three planes cannot hold";
            return false;
        }
        const std::vector<uint8_t> record = ToPlanar(faces.back(), 3);
        file.insert(file.end(), record.begin(), record.end());
    }
    if (file.size() != static_cast<size_t>(shape->count) * FaceBytes) {
        error = "the faces do not make whole records";
        return false;
    }
    // Sheets of 128 faces for looking at.
    const std::string stem = input.outputName.substr(0, input.outputName.find('.'));
    for (size_t start = 0; start < faces.size(); start += 128) {
        std::vector<const Picture*> sheet;
        for (size_t i = start; i < faces.size() && i < start + 128; ++i) sheet.push_back(&faces[i]);
        char name[64];
        std::snprintf(name, sizeof name, "%s_%04d.png", stem.c_str(), shape->first + static_cast<int>(start));
        if (!WritePreviewSheet(input.previewFolder / "faces" / name, sheet, 16)) {
            error = "cannot write the preview " + std::string(name);
            return false;
        }
    }
    // A close look at the first faces.
    std::vector<const Picture*> close;
    for (size_t i = 0; i < faces.size() && i < 24; ++i) close.push_back(&faces[i]);
    if (!WritePreviewSheet(input.previewFolder / "faces" / (stem + "_close.png"), close, 8, 3)) {
        error = "cannot write the close preview";
        return false;
    }
    return true;
}
