/*
 * Builds a fixed demo screen as a tree of nodes, from layout numbers written in the code. At and
 * Fill create a child and place its rect, Shape, Bordered and Icon make a Sprite value, and Paint
 * and Label attach the component that shows it. RaisedButton and Switch combine these into
 * widgets, which Card and Hud lay out on the two canvases that Build creates. Offsets given to At
 * are relative to the parent, so moving a container moves its contents. References to nodes and
 * components are used while the tree still grows, so these must keep their addresses.
 */
#include "render/WidgetGallery.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Liftwell::Render {

using namespace Engine::UI;
using Engine::Node;

namespace {

// Font Awesome 4 code points.
constexpr uint32_t kPlay = 0xF04B, kCart = 0xF07A, kVideo = 0xF03D, kTimes = 0xF00D, kCog = 0xF013,
                   kStar = 0xF005, kLock = 0xF023, kDollar = 0xF155, kTrophy = 0xF091, kVolume = 0xF028,
                   kMusic = 0xF001;

// Splits 0xRRGGBB into bytes and divides each by 255, with no gamma conversion: 0x34406B gives 52,
// 64 and 107, or about 0.20, 0.25 and 0.42. Bits above the lowest 24 are masked away, so opacity
// comes from `a` alone.
constexpr glm::vec4 Rgb(uint32_t rgb, float a = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, a};
}

// The gallery's palette: the bright, saturated casual look of the game's screens.
constexpr glm::vec4 kInk = Rgb(0x34406B);
constexpr glm::vec4 kCard = Rgb(0xFFFBF4);
constexpr glm::vec4 kCardEdge = Rgb(0xE6DCCB);
constexpr glm::vec4 kWhite = Rgb(0xFFFFFF);
constexpr glm::vec4 kGold = Rgb(0xFFC933), kGoldDark = Rgb(0xE09A10);
constexpr glm::vec4 kPale = Rgb(0xEEF2FA), kPaleEdge = Rgb(0xD5DEEE);

// Face colours the front of a widget; Lip is the darker partner, used for the edge below the face,
// for borders, and for the shadows of a button's icon and label.
struct ButtonColours {
    glm::vec4 Face, Lip;
};
constexpr ButtonColours kGreen{Rgb(0x5BC83A), Rgb(0x3A8F22)};
constexpr ButtonColours kBlue{Rgb(0x3C9BFA), Rgb(0x2168C4)};
constexpr ButtonColours kOrange{Rgb(0xFF9F1C), Rgb(0xCC6A00)};
constexpr ButtonColours kGrey{Rgb(0xAEB4C2), Rgb(0x7C8394)};

// A child placed from its parent's top-left corner, y downwards, in reference pixels.
Node& At(Node& parent, const std::string& name, float x, float y, float w, float h) {
    Node& n = parent.AddChild(name);
    RectTransform& r = n.AddComponent<RectTransform>();
    // Both anchors sit on the same corner, so the size delta below is the child's full size and
    // does not follow the parent's.
    r.SetAnchors({0, 1}, {0, 1});
    r.SetPivot({0, 1});
    // Rect space runs upwards, hence the minus: y = 40 is stored as -40, and a negative y, as the
    // ribbon uses, lifts the child above its parent's top edge.
    r.SetAnchoredPosition({x, -y});
    r.SetSizeDelta({w, h});
    return n;
}

// A child that fills its parent, less the insets.
Node& Fill(Node& parent, const std::string& name, float left = 0, float bottom = 0, float right = 0,
           float top = 0) {
    Node& n = parent.AddChild(name);
    RectTransform& r = n.AddComponent<RectTransform>();
    // Anchors on opposite corners make the child follow its parent's size. The right and top
    // insets are negated because the max offset is measured from the upper-right corner: insets of
    // 14 in a 440 x 380 parent leave 412 x 352.
    r.SetAnchors({0, 0}, {1, 1});
    r.SetOffsetMin({left, bottom});
    r.SetOffsetMax({-right, -top});
    return n;
}

// Sets just the kind and radius; the other Sprite fields keep their defaults, and callers fill in
// what a kind needs, such as Thickness for a ring or Softness for a shadow.
Sprite Shape(ShapeKind kind, float radius = 0) {
    Sprite s;
    s.Shape = kind;
    s.CornerRadius = radius;
    return s;
}

