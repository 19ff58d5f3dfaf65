#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

// One finger on the screen, from its first contact to its release. Locations are in design units, y up.
// The same object travels with every phase of that finger, so listeners may compare touches by pointer.
class Touch : public Ref {
public:
    // A touch `id` that starts at `location`; its previous and start locations are `location` too.
    [[nodiscard]] static Touch* create(int id, const Vec2& location);
    bool init(int id, const Vec2& location);

    // The finger's id as the platform reports it; unique among the fingers down at the same time.
    [[nodiscard]] int getId() const { return id_; }
    // Where the finger is now.
    [[nodiscard]] const Vec2& getLocation() const { return location_; }
    // Where the finger was before the latest move (the start location until it moves).
    [[nodiscard]] const Vec2& getPreviousLocation() const { return previousLocation_; }
    // Where the finger first came down.
    [[nodiscard]] const Vec2& getStartLocation() const { return startLocation_; }
    // The latest move: location minus previous location.
    [[nodiscard]] Vec2 getDelta() const { return location_ - previousLocation_; }

    // Records a new location; the current one becomes the previous location.
    void moveTo(const Vec2& location);

protected:
    Touch() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);

private:
    int id_ = 0;
    Vec2 location_;
    Vec2 previousLocation_;
    Vec2 startLocation_;
};

}  // namespace engine
