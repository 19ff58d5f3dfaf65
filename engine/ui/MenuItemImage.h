#pragma once

#include <string>

#include "engine/ui/MenuItem.h"

namespace engine {

// A menu item drawn as a normal picture, and as a selected picture while a finger is on it (the normal
// one stays when it has none). The pictures are its children, placed at its bottom-left corner; the
// item's content size is the normal picture's.
class MenuItemImage : public MenuItem {
public:
    // Pictures from files ("" for no selected picture); a missing file logs a line and shows nothing.
    [[nodiscard]] static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                               Callback callback);

    // Replaces the normal (selected) picture with `image`, a node the caller made (a sprite of a frame,
    // say); null removes it. The old picture is removed with clean-up.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    [[nodiscard]] Node* getNormalImage() const { return normalImage_; }
    [[nodiscard]] Node* getSelectedImage() const { return selectedImage_; }

    void selected() override;
    void unselected() override;

protected:
    MenuItemImage() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&...);
    using MenuItem::init;
    bool init(const std::string& normalFile, const std::string& selectedFile, Callback callback);

private:
    // Puts `image` in `slot`'s place among the children.
    void replaceImage(Node*& slot, Node* image);
    // Shows the picture of the current look, hides the other.
    void updateImages();

    Node* normalImage_ = nullptr;
    Node* selectedImage_ = nullptr;
};

}  // namespace engine
