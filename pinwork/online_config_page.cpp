// The online service's configuration page: the player's rank text and the
// download and upload addresses, for the scripts' further use.
#include <string>

#include "online_pages.h"
#include "page_reader.h"
#include "script_values.h"

namespace pinwork {

engine::var GetHttpType(engine::ScriptString* text) {
  PageBody body = text == nullptr ? PageBody{} : OpenPage(text->chars, text->length);
  if (body.envelope == Envelope::kNoOpening) return engine::kNothing;
  if (body.envelope == Envelope::kNoEndMarker) return engine::kDone;

  OnlineConfigPage read = ReadConfigPage(body.tokens);
  if (read.rank) {
    engine::ScriptString* rank = engine::FindString("bow_highsco_rank");
    engine::CopyToString(rank, "#Rank: ");
    engine::AppendToString(rank, std::string(*read.rank).c_str());
  }
  if (read.downloadUrl) {
    engine::CopyToNamedString("download_url_str", std::string(*read.downloadUrl).c_str());
  }
  if (read.uploadUrl) {
    engine::CopyToNamedString("upload_url_str", std::string(*read.uploadUrl).c_str());
  }
  return engine::kDone;
}

}  // namespace pinwork
