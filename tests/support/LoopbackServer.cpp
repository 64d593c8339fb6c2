/*
 * Serves prepared answers over HTTP on the loopback interface and counts the requests for each
 * path. The server listens on a thread of its own, while tests set routes and read counts from
 * theirs, so one mutex guards the maps and the closing flag. Shutting down first wakes the delayed
 * answers and then stops the server.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <csignal>
#include <thread>

namespace skillet {

struct LoopbackServer::State {
    void answer(const std::string& path, httplib::Response& response) {
        std::unique_lock lock(mutex);
        ++requests[path];
        // Copied under the lock, so a route that is replaced during the delay does not change this
        // answer.
        const Answer answer = routes.contains(path) ? routes[path] : Answer{.status = 404};
        // Waiting releases the mutex, so other requests and the test can go on during the delay. A
        // set closing flag ends the wait early.
        closing.wait_for(lock, std::chrono::duration<float>(answer.delaySeconds),
                         [this] { return isClosing; });

        response.status = answer.status;
        for (const auto& [name, value] : answer.headers) response.set_header(name, value);
        if (!answer.chunked) {
            response.body = answer.body;
            return;
        }
        // The library calls this provider after the present function has returned, so it keeps its
        // own copies of the path and the body.
        response.set_chunked_content_provider(
            "application/octet-stream",
            [this, path, body = answer.body](std::size_t, httplib::DataSink& sink) {
                // A piece is 16384 bytes, so a body of 40000 goes out as 16384, 16384 and 7232.
                constexpr std::size_t piece = 16 << 10;
                for (std::size_t at = 0; at < body.size(); at += piece) {
                    if (!sink.write(body.data() + at, std::min(piece, body.size() - at))) {
                        const std::lock_guard lock(mutex);
                        ++abandoned[path];
                        return false;
                    }
                }
                sink.done();
                return true;
            });
    }

    std::mutex mutex;
    std::condition_variable closing;
    bool isClosing = false;
    std::map<std::string, Answer> routes;
    std::map<std::string, int> requests;
    std::map<std::string, int> abandoned;
    httplib::Server server;
    int port = 0;
    // Declared last and so destroyed first: the thread is joined while the server and the maps it
    // uses still exist.
    std::jthread thread;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    // A write to an asker that hung up must fail, not end the tests.
    std::signal(SIGPIPE, SIG_IGN);
    State& state = *state_;
    state.server.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        state.answer(request.path, response);
    });
    // The library's default would let servers of tests that run side by side share a port.
    state.server.set_socket_options([](socket_t) {});
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port < 0) throw std::runtime_error("Cannot listen on the loopback interface");
    // Listening blocks until the server is stopped, so it needs a thread of its own. The
    // constructor returns only once the server is running.
    state.thread = std::jthread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Setting the flag under the mutex keeps a waiting answer from missing the wake-up between
        // its check and its sleep.
        const std::lock_guard lock(state_->mutex);
        state_->isClosing = true;
    }
    state_->closing.notify_all();
    state_->server.stop();
}

std::string LoopbackServer::route(const std::string& path, Answer answer) {
    const std::lock_guard lock(state_->mutex);
    state_->routes[path] = std::move(answer);
    return url(path);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

int LoopbackServer::requestsFor(const std::string& path) const {
    const std::lock_guard lock(state_->mutex);
    // A path that was never asked for gets a new entry of 0, so even this read changes the map and
    // needs the lock.
    return state_->requests[path];
}

int LoopbackServer::abandonedFor(const std::string& path) const {
    const std::lock_guard lock(state_->mutex);
    return state_->abandoned[path];
}

} // namespace skillet
