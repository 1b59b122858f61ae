// The explanation window.
#include "app/explain_window.h"

#include <QClipboard>
#include <algorithm>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

ExplainWindow::ExplainWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("FormExplain"));
    setWindowTitle(QStringLiteral("Tessarin - Erklärung"));
    setAttribute(Qt::WA_QuitOnClose, false);
    // The player keeps the board and its keys while the window shows.
    setAttribute(Qt::WA_ShowWithoutActivating, true);

    ExplainText = new QPlainTextEdit(this);
    ExplainText->setObjectName(QStringLiteral("ExplainText"));
    ExplainText->setReadOnly(true);
    ExplainText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ExplainText->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    ButtonVerraten = new QPushButton(QStringLiteral("&Verraten"), this);
    ButtonVerraten->setObjectName(QStringLiteral("ButtonVerraten"));
    ButtonVerraten->setToolTip(QStringLiteral("Zeigt eine Ziffer aus der Lösung des Rätsels, ohne sie zu setzen"));
    ButtonKopieren = new QPushButton(QStringLiteral("&Kopieren"), this);
    ButtonKopieren->setObjectName(QStringLiteral("ButtonKopieren"));
    ButtonKopieren->setToolTip(QStringLiteral("Kopiert den Text in die Zwischenablage"));
    ButtonSchliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    ButtonSchliessen->setObjectName(QStringLiteral("ButtonSchliessen"));
    connect(ButtonVerraten, &QPushButton::clicked, this, &ExplainWindow::VerratenClick);
    connect(ButtonKopieren, &QPushButton::clicked, this, &ExplainWindow::KopierenClick);
    connect(ButtonSchliessen, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonVerraten);
    buttons->addStretch();
    buttons->addWidget(ButtonKopieren);
    buttons->addWidget(ButtonSchliessen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ExplainText);
    layout->addLayout(buttons);
    ButtonVerraten->hide();
    resize(420, 300);
}

void ExplainWindow::ShowStep(const ExplainedStep& step)
{
    offer_.reset();
    if (step.Kind == StepKind::Stuck) offer_ = step.Digit;
    offerText_ = FromUtf8(step.Reveal);
    SetText(FromUtf8(step.Text));
    ButtonVerraten->setVisible(offer_.has_value());
    ButtonVerraten->setEnabled(true);
    ShowBesideOwner();
}

void ExplainWindow::ShowPath(const SolutionPath& path)
{
    offer_.reset();
    QStringList lines;
    for (const std::string& line : PathLines(path)) lines << FromUtf8(line);
    SetText(lines.join(QLatin1Char('\n')));
    ButtonVerraten->hide();
    ShowBesideOwner();
}

QString ExplainWindow::Text() const
{
    return ExplainText->toPlainText();
}

void ExplainWindow::VerratenClick()
{
    if (!offer_) return;
    ExplainText->appendPlainText(QStringLiteral("\nVerraten: ") + offerText_);
    ButtonVerraten->setEnabled(false);
    if (MarkCells) MarkCells({Cell{offer_->Col, offer_->Row}});
}

void ExplainWindow::KopierenClick()
{
    QGuiApplication::clipboard()->setText(Text());
}

void ExplainWindow::SetText(const QString& text)
{
    ExplainText->setPlainText(text);
}

void ExplainWindow::ShowBesideOwner()
{
    if (!besideOwner_ && parentWidget() != nullptr) {
        besideOwner_ = true;
        const QRect board = parentWidget()->frameGeometry();
        QPoint place(board.right() + 8, board.top());
        if (const QScreen* screen = parentWidget()->screen()) {
            const QRect free = screen->availableGeometry();
            if (place.x() + width() > free.right()) place.setX(std::max(free.left(), board.left() - width() - 8));
        }
        move(place);
    }
    show();
    raise();
}
