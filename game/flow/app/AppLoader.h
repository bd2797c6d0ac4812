#pragma once
// AppLoader: the loader scene's component: fills the progress bar, starts purchases and analytics,
// creates the application scope once per run (class-wide, surviving scene loads) and loads the
// gameplay scene in the background. Owned by the loader scene's node.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"

namespace Halvex::Publisher {
class PublisherServices;
}

namespace Halvex::Core {

struct AppContent;
struct AppEnvironment;
class AppLifetimeScope;

class AppLoader : public Engine::Component {
public:
    static constexpr const char* kGameplayScene = "GameplayScene";

    // The application scope once created; empty until then (and for a new run).
    static Engine::Ref<AppLifetimeScope> _appScopeInstance;

    void Setup(AppContent& content, AppEnvironment& environment, Publisher::PublisherServices& publisher);

    // The filled image that shows the bar (none: the fill is only kept as a number).
    void SetProgressView(Engine::UI::Image* view);
    // The bar's fill: time mapped from 0…3 onto 0…1, unclamped.
    void UpdateProgressBar(float time);
    float FillAmount() const { return _fillAmount; }

    void Start() override;

private:
    Engine::Routine Loading();

    float _fillAmount = 0;  // the loading bar's image fill
    Engine::Ref<Engine::UI::Image> _loadingProgressView;
    AppContent* _content = nullptr;
    AppEnvironment* _environment = nullptr;
    Publisher::PublisherServices* _publisher = nullptr;
};

}  // namespace Halvex::Core
