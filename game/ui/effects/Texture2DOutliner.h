#pragma once
// Texture2DOutliner: a copy of a picture with a white outline around its opaque parts, for icons
// that must stand out (a selected element). The picture is drawn at the size asked for, copied into
// a transparent texture with a margin of the outline's size on every side, and drawn back at the
// size asked for through the outline shader, so the outline fits inside the result. Holds the
// graphics device it draws with, which must outlive it.

#include "engine/graphics/FilterMode.h"
#include "engine/graphics/Texture2D.h"

namespace Engine {
class IGraphicsDevice;
}

namespace Halvex::Tools {

class Texture2DOutliner {
public:
    static constexpr const char* kShader = "Halvex/SimpleOutline";
    static constexpr const char* kOutlineColor = "_OutlineColor";
    static constexpr const char* kOutlineSize = "_OutlineSize";

    explicit Texture2DOutliner(Engine::IGraphicsDevice& device) : _device(device) {}

    // Sets `source`'s filter mode to `mode` and returns a new `width` × `height` texture with that
    // filter mode: `source` with a white outline `outlineSize` pixels wide. A negative outline size
    // is taken as 0 (reported as a warning); sizes the device cannot hold throw std::invalid_argument.
    Engine::Texture2D Outline(Engine::Texture2D& source, int width, int height, float outlineSize,
                              Engine::FilterMode mode);

    // The margin the picture is copied in with (⌊outlineSize⌋) and how much larger the copy is on
    // each side (⌊2 × outlineSize⌋).
    static int Offset(float outlineSize);
    static int Growth(float outlineSize);

private:
    Engine::IGraphicsDevice& _device;
};

}  // namespace Halvex::Tools
