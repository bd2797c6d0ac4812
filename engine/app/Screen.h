#pragma once
// Screen: the size of the drawable surface in pixels and its safe area, set by the front end
// (tests set them directly). Owned by the World.

#include <glm/glm.hpp>

namespace Engine {

struct SafeArea {
    float X = 0, Y = 0, Width = 0, Height = 0;  // pixels, origin bottom-left
};

class Screen {
public:
    int Width() const { return _width; }
    int Height() const { return _height; }
    float Aspect() const {
        return _height > 0 ? static_cast<float>(_width) / static_cast<float>(_height) : 1.0f;
    }
    void SetSize(int width, int height) {
        _width = width;
        _height = height;
        if (!_customSafeArea) _safe = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    }
    const SafeArea& GetSafeArea() const { return _safe; }
    void SetSafeArea(const SafeArea& area) {
        _safe = area;
        _customSafeArea = true;
    }

private:
    int _width = 1080;
    int _height = 1920;
    SafeArea _safe{0, 0, 1080, 1920};
    bool _customSafeArea = false;
};

}  // namespace Engine
