/*
 * Makes the new game's data files in memory. BuildScenarioData and BuildTaikiData both run
 * BuildScenarioSet, which parses the three sources, then assembles and checks the scenarios; each
 * stores a different part of that result. The other three builders refuse sources and make their
 * starting contents from code alone.
 */
#include "tools/scenario_builders.h"

#include <string_view>

#include "data/custom_files.h"
#include "tools/indexed_archive_writer.h"
#include "tools/scenario_checks.h"
#include "tools/scenario_file_writer.h"

namespace {

// No copy is made, so the text is valid only as long as the source bytes are.
std::string_view Text(const std::vector<uint8_t>& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool NoSources(const DataKindInput& input, std::string& error) {
    if (input.sources.empty()) return true;
    error = input.outputName + " takes no sources";
    return false;
}

}  // namespace

// On false, set may be partly filled, so its contents count only after true. The sources are told
// apart by position alone: cast, scenarios, cities.
bool BuildScenarioSet(const std::vector<std::vector<uint8_t>>& sources, ScenarioSet& set, std::string& error) {
    if (sources.size() != 3) {
        error = "the scenarios need the cast, the scenario table and the city table";
        return false;
    }
    std::vector<ScenarioSource> scenarioSources;
    std::string why;
    if (!ParseCast(Text(sources[0]), set.cast, why)) {
        error = "cast: " + why;
        return false;
    }
    if (!ParseScenarioSources(Text(sources[1]), scenarioSources, why)) {
        error = "scenarios: " + why;
        return false;
    }
    if (!ParseWorldCities(Text(sources[2]), set.world, why)) {
        error = "cities: " + why;
        return false;
    }
    // The loop below asks for scenarios 1 to kScenarioCount by number, so the count has to be
    // right first.
    if (scenarioSources.size() != kScenarioCount) {
        error = "scenarios: there must be twelve";
        return false;
    }
    set.scenarios.clear();
    // Broken rules are gathered over all scenarios so that one run lists them together, while a
    // scenario that cannot be assembled ends the run at once with its own reason.
    std::string problems;
    for (int s = 1; s <= kScenarioCount; ++s) {
        ScenarioBuild build;
        if (!AssembleScenario(scenarioSources, s, set.cast, set.world, build, why)) {
            error = why;
            return false;
        }
        for (const std::string& p : CheckScenarioBuild(build, s, set.cast)) problems += p + "\n";
        // The check above has to come before this move, which hands the build's contents over.
        // Scenario 1 lands at index 0.
        set.scenarios.push_back(std::move(build));
    }
    if (!problems.empty()) {
        error = problems;
        return false;
    }
    return true;
}

bool BuildScenarioData(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    ScenarioSet set;
    if (!BuildScenarioSet(input.sources, set, error)) return false;
    std::vector<std::vector<uint8_t>> records;
    for (const ScenarioBuild& b : set.scenarios) {
        std::vector<uint8_t> record;
        if (!BuildScenarioRecord(*b.world, record, error)) return false;
        records.push_back(std::move(record));
    }
    return BuildScenarioFile(records, file, error);
}

bool BuildTaikiData(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    ScenarioSet set;
    if (!BuildScenarioSet(input.sources, set, error)) return false;
    IndexedArchiveWriter writer;
    for (const ScenarioBuild& b : set.scenarios) {
        // Entries go in by scenario order; a refused one ends the build before file is changed.
        if (!writer.AddEntry(b.taiki)) {
            error = "an entry of later years does not fit the archive";
            return false;
        }
    }
    file = writer.Build();
    return true;
}

bool BuildRegistryData(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    if (!NoSources(input, error)) return false;
    // Empty slots: charm 0 marks them; out of every list, of no ruler.
    auto world = std::make_unique<WorldImage>();
    // Officer numbers start at 1 and the tables at 0, hence the k - 1 in both lookups.
    for (int k = kFirstCustomOfficer; k < kFirstCustomOfficer + kCustomOfficerCount; ++k) {
        OfficerState& st = world->officerStates[k - 1];
        st.next = kNoOfficer;
        st.rank = 255;
        st.city = 1;
        st.ruler = 255;
        OfficerProfile& pr = world->officerProfiles[k - 1];
        pr.parent = 0xFFFF;
        pr.formations = 1;
    }
    file = BuildCustomOfficerFile(*world);
    return file.size() == static_cast<size_t>(kCustomOfficerFileSize);
}

bool BuildUserItemData(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    if (!NoSources(input, error)) return false;
    auto world = std::make_unique<WorldImage>();
    // Items are indexed by their number directly, unlike officers, and the built-in ones before
    // this range are left as the new world has them.
    for (int i = kBuiltinItemCount; i < kItemCount; ++i) {
        world->items[i].owner = kNoOfficer;
        world->items[i].next = kNoItem;
    }
    file = BuildCustomItemFile(*world);
    return file.size() == static_cast<size_t>(kCustomItemFileSize);
}

bool BuildImData(const DataKindInput& input, std::vector<uint8_t>& file, std::string& error) {
    if (!NoSources(input, error)) return false;
    // assign discards whatever file held, so the result is kImDataBytes zeros for any earlier
    // contents.
    file.assign(kImDataBytes, 0);
    return true;
}
