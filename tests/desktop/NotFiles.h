/// For tests of what the game does when something that is not a file holds a file's name.
#pragma once

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace skillet {

inline void makeSocket(const std::string& path) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(listening);
}

/// Its name, and how to make one at a path.
using NotAFile = std::pair<std::string, std::function<void(const std::string&)>>;

/// What may stand under the name of a file and is not one. A link leads to a name beside it.
inline std::vector<NotAFile> notFiles() {
    namespace fs = std::filesystem;
    return {
        {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a folder", [](const std::string& path) { fs::create_directories(path + "/inside"); }},
        {"a socket", makeSocket},
        {"a dangling link",
         [](const std::string& path) { fs::create_symlink(path + ".gone", path); }},
        {"a link to a pipe",
         [](const std::string& path) {
             ASSERT_EQ(mkfifo((path + ".pipe").c_str(), 0600), 0);
             fs::create_symlink(path + ".pipe", path);
         }},
    };
}

} // namespace skillet
