/*
 * Gets a battle ready to play: it keeps the battle data files open, loads the map, graphics and
 * music, and puts each side's units and the attackers' depot on the grid. PrepareFieldBattle
 * resets the state before it loads anything, and DeployBattleSides then works through the sides in
 * order. A person's side is placed by clicks. A computer's side is placed by scanning the grid
 * from a random cell and keeping the best score. Both routes finish in PutUnitAt, and units
 * without a legal cell are postponed by an arrival delay of 1. The archives, their open flags and
 * the defenders' reference cell are shared by the functions here.
 */
#include "battle/battle_setup.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "baselib/file.h"
#include "baselib/formatter.h"
#include "baselib/named_blocks.h"
#include "baselib/random.h"
#include "battle/battle_popups.h"
#include "battle/battle_state.h"
#include "battle/battle_status_bar.h"
#include "battle/battle_units.h"
#include "battle/battle_view.h"
#include "battle/formation.h"
#include "battle/movement.h"
#include "data/officer_table.h"
#include "data/ruler_table.h"
#include "media/compressed_archive.h"
#include "ui/message_engine.h"

namespace {

constexpr int kHEnvBytes = 30720, kHAnimeResident = 27136, kHUnitBytes = 32384, kHAnimeBytes = 124288;
// Offsets of the loaded pieces inside MGMem; none may run into the next. HENV fills 0 to 30720,
// the resident part of HANIME ends at 57856, HUNIT runs from 65536 to 97920, and the tiles take
// whatever lies beyond 131072.
constexpr uint32_t kEnvAt = 0, kAnimeAt = 30720, kUnitAt = 65536, kTilesAt = 131072;

CompressedArchive MapArchive;   // HEXMAP
CompressedArchive TileArchive;  // HEXGRP
FileObject AnimationFile;       // HANIME
// Set only by OpenBattleResidentFiles, so that closing twice does nothing the second time.
bool FilesOpen = false;

// The defenders' reference cell (where the attacker is expected).
Point ReferenceCell{kBattleNone, kBattleNone};

struct ResidentBattleFile {
    const char* name;
    int size;
    // True when the size must match exactly; false when size is only a minimum, as for the two
    // archives.
    bool exact;
};
const ResidentBattleFile kFiles[] = {
    {"A:HEXMAP.Q7", 16, false},        {"A:HEXGRP.Q7", 16, false},          {"A:HENV.Q7", kHEnvBytes, true},
    {"A:HUNIT.Q7", kHUnitBytes, true}, {"A:HANIME.Q7", kHAnimeBytes, true},
};

// Opens and closes the file for this one read. The size is checked first, so a file that is too
// short fails before any byte of out is written.
bool ReadFileInto(const char* name, int offset, int bytes, uint8_t* out) {
    FileObject file;
    if (!OpenDataFile(file, name, FileOpenRead)) return false;
    const bool ok = file.GetSize() >= offset + bytes && SeekFile(file.handle, offset, SeekFromStart) == offset &&
                    ReadFileBytes(file.handle, out, bytes) == bytes;
    CloseFile(file.handle);
    return ok;
}

bool MapOpen = false, TilesOpen = false;

bool EnsureArchive(CompressedArchive& archive, const char* name) {
    // The flag is picked by the archive's address, so any archive other than MapArchive uses
    // TilesOpen; a third archive would need its own flag. A failed open leaves the flag false, and
    // the next call tries again.
    bool& open = &archive == &MapArchive ? MapOpen : TilesOpen;
    if (!open) open = archive.Open(name, FileOpenRead) == 1;
    return open;
}

// The grid reader the battle state asks for the terrain and the zones.
bool ReadGrids(int mapNumber, uint8_t* terrain, uint8_t* zones) {
    // HEXMAP holds three runs of 47 entries: the tiles of map n at n, its zones at n + 47 and its
    // terrain at n + 94. Map 5 therefore uses entries 5, 52 and 99.
    if (!EnsureArchive(MapArchive, "A:HEXMAP.Q7") || mapNumber < 0 || mapNumber >= 47) return false;
    uint8_t buffer[kBattleCellCount];
    if (MapArchive.ReadEntry(static_cast<uint32_t>(mapNumber + 47), buffer) != kBattleCellCount) return false;
    // Zones are copied out before the terrain is read, so a failure on the second entry returns
    // false with zones already replaced.
    std::memcpy(zones, buffer, kBattleCellCount);
    if (MapArchive.ReadEntry(static_cast<uint32_t>(mapNumber + 94), buffer) != kBattleCellCount) return false;
    // Only the low four bits are kept as the terrain; 0x35 becomes 5.
    for (int i = 0; i < kBattleCellCount; ++i) terrain[i] = buffer[i] & 0x0F;
    return true;
}

int Distance(Point a, Point b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

// Tests x alone, so an unset point must carry kBattleNone in x.
bool IsSet(Point p) { return p.x != kBattleNone; }

// Defence units all share zone 6; the others use the zone of their entry edge.
int UnitZone(int officer) { return IsDefenceUnit(officer) ? 6 : GetUnitEntryEdge(officer); }

// Scans every cell from a random row and column, both wrapping; the visit
// returns false to stop.
template <typename Visit>
void ScanFromRandomCell(int startRow, int startColumn, Visit visit) {
    for (int r = 0; r < kBattleMapHeight; ++r)
        for (int c = 0; c < kBattleMapWidth; ++c)
            visit((startColumn + c) % kBattleMapWidth, (startRow + r) % kBattleMapHeight);
}

}  // namespace

// Stops at the first bad file. On false, missing tells a file that did not open from one of the
// wrong size.
bool CheckBattleResidentFiles(std::string& name, bool& missing) {
    for (const ResidentBattleFile& f : kFiles) {
        FileObject file;
        missing = !OpenDataFile(file, f.name, FileOpenRead);
        const int size = missing ? -1 : file.GetSize();
        if (!missing) CloseFile(file.handle);
        if (missing || (f.exact ? size != f.size : size < f.size)) {
            // Skips the two characters of the "A:" prefix, leaving the bare file name.
            name = f.name + 2;
            return false;
        }
    }
    return true;
}

void OpenBattleResidentFiles() {
    EnsureArchive(MapArchive, "A:HEXMAP.Q7");
    EnsureArchive(TileArchive, "A:HEXGRP.Q7");
    // A handle of -1 makes ReadBattleAnimation open the file anew for each read.
    if (!OpenDataFile(AnimationFile, "A:HANIME.Q7", FileOpenRead)) AnimationFile.handle = -1;
    SetBattleGridLoader(ReadGrids);
    FilesOpen = true;
}

void CloseBattleResidentFiles() {
    if (!FilesOpen) return;
    MapArchive.Destroy();
    TileArchive.Destroy();
    // Without clearing these, EnsureArchive would report the destroyed archives as still open.
    MapOpen = TilesOpen = false;
    if (AnimationFile.handle != -1) CloseFile(AnimationFile.handle);
    AnimationFile.handle = -1;
    FilesOpen = false;
}

bool ReadBattleAnimation(int offset, int bytes, uint8_t* out) {
    // The range must end within the file's 124288 bytes; an empty or negative request is refused.
    if (offset < 0 || bytes <= 0 || offset + bytes > kHAnimeBytes) return false;
    if (AnimationFile.handle == -1) return ReadFileInto("A:HANIME.Q7", offset, bytes, out);
    return SeekFile(AnimationFile.handle, offset, SeekFromStart) == offset &&
           ReadFileBytes(AnimationFile.handle, out, bytes) == bytes;
}

void PrepareFieldBattle() {
    ResetBattleState();
    ChooseBattleMusic(1);
    ClearPopupHover();
    LoadBattleMap();
    LoadBattleGraphics();
    NumberCastles();
}

bool LoadBattleMap() {
    SetBattleGridLoader(ReadGrids);
    const int n = GetBattleMapNumber();
    bool ok = LoadBattleGrids(n);
    // Filled before the read, so when the grids or the archive fail the map is left with 255,
    // which MarkCastleTileTaken takes as no tile.
    std::memset(BattleMapTiles, 255, sizeof BattleMapTiles);
    ok = ok && EnsureArchive(MapArchive, "A:HEXMAP.Q7") &&
         MapArchive.ReadEntry(static_cast<uint32_t>(n), BattleMapTiles) == sizeof BattleMapTiles;
    // Works from castles already recorded with their cells; PrepareFieldBattle numbers the castles
    // only after this function has run.
    for (int castle = 1; castle <= kBattleCastleCount; ++castle)
        if (!IsNoCastle(GetCastleId(castle)) && IsCastleTaken(castle)) {
            const Point c = GetCastleCell(castle);
            MarkCastleTileTaken(c.x, c.y);
        }
    return ok;
}

bool LoadBattleGraphics() {
    if (!MGMem.IsAllocated()) return false;
    bool ok = ReadFileInto("A:HENV.Q7", 0, kHEnvBytes, MGMem.pointer + kEnvAt);
    // The read stands before "&& ok" so that it is still tried when an earlier one failed.
    ok = ReadBattleAnimation(0, kHAnimeResident, MGMem.pointer + kAnimeAt) && ok;
    ok = ReadFileInto("A:HUNIT.Q7", 0, kHUnitBytes, MGMem.pointer + kUnitAt) && ok;
    if (!EnsureArchive(TileArchive, "A:HEXGRP.Q7")) return false;
    // The subtraction is unsigned, so MGMem has to be larger than kTilesAt.
    const uint32_t room = static_cast<uint32_t>(MGMem.size) - kTilesAt;
    return TileArchive.ReadEntry(0, std::span<uint8_t>(MGMem.pointer + kTilesAt, room)) != 0 && ok;
}

// Numbers run from 1, row by row from the top and left to right within a row.
void NumberCastles() {
    int k = 0;
    for (int y = 0; y < kBattleMapHeight; ++y)
        for (int x = 0; x < kBattleMapWidth; ++x) {
            if (!IsCastleCellAt(x, y) || k >= kBattleCastleCount) continue;  // a tenth castle cell is plain ground
            ++k;
            SetCastleId(k, k);
            SetCastleCell(k, x, y);
        }
    SetCastleCount(k);
}

// Each cell covers two by two tiles: cell (3, 5) has columns 6 and 7 in rows 10 and 11. The taken
// picture lies 4 tiles after the intact one, so tile 10 becomes 14. A second call on the same
// loaded map would shift it again, to 18.
void MarkCastleTileTaken(int x, int y) {
    if (!IsOnBattleMap(x, y)) return;
    for (int q = 0; q < 4; ++q) {
        const int column = 2 * x + (q & 1), row = 2 * y + q / 2;
        const int t = GetMapTile(2, column, row);
        // 255 means no tile, and the sum must stay below it, so 250 is the highest tile that
        // shifts.
        if (t != 255 && t + 4 < 255) SetMapTile(2, column, row, t + 4);
    }
}

void ChooseBattleMusic(int side) {
    const int person = GetOfficerPerson(GetRulerOfficer(GetSideRuler(side)));
    struct Group {
        int scene;
        std::initializer_list<int> persons;
    };
    // The first group listing the person decides the scene; a person in none of them gets scene 9.
    static const Group groups[] = {
        {10, {2}},
        {5, {20, 47, 58, 59, 60, 186, 274, 275, 276, 277}},
        {4, {35, 71, 193, 282, 283, 284}},
        {6, {61, 62, 63, 187, 214, 215, 272, 286, 287, 393, 398, 403}},
        {7, {67, 439}},
        {8, {250, 251, 252}},
    };
    for (const Group& g : groups)
        if (std::find(g.persons.begin(), g.persons.end(), person) != g.persons.end()) {
            SetBattleMusicScene(g.scene);
            return;
        }
    SetBattleMusicScene(9);
}

void DeployBattleSides() {
    for (int side = 1; side <= 4; ++side) {
        // 255 marks a side without a ruler, which takes no part.
        if (GetSideRuler(side) == 255) continue;
        if (IsPlayerSide(side))
            DeployPlayerSide(side);
        else
            DeployComputerSide(side);
    }
    DrawReinforcementIcons();
}

void DeployPlayerSide(int side) {
    ClearOverlayEverywhere(CellScratchMark);
    SetCurrentSide(side);
    int first = kBattleNone, previousZone = -1;
    // The count of 400 ends the walk even if the chain of units loops back on itself.
    for (int u = GetSideUnitHead(side), n = 0; u != kBattleNone && n < 400; u = GetOfficerNext(u), ++n) {
        if (GetUnitArrivalDelay(u) != 0 || CountDeployCells(u, true) == 0) {
            // A unit due now but with no cell to stand on is made to arrive later; one already
            // delayed keeps its own delay.
            if (GetUnitArrivalDelay(u) == 0) SetUnitArrivalDelay(u, 1);
            continue;
        }
        const int z = UnitZone(u);
        ShowPlacementCells(u, true, true);
        // Scrolls only when the zone changes, so the view stays still while units of one zone are
        // placed in turn.
        if (z != previousZone) ScrollToZone(z, true);
        previousZone = z;
        PlaceUnitByClick(u);
        if (first == kBattleNone) first = u;
    }
    // With every unit postponed the depot still goes to the zone of the
    // unit that arrives first.
    if (first == kBattleNone) first = EarliestUnit(side);
    if (first == kBattleNone) return;
    // Side 3 is the attackers' side, the only one with a depot.
    if (side == 3) {
        ShowPlacementCells(first, true, false);
        ScrollToZone(GetUnitEntryEdge(first), false);
        PlaceDepotByClick(first);
    }
    ShowPlacementCells(first, false, false);
}

void PutUnitAt(int x, int y, int officer) {
    // The cell is stored first because PlaceUnitOnGrid is given only the officer and no position.
    SetUnitCell(officer, x, y);
    SetUnitFacing(officer, 0);
    PlaceUnitOnGrid(officer, true);
    AddOfficerSorties(officer, 1);
    DrawStatusTroops();
    CheckCellEvents(officer);
}

void PlaceUnitByClick(int officer) {
    char text[512];
    // There is no way out but a legal cell, so the caller must first make sure CountDeployCells is
    // above zero.
    for (;;) {
        const char* format = FormatMessageWithOfficer(21000, officer);
        FormatText(text, format, FormationFullName(static_cast<Formation>(GetUnitFormation(officer))),
                   GetUnitTroops(officer));
        int x = 0, y = 0;
        if (AskBattleCell(x, y, text) == kBattleCellAnswer && CanDeployAt(x, y, officer, true)) {
            PutUnitAt(x, y, officer);
            ClearCellOverlay(x, y, CellScratchMark);
            RedrawBattleCell(x, y);
            return;
        }
    }
}

void PlaceDepotByClick(int officer) {
    // With no legal cell the loop below could never end, so the depot is left unplaced.
    if (CountDeployCells(officer, false) == 0) return;
    for (;;) {
        char text[512];
        FormatText(text, "%s", FormatMessageWithOfficer(21001, officer));
        int x = 0, y = 0;
        if (AskBattleCell(x, y, text) == kBattleCellAnswer && CanDeployAt(x, y, officer, false)) {
            SetCellOverlay(x, y, CellProvisionsDepot);
            SetProvisionsDepotCell(x, y);
            ClearCellOverlay(x, y, CellScratchMark);
            RedrawBattleCell(x, y);
            return;
        }
    }
}

void DeployComputerSide(int side) {
    uint16_t order[31];
    int keys[31];
    int n = 0;
    for (int u = GetSideUnitHead(side), k = 0; u != kBattleNone && n < 30 && k < 400; u = GetOfficerNext(u), ++k) {
        order[n] = static_cast<uint16_t>(u);
        // The ruler's 30000 puts him ahead of any unit with fewer than 29999 troops, so he is
        // placed first and the others can gather round him.
        keys[n] = IsOfficerRuler(u) ? 30000 : GetUnitTroops(u) + 1;
        ++n;
    }
    // Highest key first; equal keys keep their chain order.
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && keys[j] > keys[j - 1]; --j) {
            std::swap(keys[j], keys[j - 1]);
            std::swap(order[j], order[j - 1]);
        }
    ClearOverlayEverywhere(CellScratchMark);
    // Chosen afresh for each computer side, since placing the first defence unit clears it.
    ReferenceCell = FindAttackerArrivalCell();
    for (int i = 0; i < n; ++i) {
        const int u = order[i];
        if (GetUnitArrivalDelay(u) != 0) continue;
        if (CountDeployCells(u, true) > 0)
            PlaceUnitByScan(u, false);
        else
            SetUnitArrivalDelay(u, 1);
    }
    if (side == 3) PlaceComputerDepot();
}

