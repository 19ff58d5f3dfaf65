/*
 * Keeps up to two child pictures and shows one of them, depending on the selected state held by
 * MenuItem. Replacing a picture and changing the selection both end in updateImages, so visibility
 * always follows the current state.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/scene/Sprite.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     Callback callback) {
    return createAutoreleased<MenuItemImage>(normalFile, selectedFile, std::move(callback));
}

bool MenuItemImage::init(const std::string& normalFile, const std::string& selectedFile, Callback callback) {
    if (!init())
        return false;
    setCallback(std::move(callback));
    setNormalImage(Sprite::create(normalFile));
    if (!selectedFile.empty())
        setSelectedImage(Sprite::create(selectedFile));
    return true;
}

void MenuItemImage::setNormalImage(Node* image) {
    // The slot is passed by reference, so normalImage_ already holds the new picture below. A null
    // picture leaves the content size as it was.
    replaceImage(normalImage_, image);
    if (normalImage_)
        setContentSize(normalImage_->getContentSize());
    updateImages();
}

void MenuItemImage::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image);
    updateImages();
}

void MenuItemImage::selected() {
    MenuItem::selected();
    updateImages();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    updateImages();
}

void MenuItemImage::replaceImage(Node*& slot, Node* image) {
    // Setting the same node again must stop here, or it would be added a second time and then
    // removed as the old picture.
    if (image == slot)
        return;
    if (image) {
        image->setAnchorPoint(Vec2(0.f, 0.f));
        image->setPosition(Vec2(0.f, 0.f));
        addChild(image);
    }
    if (slot)
        removeChild(slot, true);
    slot = image;
}

void MenuItemImage::updateImages() {
    // Without a selected picture this stays false, so the normal one remains visible during a
    // press.
    const bool showSelected = isSelected() && selectedImage_;
    if (normalImage_)
        normalImage_->setVisible(!showSelected);
    if (selectedImage_)
        selectedImage_->setVisible(showSelected);
}

}  // namespace engine
