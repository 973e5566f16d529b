#include "highscore_strings.h"

#include "engine_binding.h"

namespace pinwork {
namespace {

engine::ScriptString* bound[kHighscoreColumns];

constexpr const char* kNames[kHighscoreColumns] = {
    "highscore_pstrikeper_str", "highscore_pspares_str", "highscore_pstrikes_str",
    "highscore_pscore_str",     "highscore_pname_str",   "highscore_pindex_str"};

}  // namespace

engine::ScriptString* HighscoreString(int column) {
  return column < 0 || column >= kHighscoreColumns ? nullptr : bound[column];
}

engine::var InitHighscoreStrings() {
  for (int column = 0; column < kHighscoreColumns; ++column) {
    bound[column] = static_cast<engine::ScriptString*>(engine::FindScriptObject(kNames[column]));
  }
  return engine::kNothing;
}

}  // namespace pinwork
