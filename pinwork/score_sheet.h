// The score sheet: per frame a large and a small mark text, a frame-score
// string, a mark string and a mark bar, plus the six-ball panel. The tables
// hold references to the scripts' objects; nothing here owns them.
#pragma once

#include <cstdint>

#include "var.h"

namespace pinwork {

int32_t SetMarkTextInit();
int32_t SetMarkTextPos(engine::var x, engine::var y, engine::var dx);
int32_t SetMarkTextVisible(engine::var on);
int32_t DisplayMarkStrings();
int32_t GetMarkText(engine::var frame);
int32_t GetMarkString(engine::var kind, engine::var frame);
int32_t StringTruncate(void* target, void* source, engine::var position);
int32_t SetMarkBarEntity(void* entity, engine::var index);
int32_t InitMarkBarPanel(const engine::var* position);
int32_t SetMarkPanelColor(engine::var index, const engine::var* colour);
int32_t GetMarkBarPanel(engine::var index);
int32_t SetPanelBall();
int32_t GetPanelBall(engine::var number);

}  // namespace pinwork
