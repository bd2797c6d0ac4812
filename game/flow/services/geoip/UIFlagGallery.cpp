/*
 * Builds a grid of labelled flags from the country lookup's table. BindFields reads and checks the
 * layout numbers, which Construct then uses to place one cell per country, so binding has to come
 * first. Inject calls Construct only when the scope has a lookup; otherwise the grid stays empty
 * and the cell count is 0.
 */
#include "game/flow/services/geoip/UIFlagGallery.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/services/geoip/GeoIPService.h"
#include "game/flow/services/geoip/UIFlagImage.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::GeoIP {

using Engine::UI::RectTransform;

void UIFlagGallery::BindFields(UIFlagGallery& self, FrameworkUI::UIFieldReader& field) {
    field.RequireOnNode<RectTransform>("the grid fills its rect");
    field("columns", self._columns);
    field("cellSize", self._cellSize);
    field("spacing", self._spacing);
    field("labelHeight", self._labelHeight);
    field("labelSize", self._labelSize);
    field("labelColor", self._labelColor);
    // Construct divides by the column count, so zero must not get through.
    if (self._columns < 1) field.Fail("columns is at least 1");
    // The flag gets the height left above the label, so a cell no taller than its label would
    // leave it none.
    if (self._cellSize.x <= 0 || self._cellSize.y <= self._labelHeight)
        field.Fail("cellSize is above 0 and taller than labelHeight");
}

void UIFlagGallery::Inject(Engine::Container& scope) {
    if (GeoIPService* geoip = scope.TryResolve<GeoIPService>()) Construct(*geoip);
}

void UIFlagGallery::Construct(GeoIPService& geoip) {
    if (_cells > 0) return;  // built once
    const auto& countries = geoip.GetDatabase().Countries;
    for (size_t i = 0; i < countries.size(); ++i) {
        // Cells run row by row: with 6 columns, index 7 is column 1, row 1. With the default sizes
        // it sits at (170, -150), as x steps by 150 + 20 and y by 130 + 20, negative because the
        // anchor is the top left corner.
        const int column = static_cast<int>(i) % _columns, row = static_cast<int>(i) / _columns;
        Engine::Node& cell = GetNode().AddChild("Cell" + countries[i].Code);
        RectTransform& rect = RectTransform::Ensure(cell);
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        rect.SetAnchoredPosition({static_cast<float>(column) * (_cellSize.x + _spacing.x),
                                  -static_cast<float>(row) * (_cellSize.y + _spacing.y)});
        rect.SetSizeDelta(_cellSize);

        Engine::Node& flag = cell.AddChild("FlagImage");
        RectTransform& flagRect = RectTransform::Ensure(flag);
        flagRect.SetAnchors({0, 0}, {1, 1});
        // The flag stretches over the cell except for the label's strip at the bottom: 130 - 34
        // leaves 96 units of height by default.
        flagRect.SetOffsetMin({0, _labelHeight});
        flagRect.SetOffsetMax({0, 0});
        flag.AddComponent<UIFlagImage>().SetFlag(countries[i].Flag);

        Engine::Node& label = cell.AddChild("Code");
        RectTransform& labelRect = RectTransform::Ensure(label);
        labelRect.SetAnchors({0, 0}, {1, 0});
        labelRect.SetPivot({0.5f, 0});
        // The anchors already span the cell's width, so 0 adds nothing to it; only the height is a
        // real size.
        labelRect.SetSizeDelta({0, _labelHeight});
        auto& text = label.AddComponent<Engine::UI::Text>();
        text.RaycastTarget = false;
        text.SetText(countries[i].Code);
        text.SetBold(true);
        text.SetFontSize(_labelSize);
        text.SetColor(_labelColor);
        text.SetAlignment(Engine::UI::TextAlignment::MiddleCenter);
    }
    _cells = static_cast<int>(countries.size());
}

}  // namespace Halvex::GeoIP
