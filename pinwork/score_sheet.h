// The score sheet: per frame a large and a small mark text, a frame-score
// string, a mark string and a mark bar, plus the six-ball panel. The tables
// hold references to the scripts' objects; nothing here owns them.
#pragma once

#include <cstdint>

#include "script_result.h"

namespace pinwork {

engine::var SetMarkTextInit();
engine::var SetMarkTextPos(engine::var x, engine::var y, engine::var dx);
engine::var SetMarkTextVisible(engine::var on);
engine::var DisplayMarkStrings();
engine::var GetMarkText(engine::var frame);
engine::var GetMarkString(engine::var kind, engine::var frame);
engine::var StringTruncate(void* target, void* source, engine::var position);
engine::var SetMarkBarEntity(void* entity, engine::var index);
engine::var InitMarkBarPanel(const engine::var* position);
engine::var SetMarkPanelColor(engine::var index, const engine::var* colour);
engine::var GetMarkBarPanel(engine::var index);
engine::var SetPanelBall();
engine::var GetPanelBall(engine::var number);

}  // namespace pinwork