// Callers pass a radius of 0 for pills, circles and stars, and a real one for rounded rectangles.
Sprite Bordered(ShapeKind kind, float radius, float border, glm::vec4 borderColour) {
    Sprite s = Shape(kind, radius);
    s.BorderWidth = border;
    s.BorderColor = borderColour;
    return s;
}

Sprite Icon(uint32_t codePoint) {
    Sprite s = Shape(ShapeKind::Icon);
    s.IconCodePoint = codePoint;
    return s;
}

// Returns the new Image so that a caller can go on to switch off its raycasts or turn it into a
// filled image.
Image& Paint(Node& n, const Sprite& sprite, glm::vec4 colour) {
    Image& image = n.AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetColor(colour);
    return image;
}

// The text uses the node's own rect as its box, so callers place or inset the node first. Raycasts
// are switched off so that a label does not take the pointer from the widget beneath it.
Text& Label(Node& n, const std::string& text, float size, glm::vec4 colour,
            TextAlignment alignment = TextAlignment::MiddleCenter, bool bold = true) {
    Text& t = n.AddComponent<Text>();
    t.SetText(text);
    t.SetFontSize(size);
    t.SetColor(colour);
    t.SetAlignment(alignment);
    t.SetBold(bold);
    t.RaycastTarget = false;
    return t;
}

// A soft shadow under a rect of w x h at (x, y): larger by the blur and dropped a little.
void Shadow(Node& parent, float x, float y, float w, float h, float radius, float blur, float drop,
            float alpha) {
    // The blur is added on all four sides, then the rect moves down by the drop. For the card, 980
    // x 1500 with blur 36 and drop 24, the shadow starts at (-36, -12) and measures 1052 x 1572.
    // It overhangs its widget, so it must not take pointer hits.
    Node& n = At(parent, "Shadow", x - blur, y - blur + drop, w + 2 * blur, h + 2 * blur);
    Sprite s = Shape(ShapeKind::Shadow, radius + blur);
    s.Softness = blur * 2;
    Paint(n, s, Rgb(0x1A2040, alpha)).RaycastTarget = false;
}

// A raised button: a darker lip below the face, a soft gloss on the face's upper half, an icon and
// a bold white label with a shadow in the lip's colour.
Node& RaisedButton(Node& parent, const std::string& name, float x, float y, float w, float h,
                   const ButtonColours& c, uint32_t icon, const std::string& text) {
    constexpr float kLip = 14, kRadius = 42;
    Shadow(parent, x, y, w, h, kRadius, 10, 10, 0.25f);
    Node& button = At(parent, name, x, y, w, h);
    Paint(button, Shape(ShapeKind::RoundedRect, kRadius), c.Lip);
    // The face is 14 shorter than the button and aligned with its top, which leaves the lip colour
    // showing along the bottom. Icon and label are children of the face, so they centre on it and
    // not on the whole button.
    Node& face = At(button, "Face", 0, 0, w, h - kLip);
    Paint(face, Shape(ShapeKind::RoundedRect, kRadius), c.Face);
    Paint(At(face, "Gloss", 18, 10, w - 36, (h - kLip) * 0.36f), Shape(ShapeKind::Pill), Rgb(0xFFFFFF, 0.22f))
        .RaycastTarget = false;
    // For a button 160 high the face is 146, so the icon is about 61 square and starts about 42
    // from the top of the face.
    const float iconSize = (h - kLip) * 0.42f;
    // A code point of 0 means no icon: the label's box then starts 20 from the left instead of
    // leaving room for one.
    const float textLeft = icon ? 26 + iconSize : 20;
    if (icon) {
        Paint(At(face, "IconShadow", 30, (h - kLip - iconSize) / 2 + 4, iconSize, iconSize), Icon(icon),
              c.Lip)
            .RaycastTarget = false;
        Paint(At(face, "Icon", 30, (h - kLip - iconSize) / 2, iconSize, iconSize), Icon(icon), kWhite)
            .RaycastTarget = false;
    }
    // The shadow is made first and the white label second. Both get the same text, insets and size
    // limits, so auto-sizing settles on the same size for both and the shadow stays aligned with
    // the label.
    for (int pass = 0; pass < 2; ++pass) {
        const bool shadow = pass == 0;
        Node& n = Fill(face, shadow ? "LabelShadow" : "Label", textLeft, 6, 20, 4);
        if (shadow) {
            RectTransform& r = *n.GetComponent<RectTransform>();
            // Changing the position moves the stretched box down by 4 without changing its size,
            // which a different inset on one side would do.
            r.SetAnchoredPosition(r.AnchoredPosition() + glm::vec2(0, -4));
        }
        Text& t = Label(n, text, 62, shadow ? c.Lip : kWhite);
        t.SetAutoSize(true);
        t.SetMinSize(30);
        t.SetWrap(false);
    }
    return button;
}

