#pragma once

#include "Classes/Kit/MBitmapFont.h"

#include <string>

/// Where a clock's face pictures come from.
enum class TextureType { Frame = 0, File = 1 };

/// A countdown face with the remaining seconds in picture digits; it shakes while 5 seconds or fewer remain.
class MClock : public engine::Node {
public:
    /// Empty names take the shared clock's pictures.
    static engine::Ref<MClock> create(std::string_view face = {}, std::string_view shakeFace = {},
                                      std::string_view digits = {}, TextureType source = TextureType::File);
    MClock() = default;

    void drawClock(int seconds);
    void shakeClock();
    /// Restores the normal face and stops every action of the clock where it is.
    void stopClock();
    bool isShaking() const { return m_shaking; }
    engine::Sprite* face() const { return m_face; }
    MBitmapFont* digits() const { return m_digits; }

private:
    bool init(std::string_view face, std::string_view shakeFace, std::string_view digits, TextureType source);
    void showFace(const std::string& name);

    MBitmapFont* m_digits = nullptr;
    engine::Sprite* m_face = nullptr;
    std::string m_faceName, m_shakeName, m_digitName;
    TextureType m_source = TextureType::File;
    bool m_shaking = false;
};
