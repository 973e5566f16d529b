// Graphics queries and screenshots against a real Direct3D 9 device that
// the host creates on its window (under Xvfb), with the saved files read
// back pixel by pixel.
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "host_d3d9.h"
#include "plugin_fixture.h"

namespace {

using namespace testing_support;

// A colour per pixel that tells every position apart (low bits).
uint32_t Pattern(int x, int y) {
  // Red holds x, green y, and blue mixes both. For (10, 20) blue is 70 + 260 = 330, of which the
  // low byte 0x4A stays, giving 0xFF0A144A. The colours repeat every 256 pixels, so shifts smaller
  // than that are noticed.
  return 0xFF000000u | (static_cast<uint32_t>(x & 0xFF) << 16) |
         (static_cast<uint32_t>(y & 0xFF) << 8) |
         static_cast<uint32_t>((x * 7 + y * 13) & 0xFF);
}

// A picture read back from a saved file, colours as 0xRRGGBB.
struct Picture {
  int width = 0;
  int height = 0;
  // Row by row with the top row first, whatever order the file used; the readers below turn the
  // rows where needed.
  std::vector<uint32_t> pixels;
  // Does not check the position, so callers compare the size first.
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

uint32_t Read32(const std::string& data, size_t at) {
  // Past the end of the data the answer is 0, so a cut-off file yields zero sizes and is turned
  // down by the readers. The copy through memcpy also allows offsets that are not multiples of
  // four.
  uint32_t value = 0;
  if (at + 4 <= data.size()) std::memcpy(&value, data.data() + at, 4);
  return value;
}

// A DIB: BITMAPINFOHEADER at `header`, pixels at `bits` (24 or 32 bits).
bool ReadDib(const std::string& data, size_t header, size_t bits, Picture* picture) {
  int32_t width = static_cast<int32_t>(Read32(data, header + 4));
  // Has to be signed: a negative height marks a DIB whose top row is stored first.
  int32_t height = static_cast<int32_t>(Read32(data, header + 8));
  uint16_t bitCount = 0;
  if (header + 16 <= data.size()) std::memcpy(&bitCount, data.data() + header + 14, 2);
  // A header that is cut off reads as zeros and ends here as well. The picture is not touched
  // before all the checks have passed.
  if (width <= 0 || height == 0 || (bitCount != 24 && bitCount != 32)) return false;
  bool bottomUp = height > 0;
  int rows = bottomUp ? height : -height;
  size_t bytesPerPixel = bitCount / 8;
  // DIB rows are padded to a multiple of four bytes. A 24-bit row of 21 pixels has 63 bytes and
  // takes 64.
  size_t stride = (static_cast<size_t>(width) * bytesPerPixel + 3) & ~size_t{3};
  // Checks the whole pixel area once, so that the loops can read without further tests.
  if (bits + stride * rows > data.size()) return false;
  picture->width = width;
  picture->height = rows;
  picture->pixels.assign(static_cast<size_t>(width) * rows, 0);
  for (int y = 0; y < rows; ++y) {
    // In a bottom-up picture of 50 rows, row 0 of the result is stored row 49.
    size_t row = bits + stride * static_cast<size_t>(bottomUp ? rows - 1 - y : y);
    for (int x = 0; x < width; ++x) {
      const auto* p = reinterpret_cast<const unsigned char*>(data.data() + row + x * bytesPerPixel);
      // The bytes are stored blue, green, red. The fourth byte of a 32-bit pixel is left out, as
      // the pattern is compared without alpha.
      picture->pixels[static_cast<size_t>(y) * width + x] =
          (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
    }
  }
  return true;
}

// A BMP file, or a packed DIB without the file header.
bool ReadBitmapFile(const std::string& data, Picture* picture) {
  // The file header takes 14 bytes, so the DIB header starts there; the offset of the pixels is
  // stored at byte 10.
  if (data.compare(0, 2, "BM") == 0) return ReadDib(data, 14, Read32(data, 10), picture);
  uint32_t headerSize = Read32(data, 0);
  uint32_t compression = Read32(data, 16);
  // Without a file header the place of the pixels has to be worked out. With BI_BITFIELDS three
  // colour masks of four bytes follow the header, so a 40-byte header puts the pixels at 52. No
  // colour table is counted, as ReadDib accepts only 24 and 32 bits.
  size_t bits = headerSize + (compression == 3 /* BI_BITFIELDS */ ? 12 : 0);
  return ReadDib(data, 0, bits, picture);
}

// An uncompressed 32-bit DDS file's top level.
bool ReadDdsFile(const std::string& data, Picture* picture) {
  // Four bytes of signature and a header of 124 put the pixels at 128.
  if (data.compare(0, 4, "DDS ") != 0 || Read32(data, 4) != 124) return false;
  int height = static_cast<int>(Read32(data, 12));
  int width = static_cast<int>(Read32(data, 16));
  if (Read32(data, 88) != 32 || 128 + static_cast<size_t>(width) * height * 4 > data.size()) {
    return false;
  }
  picture->width = width;
  picture->height = height;
  picture->pixels.resize(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < picture->pixels.size(); ++i) {
    // DDS rows run from the top without padding here, so they are copied in order. The mask drops
    // alpha.
    picture->pixels[i] = Read32(data, 128 + i * 4) & 0xFFFFFF;
  }
  return true;
}

// Expects `picture` to be the pattern's rectangle from (left, top).
void ExpectPatternAt(const Picture& picture, int left, int top, int width, int height) {
  // The sizes have to match before At() is used below, as it does not check its arguments.
  ASSERT_EQ(picture.width, width);
  ASSERT_EQ(picture.height, height);
  int wrong = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The counter goes up only for pixels that differ, and only the first three are described;
      // the total is checked at the end. A wrong rectangle would otherwise print thousands of
      // lines.
      if (picture.At(x, y) != (Pattern(left + x, top + y) & 0xFFFFFF) && ++wrong <= 3) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex
                      << picture.At(x, y) << ", not " << (Pattern(left + x, top + y) & 0xFFFFFF);
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

// The object's reference count as it stands.
ULONG References(IUnknown* object) {
  // Release returns the count that remains, so the pair reads it and leaves it unchanged.
  object->AddRef();
  return object->Release();
}

class GraphicsTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    // The device has a back buffer of 320 by 240 pixels, which the rectangles in the tests are
    // chosen against.
    d3d = std::make_unique<host::Direct3D9Host>(*host, 320, 240);
    ASSERT_TRUE(d3d->Ready()) << "Direct3D 9 needs a display";
    ASSERT_TRUE(d3d->FillBackBuffer(&Pattern));
    file = host->DefineString("shot_file", "", 260);
    host->DefineString("DllReceiveStr1", "", 512);
  }
  void TearDown() override {
    // The Direct3D host was built on *host, so it has to go before the base class takes that down;
    // as a plain member it would outlive TearDown.
    d3d.reset();
    PluginTest::TearDown();
  }
  int32_t Screenshot(const std::string& path, int format) {
    // The path travels in a script string that the tests reuse, while the format is passed as a
    // fixed-point number.
    host->SetText("shot_file", path);
    return Call("DllScreenshot", Arg(file), IntToVar(format));
  }
  int32_t SetRect(var x, var y, var width, var height) {
    // The arguments are fixed-point and are handed on unconverted, so that tests can pass
    // fractions. The result is the bottom edge as a plain integer.
    return Call("DllScreenshotSetData", x, y, width, height);
  }

  std::unique_ptr<host::Direct3D9Host> d3d;
  engine::ScriptString* file = nullptr;
  TempFolder folder;
};

struct SaveFormat {
  const char* name;
  int code;
  // The reader that understands this format; it returns false if the file is not one.
  bool (*read)(const std::string&, Picture*);
};

class ScreenshotFormatTest : public GraphicsTest,
                             public ::testing::WithParamInterface<SaveFormat> {};

TEST_P(ScreenshotFormatTest, SavesTheRectangleOfTheBackBuffer) {
  EXPECT_EQ(SetRect(IntToVar(10), IntToVar(20), IntToVar(100), IntToVar(50)), 70)
      << "bottom, returned plain";
  std::string path = folder.File(std::string("shot.") + GetParam().name);
  // The old content is no image, so a screenshot that did not replace it would fail in the reader.
  WriteWholeFile(path, "an older file that the screenshot replaces");
  IDirect3DSurface9* backBuffer = nullptr;
  ASSERT_EQ(d3d->Device()->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer), D3D_OK);
  // GetBackBuffer has added a reference for the test itself, so the count is taken with that
  // included and compared before it is given back.
  ULONG references = References(backBuffer);
  EXPECT_EQ(Screenshot(path, GetParam().code), IntToVar(1));
  EXPECT_EQ(References(backBuffer), references) << "the back buffer is released again";
  backBuffer->Release();
  Picture picture;
  std::string saved = ReadWholeFile(path);
  ASSERT_TRUE(GetParam().read(saved, &picture)) << "an image file of " << saved.size() << " bytes: " << ::testing::PrintToString(saved.substr(0, 128));
  // Pixel (0, 0) of the file must be pixel (10, 20) of the back buffer.
  ExpectPatternAt(picture, 10, 20, 100, 50);
}

// The names double as file extensions and as the last part of the test names. A DIB may come
// without the file header, which ReadBitmapFile tells by the missing "BM".
INSTANTIATE_TEST_SUITE_P(Formats, ScreenshotFormatTest,
                         ::testing::Values(SaveFormat{"bmp", 0, &ReadBitmapFile},
                                           SaveFormat{"dds", 4, &ReadDdsFile},
                                           SaveFormat{"dib", 6, &ReadBitmapFile}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphicsTest, RectanglesWithAnEdgeAtZeroAndOtherFormatsSaveNothing) {
  EXPECT_EQ(Screenshot(folder.File("unset.bmp"), 0), IntToVar(-1)) << "never set";
  EXPECT_FALSE(FileExists(folder.File("unset.bmp")));

  // Setting the rectangle works and returns its bottom, 480; it is the screenshot that refuses an
  // edge at 0.
  EXPECT_EQ(SetRect(0, 0, IntToVar(640), IntToVar(480)), 480);
  EXPECT_EQ(Screenshot(folder.File("corner.bmp"), 0), IntToVar(-1)) << "left edge at 0";
  EXPECT_FALSE(FileExists(folder.File("corner.bmp")));

  // The right edge is 300 + 100 = 400, beyond the 320 pixels of the buffer, so the save fails. The
  // result is 1 even so, and only the untouched file shows the failure.
  SetRect(IntToVar(300), IntToVar(1), IntToVar(100), IntToVar(16));
  WriteWholeFile(folder.File("kept.bmp"), "kept");
  EXPECT_EQ(Screenshot(folder.File("kept.bmp"), 0), IntToVar(1)) << "beyond the buffer";
  EXPECT_EQ(ReadWholeFile(folder.File("kept.bmp")), "kept") << "a failed save keeps the file";

  SetRect(IntToVar(1), IntToVar(1), IntToVar(16), IntToVar(16));
  // These formats also give 1 without writing a file, so a script cannot take the 1 as proof of a
  // screenshot.
  for (int format : {1, 2, 3, 5, 7}) {
    std::string path = folder.File("format" + std::to_string(format));
    EXPECT_EQ(Screenshot(path, format), IntToVar(1)) << "format " << format;
    EXPECT_FALSE(FileExists(path)) << "format " << format;
  }
}

TEST_F(GraphicsTest, RectangleSumsAreTakenBeforeTheConversion) {
  // x 10.5 + width 20.5 gives right 31; y 20 + height 30.75 gives bottom 50.
  EXPECT_EQ(SetRect(IntToVar(10) + 512, IntToVar(20), IntToVar(20) + 512,
                    IntToVar(30) + 768),
            50);
  std::string path = folder.File("sums.bmp");
  ASSERT_EQ(Screenshot(path, 0), IntToVar(1));
  Picture picture;
  ASSERT_TRUE(ReadBitmapFile(ReadWholeFile(path), &picture));
  // Left 10.5 becomes 10 and right stays 31, which makes 21 columns; top 20 and bottom 50.75 make
  // 30 rows. Had x and width been cut separately, the right edge would be 30 and the picture only
  // 20 wide.
  ExpectPatternAt(picture, 10, 20, 21, 30);
}

TEST_F(GraphicsTest, RelativeNamesAreSavedInTheCurrentDirectory) {
  char saved[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, saved);
  ASSERT_TRUE(SetCurrentDirectoryA(folder.path().c_str()));
  SetRect(IntToVar(1), IntToVar(1), IntToVar(8), IntToVar(4));
  EXPECT_EQ(Screenshot("relative.bmp", 0), IntToVar(1));
  void* bitmap = host->DefineBmap("small_map");
  d3d->AttachTexture(bitmap, 4, 4, &Pattern);
  // The function gets the bitmap's name as text and finds the object by it, so the string's
  // content has to match the name given to DefineBmap.
  engine::ScriptString* name = host->DefineString("map_name", "small_map", 64);
  engine::ScriptString* target = host->DefineString("map_file", "relative_map.bmp", 64);
  EXPECT_EQ(Call("DllSaveBitmap", Arg(name), Arg(target)), IntToVar(1));
  // The checks since the change are EXPECTs, which do not leave the test, so the old directory is
  // restored even if one of them fails.
  SetCurrentDirectoryA(saved);

  Picture picture;
  ASSERT_TRUE(ReadBitmapFile(ReadWholeFile(folder.File("relative.bmp")), &picture));
  ExpectPatternAt(picture, 1, 1, 8, 4);
  ASSERT_TRUE(ReadBitmapFile(ReadWholeFile(folder.File("relative_map.bmp")), &picture));
  ExpectPatternAt(picture, 0, 0, 4, 4);
}

TEST_F(GraphicsTest, SaveBitmapWritesTheTopLevelOfTheBitmapsTexture) {
  void* bitmap = host->DefineBmap("logo_map");
  // The factors make this picture differ from the back buffer's pattern, so saving the wrong
  // surface would be noticed.
  auto colour = [](int x, int y) { return Pattern(x * 3, y * 5); };
  IDirect3DTexture9* texture = d3d->AttachTexture(bitmap, 64, 32, colour);
  ASSERT_NE(texture, nullptr);
  // Counted before the call, as saving has to fetch a surface of the texture and that holds a
  // reference until it is released.
  ULONG references = References(texture);
  host->DefineBmap("no_texture_map");
  engine::ScriptString* name = host->DefineString("map_name", "logo_map", 64);
  engine::ScriptString* target = host->DefineString("map_file", folder.File("logo.bmp"), 260);

  EXPECT_EQ(Call("DllSaveBitmap", Arg(name), Arg(target)), IntToVar(1));
  EXPECT_EQ(References(texture), references) << "the texture's surface is released again";
  Picture picture;
  ASSERT_TRUE(ReadBitmapFile(ReadWholeFile(folder.File("logo.bmp")), &picture));
  ASSERT_EQ(picture.width, 64);
  ASSERT_EQ(picture.height, 32);
  // Two opposite corners and one point inside are enough to notice a picture that is flipped or
  // shifted.
  EXPECT_EQ(picture.At(0, 0), colour(0, 0) & 0xFFFFFF);
  EXPECT_EQ(picture.At(63, 31), colour(63, 31) & 0xFFFFFF);
  EXPECT_EQ(picture.At(17, 9), colour(17, 9) & 0xFFFFFF);

  // Three ways to have nothing to save: a bitmap without a texture, a name that does not exist,
  // and one that belongs to a string and not to a bitmap.
  for (const char* missing : {"no_texture_map", "no_such_map", "map_file"}) {
    host->SetText("map_name", missing);
    host->SetText("map_file", folder.File(std::string(missing) + ".bmp"));
    EXPECT_EQ(Call("DllSaveBitmap", Arg(name), Arg(target)), IntToVar(-1)) << missing;
    EXPECT_FALSE(FileExists(folder.File(std::string(missing) + ".bmp"))) << missing;
  }
}

// Image files the test writes itself.
std::string Bmp24(int width, int height) {
  // A row of 37 pixels has 111 bytes and is padded to 112.
  int stride = (width * 3 + 3) & ~3;
  // 14 bytes of file header and 40 of DIB header come before the pixels. For 37 by 21 that makes
  // 54 + 112 * 21 = 2406 bytes.
  std::string data(54 + static_cast<size_t>(stride) * height, '\0');
  auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&data[at], &v, 4); };
  data[0] = 'B';
  data[1] = 'M';
  put32(2, static_cast<uint32_t>(data.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));
  data[26] = 1;   // planes
  data[28] = 24;  // bits per pixel
  // Any content will do, since the queries are checked only for size, format and levels.
  for (size_t i = 54; i < data.size(); ++i) data[i] = static_cast<char>(i * 31);
  return data;
}

