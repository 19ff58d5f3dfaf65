#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

// One choice of a Menu: the menu selects it while a finger is on it and activates it when the finger
// is lifted there. Colour and opacity cascade to its pictures; anchor (0.5, 0.5).
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    bool init() override;

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Calls the callback if the item is enabled.
    virtual void activate();
    // The finger came onto (went off) the item.
    virtual void selected();
    virtual void unselected();
    [[nodiscard]] bool isSelected() const { return selected_; }
    // A disabled item is passed over by the menu. Enabled by default.
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }

protected:
    MenuItem() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace engine
