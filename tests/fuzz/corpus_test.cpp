// Every file of the fuzzing corpus loads, saves and reloads as the fuzzer demands, so that an
// input that once broke the program keeps being checked without the fuzzer.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "load_check.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(FuzzCorpus, EveryFileKeepsTheLoadProperties)
{
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(TESSARIN_FUZZ_CORPUS)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        EXPECT_EQ(LoadProblem(ReadFile(entry.path())), "") << entry.path().filename();
    }
    EXPECT_GT(files, 10) << "the corpus folder is " << TESSARIN_FUZZ_CORPUS;
}

}  // namespace
