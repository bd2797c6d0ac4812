#pragma once
// SceneStyle: the renderer's own palette and light: the building's materials, the eyes of the
// figures, the lock badge, the HUD and the sky shown when no background is chosen. Characters and
// the floors' category colours and symbols come from the content's looks, never from here.
// Plain value, part of RenderSettings.

#include <glm/glm.hpp>

#include "game/flow/services/shop/ShopBackgroundLook.h"
#include "render/detail/GameNamespaces.h"

namespace Liftwell::Render {

constexpr glm::vec3 Rgb(unsigned hex) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f};
}
constexpr glm::vec4 Rgba(unsigned hex, float alpha) {
    return {Rgb(hex), alpha};
}

struct BuildingPalette {
    glm::vec3 Wall = Rgb(0xFFF3DF);      // back wall of a floor
    glm::vec3 Slab = Rgb(0xD9CBC4);      // floor and ceiling slabs
    glm::vec3 SlabEdge = Rgb(0xBFA9A0);  // the slab's front lip
    glm::vec3 Border = Rgb(0xC7B3AA);    // side posts of a floor part
    glm::vec3 Door = Rgb(0x8D6E63);
    glm::vec3 PlaceMark = Rgb(0xC9B8B0);  // the spot a character stands on
    float CompletedWallTint = 0.35f;      // how far a completed floor's wall takes its category colour
    glm::vec3 Shaft = Rgb(0x5B7381);
    glm::vec3 Rail = Rgb(0x9EB1BC);
    glm::vec3 CabinFrame = Rgb(0xFFC23D);
    glm::vec3 CabinBack = Rgb(0xF1F4F6);
    glm::vec3 CabinPlaceMark = Rgb(0xE0A92E);
    glm::vec3 Cable = Rgb(0x37474F);
    glm::vec3 Pulley = Rgb(0x455A64);
    glm::vec3 ButtonPanel = Rgb(0x455A64);
    glm::vec3 Button = Rgb(0xFF7043);
};

struct FigurePalette {
    glm::vec3 EyeWhite = Rgb(0xFFFFFF);
    glm::vec3 Pupil = Rgb(0x1B1B1F);
    glm::vec3 LightSymbol = Rgb(0xFFFFFF);  // a symbol on a dark colour; light colours take their accent
    glm::vec3 WeaponMetal = Rgb(0xCFD8DC);
    glm::vec3 WeaponDark = Rgb(0x37474F);
    glm::vec3 WeaponWood = Rgb(0x6D4C41);
    glm::vec3 WeaponOlive = Rgb(0x558B2F);
    glm::vec3 FlameTank = Rgb(0xD32F2F);
    glm::vec3 MuzzleFlash = Rgb(0xFFD54F);
};

struct BadgePalette {
    glm::vec4 LockPlate = Rgba(0x37474F, 0.95f);
    glm::vec4 LockGlyph = Rgba(0xFFD54F, 1.0f);
};

// The level label over an armed figure's head and the shots in flight.
struct FighterPalette {
    glm::vec4 PlayerPlate = Rgba(0x2E7D32, 0.95f);
    glm::vec4 EnemyPlate = Rgba(0xC62828, 0.95f);
    glm::vec4 LabelText = Rgba(0xFFFFFF, 1.0f);
    glm::vec3 Projectile = Rgb(0xFFB300);
};

// Chest levels: the wooden chests with their metal bands, the key's shaft and the coin reward.
struct ChestPalette {
    glm::vec3 Wood = Rgb(0x8D5A2B);
    glm::vec3 Band = Rgb(0xC9A227);
    glm::vec3 KeyMetal = Rgb(0xFFC107);
    glm::vec4 RewardPlate = Rgba(0xFFB300, 0.95f);
    glm::vec4 RewardText = Rgba(0xFFFFFF, 1.0f);
};

// The tournament's pedestal: a plinth, three steps in the places' metals with their numbers, and a
// chest of the same metal on each.
struct PedestalPalette {
    glm::vec3 Plinth = Rgb(0x455A64);
    glm::vec3 PlinthTrim = Rgb(0x2F3E46);
    glm::vec3 Trophy = Rgb(0xFFC83D);
    glm::vec3 StepTop = Rgb(0xFFFFFF);  // mixed into a step's top so it reads as lit
    glm::vec3 NumberPlate = Rgb(0xFFFFFF);
    glm::vec3 Gold = Rgb(0xFFC02E);
    glm::vec3 GoldDark = Rgb(0xB7791F);
    glm::vec3 Silver = Rgb(0xC5D0D6);
    glm::vec3 SilverDark = Rgb(0x7B8D97);
    glm::vec3 Bronze = Rgb(0xD08A4E);
    glm::vec3 BronzeDark = Rgb(0x8A5329);
    glm::vec3 Coins = Rgb(0xFFD54F);
};

struct HudPalette {
    glm::vec4 Pill = Rgba(0x1B2A35, 0.42f);
    glm::vec4 Text = Rgba(0xFFFFFF, 1.0f);
    glm::vec4 AdShade = Rgba(0x0E1116, 0.94f);
    glm::vec4 AdCard = Rgba(0xFFFFFF, 1.0f);
    glm::vec4 AdTitle = Rgba(0x263238, 1.0f);
    glm::vec4 AdDetail = Rgba(0x607D8B, 1.0f);
    glm::vec4 AdAccent = Rgba(0xFF7043, 1.0f);
};

struct Lighting {
    glm::vec3 TowardsLight =
        glm::normalize(glm::vec3(-0.35f, 0.6f, -0.75f));  // from the upper left, in front
    float Ambient = 0.62f;
    float Diffuse = 0.45f;
};

struct SceneStyle {
    BuildingPalette Building;
    FigurePalette Figures;
    BadgePalette Badges;
    FighterPalette Fighters;
    ChestPalette Chests;
    PedestalPalette Pedestal;
    HudPalette Hud;
    Lighting Light;
    // The calm sky behind the building until a background is chosen.
    Core::ShopBackgroundLook Sky{Rgb(0x8EC9F0), Rgb(0xE8F6FF), Core::BackgroundPattern::None, Rgb(0xFFFFFF)};
};

}  // namespace Liftwell::Render
