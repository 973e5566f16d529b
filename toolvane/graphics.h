// Image-file queries, display-device queries and screenshots, through the
// engine's Direct3D 9 objects (read afresh from the DirectX record at every
// call, never kept).
#pragma once

#include <cstdint>

#include "result_codes.h"

namespace toolvane {

// Fields of an image file's header; 0 when the file cannot be read.
enum class ImageField { kWidth, kHeight, kFormat, kMipLevels };
engine::var ImageInfo(const char* file, ImageField field);

// Device queries and settings; 0 when the engine has no device.
enum class DeviceField { kRefreshRate, kMaxTextureWidth, kMaxTextureHeight,
                         kMaxAnisotropy };
engine::var DeviceInfo(DeviceField field);
engine::var EnableFullscreenDialog(bool on);
engine::var WriteAdapterName();  // into "DllReceiveStr1"

// The screenshot rectangle (right and bottom exclusive); returns bottom.
engine::var SetScreenshotRect(engine::var x, engine::var y, engine::var width,
                          engine::var height);
// -1 when the rectangle has an edge at 0 or there is no back buffer to read.
engine::var SaveScreenshot(const char* file, int32_t format);
// -1 when the bitmap has no texture level to save.
engine::var SaveBitmap(const char* bitmapName, const char* file);

}  // namespace toolvane
