#pragma once
// One event of the panel manager: a replaceable handler. Controls read the field
// each time they fire, so a handler stored at any time is the one that runs.
// An event that holds no handler runs the default, which only logs "NoAction".
//
//   ui.OnPackageBtnClick = [this] { OpenBackpack(); };
//   ui.OnPackageItemClick = [this](int cell) { SelectCell(cell); };
#include <functional>
#include <type_traits>
#include <utility>

namespace uievent {
// The default handler of every event.
void NoAction();
}  // namespace uievent

template <class... Args>
class EventField {
public:
    using Handler = std::function<void(Args...)>;

    EventField() = default;
    template <class F>
    requires(std::is_invocable_v<F&, Args...> &&
             !std::is_same_v<std::decay_t<F>, EventField>) EventField&
    operator=(F&& f) {
        handler_ = Handler(std::forward<F>(f));
        return *this;
    }
    EventField& operator=(std::nullptr_t) {
        handler_ = nullptr;
        return *this;
    }

    // Raises the event. The handler runs from a copy, so it may replace itself.
    void operator()(Args... args) const {
        if (handler_) {
            Handler running = handler_;
            running(args...);
        } else {
            uievent::NoAction();
        }
    }
    // True while no handler has been stored.
    bool IsDefault() const { return !handler_; }

private:
    Handler handler_;
};
