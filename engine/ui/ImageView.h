#pragma once

#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A picture as a widget, optionally nine-slice. Its size follows the picture until one is set; it takes touches
/// only when told to.
class ImageView : public Widget {
public:
    static Ref<ImageView> create() { return make<ImageView>(); }
    static Ref<ImageView> create(std::string_view picture);
    ImageView();

    void loadTexture(std::string_view picture);
    const std::string& getPictureName() const { return m_pictureName; }
    std::string describePicture() const override { return m_pictureName; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_sprite->isScale9Enabled(); }
    void setCapInsets(Insets insets) { m_sprite->setInsets(insets); }
    Scale9Sprite* getRenderer() const { return m_sprite; }

protected:
    void onSizeChanged() override;

private:
    Ref<Scale9Sprite> m_sprite;
    std::string m_pictureName;
};

} // namespace engine::ui