// A switch: a grey track, the green "on" track the toggle shows while on, and the white knob.
Node& Switch(Node& parent, const std::string& name, float x, float y, bool on) {
    constexpr float kW = 170, kH = 86, kKnob = 70;
    Node& root = At(parent, name, x, y, kW, kH);
    Paint(root, Bordered(ShapeKind::Pill, 0, 5, Rgb(0xB9C0CF)), Rgb(0xD3D8E2));
    Node& onTrack = Fill(root, "OnTrack");
    Image& onImage = Paint(onTrack, Bordered(ShapeKind::Pill, 0, 5, kGreen.Lip), kGreen.Face);
    onImage.RaycastTarget = false;
    // The knob keeps a margin of 8 at either end: off puts it at 8, on at 170 - 70 - 8 = 92. The
    // same 8 centres it vertically, as 8 + 70 + 8 = 86. The position is set once here, so changing
    // the toggle later does not move the knob through this code.
    const float knobX = on ? kW - kKnob - 8 : 8;
    Shadow(root, knobX, 8, kKnob, kKnob, kKnob / 2, 6, 5, 0.3f);
    Paint(At(root, "Knob", knobX, 8, kKnob, kKnob), Shape(ShapeKind::Circle), kWhite).RaycastTarget = false;
    Toggle& toggle = root.AddComponent<Toggle>();
    toggle.SetGraphic(&onImage);
    toggle.SetIsOn(on, false);  // shows the on-track only while on
    return root;
}

// The dark tint is 60% opaque, so the world behind the popup stays visible but dimmed.
void Veil(Node& canvas) {
    Paint(Fill(canvas, "Veil"), Shape(ShapeKind::Rect), Rgb(0x0B1030, 0.6f));
}

