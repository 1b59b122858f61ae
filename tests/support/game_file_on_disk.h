// A private temporary folder holding one game file, removed again at the end: for benchmarks
// and tests that open a game from disk as the program does.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "file_bytes.h"

class GameFileOnDisk {
public:
    explicit GameFileOnDisk(const std::string& content)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessarin-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        folder_ = pattern;
        path_ = folder_ + "/partie.sud";
        WriteBytes(path_, content);
    }
    GameFileOnDisk(const GameFileOnDisk&) = delete;
    GameFileOnDisk& operator=(const GameFileOnDisk&) = delete;
    ~GameFileOnDisk() { std::filesystem::remove_all(folder_); }

    const std::string& Path() const { return path_; }

private:
    std::string folder_;
    std::string path_;
};
