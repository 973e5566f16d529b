/*
 * Reads the last 128 bytes of a music file and splits them into the ID3v1 fields. The result
 * strings are set last, so a short file or a missing tag leaves them alone.
 */
#include "id3_tags.h"

#include <cstdio>
#include <cstring>

#include "mp3_playback.h"
#include "mp3_player.h"
#include "result_strings.h"

namespace toolvane {
namespace {

constexpr long kTagSize = 128;

// A full field has no terminating zero in the file, so the scan stops at N - 1: title[31] takes at
// most 30 bytes, year[5] at most 4.
template <size_t N>
void Field(const unsigned char* bytes, char (&text)[N]) {
  size_t length = strnlen(reinterpret_cast<const char*>(bytes), N - 1);
  std::memcpy(text, bytes, length);
  text[length] = '\0';
}

}  // namespace

bool ParseId3v1Tag(const unsigned char (&bytes)[128], Id3v1Tag* tag) {
  if (std::memcmp(bytes, "TAG", 3) != 0) return false;
  Field(bytes + 3, tag->title);
  Field(bytes + 33, tag->artist);
  Field(bytes + 63, tag->album);
  Field(bytes + 93, tag->year);
  Field(bytes + 97, tag->comment);  // an ID3v1.1 track number is cut off
  return true;
}

engine::var ReadTagIntoStrings(const char* path) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return kNothing;
  unsigned char bytes[kTagSize];
  // A file shorter than a tag cannot be positioned 128 bytes before its end.
  bool read = std::fseek(file, -kTagSize, SEEK_END) == 0 &&
              std::fread(bytes, 1, sizeof bytes, file) == sizeof bytes;
  std::fclose(file);
  Id3v1Tag tag;
  if (!read || !ParseId3v1Tag(bytes, &tag)) return kNoHandle;
  SetMp3Title(tag.title);
  SetMp3Artist(tag.artist);
  SetMp3Album(tag.album);
  SetMp3Year(tag.year);
  SetMp3Comment(tag.comment);
  return kDone;
}

engine::var ReadPlayerTagIntoStrings(engine::var handle) {
  // The player supplies only its path; the tag is read from disk, so playback is not touched.
  Mp3Player* player = FindMp3Player(handle);
  if (player == nullptr) return kRefused;
  return ReadTagIntoStrings(player->Path().c_str());
}

}  // namespace toolvane
