#pragma once
// An event wired in scene data to messages on other objects, plus any handlers
// code adds. Authored as a list of {"target": object name or path, "message": name};
// raising it sends each message (GameObject::SendMessage) to its target, found
// when raised. A missing target is logged as "<target> is null" and skipped.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class MessageEvent {
public:
    struct Message {
        std::string target;
        std::string message;
    };

    MessageEvent() = default;
    MessageEvent(std::initializer_list<Message> messages) : messages_(messages) {}

    // Reads the list under key; bad entries are logged with owner and skipped.
    static MessageEvent Read(const nlohmann::json& data, const char* key, const std::string& owner);

    void Add(Message m) { messages_.push_back(std::move(m)); }
    void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    bool empty() const { return messages_.empty() && listeners_.empty(); }
    const std::vector<Message>& messages() const { return messages_; }
    void Raise() const;

private:
    std::vector<Message> messages_;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace eng
