// The technique solver: each technique on positions where it applies, with the deduction it must
// give, and on near-misses where it must not; the order of the techniques; applying a deduction.
#include <gtest/gtest.h>

#include "puzzles.h"
#include "solver/techniques.h"

namespace {

}  // namespace
