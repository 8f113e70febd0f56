// mkmovie SCRIPT MOVIE PREVIEW-FOLDER [CITIES GEOGRAPHY]: paints and encodes
// one movie of the data set from its scene script (tools/movie_script.h),
// its map scene from the world's city table and geography. Each movie is a
// build step of its own, made again only when its sources or the movie code
// change, since painting its frames takes seconds.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/data_file_output.h"
#include "tools/movie_script.h"

int main(int argc, char** argv) {
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: mkmovie SCRIPT MOVIE PREVIEW-FOLDER [CITIES GEOGRAPHY]\n");
        return 2;
    }
    DataKindInput input;
    input.previewFolder = argv[3];
    input.outputName = std::filesystem::path(argv[2]).filename().string();
    input.sourcePaths = {argv[1]};
    if (argc == 6) input.sourcePaths.insert(input.sourcePaths.end(), {argv[4], argv[5]});
    input.sources.resize(input.sourcePaths.size());
    std::string error;
    std::vector<uint8_t> movie;
    bool read = true;
    for (size_t i = 0; i < input.sourcePaths.size() && read; ++i) {
        read = ReadSourceFile(input.sourcePaths[i], input.sources[i]);
        if (!read) error = "cannot read " + input.sourcePaths[i].string();
    }
    if (read && BuildMovie(input, movie, error)) {
        std::error_code made;
        std::filesystem::create_directories(std::filesystem::path(argv[2]).parent_path(), made);
        if (WriteDataFile(argv[2], movie)) return 0;
        error = std::string("cannot write ") + argv[2];
    }
    std::fprintf(stderr, "mkmovie: %s: %s\n", argv[1], error.c_str());
    return 1;
}
