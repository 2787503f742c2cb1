#pragma once
// A generic round-robin pool of items made by a factory. The cursor moves before
// it tests, so a fresh pool of n > 1 items hands out item 1 first; when every
// item is in use the pool grows by one. It never shrinks.
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

template <class T>
struct PooledItem {
    T Item;
    bool Used = false;
    void Consume() { Used = true; }
    void Release() { Used = false; }
};

template <class T>
class ObjectPool {
public:
    ObjectPool(std::function<T()> factory, int initialSize) : factory_(std::move(factory)) {
        items_.reserve(static_cast<size_t>(initialSize > 0 ? initialSize : 0));
        lookup_.reserve(static_cast<size_t>(initialSize > 0 ? initialSize : 0));
        Warm(initialSize);
    }

    void Warm(int count) {
        for (int i = 0; i < count; ++i) CreateItem();
    }

    T Get() {
        PooledItem<T>* item = nullptr;
        const int count = Count();
        for (int i = 0; i < count; ++i) {
            ++lastIndex_;
            if (lastIndex_ > count - 1) lastIndex_ = 0;
            if (!items_[static_cast<size_t>(lastIndex_)].Used) {
                item = &items_[static_cast<size_t>(lastIndex_)];
                break;
            }
        }
        if (!item) item = &CreateItem();
        item->Consume();
        lookup_[item->Item] = static_cast<size_t>(item - items_.data());
        return item->Item;
    }

    void Release(const T& object) {
        auto it = lookup_.find(object);
        if (it == lookup_.end()) return;
        items_[it->second].Release();
        lookup_.erase(it);
    }

    int Count() const { return static_cast<int>(items_.size()); }
    int CountUsed() const { return static_cast<int>(lookup_.size()); }

private:
    PooledItem<T>& CreateItem() {
        items_.push_back(PooledItem<T>{factory_(), false});
        return items_.back();
    }

    std::vector<PooledItem<T>> items_;
    std::unordered_map<T, size_t> lookup_;
    std::function<T()> factory_;
    int lastIndex_ = 0;
};