// Sections are placed by fixed y offsets inside the 1500-high card, so making one taller means
// moving those below it by hand.
void Card(Node& canvas) {
    constexpr float kW = 980, kH = 1500, kRadius = 60;
    Node& holder = canvas.AddChild("CardHolder");
    RectTransform& hr = holder.AddComponent<RectTransform>();
    // The holder has the card's exact size, and the shadow is the card's sibling inside it, so the
    // CanvasGroup acts on both together.
    hr.SetSizeDelta({kW, kH});
    hr.SetAnchoredPosition({0, -30});
    holder.AddComponent<CanvasGroup>();  // the popup's fade acts here
    Shadow(holder, 0, 0, kW, kH, kRadius, 36, 24, 0.45f);

    Node& card = At(holder, "Card", 0, 0, kW, kH);
    Paint(card, Bordered(ShapeKind::RoundedRect, kRadius, 8, kCardEdge), kCard);
    // Ribbon header across the top edge.
    Shadow(card, 150, -56, kW - 300, 130, 65, 10, 10, 0.3f);
    // Margins of 150 on both sides centre the 680-wide ribbon, and 56 of its 130 height stands
    // above the card. Its shadow uses radius 65, half that height, to match the pill's round ends.
    Node& ribbon = At(card, "Ribbon", 150, -56, kW - 300, 130);
    Paint(ribbon, Bordered(ShapeKind::Pill, 0, 8, kBlue.Lip), kBlue.Face);
    Label(Fill(ribbon, "Title", 0, 4, 0, 0), "WIDGETS", 82, kWhite);
    // Starts at x = 870 and is 124 wide, so the button reaches 14 past the card's right edge and
    // 30 above its top.
    Node& close = At(card, "Close", kW - 110, -30, 124, 124);
    Paint(close, Bordered(ShapeKind::Circle, 0, 8, Rgb(0xB3261E)), Rgb(0xF0483E));
    Paint(At(close, "Icon", 32, 30, 60, 60), Icon(kTimes), kWhite);

    // Buttons, two by two.
    Node& buttons = At(card, "Buttons", 50, 120, kW - 100, 340);
    // Two columns and a gap of 30 fill the 880-wide container: (880 - 30) / 2 = 425 each. The rows
    // start 185 apart, which leaves 25 between buttons 160 high.
    const float bw = (kW - 100 - 30) / 2, bh = 160;
    RaisedButton(buttons, "Play", 0, 0, bw, bh, kGreen, kPlay, "PLAY");
    RaisedButton(buttons, "Shop", bw + 30, 0, bw, bh, kBlue, kCart, "SHOP");
    RaisedButton(buttons, "Reward", 0, 185, bw, bh, kOrange, kVideo, "x2 REWARD");
    RaisedButton(buttons, "NoThanks", bw + 30, 185, bw, bh, kGrey, 0, "NO THANKS");

    // Switches with their icons and names.
    Node& settings = At(card, "Settings", 50, 490, kW - 100, 100);
    const std::array<std::pair<uint32_t, const char*>, 2> names{{{kVolume, "SOUND"}, {kMusic, "MUSIC"}}};
    for (int i = 0; i < 2; ++i) {
        // One group of icon, name and switch ends at 245 + 170 = 415, so a step of 450 leaves 35
        // between the two groups.
        float x = static_cast<float>(i) * 450;
        Paint(At(settings, fmt::format("Icon{}", i), x, 18, 64, 64),
              Icon(names[static_cast<size_t>(i)].first), kInk);
        Label(At(settings, fmt::format("Name{}", i), x + 78, 0, 170, 100),
              names[static_cast<size_t>(i)].second, 50, kInk, TextAlignment::MiddleLeft);
        // The offset of 7 centres the 86-high switch in the 100-high row. The first switch is on
        // and the second off, so both states appear.
        Switch(settings, i == 0 ? "SoundSwitch" : "MusicSwitch", x + 245, 7, i == 0);
    }

    // A progress bar filled from the left.
    Label(At(card, "ProgressName", 50, 612, 600, 60), "LEVEL PROGRESS", 44, kInk, TextAlignment::MiddleLeft);
    Node& bar = At(card, "Progress", 50, 676, kW - 100, 76);
    Paint(bar, Bordered(ShapeKind::Pill, 0, 6, kPaleEdge), kPale);
    // The fill's rect always spans the whole bar less its insets, 860 wide; the amount decides how
    // much of it shows, here 0.65 x 860 = 559. The percentage label is a separate literal and has
    // to be changed along with the amount.
    Image& fill = Paint(Fill(bar, "Fill", 10, 10, 10, 10), Shape(ShapeKind::Pill), kGreen.Face);
    fill.SetType(ImageType::Filled);
    fill.SetFillMethod(FillMethod::Horizontal);
    fill.SetFillAmount(0.65f);
    Label(Fill(bar, "Value", 0, 2, 0, 0), "65%", 50, kInk);

    // A radial timer, three stars and a lock badge.
    Node& row = At(card, "Row", 50, 790, kW - 100, 250);
    Node& timer = At(row, "Timer", 0, 0, 230, 230);
    // Track and sweep share this sprite and the same rect, so the coloured arc lies exactly over
    // the pale ring.
    Sprite track = Shape(ShapeKind::Ring);
    track.Thickness = 30;
    Paint(timer, track, kPale);
    Image& sweep = Paint(Fill(timer, "Sweep"), track, kOrange.Face);
    sweep.SetType(ImageType::Filled);
    sweep.SetFillMethod(FillMethod::Radial360);
    sweep.SetFillOrigin(FillOrigin::RadialTop);
    // 0.7 of the circle is 252 degrees, starting at the top, and equals the label's 42 seconds out
    // of a minute.
    sweep.SetFillAmount(0.7f);
    Label(Fill(timer, "Time", 0, 6, 0, 0), "0:42", 66, kInk);

    Sprite star = Bordered(ShapeKind::Star, 0, 7, kGoldDark);
    star.Points = 5;
    star.InnerRatio = 0.5f;
    Sprite dull = Bordered(ShapeKind::Star, 0, 7, Rgb(0xA3AABB));
    dull.InnerRatio = 0.5f;
    Paint(At(row, "Star0", 270, 70, 150, 150), star, kGold);
    // The middle star is larger and set higher, and overlaps each neighbour's box by 20: it spans
    // x 400 to 580, while the others end at 420 and begin at 560.
    Paint(At(row, "Star1", 400, 20, 180, 180), star, kGold);
    Paint(At(row, "Star2", 560, 70, 150, 150), dull, Rgb(0xD3D8E2));

    Node& badge = At(row, "Lock", 750, 45, 150, 150);
    Shadow(row, 750, 45, 150, 150, 75, 10, 8, 0.3f);
    Paint(badge, Bordered(ShapeKind::Circle, 0, 8, Rgb(0x2A3457)), Rgb(0x46527C));
    Paint(At(badge, "Icon", 42, 36, 66, 72), Icon(kLock), kGold);

    // A scroll view: a masked viewport over a list taller than it, scrolled part-way so rows are cut
    // at both ends.
    Node& list = At(card, "List", 50, 1075, 440, 380);
    Paint(list, Bordered(ShapeKind::RoundedRect, 32, 6, kPaleEdge), kPale);
    Node& viewport = Fill(list, "Viewport", 14, 14, 14, 14);
    // The image is fully transparent but stays a raycast target, so the pointer has something to
    // hit in the gaps between rows.
    Paint(viewport, Shape(ShapeKind::Rect), Rgb(0xFFFFFF, 0.0f)).RaycastTarget = true;
    viewport.AddComponent<RectMask>();
    constexpr int kRows = 6;
    constexpr float kRowH = 96, kGap = 12;
    Node& content = viewport.AddChild("Content");
    RectTransform& cr = content.AddComponent<RectTransform>();
    // Stretched along the viewport's top edge with the pivot at the top: the width follows the
    // viewport, and a positive y moves the content up, which shows rows further down.
    cr.SetAnchors({0, 1}, {1, 1});
    cr.SetPivot({0.5f, 1});
    // Six rows of 96 + 12 make the content 648 high against a viewport of 352, so 296 is left to
    // scroll.
    cr.SetSizeDelta({0, kRows * (kRowH + kGap)});
    // The view covers 58 to 410 of the content: Row0 (0 to 96) loses its top 58, and Row3 (324 to
    // 420) its bottom 10.
    cr.SetAnchoredPosition({0, 58});  // scrolled down by 58 reference pixels
    ScrollRect& scroll = list.AddComponent<ScrollRect>();
    scroll.Viewport = viewport.GetComponent<RectTransform>();
    // Keeps the address of the content's RectTransform, so that component has to outlive its use
    // by the scroll view.
    scroll.Content = &cr;
    for (int i = 0; i < kRows; ++i) {
        // 412 is the list's 440 less the viewport's two insets of 14; change them together.
        Node& r = At(content, fmt::format("Row{}", i), 0, static_cast<float>(i) * (kRowH + kGap), 412, kRowH);
        // The third row is picked out in gold, with a trophy in place of the star.
        Paint(r, Bordered(ShapeKind::RoundedRect, 26, 5, i == 2 ? kGoldDark : kPaleEdge),
              i == 2 ? Rgb(0xFFF1C7) : kWhite);
        Paint(At(r, "Icon", 22, 22, 52, 52), Icon(i == 2 ? kTrophy : kStar), i == 2 ? kGoldDark : kGold);
        Label(At(r, "Name", 92, 0, 220, kRowH), fmt::format("LEVEL {:02}", i + 1), 46, kInk,
              TextAlignment::MiddleLeft);
        // The scores cycle through 3, 2, 1 as i goes up.
        Label(At(r, "Score", 290, 0, 100, kRowH), fmt::format("{}", 3 - i % 3), 46, kBlue.Lip,
              TextAlignment::MiddleRight);
    }

    // Texts: colour spans wrapped in a box, and a long line auto-sized into a small box.
    Node& story = At(card, "Story", 530, 1080, 400, 230);
    Text& spans = Label(
        story,
        "Sort every floor in <color=#FF8A00FF>8 MOVES</color> to earn <color=#2E9BFFFF>3 STARS</color>!", 50,
        kInk, TextAlignment::UpperLeft, false);
    // The sentence needs wrapping to stay within the 400-wide box; unlike the other labels it is
    // in regular weight.
    spans.SetWrap(true);
    Node& fitBox = At(card, "FitBox", 530, 1330, 400, 120);
    Paint(fitBox, Bordered(ShapeKind::RoundedRect, 24, 5, kPaleEdge), Rgb(0xFFFFFF));
    // The insets leave 360 x 100 for the text. With wrapping off, shrinking from 80 towards the
    // minimum of 20 is the way to fit it.
    Text& fit = Label(Fill(fitBox, "Fit", 20, 10, 20, 10), "SHRINKS TO FIT", 80, kGreen.Lip);
    fit.SetAutoSize(true);
    fit.SetMinSize(20);
    fit.SetWrap(false);
}

