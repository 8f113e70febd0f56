/*
 * Holds a table of 400 officer records in memory and moves it to and from the data file as
 * little-endian 16-bit words. The setters and adders change memory alone, so a result lasts only
 * once SaveTournamentRecords has run. A save writes the whole table, so load first or the stored
 * records are replaced by whatever memory holds. Win rates, ranks and the top ten are worked out
 * from the table on each request.
 */
#include "duel/tournament_records.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "baselib/file.h"
#include "data/record_io.h"
#include "duel/tournament_entrants.h"
#include "media/indexed_format.h"
#include "host/host.h"
#include "ui/message_box.h"
#include "ui/message_engine.h"

// While this is 0, TournamentRank compares with nobody and gives rank 1 to any ranked value above
// 0.
int TournamentOfficerCount = 0;

namespace {

constexpr int kClearQuestion = 13104;
constexpr int kFileErrorMessage = 13105;
constexpr int kFieldsPerRecord = 5;

TournamentRecord Records[kTournamentRecordCount];

// Views the record as five consecutive words starting at wins. The declaration order of the
// members is therefore the order in the file, and reordering them changes the file's layout.
uint16_t* Fields(TournamentRecord& r) { return &r.wins; }

// Clamping comes before the cast to 16 bits: 70000 is stored as 65000 instead of wrapping to 4464,
// and a negative value becomes 0.
int Capped(int value) { return std::clamp(value, 0, kRecordCap); }

// Stops counting at the cap; a larger value read from the file stays as it is.
void Bump(uint16_t& field) {
    if (field < kRecordCap) ++field;
}

const char* const kCriterionNames[6] = {"勝利数", "敗北数", "個人優勝", "団体優勝", "勝ち抜き", "勝率"};
const char* const kCriterionUnits[6] = {"勝", "敗", "回", "回", "人", ""};

}  // namespace

TournamentRecord& GetTournamentRecord(int officer) {
    // Both 0 and 401 end up at Records[399], so no officer number can index outside the table.
    if (officer < 1 || officer > kTournamentRecordCount) officer = kTournamentRecordCount;
    return Records[officer - 1];
}

void ShowTournamentFileError() { ShowMessage(FormatMessage(kFileErrorMessage), 0xFFFF, 0xFFFF); }

void ResetTournamentRecords() { std::fill(std::begin(Records), std::end(Records), TournamentRecord{}); }

int LoadTournamentRecords() {
    FileObject file;
    if (!OpenDataFile(file, kTournamentRecordsFile, FileOpenRead)) {
        ShowTournamentFileError();
        return 0;
    }
    // The file goes into a buffer first, so a failed or short read leaves the table in memory
    // untouched.
    std::vector<uint8_t> bytes(kTournamentRecordsSize);
    // A file of another length is not ours to read.
    const bool whole = file.GetSize() == kTournamentRecordsSize && ReadFileExactly(file, bytes.data(), kTournamentRecordsSize);
    CloseFile(file.handle);
    if (!whole) {
        ShowTournamentFileError();
        return 0;
    }
    // Ten bytes per record, two per field: the team titles of officer 3 (n = 2, f = 3) are at byte
    // 26.
    for (int n = 0; n < kTournamentRecordCount; ++n) {
        uint16_t* fields = Fields(Records[n]);
        for (int f = 0; f < kFieldsPerRecord; ++f) fields[f] = GetLittleEndian16(bytes.data() + n * 10 + f * 2);
    }
    return 1;
}

int SaveTournamentRecords() {
    // The records belong beside the data set: a missing file stays missing.
    FileObject probe;
    if (!OpenDataFile(probe, kTournamentRecordsFile, FileOpenRead)) {
        ShowTournamentFileError();
        return 0;
    }
    CloseFile(probe.handle);
    std::vector<uint8_t> bytes(kTournamentRecordsSize);
    for (int n = 0; n < kTournamentRecordCount; ++n) {
        uint16_t* fields = Fields(Records[n]);
        for (int f = 0; f < kFieldsPerRecord; ++f) PutLittleEndian16(bytes.data() + n * 10 + f * 2, fields[f]);
    }
    if (!host::ReplaceFileSafely(DataFilePath(kTournamentRecordsFile), bytes.data(), bytes.size())) {
        ShowTournamentFileError();
        return 0;
    }
    return 1;
}

