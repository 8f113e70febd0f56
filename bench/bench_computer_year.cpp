// One year of scenario 1 played by the computer alone, headless with its
// presentation skipped, from a fixed seed: the month start, the seasons,
// the New Year and every computer ruler's turn with its battles (the
// computed battle and its settlement). The time of the battles is counted
// apart, and the peak memory of the process is reported.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "baselib/named_blocks.h"
#include "host/headless.h"
#include "host/host.h"
#include "tests/data/no_officers_in_play.h"
#include "tests/game/computer_game.h"

namespace {

constexpr uint32_t kSeed = 20261227;

double BattleSeconds = 0;
void (*Fight)() = nullptr;
void (*Settle)() = nullptr;
void Timed(void (*step)()) {
    const auto start = std::chrono::steady_clock::now();
    step();
    BattleSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
void TimedFight() { Timed(Fight); }
void TimedSettle() { Timed(Settle); }

bool Prepare(benchmark::State& state) {
    namespace fs = std::filesystem;
    static bool ready = false;
    if (ready) return true;
    host::headless::Start();
    const fs::path data(OSK_DATA_DIR);
    fs::current_path(data);
    if (!MGMem.IsAllocated() && MGMem.Allocate(MGMemSize(false), 1) != 1) {
        state.SkipWithError("no memory block");
        return false;
    }
    computer_game::Wire();
    BattleServices battle = GetBattleServices();
    Fight = battle.autoBattle;
    Settle = battle.aftermath;
    battle.autoBattle = TimedFight;
    battle.runFieldBattle = TimedFight;
    battle.aftermath = TimedSettle;
    SetBattleServices(battle);
    ready = true;
    return true;
}

void BM_ComputerYearOfScenarioOne(benchmark::State& state) {
    if (!Prepare(state)) return;
    double battleTotal = 0;
    int battles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PutNoOfficersInPlay();
        if (!computer_game::StartGame(1, kSeed)) {
            state.SkipWithError("scenario 1 cannot be read");
            return;
        }
        BattleSeconds = 0;
        state.ResumeTiming();
        const computer_game::Outcome& outcome = computer_game::Play(12, false);
        benchmark::DoNotOptimize(outcome.months);
        battleTotal += BattleSeconds;
        battles += outcome.battles;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["battle_ms"] = benchmark::Counter(battleTotal * 1000, benchmark::Counter::kAvgIterations);
    state.counters["battles"] = benchmark::Counter(battles, benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ComputerYearOfScenarioOne)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
