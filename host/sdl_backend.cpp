// The SDL2 backend: a real window.
#include <cstdio>

#include "host/backend.h"

namespace host::detail {

std::unique_ptr<Backend> MakeSdlBackend(int, bool) {
    std::fprintf(stderr, "oskavel: the windowed backend is not ready yet; use --headless\n");
    return nullptr;
}

}  // namespace host::detail