// This is a fresh random pick in the zone of the earliest attacker, so the depot placed later may
// land on another cell of that zone.
Point FindAttackerArrivalCell() {
    const int a = EarliestUnit(3);
    if (a == kBattleNone) return Point(kBattleNone, kBattleNone);
    return FindDepotCell(GetUnitEntryEdge(a));
}

// The random start settles ties, because only a strictly better score replaces the best and the
// first cell visited wins. Every deployable cell scores at least 1, so starting from 0 rejects
// none.
void PlaceUnitByScan(int officer, bool ignoreZoneValue) {
    const int startRow = RandomBelow(kBattleMapHeight), startColumn = RandomBelow(kBattleMapWidth);
    Point best(kBattleNone, kBattleNone);
    int bestScore = 0;
    ScanFromRandomCell(startRow, startColumn, [&](int x, int y) {
        if (!CanDeployAt(x, y, officer, true)) return;
        const int score = ScoreDeployCell(officer, x, y, ignoreZoneValue);
        if (score > bestScore) {
            bestScore = score;
            best = Point(x, y);
        }
    });
    if (!IsSet(best)) return;
    PutUnitAt(best.x, best.y, officer);
    RedrawBattleCell(best.x, best.y);
    // Only the first defence unit is steered by distance from the attackers; later ones are drawn
    // to the units already standing.
    if (IsDefenceUnit(officer) && IsSet(ReferenceCell)) ReferenceCell = Point(kBattleNone, kBattleNone);
}

