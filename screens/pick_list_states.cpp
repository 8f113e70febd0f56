/*
 * Gives the five pick lists one shared starting state and puts the map picker back to having no
 * remembered place.
 */
#include "screens/pick_list_states.h"

#include "screens/city_list.h"
#include "screens/item_list.h"
#include "screens/map_picker.h"
#include "screens/officer_table.h"
#include "screens/rank_list.h"
#include "screens/ruler_list.h"

void ResetPickListStates(int screenWidth, int screenHeight) {
    ListState fresh;
    // The divisions drop remainders: a 640 x 480 screen gives origin 160, 120 and size 320 x 240.
    fresh.x = fresh.normalX = screenWidth / 4;
    fresh.y = fresh.normalY = screenHeight / 4;
    fresh.w = fresh.normalW = screenWidth / 2;
    fresh.h = fresh.normalH = screenHeight / 2;
    fresh.spare = Point(0, 0);
    fresh.firstRow = 0;
    fresh.firstColumn = 1;
    fresh.sortColumn = 0;
    fresh.flags = ListEnlarged;
    for (ListState* state : {&OfficerListState, &CityListState, &RulerListState, &RankListState, &ItemListState})
        *state = fresh;
    MapPickerPosition = Point(0xFFFF, 0xFFFF);
}
