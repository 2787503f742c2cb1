#pragma once
// Runs tools/net_test_server for a test: on 127.0.0.1, ports of its choosing,
// commands through its standard input, its record lines read back. It stops by
// itself (end of input, time limit, message cap); the destructor also ends it,
// by its own process id.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"

#ifndef NET_TEST_SERVER
#error "the test binary needs NET_TEST_SERVER, the path of net_test_server"
#endif

namespace testing_support {

class TestServer {
public:
    explicit TestServer(std::vector<std::string> options = {}) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        std::vector<std::string> args = {NET_TEST_SERVER, "--port", "0", "--max-seconds", "60"};
        args.insert(args.end(), options.begin(), options.end());
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            close(in[0]), close(in[1]), close(out[0]), close(out[1]);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        toServer_ = in[1];
        fromServer_ = out[0];
        fcntl(fromServer_, F_SETFL, O_NONBLOCK);
        signal(SIGPIPE, SIG_IGN);
        if (WaitFor("port ", 10)) port_ = std::stoi(Find("port ").substr(5));
    }
    ~TestServer() {
        if (toServer_ >= 0) close(toServer_);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (fromServer_ >= 0) close(fromServer_);
    }
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // 0 when the server did not start.
    int port() const { return port_; }
    // The time service stub's port, with the option "--http-port 0"; 0 when it did not start.
    int httpPort() {
        if (httpPort_ == 0 && WaitFor("http port ", 10)) httpPort_ = std::stoi(Find("http port ").substr(10));
        return httpPort_;
    }

    void Send(const std::string& command) {
        const std::string line = command + "\n";
        if (write(toServer_, line.data(), line.size()) < 0) return;
    }

    // Every line so far.
    const std::vector<std::string>& Lines() {
        Read();
        return lines_;
    }
    // The first line that starts with the text, or empty.
    std::string Find(const std::string& prefix) {
        for (const std::string& l : Lines())
            if (l.starts_with(prefix)) return l;
        return {};
    }
    size_t Count(const std::string& prefix) {
        size_t n = 0;
        for (const std::string& l : Lines()) n += l.starts_with(prefix);
        return n;
    }
    // Waits in real time for a line that starts with the text (only outside the
    // game's frames: for the server's own start and record).
    bool WaitFor(const std::string& prefix, double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (!Find(prefix).empty()) return true;
            pollfd p{fromServer_, POLLIN, 0};
            poll(&p, 1, 20);
        }
        return false;
    }

private:
    void Read() {
        char buffer[4096];
        ssize_t n;
        while ((n = read(fromServer_, buffer, sizeof buffer)) > 0) {
            partial_.append(buffer, static_cast<size_t>(n));
            for (size_t nl; (nl = partial_.find('\n')) != std::string::npos;) {
                lines_.push_back(partial_.substr(0, nl));
                partial_.erase(0, nl + 1);
            }
        }
    }

    pid_t pid_ = -1;
    int toServer_ = -1, fromServer_ = -1;
    int port_ = 0;
    int httpPort_ = 0;
    std::string partial_;
    std::vector<std::string> lines_;
};

// Runs game frames with a little real time each, so the server's answers
// arrive; true once done() holds.
inline bool RunUntilAnswered(eng::World& world, const std::function<bool()>& done, int frames = 900) {
    for (int i = 0; i < frames; ++i) {
        world.RunFrames(1);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

}  // namespace testing_support
