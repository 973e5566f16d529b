// Drawing with the engine's Direct3D 8 device: the power bar into a
// bitmap's texture, red entity skins and the fixed triangle. Every texture
// is read back after the call, pixels and row padding alike.
#include <cstring>

#include "host_d3d8.h"
#include "plugin_fixture.h"
#include "script_objects.h"

namespace {

using namespace testing_support;
using host::FloatToVar;
using host::TextureLevel;

constexpr uint8_t kUntouched = 0xA5;  // every byte before a call

// Runs the plug-in with a real Direct3D 8 device. Textures are filled with kUntouched, the export
// is called, and the whole level is read back, so that writes outside the expected pixels show.
class TextureDrawingTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    d3d = std::make_unique<host::Direct3D8Host>(*host, 640, 480);
    // A fatal failure here keeps the test body from running, so the tests can use d3d unchecked.
    ASSERT_TRUE(d3d->Ready()) << d3d->Failure();
  }
  void TearDown() override {
    // The Direct3D host was built on *host, so it has to go before the base class takes the host
    // down.
    d3d.reset();
    PluginTest::TearDown();
  }
  // A bitmap whose texture has every byte at kUntouched.
  IDirect3DTexture8* BitmapTexture(void* bmap, D3DFORMAT format, UINT width, UINT height) {
    IDirect3DTexture8* texture = d3d->CreateBmapTexture(bmap, format, width, height);
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    // Callers check the result for null themselves.
    EXPECT_NE(texture, nullptr) << "format " << format;
    if (texture != nullptr) {
      EXPECT_TRUE(host::Direct3D8Host::FillLevel(texture, kUntouched));
    }
    return texture;
  }
  // The same for an entity's skin: the texture is attached to the entity and filled before the
  // call under test.
  IDirect3DTexture8* SkinTexture(void* entity, D3DFORMAT format, UINT width, UINT height) {
    IDirect3DTexture8* texture = d3d->CreateSkinTexture(entity, format, width, height);
    EXPECT_NE(texture, nullptr) << "format " << format;
    if (texture != nullptr) {
      EXPECT_TRUE(host::Direct3D8Host::FillLevel(texture, kUntouched));
    }
    return texture;
  }
  TextureLevel Read(IDirect3DTexture8* texture) {
    TextureLevel level;
    EXPECT_TRUE(host::Direct3D8Host::ReadLevel(texture, &level));
    return level;
  }
  int32_t PaintBar(void* bmap, var power, const std::string& colour) {
    // The colour travels as a script string, so SetUpColour has to have defined "bar_colour"
    // before the first PaintBar.
    host->SetText("bar_colour", colour);
    return Call("DLLPaint_pow_bar", Arg(bmap), power, Arg(host->String("bar_colour")));
  }
  void SetUpColour() { host->DefineString("bar_colour", "", 32); }

  std::unique_ptr<host::Direct3D8Host> d3d;
};

// Every format not named here counts as 16-bit. That fits the formats used below; one with another
// pixel size would have to be added.
int PixelBytes(D3DFORMAT format) {
  return format == D3DFMT_A8R8G8B8 || format == D3DFMT_X8R8G8B8 ? 4 : 2;
}

uint32_t PixelAt(const TextureLevel& level, UINT x, UINT y) {
  return PixelBytes(level.format) == 4 ? level.Pixel32(x, y) : level.Pixel16(x, y);
}

