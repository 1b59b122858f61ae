// The protocol lines over the text box's document, edited through a text cursor so that
// long protocols are not rebuilt on every step.
#include "app/protocol_box.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "game/errors.h"

namespace {

// An empty last block stands for a line break at the very end, which starts no line.
bool EndsWithLineBreak(const QTextDocument& document)
{
    return document.blockCount() > 1 && document.lastBlock().length() == 1;
}

bool IsUndoKey(const QKeyEvent& key)
{
    return key.matches(QKeySequence::Undo);
}

bool IsRedoKey(const QKeyEvent& key)
{
    const QKeyCombination combination = key.keyCombination();
    return key.matches(QKeySequence::Redo) || combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

}  // namespace

bool ProtocolBox::event(QEvent* event)
{
    // Claimed before the window's shortcuts see them, as the box claims copy and paste.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (IsUndoKey(key) || IsRedoKey(key)) {
            event->accept();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void ProtocolBox::keyPressEvent(QKeyEvent* event)
{
    if (IsUndoKey(*event) || IsRedoKey(*event)) {
        if (IsUndoKey(*event))
            undo();
        else
            redo();
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ShiftModifier)) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text());
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool ProtocolBox::canInsertFromMimeData(const QMimeData* source) const
{
    return !source->hasUrls() && QPlainTextEdit::canInsertFromMimeData(source);
}

ProtocolBoxLines::ProtocolBoxLines(QPlainTextEdit& memo) : memo_(memo) {}

int ProtocolBoxLines::Count() const
{
    const QTextDocument& document = *memo_.document();
    if (document.isEmpty()) return 0;
    return document.blockCount() - (EndsWithLineBreak(document) ? 1 : 0);
}

std::string ProtocolBoxLines::Line(int index) const
{
    if (index < 0 || index >= Count()) throw RangeError();
    return memo_.document()->findBlockByNumber(index).text().toStdString();
}

void ProtocolBoxLines::Append(const std::string& line)
{
    QTextDocument& document = *memo_.document();
    const QString text = QString::fromStdString(line);
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    if (document.isEmpty() || EndsWithLineBreak(document))
        cursor.insertText(text + QLatin1Char('\n'));
    else
        cursor.insertText(QLatin1Char('\n') + text);
    // Like the caret of the box, the view follows the newest line.
    memo_.moveCursor(QTextCursor::End);
    memo_.ensureCursorVisible();
}

void ProtocolBoxLines::RemoveLast()
{
    const int count = Count();
    if (count == 0) return;
    QTextDocument& document = *memo_.document();
    QTextCursor cursor(&document);
    cursor.setPosition(document.findBlockByNumber(count - 1).position());
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void ProtocolBoxLines::Clear()
{
    memo_.clear();
}

void ProtocolBoxLines::Remove(int index)
{
    const int count = Count();
    if (index < 0 || index >= count) throw RangeError();
    if (index == count - 1) return RemoveLast();
    QTextDocument& document = *memo_.document();
    QTextCursor cursor(&document);
    cursor.setPosition(document.findBlockByNumber(index).position());
    cursor.setPosition(document.findBlockByNumber(index + 1).position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void ProtocolBoxLines::Insert(int index, const std::string& line)
{
    const int count = Count();
    if (index < 0 || index > count) throw RangeError();
    if (index == count) return Append(line);
    QTextCursor cursor(memo_.document());
    cursor.setPosition(memo_.document()->findBlockByNumber(index).position());
    cursor.insertText(QString::fromStdString(line) + QLatin1Char('\n'));
}

void ProtocolBoxLines::Assign(const std::vector<std::string>& lines)
{
    QString text;
    for (const std::string& line : lines) {
        text += QString::fromStdString(line);
        text += QLatin1Char('\n');
    }
    // As Append leaves it: every line ends with a break, and the view shows the newest line.
    memo_.setPlainText(text);
    memo_.moveCursor(QTextCursor::End);
    memo_.ensureCursorVisible();
}
