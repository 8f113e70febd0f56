/*
 * Keeps one shared accessor table, built on first use so that even static initialisers can
 * register, and answers with fallbacks while an accessor is null.
 */
#include "data/formation_services.h"

FormationServices& GetFormationServices() {
    static FormationServices services;
    return services;
}

int ListOfficerFormations(int officer, uint32_t* list) {
    const FormationServices& s = GetFormationServices();
    if (s.listKnown) return s.listKnown(officer, list);
    if (list) {
        list[0] = 0;
        list[1] = 255;
    }
    return 1;
}

int FormationValue(int (*value)(int formation, int ruler), int formation, int ruler) {
    return value ? value(formation, ruler) : 0;
}
