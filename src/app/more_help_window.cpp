// The window "Weitere Befehle und Tasten", laid out as the help window.
#include "app/more_help_window.h"

#include "app/more_help_text.h"

TFormMoreHelp::TFormMoreHelp()
    : TFormHelp(Page{QStringLiteral("FormMoreHelp"), QStringLiteral("Tessarin - Weitere Befehle und Tasten"),
                     MoreHelpText(), QStringLiteral("Weitere Befehle und Tasten"),
                     // A little below and right of the help window, so that both stay in sight.
                     QRect(271, 151, 777, 587), true})
{
}