std::string Dds32(int width, int height, int levels) {
  std::string data(128, '\0');
  auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&data[at], &v, 4); };
  std::memcpy(&data[0], "DDS ", 4);
  put32(4, 124);
  put32(8, 0x1 | 0x2 | 0x4 | 0x8 | 0x1000 | 0x20000);  // caps, size, pitch, format, mips
  put32(12, static_cast<uint32_t>(height));
  put32(16, static_cast<uint32_t>(width));
  put32(20, static_cast<uint32_t>(width * 4));
  put32(28, static_cast<uint32_t>(levels));
  put32(76, 32);
  put32(80, 0x40 | 0x1);  // RGB with alpha
  put32(88, 32);
  // The masks for red, green, blue and alpha. Together with the 32 bits they make the format read
  // as D3DFMT_A8R8G8B8.
  put32(92, 0x00FF0000);
  put32(96, 0x0000FF00);
  put32(100, 0x000000FF);
  put32(104, 0xFF000000);
  put32(108, 0x1000 | 0x8 | 0x400000);  // texture, complex, mipmap
  // Each level halves both sides: 16 by 8 with three levels gives 128, 32 and 8 pixels. The number
  // of levels has to stay small enough that neither side is shifted down to 0.
  for (int level = 0; level < levels; ++level) {
    data.append(static_cast<size_t>((width >> level) * (height >> level) * 4), '\x7f');
  }
  return data;
}

