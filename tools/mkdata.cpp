// mkdata ASSETS-FOLDER DATA-FOLDER PREVIEW-FOLDER: builds the game's data
// set, with previews of its pictures and sounds outside the data folder.
#include <cstdio>
#include <string>

#include "tools/data_set_builder.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: mkdata ASSETS-FOLDER DATA-FOLDER PREVIEW-FOLDER\n");
        return 2;
    }
    std::string error;
    if (!BuildDataSet(argv[1], argv[2], argv[3], error)) {
        std::fprintf(stderr, "mkdata: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
