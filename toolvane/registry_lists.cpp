#include "registry_lists.h"

namespace toolvane {

bool NameList::Add(const std::string& name) {
  if (text_.size() + name.size() + separator_.size() + closing_.size() > limit_) {
    return false;
  }
  text_ += name;
  text_ += separator_;
  return true;
}

bool NameList::Finish() {
  if (emptyLastLine_ && !Add("")) return false;
  text_ += closing_;  // always fits: every Add left room for it
  return true;
}

}  // namespace toolvane
