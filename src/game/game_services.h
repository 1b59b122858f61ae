// What the game state needs from its surroundings: the beep, the "Unmögliche sperren" setting
// and the protocol lines. The window provides the real ones; tests provide observable fakes.
#pragma once

#include <string>
#include <vector>

#include "game/errors.h"

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void Beep() = 0;
};

// A check box that the core reads afresh at every use; it keeps no copy of its state.
class Setting {
public:
    virtual ~Setting() = default;
    virtual bool IsChecked() const = 0;
};

// The protocol: an ordered list of text lines (UTF-8). In the window these are the lines of
// the protocol text box, which the user may edit; a line break at the very end of the text
// does not start a further line. Line raises RangeError for an index outside 0..Count()-1.
class ProtocolLines {
public:
    virtual ~ProtocolLines() = default;
    virtual int Count() const = 0;
    virtual std::string Line(int index) const = 0;
    virtual void Append(const std::string& line) = 0;
    virtual void RemoveLast() = 0;
    virtual void Clear() = 0;
    // The line at index 0..Count()-1 taken out, the lines after it moving up.
    virtual void Remove(int index) = 0;
    // The line put in at index 0..Count(), the lines from there on moving down.
    virtual void Insert(int index, const std::string& line) = 0;
    // All lines at once, in place of the ones there were: a loaded game fills a long protocol so.
    virtual void Assign(const std::vector<std::string>& lines) = 0;
};

// A protocol kept in memory: used while a game file is replayed, and by the tests.
class ProtocolList : public ProtocolLines {
public:
    int Count() const override { return static_cast<int>(lines_.size()); }
    std::string Line(int index) const override
    {
        CheckRange(index, 0, Count() - 1);
        return lines_[static_cast<std::size_t>(index)];
    }
    void Append(const std::string& line) override { lines_.push_back(line); }
    void RemoveLast() override
    {
        if (!lines_.empty()) lines_.pop_back();
    }
    void Clear() override { lines_.clear(); }
    void Remove(int index) override
    {
        CheckRange(index, 0, Count() - 1);
        lines_.erase(lines_.begin() + index);
    }
    void Insert(int index, const std::string& line) override
    {
        CheckRange(index, 0, Count());
        lines_.insert(lines_.begin() + index, line);
    }
    void Assign(const std::vector<std::string>& lines) override { lines_ = lines; }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};
