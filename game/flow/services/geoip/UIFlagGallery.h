#pragma once
// UIFlagGallery: every flag of the country table in a grid, each above its code, for reviewing the
// table's looks (content/screens/UIFlagGalleryCanvas.json). It fills its node's rect from the top
// left, row by row, once the country lookup is injected. A component on a node with a
// RectTransform, owned by that node; the cells are its node's children.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Halvex::FrameworkUI {
class UIFieldReader;
}

namespace Halvex::GeoIP {

class GeoIPService;

class UIFlagGallery : public Engine::Component {
public:
    static void BindFields(UIFlagGallery& self, FrameworkUI::UIFieldReader& field);

    void Inject(Engine::Container& scope) override;
    void Construct(GeoIPService& geoip);

    int Cells() const { return _cells; }

private:
    int32_t _columns = 6;
    glm::vec2 _cellSize{150, 130};  // a flag and its label
    glm::vec2 _spacing{20, 20};
    float _labelHeight = 34;
    float _labelSize = 28;
    glm::vec4 _labelColor{0.2f, 0.24f, 0.3f, 1};
    int _cells = 0;
};

}  // namespace Halvex::GeoIP