// Higher is better. A first defender in zone 6, 10 away from the reference cell, on an untaken
// castle in unblocked terrain gets 600 + 10 + 5 + 5 = 620. A later one off the castle, with two
// camp units within 3 cells, one of them the ruler at 3, gets 600 + 5 + 400 + 17 = 1022.
int ScoreDeployCell(int officer, int x, int y, bool ignoreZoneValue) {
    const Point cell(x, y);
    int score = 0;
    const int z = GetEntryZone(x, y);
    if (z < 6 || ignoreZoneValue)
        score += 1;
    else
        score += z * 100 + (IsSet(ReferenceCell) ? Distance(cell, ReferenceCell) : 0);
    const int castle = CastleAtCell(x, y);
    if (castle != kBattleNone && !IsCastleTaken(castle)) score += 5;
    if (!IsBlockedTerrain(x, y)) score += 5;
    const int camp = GetUnitCamp(officer);
    int rulerCell = -1;
    for (int side = 1; side <= 4; ++side) {
        if (GetSideRuler(side) == 255 || GetSideCamp(side) != camp) continue;
        for (int u = GetSideUnitHead(side), n = 0; u != kBattleNone && n < 400; u = GetOfficerNext(u), ++n) {
            if (!IsUnitOnMap(u)) continue;
            const Point c = GetUnitCell(u);
            // Added for each nearby unit of the camp, allied sides included, so groups outweigh
            // the terrain and castle bonuses.
            if (Distance(c, cell) < 4) score += 200;
            // Packs the cell of the first ruler found into one number; -1 means no ruler of the
            // camp is on the map.
            if (rulerCell < 0 && IsOfficerRuler(u)) rulerCell = c.x + kBattleMapWidth * c.y;
        }
    }
    if (rulerCell >= 0)
        score += std::max(20 - Distance(cell, Point(rulerCell % kBattleMapWidth, rulerCell / kBattleMapWidth)), 0);
    return score;
}

