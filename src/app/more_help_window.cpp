// The window "Weitere Befehle und Tasten", laid out as the help window.
#include "app/more_help_window.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/more_help_text.h"
#include "app/pixel_font.h"
#include "app/window_geometry.h"

TFormMoreHelp::TFormMoreHelp() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("FormMoreHelp"));
    setWindowTitle(QStringLiteral("Tessarin - Weitere Befehle und Tasten"));
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), QFont::SansSerif, 11));
    setAttribute(Qt::WA_QuitOnClose, false);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 8, 745, 513);
    Memo1->setFont(PixelFont(QStringLiteral("Courier New"), QFont::TypeWriter, 11));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setReadOnly(true);
    Memo1->setPlainText(MoreHelpText());
    Memo1->setAccessibleName(QStringLiteral("Weitere Befehle und Tasten"));

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(680, 528, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &QWidget::hide);

    setTabOrder(Memo1, Button1);
    // A little below and right of the help window, so that both stay in sight.
    PlaceWindow(*this, QRect(271, 151, 777, 587));
}

void TFormMoreHelp::ShowOrRaise()
{
    show();
    raise();
    activateWindow();
}
