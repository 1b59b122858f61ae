// The German text of the window "Weitere Befehle und Tasten": every command, key and start
// option that the help text does not name, one line each, in the help text's style.
#pragma once

#include <QString>

// Numbered sections, each opened by its title and a line of "=", separated by line breaks.
QString MoreHelpText();
