#include "config_file.h"

#include <cstdio>
#include <string>

#include "leading_number.h"
#include "safe_replace.h"
#include "script_values.h"
#include "xml_reader.h"

namespace pinwork {
namespace {

constexpr char kConfigPath[] = "prefs\\config.dat";
// A name read back passes through a field of 20 bytes.
constexpr size_t kMaxNameRead = 19;

struct NumberSetting {
  const char* variable;
  const char* attribute;
};
// The file's attribute order.
constexpr NumberSetting kNumbers[] = {{"bow_sound_vol", "soundvol"},
                                      {"bow_music_vol", "musicvol"},
                                      {"opt_fullscreen", "fullscreen"},
                                      {"opt_widthscreen", "widthscreen"}};

struct NameSetting {
  const char* string;
  const char* attribute;
};
constexpr NameSetting kNames[] = {{"b_player1_name", "player1"},
                                  {"b_player2_pname", "player2"}};

std::string NumberText(const char* variable) {
  engine::var value;
  engine::ReadVar(variable, &value);
  return std::to_string(engine::VarToInt(value));
}

std::string NameText(const char* string) {
  return EscapeXml(engine::StringText(engine::FindString(string)));
}

// The file's two lines as the text-mode writer has always left them: CR LF
// after the first, nothing after the second.
std::string ConfigText() {
  std::string text = "<config";
  for (const NumberSetting& number : kNumbers) {
    text += std::string(" ") + number.attribute + "=\"" + NumberText(number.variable) + "\"";
  }
  text += ">\r\n<name";
  for (const NameSetting& name : kNames) {
    text += std::string(" ") + name.attribute + "=\"" + NameText(name.string) + "\"";
  }
  text += ">";
  return text;
}

}  // namespace

engine::var SaveConfig() {
  // Written whole into a new file that replaces the old one only when
  // complete; without the folder "prefs" nothing is written.
  common::ReplaceFileContentsSafely(kConfigPath, ConfigText());
  return engine::kNothing;
}

engine::var LoadConfig() {
  XmlReader reader(kConfigPath);
  while (reader.Read()) {
    if (!reader.IsElement()) continue;
    std::string element = reader.Name();
    if (element == "config") {
      for (const NumberSetting& number : kNumbers) {
        engine::WriteInt(number.variable, LeadingNumber(reader.Attribute(number.attribute)));
      }
    } else if (element == "name") {
      for (const NameSetting& name : kNames) {
        std::string text = reader.Attribute(name.attribute).substr(0, kMaxNameRead);
        engine::CopyToNamedString(name.string, text.c_str());
      }
    }
  }
  return engine::kNothing;
}

}  // namespace pinwork
