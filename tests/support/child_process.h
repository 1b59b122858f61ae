// Work run in a forked child process, as another user when asked: for tests of permissions
// and process limits, which must not change the test program itself.
#pragma once

#include <functional>
#include <string>

// Runs the work in a forked child and returns what it returned there, so that a changed user
// or resource limit ends with the child. With dropRoot, a child running as root first becomes
// the user "nobody", for whom permission bits count; "SKIP" when that is not allowed.
std::string RunInChild(const std::function<std::string()>& work, bool dropRoot = false);