// The pixel every row from `firstRow` on holds, rows above holding `above`;
// `pixelsChanged` false: no byte may differ from kUntouched.
void ExpectRows(const TextureLevel& level, UINT firstRow, uint32_t above, uint32_t below,
                bool pixelsChanged = true) {
  // The pitch may be larger than this. With 13 pixels of 16 bits the row data ends at byte 26, and
  // the bytes from there to the pitch are padding that must keep its fill.
  const UINT rowBytes = level.width * PixelBytes(level.format);
  for (UINT y = 0; y < level.height; ++y) {
    const uint8_t* row = level.Row(y);
    for (UINT x = 0; x < level.width && pixelsChanged; ++x) {
      ASSERT_EQ(PixelAt(level, x, y), y < firstRow ? above : below) << "pixel " << x << "," << y;
    }
    // Starts behind the pixels if they were to change, and at byte 0 if the whole row has to be
    // untouched.
    for (UINT b = pixelsChanged ? rowBytes : 0; b < static_cast<UINT>(level.pitch); ++b) {
      ASSERT_EQ(row[b], kUntouched) << "byte " << b << " of row " << y << " was written";
    }
  }
}

// ---------------------------------------------------------------- power bar

struct BarFormatCase {
  const char* name;
  D3DFORMAT format;
  const char* colour;
  uint32_t filled;
  bool painted;
};
// GoogleTest prints the parameter through this function, which gives the case name instead of the
// raw bytes of the structure.
void PrintTo(const BarFormatCase& c, std::ostream* out) { *out << c.name; }

// Keeps power and size fixed and varies the pixel format, to see how one colour text ends up in
// each kind of pixel.
class PowerBarFormatTest : public TextureDrawingTest,
                           public ::testing::WithParamInterface<BarFormatCase> {};

TEST_P(PowerBarFormatTest, QuarterPowerColoursTheBottomRows) {
  const BarFormatCase& c = GetParam();
  SetUpColour();
  void* bar = host->DefineBmap("power_bar");
  // 13 pixels a row leaves padding after the last 16-bit pixel.
  IDirect3DTexture8* texture = BitmapTexture(bar, c.format, 13, 20);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(PaintBar(bar, FloatToVar(0.25), c.colour), IntToVar(1));
  TextureLevel level = Read(texture);
  if (PixelBytes(c.format) == 2) {
    // Without padding the check of the bytes behind each row would pass without testing anything.
    EXPECT_GT(level.pitch, 26) << "a padded row is needed to see that padding stays";
  }
  ExpectRows(level, 15, 0, c.filled, c.painted);  // (1 - 0.25) x 20 rows cleared
}

// The number goes into the pixel as it stands, without conversion between formats: "ff00ff" leaves
// the alpha byte 0, and a 16-bit pixel takes the low half, so 12345678 becomes 0x5678. X1R5G5B5 is
// left alone, although the call still returns 1.
INSTANTIATE_TEST_SUITE_P(
    EveryFormat, PowerBarFormatTest,
    ::testing::Values(BarFormatCase{"A8R8G8B8", D3DFMT_A8R8G8B8, "ff00ff", 0x00FF00FF, true},
                      BarFormatCase{"X8R8G8B8", D3DFMT_X8R8G8B8, "0x80FF8000", 0x80FF8000, true},
                      BarFormatCase{"A4R4G4B4", D3DFMT_A4R4G4B4, "12345678", 0x5678, true},
                      BarFormatCase{"A1R5G5B5", D3DFMT_A1R5G5B5, "fc1f", 0xFC1F, true},
                      BarFormatCase{"R5G6B5", D3DFMT_R5G6B5, "  f800", 0xF800, true},
                      BarFormatCase{"X1R5G5B5", D3DFMT_X1R5G5B5, "7fff", 0, false}),
    [](const ::testing::TestParamInfo<BarFormatCase>& info) { return info.param.name; });

// clearedRows counts from the top; the rows below it carry the colour.
struct BarPowerCase {
  const char* name;
  double power;
  UINT height;
  UINT clearedRows;
};
void PrintTo(const BarPowerCase& c, std::ostream* out) { *out << c.name; }

class PowerBarLevelTest : public TextureDrawingTest,
                          public ::testing::WithParamInterface<BarPowerCase> {};

