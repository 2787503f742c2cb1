#pragma once
// One web GET request, run by libcurl's multi interface and advanced by Poll,
// once per frame, never blocking. Only http:// and https:// addresses are
// fetched; redirects are not followed (a 3xx answer is just its status); the
// transfer gives up after the timeout and when the body grows past the cap.
//
//   WebRequest request(url);
//   while (!request.Poll()) co_await eng::Wait::NextFrame();
//   if (request.succeeded() && request.status() == 200) Use(request.text());
#include <cstddef>
#include <string>

class WebRequest {
public:
    struct Options {
        double timeoutSeconds = 5;   // real time, from the start to the last byte
        size_t maxBodyBytes = 1024;  // a longer body fails the transfer
    };

    // Starts the transfer; an address that is refused finishes it at once, failed.
    explicit WebRequest(const std::string& url, Options options);
    explicit WebRequest(const std::string& url) : WebRequest(url, Options{}) {}
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Advances the transfer; true once it has finished, either way.
    bool Poll();
    bool isDone() const { return done_; }
    // Finished with a whole answer (of any status); false while running.
    bool succeeded() const { return done_ && error_.empty(); }
    // The answer's HTTP status, 0 when none arrived.
    long status() const { return status_; }
    // The body received, at most maxBodyBytes.
    const std::string& text() const { return body_; }
    // Why the transfer failed, for the log; empty otherwise.
    const std::string& error() const { return error_; }

    // True for an http:// or https:// address (the scheme in any case).
    static bool IsWebAddress(const std::string& url);

private:
    static size_t Received(char* data, size_t size, size_t count, void* self);
    void Finish(std::string error);

    Options options_;
    void* multi_ = nullptr;  // CURLM*
    void* easy_ = nullptr;   // CURL*
    std::string body_;
    std::string error_;
    long status_ = 0;
    bool done_ = false;
    bool overflow_ = false;
};
