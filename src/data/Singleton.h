#pragma once
// One lazily made instance of a plain class. The derived class is made with its
// parameterless constructor on first use, then its Init runs once.
//
//   class LoginRequest : public Singleton<LoginRequest> {
//       void Init() override { ... }
//       void Release() override { ... }
//   };
#include <memory>

template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() {
        auto& slot = Slot();
        if (!slot) {
            slot = std::make_shared<T>();
            slot->Init();
        }
        return *slot;
    }
    // Forgets the instance without calling Release; the next Instance makes a new one.
    // Holders of Shared() keep the old one alive.
    static void DropInstance() { Slot().reset(); }
    static std::shared_ptr<T> Shared() {
        Instance();
        return Slot();
    }
    // Only makes sure the instance exists.
    void Startup() {}

    virtual void Init() = 0;
    virtual void Release() = 0;

private:
    static std::shared_ptr<T>& Slot() {
        static std::shared_ptr<T> instance;
        return instance;
    }
};
