// Quoting of one program argument so that the program's start-up code reads
// it back as exactly that one argument, whatever spaces or quotes it holds.
#pragma once

#include <string>

namespace toolvane {

std::string QuoteArgument(const std::string& argument);

}  // namespace toolvane
