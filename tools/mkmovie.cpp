// mkmovie SCRIPT MOVIE PREVIEW-FOLDER: paints and encodes one movie of the
// data set from its scene script (tools/movie_script.h). Each movie is a
// build step of its own, made again only when its script or the movie code
// changes, since painting its frames takes seconds.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/data_file_output.h"
#include "tools/movie_script.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: mkmovie SCRIPT MOVIE PREVIEW-FOLDER\n");
        return 2;
    }
    DataKindInput input;
    input.previewFolder = argv[3];
    input.outputName = std::filesystem::path(argv[2]).filename().string();
    input.sourcePaths = {argv[1]};
    input.sources.emplace_back();
    std::string error;
    std::vector<uint8_t> movie;
    if (!ReadSourceFile(argv[1], input.sources[0])) {
        error = std::string("cannot read ") + argv[1];
    } else if (BuildMovie(input, movie, error)) {
        std::error_code made;
        std::filesystem::create_directories(std::filesystem::path(argv[2]).parent_path(), made);
        if (WriteDataFile(argv[2], movie)) return 0;
        error = std::string("cannot write ") + argv[2];
    }
    std::fprintf(stderr, "mkmovie: %s: %s\n", argv[1], error.c_str());
    return 1;
}