TEST_P(PowerBarLevelTest, FillsFromTheBottom) {
  const BarPowerCase& c = GetParam();
  SetUpColour();
  void* bar = host->DefineBmap("power_bar");
  IDirect3DTexture8* texture = BitmapTexture(bar, D3DFMT_A8R8G8B8, 8, c.height);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(PaintBar(bar, FloatToVar(c.power), "ff0000"), IntToVar(1));
  ExpectRows(Read(texture), c.clearedRows, 0, 0xFF0000);
}

// The cleared part is (1 - power) x height, cut to whole rows: a third of 10 rows gives 6.67, so 6
// are cleared and 4 filled. Powers above 1 and below 0 act like 1 and 0, which keeps the row count
// within the texture.
INSTANTIATE_TEST_SUITE_P(
    Powers, PowerBarLevelTest,
    ::testing::Values(BarPowerCase{"Full", 1.0, 64, 0}, BarPowerCase{"AboveFull", 1.5, 64, 0},
                      BarPowerCase{"Empty", 0.0, 64, 64},
                      BarPowerCase{"Negative", -0.5, 64, 64},
                      BarPowerCase{"QuarterOf100Rows", 0.25, 100, 75},
                      BarPowerCase{"ThirdOf10Rows", 1.0 / 3.0, 10, 6}),
    [](const ::testing::TestParamInfo<BarPowerCase>& info) { return info.param.name; });

// Reading stops at the first character that is no hex digit, so "12g4" gives 0x12, and a text
// without leading digits gives 0. A number too large for 32 bits becomes 0xFFFFFFFF, and so does
// -1 by wrapping around.
TEST_F(TextureDrawingTest, PowerBarColourTextReadsAsUnsignedHex) {
  SetUpColour();
  void* bar = host->DefineBmap("power_bar");
  IDirect3DTexture8* texture = BitmapTexture(bar, D3DFMT_A8R8G8B8, 4, 4);
  ASSERT_NE(texture, nullptr);
  const struct {
    const char* text;
    uint32_t colour;
  } cases[] = {{"FF8040", 0xFF8040},  {"0xdeadBEEF", 0xDEADBEEF}, {"12g4", 0x12},
               {"nothing", 0},        {"", 0},                    {"123456789", 0xFFFFFFFF},
               {"-1", 0xFFFFFFFF},    {"\t 7", 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PaintBar(bar, IntToVar(1), c.text), IntToVar(1));
    // Full power colours all four rows; row 3 is the bottom one.
    EXPECT_EQ(Read(texture).Pixel32(0, 3), c.colour);
  }
}

// Four stages of failure: no bitmap, a bitmap without a texture record, a record without a
// texture, and a texture that refuses the lock. Each has to end in 0, unlike the skipped format
// above, which returns 1.
TEST_F(TextureDrawingTest, PowerBarWithoutALockableTextureReturnsZero) {
  SetUpColour();
  void* noRecord = host->DefineBmap("bar_without_record");
  void* noTexture = host->DefineBmap("bar_without_texture");
  engine::Word(noTexture, engine::bmap::kTextureRecord) = Arg(d3d->NewTextureRecord(nullptr));
  EXPECT_EQ(PaintBar(nullptr, IntToVar(1), "ff"), 0);
  EXPECT_EQ(PaintBar(noRecord, IntToVar(1), "ff"), 0);
  EXPECT_EQ(PaintBar(noTexture, IntToVar(1), "ff"), 0);

  // A texture of the default pool cannot be locked.
  void* unlockable = host->DefineBmap("bar_in_video_memory");
  IDirect3DTexture8* texture = nullptr;
  ASSERT_EQ(d3d->Device()->CreateTexture(8, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &texture),
            D3D_OK);
  engine::Word(unlockable, engine::bmap::kTextureRecord) = Arg(d3d->NewTextureRecord(texture));
  EXPECT_EQ(PaintBar(unlockable, IntToVar(1), "ff"), 0);
  // The test created this texture straight from the device, so it holds the reference and has to
  // give it back.
  texture->Release();
}

