// The main of every test executable: the tests run on the headless backend.
#include <gtest/gtest.h>

#include "host/headless.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    host::headless::Start();
    return RUN_ALL_TESTS();
}
