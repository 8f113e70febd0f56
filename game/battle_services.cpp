#include "game/battle_services.h"

namespace {

int Unseen = 0;
int Winner = kNoBattleWinner;

bool NoResidentFiles(std::string&, bool&) { return true; }
void Nothing() {}
void ClearWinner() { Winner = kNoBattleWinner; }
int StandInUnseen() { return Unseen; }
void StandInSetUnseen(int unseen) { Unseen = unseen; }
int StandInWinner() { return Winner; }
int NoSideRuler(int) { return 255; }
// Without a battle map the defence holds: nothing changes hands.
void DefenceHolds() { Winner = 0; }

BattleServices Make(const BattleServices& given) {
    BattleServices s = given;
    if (!s.checkResidentFiles) s.checkResidentFiles = NoResidentFiles;
    if (!s.openResidentFiles) s.openResidentFiles = Nothing;
    if (!s.closeResidentFiles) s.closeResidentFiles = Nothing;
    if (!s.setupView) s.setupView = ClearWinner;
    if (!s.isUnseen) s.isUnseen = StandInUnseen;
    if (!s.setUnseen) s.setUnseen = StandInSetUnseen;
    if (!s.getWinner) s.getWinner = StandInWinner;
    if (!s.getSideRuler) s.getSideRuler = NoSideRuler;
    if (!s.runFieldBattle) s.runFieldBattle = DefenceHolds;
    if (!s.autoBattle) s.autoBattle = DefenceHolds;
    if (!s.aftermath) s.aftermath = ClearWinner;
    return s;
}

BattleServices Services = Make({});

}  // namespace

const BattleServices& GetBattleServices() { return Services; }
void SetBattleServices(const BattleServices& services) { Services = Make(services); }
