#pragma once
// The process-wide platform services. Null ones are installed from the start, so
// everything runs headless; the frontend installs real ones, tests install their
// own or reset to the null ones.
#include <memory>

#include "engine/platform/AppLifetime.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Display.h"
#include "engine/platform/LinkOpener.h"
#include "engine/platform/Reachability.h"

namespace eng {

class Platform {
public:
    static Display& display();
    static Clipboard& clipboard();
    static LinkOpener& linkOpener();
    static AppLifetime& appLifetime();
    static Reachability& reachability();

    // Replaces the service of that kind and returns it; an empty pointer installs
    // the null service instead, with a warning, and returns nullptr.
    template <class T>
    static T* Install(std::unique_ptr<T> service) {
        T* raw = service.get();
        Set(std::move(service));
        return raw;
    }

    static void ResetToNull();

private:
    static void Set(std::unique_ptr<Display> service);
    static void Set(std::unique_ptr<Clipboard> service);
    static void Set(std::unique_ptr<LinkOpener> service);
    static void Set(std::unique_ptr<AppLifetime> service);
    static void Set(std::unique_ptr<Reachability> service);
};

}  // namespace eng