int GetTournamentWins(int officer) { return GetTournamentRecord(officer).wins; }
void SetTournamentWins(int officer, int value) { GetTournamentRecord(officer).wins = static_cast<uint16_t>(Capped(value)); }
int GetTournamentLosses(int officer) { return GetTournamentRecord(officer).losses; }
void SetTournamentLosses(int officer, int value) { GetTournamentRecord(officer).losses = static_cast<uint16_t>(Capped(value)); }
int GetIndividualTitles(int officer) { return GetTournamentRecord(officer).individualTitles; }
void SetIndividualTitles(int officer, int value) {
    GetTournamentRecord(officer).individualTitles = static_cast<uint16_t>(Capped(value));
}
int GetTeamTitles(int officer) { return GetTournamentRecord(officer).teamTitles; }
void SetTeamTitles(int officer, int value) { GetTournamentRecord(officer).teamTitles = static_cast<uint16_t>(Capped(value)); }
int GetBestStreak(int officer) { return GetTournamentRecord(officer).bestStreak; }
void SetBestStreak(int officer, int value) { GetTournamentRecord(officer).bestStreak = static_cast<uint16_t>(Capped(value)); }
void AddTournamentWin(int officer) { Bump(GetTournamentRecord(officer).wins); }
void AddTournamentLoss(int officer) { Bump(GetTournamentRecord(officer).losses); }
void AddIndividualTitle(int officer) { Bump(GetTournamentRecord(officer).individualTitles); }
void AddTeamTitle(int officer) { Bump(GetTournamentRecord(officer).teamTitles); }

// Integer division rounds down: 2 wins and 1 loss give 666. One loss is enough to keep the rate
// below 1000, as 1999 wins and 1 loss give 999.
int TournamentWinRate(int officer) {
    const TournamentRecord& r = GetTournamentRecord(officer);
    const long bouts = long{r.wins} + r.losses;
    if (bouts == 0) return kNoRate;
    return static_cast<int>(long{r.wins} * 1000 / bouts);
}

const char* WinRateText(int rate) {
    // Shared by all calls, so a rate's text must be used or copied before the next call overwrites
    // it.
    static char text[8];
    if (rate == kNoRate) return "-----";
    if (rate >= 1000) return "1.000";
    std::snprintf(text, sizeof text, " .%03d", std::max(rate, 0));
    return text;
}

void FormatWinRate(Canvas& canvas, int x, int y, int rate) { canvas.PutTextAt(x, y, WinRateText(rate)); }

int RecordCriterionValue(int officer, int criterion) {
    const TournamentRecord& r = GetTournamentRecord(officer);
    switch (criterion) {
    case CriterionWins: return r.wins;
    case CriterionLosses: return r.losses;
    case CriterionIndividualTitles: return r.individualTitles;
    case CriterionTeamTitles: return r.teamTitles;
    case CriterionBestStreak: return r.bestStreak;
    default: return TournamentWinRate(officer);
    }
}

const char* RecordCriterionName(int criterion) { return kCriterionNames[std::clamp(criterion, 0, 5)]; }
const char* RecordCriterionUnit(int criterion) { return kCriterionUnits[std::clamp(criterion, 0, 5)]; }

int TournamentRank(int officer, int criterion) {
    const int v = RecordCriterionValue(officer, criterion);
    if (v == kNoRate) return kNoRate;
    int rank = 1;
    // Officers above 400 share the last record and would count it more than once.
    const int last = std::min(TournamentOfficerCount, kTournamentRecordCount);
    for (int other = 1; other <= last; ++other) {
        const int w = RecordCriterionValue(other, criterion);
        // Only strictly greater values count, so 9, 7, 7, 3 rank 1, 2, 2, 4. Without the kNoRate
        // test, an officer with no bouts would be ahead of every real rate.
        if (w != kNoRate && w > v) ++rank;
    }
    // A 0 that nobody beats means nobody has scored yet, so there is no first place to give.
    if (v == 0 && rank == 1) return kNoRate;
    return rank;
}

int ClearTournamentRecords() {
    // Any answer other than 0 empties the table; the file keeps the old records until a save.
    if (AskYesNo(FormatMessage(kClearQuestion)) == 0) return 0;
    ResetTournamentRecords();
    return 1;
}


std::vector<int> SortOfficersByCriterion(int criterion) {
    ClearEntrantTable();
    std::vector<int> officers = ListPresentOfficers(false);
    const auto key = [criterion](int o) {
        const int v = RecordCriterionValue(o, criterion);
        // Unchanged, kNoRate would sort to the top as the largest value.
        return v == kNoRate ? 0 : v;
    };
    std::stable_sort(officers.begin(), officers.end(), [&](int x, int y) { return key(x) > key(y); });
    return officers;
}

std::vector<TopTenLine> TopTenLines(int criterion) {
    std::vector<TopTenLine> lines;
    for (int o : SortOfficersByCriterion(criterion)) {
        const int v = RecordCriterionValue(o, criterion);
        // Values descend, so nothing after the first 0 can qualify. The tenth line is the last
        // even if the next officer ties with it.
        if (v == 0 || v == kNoRate || lines.size() == 10) break;
        const int position = static_cast<int>(lines.size()) + 1;
        // A tie copies the rank above it, while position keeps advancing: 9, 7, 7, 3 give 1, 2, 2,
        // 4.
        const int rank = !lines.empty() && lines.back().value == v ? lines.back().rank : position;
        lines.push_back({o, rank, v});
    }
    return lines;
}
