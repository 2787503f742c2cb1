#pragma once
// What the device says about its network connection. Only the device's own
// state is asked; nothing is sent.
namespace eng {

class Reachability {
public:
    enum class Status { NotReachable, ViaCarrier, ViaLocalArea };

    virtual ~Reachability() = default;
    virtual Status NetworkReachability() const = 0;
    bool IsReachable() const { return NetworkReachability() != Status::NotReachable; }
};

// Headless: reports whatever was set, by default a local-area network.
class NullReachability final : public Reachability {
public:
    Status NetworkReachability() const override { return status_; }
    void Set(Status status) { status_ = status; }

private:
    Status status_ = Status::ViaLocalArea;
};

}  // namespace eng
