// What the rules on the tables and the screens read of the battle's
// formations: which ones an officer knows and their values. The formation
// table belongs to the battle, which registers its accessors here at start;
// until then nobody knows a formation but the plain one and every value is 0.
//
// Declared here:
//   FormationChartAxis, FormationServices, GetFormationServices,
//   kFormationListRoom, ListOfficerFormations, FormationValue
#pragma once

#include <cstdint>

// Room for a list of known formations: all thirteen and the end mark.
constexpr int kFormationListRoom = 14;

// One axis of the formation chart: its value with a ruler's weapons (ruler
// 255: without) and the value that fills it.
struct FormationChartAxis {
    int (*value)(int formation, int ruler);
    int full;
};

struct FormationServices {
    // The formations he knows in ascending order, then 255, into list
    // (room for 14) unless it is null; their number.
    int (*listKnown)(int officer, uint32_t* list) = nullptr;
    // 1 when he knows the formation.
    int (*knows)(int officer, int formation) = nullptr;
    int (*mobility)(int formation) = nullptr;
    // With the bonuses of the weapons the ruler owns; 255 gives the base.
    int (*attack)(int formation, int ruler) = nullptr;
    int (*defence)(int formation, int ruler) = nullptr;
    int (*bowAttack)(int formation, int ruler) = nullptr;
    int (*bowDefence)(int formation, int ruler) = nullptr;
    int (*range)(int formation, int ruler) = nullptr;
    // 0 flat, 1 mountain, 2 water.
    int (*terrainClass)(int formation) = nullptr;
    // The six axes of the formation chart, in drawing order.
    const FormationChartAxis* chartAxes = nullptr;
};

FormationServices& GetFormationServices();

// The registered accessors, or the plain formation alone and 0.
int ListOfficerFormations(int officer, uint32_t* list);
int FormationValue(int (*value)(int formation, int ruler), int formation, int ruler);
