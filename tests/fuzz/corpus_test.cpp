// Every file of the fuzzing corpus loads, saves and reloads as the fuzzer demands, so that an
// input that once broke the program keeps being checked without the fuzzer.
#include <filesystem>
#include <gtest/gtest.h>

#include "file_bytes.h"
#include "load_check.h"

namespace {

namespace fs = std::filesystem;

TEST(FuzzCorpus, EveryFileKeepsTheLoadProperties)
{
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(TESSARIN_FUZZ_CORPUS)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        EXPECT_EQ(LoadProblem(ReadBytes(entry.path().string())), "") << entry.path().filename();
    }
    EXPECT_GT(files, 10) << "the corpus folder is " << TESSARIN_FUZZ_CORPUS;
}

}  // namespace
