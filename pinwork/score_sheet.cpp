#include "score_sheet.h"

#include <cstdio>
#include <cstring>

#include "players.h"
#include "script_objects.h"
#include "script_values.h"

namespace pinwork {
namespace {

using engine::IntToVar;
using engine::var;
using engine::VarToInt;
using engine::Word;

constexpr int kSheetFrames = 10;
constexpr int kPanelBalls = 6;
constexpr uint32_t kShownBits = 0x4100;  // VISIBLE and the layout bit
constexpr var kBarScale = 204;           // 0.19921875
constexpr var kBarStep = 4608;           // 4.5
constexpr var kLastBarOffset = 42700;    // 41.69921875
constexpr var kBallScale = 92;           // 0.08984375

void* markPanelTexts[kSheetFrames];
void* markSmallTexts[kSheetFrames];
void* frameScoreStrings[kSheetFrames];
void* markStrings[kSheetFrames];
void* markBarTable[kSheetFrames];
void* panelBallTable[kPanelBalls + 1];  // balls 1..6

void BindNumbered(void* (&table)[kSheetFrames], const char* prefix) {
  for (int k = 0; k < kSheetFrames; ++k) {
    char name[64];
    std::snprintf(name, sizeof name, "%s%d", prefix, k + 1);
    table[k] = engine::FindScriptObject(name);
  }
}

// x + k * dx on the raw 32-bit values, wrapping as the engine's ints do.
var Offset(var base, int k, var step) {
  return static_cast<var>(static_cast<uint32_t>(base) +
                          static_cast<uint32_t>(k) * static_cast<uint32_t>(step));
}

void PlaceText(void* text, var x, var y, var layer) {
  if (text == nullptr) return;
  Word(text, engine::text::kPosX) = x;
  Word(text, engine::text::kPosY) = y;
  Word(text, engine::text::kLayer) = layer;
  Word(text, engine::text::kFlags) |= kShownBits;
}

void SetVisible(void* text, bool on) {
  if (text == nullptr) return;
  if (on) {
    Word(text, engine::text::kFlags) |= engine::text::kVisible;
  } else {
    Word(text, engine::text::kFlags) &= ~engine::text::kVisible;
  }
}

void SetColour(void* entity, var red, var green, var blue) {
  if (entity == nullptr) return;
  Word(entity, engine::entity::kRed) = red;
  Word(entity, engine::entity::kGreen) = green;
  Word(entity, engine::entity::kBlue) = blue;
}

void SetScale(void* entity, var scale) {
  Word(entity, engine::entity::kScaleX) = scale;
  Word(entity, engine::entity::kScaleY) = scale;
  Word(entity, engine::entity::kScaleZ) = scale;
}

// A frame index of the getters: above 9 counts as 9; negative names nothing.
int FrameIndex(var frame) {
  int k = VarToInt(frame);
  return k > kSheetFrames - 1 ? kSheetFrames - 1 : k;
}

int32_t Reference(void* object) { return reinterpret_cast<int32_t>(object); }

}  // namespace

int32_t SetMarkTextInit() {
  BindNumbered(markPanelTexts, "bow_marktext_panel");
  BindNumbered(markSmallTexts, "bow_marktext_small");
  BindNumbered(frameScoreStrings, "panel_string_temp");
  BindNumbered(markStrings, "bow_mts_str");
  return 1;
}

int32_t SetMarkTextPos(var x, var y, var dx) {
  for (int k = 0; k < kSheetFrames; ++k) {
    const var posX = Offset(x, k, dx);
    PlaceText(markPanelTexts[k], posX, y, IntToVar(3));
    PlaceText(markSmallTexts[k], posX, Offset(y, -1, IntToVar(20)), IntToVar(1));
  }
  return 1;
}

int32_t SetMarkTextVisible(var on) {
  const bool shown = VarToInt(on) == 1;
  for (int k = 0; k < kSheetFrames; ++k) {
    SetVisible(markPanelTexts[k], shown);
    SetVisible(markSmallTexts[k], shown);
  }
  return 0;
}

int32_t DisplayMarkStrings() {
  const PlayerInfo* record = CurrentPlayer();
  if (record == nullptr) return 0;
  for (int k = 0; k < kSheetFrames; ++k) {
    engine::CopyToString(engine::AsString(frameScoreStrings[k]), record->scoreTexts[k]);
    engine::CopyToString(engine::AsString(markStrings[k]), record->markTexts[k]);
  }
  return 0;
}

int32_t GetMarkText(var frame) {
  const int k = FrameIndex(frame);
  return k < 0 ? 0 : Reference(markPanelTexts[k]);
}

int32_t GetMarkString(var kind, var frame) {
  const int k = FrameIndex(frame);
  if (k < 0) return 0;
  switch (VarToInt(kind)) {
    case 0: return Reference(frameScoreStrings[k]);
    case 1: return Reference(markStrings[k]);
    default: return 0;
  }
}

int32_t StringTruncate(void* target, void* source, var position) {
  engine::ScriptString* string = engine::AsString(target);
  if (string == nullptr || string->chars == nullptr) return 0;
  const int32_t p = VarToInt(position);
  if (p < 0 || p > string->length - 1) return 0;
  const char* text = engine::StringText(engine::AsString(source));
  const size_t room = static_cast<size_t>(string->length - 1 - p);
  const size_t n = strnlen(text, room);
  std::memmove(string->chars + p, text, n);
  string->chars[p + n] = '\0';
  return 0;
}

int32_t SetMarkBarEntity(void* entity, var index) {
  const int i = VarToInt(index);
  if (i >= 0 && i < kSheetFrames) markBarTable[i] = entity;
  return 1;
}

int32_t InitMarkBarPanel(const var* position) {
  if (position == nullptr) return 1;
  const var x = position[0], y = position[1], z = position[2];
  for (int i = 0; i < kSheetFrames; ++i) {
    void* bar = markBarTable[i];
    if (bar == nullptr) continue;
    SetScale(bar, kBarScale);
    Word(bar, engine::entity::kX) = x;
    Word(bar, engine::entity::kY) =
        i < kSheetFrames - 1 ? Offset(y, -i, kBarStep) : Offset(y, -1, kLastBarOffset);
    Word(bar, engine::entity::kZ) = z;
    SetColour(bar, IntToVar(160), IntToVar(160), IntToVar(160));
  }
  return 1;
}

int32_t SetMarkPanelColor(var index, const var* colour) {
  const int i = VarToInt(index);
  if (i > kSheetFrames - 1) {
    SetColour(markBarTable[kSheetFrames - 1], IntToVar(160), IntToVar(160), IntToVar(160));
  } else if (i >= 0 && colour != nullptr) {
    SetColour(markBarTable[i], colour[0], colour[1], colour[2]);
  }
  return 1;
}

int32_t GetMarkBarPanel(var index) {
  const int i = VarToInt(index);
  return i < 0 || i >= kSheetFrames ? 0 : Reference(markBarTable[i]);
}

int32_t SetPanelBall() {
  for (int n = 1; n <= kPanelBalls; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "ball_b%d_ent", n);
    void* ball = engine::FindScriptObject(name);
    panelBallTable[n] = ball;
    if (ball == nullptr) continue;
    Word(ball, engine::entity::kX) = IntToVar(60);
    Word(ball, engine::entity::kY) = engine::FloatToVar(20.5);
    Word(ball, engine::entity::kZ) = engine::FloatToVar(-19.5);
    SetScale(ball, kBallScale);
  }
  return 0;
}

int32_t GetPanelBall(var number) {
  int n = VarToInt(number);
  if (n < 1) n = 1;
  return n > kPanelBalls ? 0 : Reference(panelBallTable[n]);
}

}  // namespace pinwork