TEST_F(TextureDrawingTest, PowerBarWithoutColourStringClearsTheBar) {
  void* bar = host->DefineBmap("power_bar");
  IDirect3DTexture8* texture = BitmapTexture(bar, D3DFMT_A8R8G8B8, 4, 4);
  ASSERT_NE(texture, nullptr);
  // A null string counts as colour 0. With full power every row is then filled with 0, and the
  // call still reports success.
  EXPECT_EQ(Call("DLLPaint_pow_bar", Arg(bar), IntToVar(1), 0), IntToVar(1));
  ExpectRows(Read(texture), 0, 0, 0);
}

// ---------------------------------------------------------------- red skins

TEST_F(TextureDrawingTest, EverySkinOfTheLevelTurnsRed) {
  // Each value sets red, and alpha where the format has it, to full: A1R5G5B5 has one alpha bit
  // and five red bits, which gives 0xFC00, while R5G6B5 has red alone and gives 0xF800. X8R8G8B8
  // gets 0xFF in its unused byte as well.
  struct Skin {
    const char* entity;
    D3DFORMAT format;
    uint32_t red;
    bool painted;
  } skins[] = {{"ball", D3DFMT_A8R8G8B8, 0xFFFF0000, true},
               {"lane", D3DFMT_X8R8G8B8, 0xFFFF0000, true},
               {"pin_1", D3DFMT_A4R4G4B4, 0xFF00, true},
               {"pin_2", D3DFMT_A1R5G5B5, 0xFC00, true},
               {"pin_3", D3DFMT_R5G6B5, 0xF800, true},
               {"gutter", D3DFMT_X1R5G5B5, 0, false}};
  std::vector<IDirect3DTexture8*> textures;
  for (const Skin& skin : skins) {
    // An entity without a skin stands before each skinned one, so the walk over the level has to
    // continue past the gaps.
    host->DefineEntity("unskinned_before_" + std::string(skin.entity));
    textures.push_back(SkinTexture(host->DefineEntity(skin.entity), skin.format, 13, 7));
    ASSERT_NE(textures.back(), nullptr);
  }
  // This one has a texture record, but no texture in it.
  host->SetSkinTexture(host->DefineEntity("skin_without_texture"), d3d->NewTextureRecord(nullptr));

  EXPECT_EQ(Call("PaintEntitiesRed"), 0);
  for (size_t i = 0; i < textures.size(); ++i) {
    SCOPED_TRACE(skins[i].entity);
    ExpectRows(Read(textures[i]), 0, 0, skins[i].red, skins[i].painted);
  }
  // One message for the whole level, not one for each entity.
  EXPECT_EQ(host->Messages(), std::vector<std::string>{"Entities are now red!"});
}

// The texture in the default pool cannot be locked. The other entity must still turn red, and the
// message still appears once.
TEST_F(TextureDrawingTest, UnlockableSkinIsPassedOver) {
  IDirect3DTexture8* locked = nullptr;
  ASSERT_EQ(d3d->Device()->CreateTexture(8, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &locked),
            D3D_OK);
  host->SetSkinTexture(host->DefineEntity("in_video_memory"), d3d->NewTextureRecord(locked));
  IDirect3DTexture8* after = SkinTexture(host->DefineEntity("after"), D3DFMT_R5G6B5, 4, 4);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(Call("PaintEntitiesRed"), 0);
  ExpectRows(Read(after), 0, 0, 0xF800);
  EXPECT_EQ(host->Messages().size(), 1u);
  locked->Release();
}

// An empty level is no error: the result is 0 and the message is shown all the same.
TEST_F(TextureDrawingTest, LevelWithoutEntitiesOnlyShowsTheMessage) {
  EXPECT_EQ(Call("PaintEntitiesRed"), 0);
  EXPECT_EQ(host->Messages(), std::vector<std::string>{"Entities are now red!"});
}

// ---------------------------------------------------------------- triangle

struct Rgb {
  int r, g, b;
};

