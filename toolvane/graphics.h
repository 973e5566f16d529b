// Image-file queries, display-device queries and screenshots, through the
// engine's Direct3D 9 objects (read afresh from the DirectX record at every
// call, never kept).
#pragma once

#include <cstdint>

#include "var.h"

namespace toolvane {

// Fields of an image file's header; 0 when the file cannot be read.
enum class ImageField { kWidth, kHeight, kFormat, kMipLevels };
int32_t ImageInfo(const char* file, ImageField field);

// Device queries and settings; 0 when the engine has no device.
enum class DeviceField { kRefreshRate, kMaxTextureWidth, kMaxTextureHeight,
                         kMaxAnisotropy };
int32_t DeviceInfo(DeviceField field);
bool EnableFullscreenDialog(bool on);
bool WriteAdapterName();  // into "DllReceiveStr1"

// The screenshot rectangle (right and bottom exclusive); returns bottom.
int32_t SetScreenshotRect(engine::var x, engine::var y, engine::var width,
                          engine::var height);
// -1 when the rectangle has an edge at 0 or there is no back buffer to read.
int32_t SaveScreenshot(const char* file, int32_t format);
// -1 when the bitmap has no texture level to save.
int32_t SaveBitmap(const char* bitmapName, const char* file);

}  // namespace toolvane
