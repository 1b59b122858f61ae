// The protocol as the lines of the Memo1 text box, which the user may edit: what the core
// appends and removes goes straight into the box's document.
#pragma once

#include <QPlainTextEdit>

#include "game/game_services.h"

// The protocol text box. Shift+Enter starts a new line like Enter: a soft line break would
// look like two lines but count as one. Dragged files are left to the window, which opens a
// game file; dragged text still goes into the box. While it has the focus, its undo and redo
// keys (Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z) work on its text, not on the game.
class ProtocolBox : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
};

// The core's protocol lines over a protocol box: the adapter that the game state writes through.
class ProtocolBoxLines : public ProtocolLines {
public:
    explicit ProtocolBoxLines(QPlainTextEdit& memo);

    int Count() const override;
    std::string Line(int index) const override;
    // A line goes after a final line break; after text without one, a break comes first.
    void Append(const std::string& line) override;
    // Removes the last line together with its line break.
    void RemoveLast() override;
    void Clear() override;
    void Remove(int index) override;
    void Insert(int index, const std::string& line) override;
    // The whole text set at once, which a protocol of many thousand lines needs to open quickly.
    void Assign(const std::vector<std::string>& lines) override;

private:
    QPlainTextEdit& memo_;
};