TEST_F(GraphicsTest, ImageQueriesReadTheFilesHeader) {
  WriteWholeFile(folder.File("picture.bmp"), Bmp24(37, 21));
  WriteWholeFile(folder.File("mipmapped.dds"), Dds32(16, 8, 3));
  WriteWholeFile(folder.File("garbage.bmp"), "not an image at all");
  // A file that is no image and one that does not exist both answer 0 to all four queries.
  struct Case {
    const char* file;
    int width, height, format, mipLevels;
  } cases[] = {
      {"picture.bmp", 37, 21, D3DFMT_R8G8B8, 1},
      {"mipmapped.dds", 16, 8, D3DFMT_A8R8G8B8, 3},
      {"garbage.bmp", 0, 0, 0, 0},
      {"missing.png", 0, 0, 0, 0},
  };
  engine::ScriptString* name = host->DefineString("image_file", "", 260);
  for (const Case& c : cases) {
    host->SetText("image_file", folder.File(c.file));
    EXPECT_EQ(Call("DllGetImageWidth", Arg(name)), IntToVar(c.width)) << c.file;
    EXPECT_EQ(Call("DllGetImageHeight", Arg(name)), IntToVar(c.height)) << c.file;
    EXPECT_EQ(Call("DllGetImageFormat", Arg(name)), IntToVar(c.format)) << c.file;
    EXPECT_EQ(Call("DllGetImageMipLevels", Arg(name)), IntToVar(c.mipLevels)) << c.file;
  }
}