void PlaceComputerDepot() {
    const int a = EarliestUnit(3);
    Point cell(kBattleNone, kBattleNone);
    if (a != kBattleNone)
        cell = FindDepotCell(GetUnitEntryEdge(a));
    else
        for (int zone = 0; zone <= 5 && !IsSet(cell); ++zone) cell = FindDepotCell(zone);
    if (IsSet(cell)) SetCellOverlay(cell.x, cell.y, CellProvisionsDepot);
    // Called even when no cell was found, which records kBattleNone as the depot's position.
    SetProvisionsDepotCell(cell.x, cell.y);
    if (IsSet(cell)) RedrawBattleCell(cell.x, cell.y);
}

Point FindDepotCell(int zone) {
    const int startRow = RandomBelow(kBattleMapHeight), startColumn = RandomBelow(kBattleMapWidth);
    Point best(kBattleNone, kBattleNone);
    int bestScore = 0;
    ScanFromRandomCell(startRow, startColumn, [&](int x, int y) {
        if (!CanStandInZone(x, y, zone, false)) return;
        // The random part, 1 to 10, only chooses among equals. Terrain other than kind 5 weighs
        // most: a free cell there gets at least 101, while an occupied cell of kind 5 gets at most
        // 60. One number is drawn per eligible cell, so changing the scan also changes the game's
        // later random numbers.
        int score = 1 + RandomBelow(10);
        if (IsCellOccupied(x, y)) score += 50;
        if (GetTerrainKind(x, y) != 5) score += 100;
        if (score > bestScore) {
            bestScore = score;
            best = Point(x, y);
        }
    });
    return best;
}

