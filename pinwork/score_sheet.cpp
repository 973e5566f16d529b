/*
 * Binds the scripts' texts, strings, bars and balls into tables and writes positions, colours,
 * flags and characters straight into those objects. The tables start out null, so SetMarkTextInit,
 * SetMarkBarEntity and SetPanelBall must run before the calls that place, fill or hand out their
 * objects. The mark and score texts come from the current player's record and reach the script
 * strings when DisplayMarkStrings is called. Frames are indexed from 0, panel balls from 1.
 */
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
// Raw values count in 1/1024: 4608 / 1024 = 4.5. IntToVar would take the same number as a whole
// 4608.
constexpr var kBarScale = var::FromBits(204);         // 0.19921875
constexpr var kBarStep = var::FromBits(4608);         // 4.5
constexpr var kLastBarOffset = var::FromBits(42700);  // 41.69921875
constexpr var kBallScale = var::FromBits(92);         // 0.08984375

void* markPanelTexts[kSheetFrames];
void* markSmallTexts[kSheetFrames];
void* frameScoreStrings[kSheetFrames];
void* markStrings[kSheetFrames];
void* markBarTable[kSheetFrames];
void* panelBallTable[kPanelBalls + 1];  // balls 1..6

// Only objects of the kind the sheet writes are bound; any other is left out.
void BindNumbered(void* (&table)[kSheetFrames], const char* prefix, engine::ObjectType type) {
  for (int k = 0; k < kSheetFrames; ++k) {
    char name[64];
    // Index 0 gets the name ending in 1, index 9 the one ending in 10.
    std::snprintf(name, sizeof name, "%s%d", prefix, k + 1);
    table[k] = engine::FindObjectOfType(name, type);
  }
}

// x + k * dx on the raw 32-bit values, wrapping as the engine's ints do.
var Offset(var base, int k, var step) {
  return var::FromBits(static_cast<int32_t>(static_cast<uint32_t>(base.bits()) +
                                            static_cast<uint32_t>(k) * static_cast<uint32_t>(step.bits())));
}

// Placing also shows: a text hidden by SetMarkTextVisible becomes visible again on the next
// SetMarkTextPos.
void PlaceText(void* text, var x, var y, var layer) {
  if (text == nullptr) return;
  engine::VarAt(text, engine::text::kPosX) = x;
  engine::VarAt(text, engine::text::kPosY) = y;
  engine::VarAt(text, engine::text::kLayer) = layer;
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
  engine::VarAt(entity, engine::entity::kRed) = red;
  engine::VarAt(entity, engine::entity::kGreen) = green;
  engine::VarAt(entity, engine::entity::kBlue) = blue;
}

// Unlike SetColour this has no null test, so callers check the entity first.
void SetScale(void* entity, var scale) {
  engine::VarAt(entity, engine::entity::kScaleX) = scale;
  engine::VarAt(entity, engine::entity::kScaleY) = scale;
  engine::VarAt(entity, engine::entity::kScaleZ) = scale;
}

// A frame index of the getters: above 9 counts as 9; negative names nothing.
int FrameIndex(var frame) {
  int k = VarToInt(frame);
  return k > kSheetFrames - 1 ? kSheetFrames - 1 : k;
}

var Reference(void* object) { return engine::AddressResult(object); }

}  // namespace

engine::var SetMarkTextInit() {
  BindNumbered(markPanelTexts, "bow_marktext_panel", engine::kTypeText);
  BindNumbered(markSmallTexts, "bow_marktext_small", engine::kTypeText);
  BindNumbered(frameScoreStrings, "panel_string_temp", engine::kTypeString);
  BindNumbered(markStrings, "bow_mts_str", engine::kTypeString);
  return engine::UnscaledResult(1);
}

engine::var SetMarkTextPos(var x, var y, var dx) {
  for (int k = 0; k < kSheetFrames; ++k) {
    // With x 100 and dx 30 the third frame gets 100 + 2 * 30 = 160; its small text shares that x
    // and stands at y - 20.
    const var posX = Offset(x, k, dx);
    PlaceText(markPanelTexts[k], posX, y, IntToVar(3));
    PlaceText(markSmallTexts[k], posX, Offset(y, -1, IntToVar(20)), IntToVar(1));
  }
  return engine::UnscaledResult(1);
}

engine::var SetMarkTextVisible(var on) {
  // After the conversion to int, 1 shows the texts, while 2 or -1 hides them just as 0 does.
  const bool shown = VarToInt(on) == 1;
  for (int k = 0; k < kSheetFrames; ++k) {
    SetVisible(markPanelTexts[k], shown);
    SetVisible(markSmallTexts[k], shown);
  }
  return engine::kNothing;
}