TEST_F(GraphicsTest, DeviceQueriesAnswerForTheEnginesDevice) {
  D3DDISPLAYMODE mode{};
  d3d->Device()->GetDisplayMode(0, &mode);
  D3DCAPS9 caps{};
  d3d->Device()->GetDeviceCaps(&caps);
  D3DADAPTER_IDENTIFIER9 adapter{};
  d3d->Direct3D()->GetAdapterIdentifier(D3DADAPTER_DEFAULT, 0, &adapter);
  // Makes sure that the expected values were really filled in; the functions answer 0 without a
  // device, and that would match an empty structure.
  ASSERT_GT(caps.MaxTextureWidth, 0u);

  EXPECT_EQ(Call("DllGetRefreshRate"), IntToVar(static_cast<int32_t>(mode.RefreshRate)));
  EXPECT_EQ(Call("DllGetMaxTextureWidth"), IntToVar(static_cast<int32_t>(caps.MaxTextureWidth)));
  EXPECT_EQ(Call("DllGetMaxTextureHeight"), IntToVar(static_cast<int32_t>(caps.MaxTextureHeight)));
  EXPECT_EQ(Call("DllGetMaxAnisotrophy"), IntToVar(static_cast<int32_t>(caps.MaxAnisotropy)));
  EXPECT_EQ(Call("DllGetAdapterName"), IntToVar(1));
  EXPECT_EQ(host->Text("DllReceiveStr1"), adapter.Description);
  // The receiving string starts empty, so an empty description would match even if nothing had
  // been written.
  EXPECT_FALSE(host->Text("DllReceiveStr1").empty());
  EXPECT_EQ(Call("DllEnableFullscreenDialog", IntToVar(1)), IntToVar(1));
  // 512 is 0.5 in fixed-point and loses its fraction, leaving 0. The result is 1 for on and off
  // alike, so it reports that the call was made and not the new state.
  EXPECT_EQ(Call("DllEnableFullscreenDialog", 512), IntToVar(1)) << "0.5 switches it off";
}

TEST_F(GraphicsTest, WithoutADeviceTheDeviceFunctionsDoNothing) {
  // The device itself still exists in d3d; only the host stops handing it out.
  host->SetDirect3D(nullptr, nullptr);
  host->SetText("DllReceiveStr1", "kept");
  for (const char* query : {"DllGetRefreshRate", "DllGetMaxTextureWidth",
                            "DllGetMaxTextureHeight", "DllGetMaxAnisotrophy",
                            "DllGetAdapterName"}) {
    EXPECT_EQ(Call(query), 0) << query;
  }
  EXPECT_EQ(Call("DllEnableFullscreenDialog", IntToVar(1)), 0);
  EXPECT_EQ(host->Text("DllReceiveStr1"), "kept");
  // A rectangle that would be accepted with a device, so the -1 is not the one for an unset or
  // zero edge.
  SetRect(IntToVar(1), IntToVar(1), IntToVar(8), IntToVar(8));
  EXPECT_EQ(Screenshot(folder.File("nodevice.bmp"), 0), IntToVar(-1));
  EXPECT_FALSE(FileExists(folder.File("nodevice.bmp")));
}

}  // namespace
