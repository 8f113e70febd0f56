// The officer tables as a new game finds them before its scenario is read:
// nobody in play, every officer dead, unlinked, of no ruler, in city 1.
#pragma once

#include "data/officer_table.h"

inline void PutNoOfficersInPlay() {
    for (int k = 1; k <= kOfficerCount; ++k) {
        OfficerState& st = GetOfficerStateRecord(k);
        st = OfficerState{};
        st.status = OfficerDead;
        st.next = kNoOfficer;
        st.ruler = 255;
        st.city = 1;
        ResetOfficerCareer(k);
    }
}
