// The window "Weitere Befehle und Tasten": the commands and keys that the help window does not
// name, read-only, laid out as the help window. It opens with F1 and from the menu bar.
#pragma once

#include "app/help_window.h"

class TFormMoreHelp : public TFormHelp {
    Q_OBJECT
public:
    TFormMoreHelp();
};
