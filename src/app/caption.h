// The window caption that names the open game file.
#pragma once

#include <string>

// "Velkaro Tessarin    -    " and the name without its last four characters (the extension
// ".sud").
std::string CaptionFor(const std::string& gameFileName);
