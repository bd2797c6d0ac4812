#pragma once
// FontSettings: where the renderer finds its three fonts on the system, with the Debian package
// that installs each: Quicksand for text, DejaVu Sans for what Quicksand lacks, Font Awesome for
// icons. Plain value with the Debian paths as defaults; front ends and tests may point elsewhere.

#include <filesystem>
#include <string>

namespace Liftwell::Render {

struct FontSource {
    std::filesystem::path File;
    std::string Package;  // named in the error when the file is missing
};

struct FontSettings {
    // Bold: titles, buttons and the HUD; Regular: body text of the screens (Quicksand's Medium
    // weight, which reads better on colour than its thin Regular).
    FontSource Text{"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand"};
    FontSource Fallback{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core"};
    FontSource TextRegular{"/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf", "fonts-quicksand"};
    FontSource Icons{"/usr/share/fonts-font-awesome/fonts/fontawesome-webfont.ttf", "fonts-font-awesome"};
};

}  // namespace Liftwell::Render
