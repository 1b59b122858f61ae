// The help window.
#include "app/help_window.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/help_text.h"
#include "app/pixel_font.h"
#include "app/window_geometry.h"

TFormHelp::TFormHelp()
    : TFormHelp(Page{QStringLiteral("FormHelp"), QStringLiteral("Tessarin - Hilfe"), HelpText(),
                     QStringLiteral("Hilfetext"), QRect(247, 127, 777, 587)})
{
}

TFormHelp::TFormHelp(const Page& page) : QWidget(nullptr, Qt::Window)
{
    setObjectName(page.ObjectName);
    setWindowTitle(page.Title);
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), QFont::SansSerif, 11));
    // Closing the main window ends the program, whether or not help is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 8, 745, 513);
    Memo1->setFont(PixelFont(QStringLiteral("Courier New"), QFont::TypeWriter, 11));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setReadOnly(page.ReadOnly);
    Memo1->setPlainText(page.Text);
    Memo1->setAccessibleName(page.TextName);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(680, 528, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &TFormHelp::Button1Click);

    setTabOrder(Memo1, Button1);
    PlaceWindow(*this, page.Place);
}

void TFormHelp::ShowOrRaise()
{
    show();
    raise();
    activateWindow();
}

void TFormHelp::Button1Click()
{
    hide();
}
