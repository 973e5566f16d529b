/*
 * Textures are painted through their locked level 0: PaintTopLevel does the locking and hands the
 * pixels to a paint routine, for the power bar and the red skins alike. The triangle uses no
 * texture and goes straight to the device. Textures and device are reached through pointers in
 * engine records, and a null one skips that drawing.
 */
#include "texture_drawing.h"

#include <windows.h>
#include <d3d8.h>

#include "engine_binding.h"
#include "pixel_painting.h"
#include "script_objects.h"
#include "script_string.h"

namespace pinwork {
namespace {

using engine::IntToVar;

constexpr char kRedMessage[] = "Entities are now red!";
constexpr int32_t kCurrentSkin = 0;

IDirect3DTexture8* TextureOf(const engine::TextureRecord* record) {
  return record == nullptr ? nullptr : static_cast<IDirect3DTexture8*>(record->texture);
}

// Locks level 0 of the texture whole, lets `paint` fill it and unlocks it.
// False, with nothing locked, when the level cannot be described or locked.
template <typename Paint>
bool PaintTopLevel(IDirect3DTexture8* texture, Paint paint) {
  D3DSURFACE_DESC desc{};
  if (FAILED(texture->GetLevelDesc(0, &desc))) return false;
  D3DLOCKED_RECT locked{};
  if (FAILED(texture->LockRect(0, &locked, nullptr, 0))) return false;
  // The pitch goes along because a row can take more bytes than its pixels do. paint must not
  // throw, as the unlock is a plain call behind it.
  paint(LockedLevel{static_cast<uint8_t*>(locked.pBits), locked.Pitch, desc.Width,
                    desc.Height, static_cast<uint32_t>(desc.Format)});
  texture->UnlockRect(0);
  return true;
}

struct ColouredVertex {
  float x, y, z, rhw;
  DWORD colour;
};
// The size is also the stride given to DrawPrimitiveUP, and the fields follow the order the vertex
// format demands: position, then diffuse colour.
static_assert(sizeof(ColouredVertex) == 20, "20 bytes a vertex");
constexpr DWORD kColouredVertexFormat = D3DFVF_XYZRHW | D3DFVF_DIFFUSE;

// Pixel coordinates: with rhw given, Direct3D applies no transformation.
constexpr ColouredVertex kTriangle[3] = {
    {10.0f, 10.0f, 0.0f, 1.0f, 0xFFFF0000},   // red
    {310.0f, 10.0f, 0.0f, 1.0f, 0xFF0000FF},  // blue
    {10.0f, 310.0f, 0.0f, 1.0f, 0xFF00FF00},  // green
};

}  // namespace

engine::var PaintPowerBarTexture(void* bitmap, engine::var power, const void* colourString) {
  // The colour is read first, whatever becomes of the texture.
  const auto* text = static_cast<const engine::ScriptString*>(colourString);
  uint32_t colour = ParseColour(engine::StringText(text));
  if (bitmap == nullptr) return engine::kNothing;
  auto* record = reinterpret_cast<engine::TextureRecord*>(
      engine::Word(bitmap, engine::bmap::kTextureRecord));
  IDirect3DTexture8* texture = TextureOf(record);
  if (texture == nullptr) return engine::kNothing;
  bool painted = PaintTopLevel(texture, [&](const LockedLevel& level) {
    PaintPowerBar(level, power, colour);
  });
  return painted ? engine::kDone : engine::kNothing;
}

engine::var PaintEntitySkinsRed() {
  // Asking with 0 starts the walk, and an answer of 0 ends it.
  intptr_t entity = engine::DispatchService(engine::kServiceNextEntity, 0);
  while (entity != 0) {
    auto* record = reinterpret_cast<engine::TextureRecord*>(
        engine::DispatchService(engine::kServiceSkinTexture, entity, kCurrentSkin));
    if (IDirect3DTexture8* texture = TextureOf(record)) {
      PaintTopLevel(texture, [](const LockedLevel& level) { PaintRed(level); });
    }
    entity = engine::DispatchService(engine::kServiceNextEntity, entity);
  }
  // Shown even when no skin could be painted.
  engine::ShowMessage(kRedMessage);
  return engine::kNothing;
}

engine::var DrawFixedTriangle() {
  const engine::DirectXRecord* directx = engine::KeptDirectX();
  auto* device = directx == nullptr ? nullptr : static_cast<IDirect3DDevice8*>(directx->device);
  if (device == nullptr) return engine::kNothing;
  device->BeginScene();
  device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
  // The stage passes on argument 2 alone, the vertex colour, whatever texture is bound. These
  // states stay set after the call.
  device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
  device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
  // In Direct3D 8 a vertex format code is set through SetVertexShader.
  device->SetVertexShader(kColouredVertexFormat);
  device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 1, kTriangle, sizeof(ColouredVertex));
  device->EndScene();
  return engine::kNothing;
}

}  // namespace pinwork
