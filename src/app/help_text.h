// The German help text shown in the help window.
#pragma once

#include <QString>

// 72 lines in six numbered sections, separated by line breaks.
QString HelpText();
