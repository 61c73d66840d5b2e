/*
 * Marks the draw lists as possibly stale whenever a modifier changes.
 */
#include "platform/ui/canvas_modifier.h"

#include "platform/ui/draw_list.h"

namespace Platform {

void CanvasModifier::OnSettingChanged() { DrawList::Invalidate(); }

}  // namespace Platform
