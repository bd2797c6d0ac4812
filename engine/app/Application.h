#pragma once
// Application: what the game asks of the host: focus, quitting, the target frame rate, internet
// reachability and opening a web address. The front end fills it in; headless it records. Owned by
// the World.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

class Application {
public:
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    Reachability InternetReachability() const { return _reachability; }
    void SetInternetReachability(Reachability r) { _reachability = r; }

    bool MultiTouch() const { return _multiTouch; }
    void SetMultiTouch(bool on) { _multiTouch = on; }

    bool HasFocus() const { return _focus; }

    // Opens a web address in the system browser (https only; others are refused and logged).
    bool OpenUrl(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return _opened; }
    void SetUrlOpener(std::function<void(const std::string&)> opener) { _opener = std::move(opener); }

    // Raised by the World when focus changes, after the components heard it; and before quitting.
    Event<bool> OnFocusChanged;
    Event<> OnQuitting;

    void SetFocus(bool focus) { _focus = focus; }
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

private:
    int _targetFrameRate = 60;
    Reachability _reachability = Reachability::ViaLocalArea;
    bool _multiTouch = true;
    bool _focus = true;
    bool _quitRequested = false;
    std::vector<std::string> _opened;
    std::function<void(const std::string&)> _opener;
};

}  // namespace Engine