engine::var DisplayMarkStrings() {
  const PlayerInfo* record = CurrentPlayer();
  // With no current player the strings keep what they held before.
  if (record == nullptr) return engine::kNothing;
  for (int k = 0; k < kSheetFrames; ++k) {
    engine::CopyToString(engine::AsString(frameScoreStrings[k]), record->scoreTexts[k]);
    engine::CopyToString(engine::AsString(markStrings[k]), record->markTexts[k]);
  }
  return engine::kNothing;
}

engine::var GetMarkText(var frame) {
  const int k = FrameIndex(frame);
  return k < 0 ? engine::kNothing : Reference(markPanelTexts[k]);
}

engine::var GetMarkString(var kind, var frame) {
  const int k = FrameIndex(frame);
  if (k < 0) return engine::kNothing;
  switch (VarToInt(kind)) {
    case 0: return Reference(frameScoreStrings[k]);
    case 1: return Reference(markStrings[k]);
    default: return engine::kNothing;
  }
}

engine::var StringTruncate(void* target, void* source, var position) {
  engine::ScriptString* string = engine::AsString(target);
  if (string == nullptr || string->chars == nullptr) return engine::kNothing;
  const int32_t p = VarToInt(position);
  if (p < 0 || p > string->length - 1) return engine::kNothing;
  const char* text = engine::StringText(engine::AsString(source));
  // The last place is kept for the terminator: with length 10 and position 4 the room is 5, so
  // text fills places 4..8 and the zero lands at 9 at the latest. Position 9 leaves no room and
  // copies nothing.
  const size_t room = static_cast<size_t>(string->length - 1 - p);
  const size_t n = strnlen(text, room);
  // memmove, since source and target may be the same string. Whatever stood behind the copied text
  // is cut off by the new terminator.
  std::memmove(string->chars + p, text, n);
  string->chars[p + n] = '\0';
  return engine::kNothing;
}

engine::var SetMarkBarEntity(void* entity, var index) {
  const int i = VarToInt(index);
  // An index outside 0..9 is ignored, with the same result returned. A null entity empties the
  // entry, and InitMarkBarPanel then passes over it.
  if (i >= 0 && i < kSheetFrames) markBarTable[i] = entity;
  return engine::UnscaledResult(1);
}

engine::var InitMarkBarPanel(const var* position) {
  if (position == nullptr) return engine::UnscaledResult(1);
  const var x = position[0], y = position[1], z = position[2];
  for (int i = 0; i < kSheetFrames; ++i) {
    void* bar = markBarTable[i];
    if (bar == nullptr) continue;
    SetScale(bar, kBarScale);
    // Bars go down from y by 4.5: index 2 lies at y - 9. The last bar has its own offset, y -
    // 41.69921875, where the step would give y - 40.5.
    engine::VarAt(bar, engine::entity::kX) = x;
    engine::VarAt(bar, engine::entity::kY) =
        i < kSheetFrames - 1 ? Offset(y, -i, kBarStep) : Offset(y, -1, kLastBarOffset);
    engine::VarAt(bar, engine::entity::kZ) = z;
    SetColour(bar, IntToVar(160), IntToVar(160), IntToVar(160));
  }
  return engine::UnscaledResult(1);
}

engine::var SetMarkPanelColor(var index, const var* colour) {
  const int i = VarToInt(index);
  // An index above 9 turns the last bar back to the grey of InitMarkBarPanel and needs no colour;
  // a negative index changes nothing.
  if (i > kSheetFrames - 1) {
    SetColour(markBarTable[kSheetFrames - 1], IntToVar(160), IntToVar(160), IntToVar(160));
  } else if (i >= 0 && colour != nullptr) {
    SetColour(markBarTable[i], colour[0], colour[1], colour[2]);
  }
  return engine::UnscaledResult(1);
}

engine::var GetMarkBarPanel(var index) {
  const int i = VarToInt(index);
  return i < 0 || i >= kSheetFrames ? engine::kNothing : Reference(markBarTable[i]);
}

engine::var SetPanelBall() {
  for (int n = 1; n <= kPanelBalls; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "ball_b%d_ent", n);
    void* ball = engine::FindObjectOfType(name, engine::kTypeEntity);
    // Stored before the test, so a ball that is not found leaves null in the table and not an old
    // reference.
    panelBallTable[n] = ball;
    if (ball == nullptr) continue;
    engine::VarAt(ball, engine::entity::kX) = IntToVar(60);
    engine::VarAt(ball, engine::entity::kY) = engine::FloatToVar(20.5);
    engine::VarAt(ball, engine::entity::kZ) = engine::FloatToVar(-19.5);
    SetScale(ball, kBallScale);
  }
  return engine::kNothing;
}

engine::var GetPanelBall(var number) {
  int n = VarToInt(number);
  // 0 and below give ball 1, while 7 and above give nothing.
  if (n < 1) n = 1;
  return n > kPanelBalls ? engine::kNothing : Reference(panelBallTable[n]);
}

}  // namespace pinwork