// Leaves the view alone if a fitting cell of the zone is already visible. Otherwise it centres on
// a cell from FindZoneCell, which may be occupied even when mustBeFree is set.
void ScrollToZone(int zone, bool mustBeFree) {
    const BattleView& v = TheBattleView;
    for (int y = v.scrollRow; y < v.scrollRow + v.rows; ++y)
        for (int x = v.scrollColumn; x < v.scrollColumn + v.columns; ++x)
            if (CanStandInZone(x, y, zone, mustBeFree)) return;
    const Point c = FindZoneCell(zone);
    if (IsSet(c)) TheBattleView.CentreOn(c.x, c.y);
}

Point FindZoneCell(int zone) {
    // Only the view is moved by it, so its start comes from the view's own
    // numbers and not from the game's.
    const int startRow = ViewRandomBelow(kBattleMapHeight), startColumn = ViewRandomBelow(kBattleMapWidth);
    Point found(kBattleNone, kBattleNone);
    for (int r = 0; r < kBattleMapHeight; ++r) {
        const int y = (startRow + r) % kBattleMapHeight;
        for (int c = 0; c < kBattleMapWidth; ++c) {
            const int x = (startColumn + c) % kBattleMapWidth;
            if (CanStandInZone(x, y, zone, false)) {
                found = Point(x, y);
                break;
            }
        }
    }
    return found;
}

// Equal delays go to the unit earlier in the chain; a side without units gives kBattleNone.
int EarliestUnit(int side) {
    int best = kBattleNone, bestDelay = 0x7FFFFFFF;
    for (int u = GetSideUnitHead(side), n = 0; u != kBattleNone && n < 400; u = GetOfficerNext(u), ++n)
        if (GetUnitArrivalDelay(u) < bestDelay) {
            bestDelay = GetUnitArrivalDelay(u);
            best = u;
        }
    return best;
}
