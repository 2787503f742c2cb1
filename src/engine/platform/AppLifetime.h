#pragma once
// A request to end the application. A real implementation closes once the
// current frame is done, never in the middle of one.
namespace eng {

class AppLifetime {
public:
    virtual ~AppLifetime() = default;
    virtual void Quit() = 0;
};

// Headless: counts the requests so tests can see them.
class NullAppLifetime final : public AppLifetime {
public:
    void Quit() override { ++quitRequests_; }
    bool QuitRequested() const { return quitRequests_ > 0; }
    int quitRequests() const { return quitRequests_; }

private:
    int quitRequests_ = 0;
};

}  // namespace eng
