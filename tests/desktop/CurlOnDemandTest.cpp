/*
 * Checks that the game binary does not depend on libcurl and that a first request through CurlHttp
 * brings the library into the process.
 */
#include "desktop/CurlHttp.h"

#include "support/LoopbackServer.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <thread>

namespace skillet {
namespace {

std::string librariesOf(const std::string& program) {
    std::string listed;
    FILE* const pipe = popen(("ldd '" + program + "'").c_str(), "r");
    if (!pipe) return listed;
    for (char buffer[4096]; std::fgets(buffer, sizeof buffer, pipe);) listed += buffer;
    pclose(pipe);
    return listed;
}

TEST(CurlOnDemand, TheGameStartsWithoutLibcurlAndOpensItAtItsFirstRequest) {
    const std::string game =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("skilletmoor");
    const std::string libraries = librariesOf(game);
    // A failed ldd would leave the listing empty and let the next check pass, so a library that
    // must be there is looked for first.
    EXPECT_NE(libraries.find("libSDL2"), std::string::npos) << "ldd listed nothing";
    EXPECT_EQ(libraries.find("libcurl"), std::string::npos) << "the loader maps libcurl";

    LoopbackServer server;
    CurlHttp http;
    const auto response = http.get({server.route("/", {.body = "broth"})});
    while (!response->done) {
        http.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    EXPECT_EQ(response->error, "");
    EXPECT_EQ(response->body, "broth");
    // RTLD_NOLOAD gives a handle only to a library already loaded, so this call cannot itself load
    // it.
    EXPECT_NE(dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD), nullptr);
}

} // namespace
} // namespace skillet
