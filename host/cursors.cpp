// Cursor handles: the game loads cursors by resource id and shows them by
// handle; a destroyed or unknown handle is never shown.
#include <vector>

#include "host/backend.h"
#include "host/cursor_shapes.h"

namespace host {
namespace {

struct CursorSlot {
    int resourceId = 0;  // 0: the arrow
    bool alive = false;
};
std::vector<CursorSlot> slots;

CursorHandle NewHandle(int resourceId) {
    slots.push_back(CursorSlot{resourceId, true});
    return static_cast<CursorHandle>(slots.size());
}

}  // namespace

CursorHandle LoadCursor(int resourceId) {
    if (!detail::IsDirectionCursor(resourceId)) return 0;
    return NewHandle(resourceId);
}

CursorHandle LoadArrowCursor() { return NewHandle(0); }

void DestroyCursor(CursorHandle cursor) {
    if (cursor >= 1 && cursor <= static_cast<int>(slots.size())) slots[cursor - 1].alive = false;
}

void SetCursor(CursorHandle cursor) {
    if (cursor < 1 || cursor > static_cast<int>(slots.size()) || !slots[cursor - 1].alive) return;
    detail::CurrentBackend().ShowCursorImage(slots[cursor - 1].resourceId);
}

namespace detail {

void ForgetCursors() { slots.clear(); }

}  // namespace detail

}  // namespace host
