/*
 * Slides a stripe between two positions in an endless sequence while its image fades in and out.
 * The image is looked up once, when the defaults are captured, and is optional: Play and
 * RestoreDefaults both test the handle and handle the position regardless.
 */
#include "game/ui/effects/UIStripeTween.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/TweenService.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/detail/ComponentTween.h"
#include "game/ui/framework/detail/UITweens.h"

namespace Halvex::FrameworkUI {

namespace {
void SetAlpha(Engine::UI::Image& image, float alpha) {
    glm::vec4 color = image.Color();
    color.a = alpha;
    image.SetColor(color);
}
}  // namespace

void UIStripeTween::BindFields(UIStripeTween& self, UIFieldReader& field) {
    field.RequireOnNode<Engine::UI::Image>("the stripe fades its image in and out");
    field("fromPosition", self._fromPosition);
    field("toPosition", self._toPosition);
    field("duration", self._duration);
    field("ease", self._ease);
    field("loopType", self._loopType);
    field("delay", self._delay);
    field("fadeIn", self._fadeIn);
    field("fadeDuration", self._fadeDuration);
}

void UIStripeTween::CaptureDefaults() {
    // The base captures once, so an Image added to the node later is not picked up.
    _image = GetNode().GetComponent<Engine::UI::Image>();
    if (!_image)
        Engine::Log::Warningf("UIStripeTween on '{}' has no Image on its node: the stripe only moves",
                              GetNode().Name());
}

// Fade in while the slide starts, fade out so that it ends with the slide; the start delay is part
// of every loop.
Engine::TweenHandle UIStripeTween::Play(Engine::TweenService& tweens) {
    Engine::UI::RectTransform& rect = Rect();
    rect.SetAnchoredPosition(glm::vec2(_fromPosition));
    Engine::SequenceHandle sequence = tweens.Sequence();
    sequence.Insert(0, detail::TweenAnchoredPosition(rect, glm::vec2(_toPosition), _duration));
    if (Engine::UI::Image* image = _image.Get()) {
        // Set before the sequence runs, so the stripe stays invisible through the opening delay.
        SetAlpha(*image, 0);
        auto fade = [image](float to, float duration) {
            return detail::ComponentTween(
                *image, to, duration, [](Engine::UI::Image& i) { return i.Color().a; },
                [](Engine::UI::Image& i, float a) { SetAlpha(i, a); });
        };
        // With the default 0.5 s slide and 0.3 s fade, the fade-out starts at 0.2 and ends at 0.5.
        // A fade longer than the slide would give a negative start; it is held at 0, and the
        // fade-out then ends after the slide.
        sequence.Insert(0, fade(_fadeIn, _fadeDuration))
            .Insert(std::max(0.0f, _duration - _fadeDuration), fade(0, _fadeDuration));
    }
    // The inserts count from the start of the slide; prepending the delay after them shifts them
    // all together.
    sequence.PrependInterval(_delay);
    sequence.SetEase(_ease).SetLoops(-1, _loopType).SetTarget(&GetNode());
    return sequence;
}

void UIStripeTween::RestoreDefaults() {
    Rect().SetAnchoredPosition(glm::vec2(_fromPosition));
    if (Engine::UI::Image* image = _image.Get()) SetAlpha(*image, 0);
}

}  // namespace Halvex::FrameworkUI
