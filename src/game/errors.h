// The two errors the program knows: an index out of its range, and a failed file operation.
// Every window handler catches them and shows the message in the standard error box.
#pragma once

#include <stdexcept>
#include <string>

class TessarinError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised when a column, row, digit or snapshot index leaves its range, before the operation on
// that index changes anything. An operation over many cells (RecomputeCandidates) stops at
// the first bad one, with the cells before it done. Malformed game files end up here too.
class RangeError : public TessarinError {
public:
    RangeError() : TessarinError("Fehler bei Bereichsprüfung") {}
};

// Opening, reading or writing a game file failed; the message names the cause in German.
class IoError : public TessarinError {
public:
    using TessarinError::TessarinError;
};

inline void CheckRange(int value, int low, int high)
{
    if (value < low || value > high) throw RangeError();
}
