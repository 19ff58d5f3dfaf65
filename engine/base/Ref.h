#pragma once

#include <cstddef>
#include <utility>

namespace engine {

// Base of every reference-counted engine object. A new object starts with one reference,
// owned by whoever called `new`; `autorelease()` hands that reference to the pool drained after the frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Adds one owner.
    void retain();
    // Drops one owner; the object is deleted when none is left.
    void release();
    // Hands the caller's reference to the current autorelease pool; returns this.
    Ref* autorelease();
    [[nodiscard]] unsigned getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;

private:
    unsigned referenceCount_ = 1;
};

// Allocates a T, runs `init(args...)`, and returns it autoreleased, or null when init fails.
template <class T, class... Args>
[[nodiscard]] T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// An owning pointer to a Ref: retains on copy, releases on destruction.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {  // NOLINT: implicit on purpose, like a raw pointer
        if (object_)
            object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() { reset(); }
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    void reset() {
        if (object_)
            std::exchange(object_, nullptr)->release();
    }
    [[nodiscard]] T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const RefPtr& o) const { return object_ == o.object_; }
    bool operator==(const T* o) const { return object_ == o; }

private:
    T* object_ = nullptr;
};

}  // namespace engine
