#pragma once

#include <vector>

namespace engine {

class Ref;

// Holds the references handed over by `Ref::autorelease()` until the director drains it after a frame.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void add(Ref* object);
    // Releases every pooled reference; objects autoreleased while draining wait for the next drain.
    void drain();
    [[nodiscard]] bool contains(const Ref* object) const;
    [[nodiscard]] std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

}  // namespace engine
