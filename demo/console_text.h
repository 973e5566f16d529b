// The demo's edge to the console. The command line arrives in UTF-16 and
// goes to the game in its ANSI code page, the code page of the game's own
// texts; what the demo prints, built in that code page, goes out as UTF-8
// (or as UTF-16 to a console window).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "options.h"

namespace demo {

// The program's arguments, without its name.
std::vector<CommandArgument> CommandLineArguments();

// The ANSI code page that the game's texts are in.
unsigned GameCodePage();

std::string WideToUtf8(const std::wstring& text);

// Prints text of the game's code page to stdout or stderr.
void Print(const std::string& text);
void PrintError(const std::string& text);
// printf into a string of the game's code page.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace demo