void Hud(Node& canvas) {
    // Settings at the top left, the coin pill at the top right.
    Node& top = canvas.AddChild("Top");
    RectTransform& tr = top.AddComponent<RectTransform>();
    // A strip 200 high across the canvas's full width, so children anchored to its corners follow
    // the screen's edges.
    tr.SetAnchors({0, 1}, {1, 1});
    tr.SetPivot({0.5f, 1});
    tr.SetSizeDelta({0, 200});
    Node& settings = At(top, "Settings", 40, 40, 132, 132);
    Shadow(top, 40, 40, 132, 132, 66, 8, 8, 0.3f);
    Paint(settings, Shape(ShapeKind::Circle), kBlue.Lip);
    // The face is 10 shorter than the disc behind it, which gives the round button its lip.
    Node& face = At(settings, "Face", 0, 0, 132, 122);
    Paint(face, Bordered(ShapeKind::Circle, 0, 6, Rgb(0xFFFFFF, 0.35f)), kBlue.Face);
    Paint(At(face, "Icon", 31, 26, 70, 70), Icon(kCog), kWhite);

    Node& pill = top.AddChild("Coins");
    RectTransform& pr = pill.AddComponent<RectTransform>();
    // At would anchor the pill to the left. Anchor and pivot on the upper-right corner keep it 40
    // from the right edge at any canvas width.
    pr.SetAnchors({1, 1}, {1, 1});
    pr.SetPivot({1, 1});
    pr.SetAnchoredPosition({-40, -48});
    pr.SetSizeDelta({330, 116});
    Paint(pill, Bordered(ShapeKind::Pill, 0, 6, Rgb(0x0D1230, 0.5f)), Rgb(0x1B2250, 0.78f));
    Node& coin = At(pill, "Coin", 10, 8, 100, 100);
    Paint(coin, Bordered(ShapeKind::Circle, 0, 8, kGoldDark), kGold);
    Sprite rim = Shape(ShapeKind::Ring);
    rim.Thickness = 4;
    Paint(At(coin, "Rim", 16, 16, 68, 68), rim, Rgb(0xFFFFFF, 0.55f));
    Paint(At(coin, "Icon", 30, 26, 40, 48), Icon(kDollar), kGoldDark);
    // The box ends 22 short of the pill's right end, and right alignment makes longer amounts grow
    // towards the coin.
    Label(At(pill, "Amount", 118, 0, 190, 116), "1,250", 66, kWhite, TextAlignment::MiddleRight);
}

// Makes a root node with a canvas whose scaler keeps its default settings. The sorting order
// decides which of the gallery's canvases lies on top: the higher one does.
Node& ScreenCanvas(Engine::World& world, const char* name, int sortingOrder) {
    Node& node = world.CreateNode(name);
    node.AddComponent<RectTransform>();
    Canvas& canvas = node.AddComponent<Canvas>();
    canvas.SortingOrder = sortingOrder;
    node.AddComponent<CanvasScaler>();
    return node;
}

}  // namespace

// Every call creates both canvases anew under the same names, without looking for an earlier
// gallery. The popup reference is returned after the HUD is created, so adding nodes must not move
// existing ones.
Node& WidgetGallery::Build(Engine::World& world) {
    Node& popup = ScreenCanvas(world, kPopupCanvas, 10);
    Veil(popup);
    Card(popup);
    // The HUD stays above the popup's veil, so rewards can fly to the counter.
    Hud(ScreenCanvas(world, kHudCanvas, 20));
    return popup;
}

}  // namespace Liftwell::Render