// Splits a 32-bit pixel and drops its top byte. The caller has to check the format first, as a
// 16-bit back buffer would be misread.
Rgb BackBufferColour(const TextureLevel& level, UINT x, UINT y) {
  uint32_t pixel = level.Pixel32(x, y);
  return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
          static_cast<int>(pixel & 0xFF)};
}

TEST_F(TextureDrawingTest, TriangleIsDrawnIntoTheRenderTarget) {
  IDirect3DDevice8* device = d3d->Device();
  // Black everywhere, so that the probes outside the triangle can expect exactly 0 in each
  // channel.
  device->Clear(0, nullptr, D3DCLEAR_TARGET, D3DCOLOR_XRGB(0, 0, 0), 1.0f, 0);
  // This state and the next are set to values other than those the triangle needs, so the checks
  // at the end can tell that the call changed them.
  device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
  device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);

  EXPECT_EQ(Call("PaintD3DTriangle"), 0);

  TextureLevel target;
  ASSERT_TRUE(d3d->ReadBackBuffer(&target));
  ASSERT_TRUE(target.format == D3DFMT_X8R8G8B8 || target.format == D3DFMT_A8R8G8B8)
      << target.format;
  // Colours are blended between the corners, so each probe allows a range. At 110,110 the three
  // corners weigh about the same, and 255 / 3 = 85 lies within 70 to 100.
  const struct {
    UINT x, y;
    Rgb low, high;  // each channel within [low, high]
  } probes[] = {
      {13, 13, {230, 0, 0}, {255, 20, 20}},       // by the red corner
      {306, 12, {0, 0, 230}, {20, 20, 255}},      // by the blue corner
      {12, 306, {0, 230, 0}, {20, 255, 20}},      // by the green corner
      {110, 110, {70, 70, 70}, {100, 100, 100}},  // a third of each
      {5, 5, {0, 0, 0}, {0, 0, 0}},               // outside, above the left
      {200, 200, {0, 0, 0}, {0, 0, 0}},           // outside, beyond the long edge
      {320, 12, {0, 0, 0}, {0, 0, 0}},            // outside, right of the blue corner
  };
  for (const auto& p : probes) {
    SCOPED_TRACE(::testing::Message() << "pixel " << p.x << "," << p.y);
    Rgb colour = BackBufferColour(target, p.x, p.y);
    EXPECT_GE(colour.r, p.low.r);
    EXPECT_LE(colour.r, p.high.r);
    EXPECT_GE(colour.g, p.low.g);
    EXPECT_LE(colour.g, p.high.g);
    EXPECT_GE(colour.b, p.low.b);
    EXPECT_LE(colour.b, p.high.b);
  }

  // The states the triangle set stay set.
  DWORD value = 0;
  device->GetRenderState(D3DRS_ALPHABLENDENABLE, &value);
  EXPECT_EQ(value, static_cast<DWORD>(FALSE));
  device->GetTextureStageState(0, D3DTSS_COLOROP, &value);
  EXPECT_EQ(value, static_cast<DWORD>(D3DTOP_SELECTARG2));
  device->GetTextureStageState(0, D3DTSS_COLORARG2, &value);
  EXPECT_EQ(value, static_cast<DWORD>(D3DTA_DIFFUSE));
  // In Direct3D 8 the vertex format code is set and read through the vertex shader calls. XYZRHW
  // means the corners are given in screen coordinates, which is why the probes can name pixels
  // directly.
  device->GetVertexShader(&value);
  EXPECT_EQ(value, static_cast<DWORD>(D3DFVF_XYZRHW | D3DFVF_DIFFUSE));
}

TEST_F(TextureDrawingTest, TriangleWithoutDeviceDoesNothing) {
  // Dropping the Direct3D host takes the device pointer away from the engine, as the next line
  // confirms. TearDown resets the same pointer again, which does nothing when it is empty.
  d3d.reset();
  EXPECT_EQ(host->DirectX()->device, nullptr);
  EXPECT_EQ(Call("PaintD3DTriangle"), 0);
}

}  // namespace
