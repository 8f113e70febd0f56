// The headless game of scripts/program_gives_every_command.txt, in which one
// person's ruler gives every order of the domestic, search and recruitment,
// schemes and special duties groups: the world check runs after every
// command and ends the game at the first problem it finds, so the game
// ends as the script ends it (exit code 1) only when the world held after
// each. The frames are compared by the program test of the same name.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "commands/main_command_table.h"
#include "data/world_check.h"
#include "host/host.h"
#include "shell/main_window.h"

namespace {

MainCommandHandler Unchecked[kCommandGroupCount];

int RunChecked(int group, int item) {
    const int result = Unchecked[group](item);
    const std::vector<std::string> problems = CheckWorldConsistency();
    if (!problems.empty()) {
        std::fprintf(stderr, "after command %d/%d: %s\n", group, item, problems.front().c_str());
        std::_Exit(70);
    }
    std::fprintf(stderr, "world checked after %d/%d\n", group, item);
    return result;
}

template <int Group>
int Checked(int item) {
    return RunChecked(Group, item);
}

template <int... Groups>
void CheckEveryGroup(std::integer_sequence<int, Groups...>) {
    ((Unchecked[Groups] = MainCommandTable[Groups],
      MainCommandTable[Groups] = Unchecked[Groups] != nullptr ? Checked<Groups> : nullptr),
     ...);
}

std::string ShotFolder() { return testing::TempDir() + "every_command_shots"; }

int PlayTheScript() {
    CheckEveryGroup(std::make_integer_sequence<int, kCommandGroupCount>{});
    std::string script = OSK_SHELL_SCRIPTS "/program_gives_every_command.txt";
    std::string data = OSK_DATA_DIR;
    // The script's frames go to a folder of the test's own, out of the data
    // folder.
    std::string shots = ShotFolder();
    char program[] = "oskavel", headless[] = "--headless", scriptFlag[] = "--script", dataFlag[] = "--data-dir",
         shotsFlag[] = "--shots";
    char* argv[] = {program,     headless,    scriptFlag,   script.data(), dataFlag,
                    data.data(), shotsFlag,   shots.data(), nullptr};
    return host::Main(8, argv, WinMain);
}

TEST(EveryCommand, TheWorldHoldsAfterEachOrderOfTheFourGroups) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Every command of the four groups, in the script's order: sabotage,
    // patrol, search, domestic, turning, rice trade, governor, recruitment,
    // riot, agent, rumours, training.
    EXPECT_EXIT(PlayTheScript(), testing::ExitedWithCode(1),
                "after 9/3.*after 11/3.*after 10/0.*after 12/0.*after 9/0.*after 11/2.*after 9/1.*after 10/1.*"
                "after 9/2.*after 11/0.*after 9/4.*after 11/1\n");
    std::filesystem::remove_all(ShotFolder());
}

}  // namespace
