// The localiser: starting in English, switching, the texts it gives for present, missing and
// double-escaped keys, the language files it cannot read, the persisted language and the sprites.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "game/flow/services/lang/LangTestSupport.h"
#include "game/flow/services/lang/Localizer.h"

namespace {

using namespace Halvex::Lang;

// Markup is escaped twice here: reading the XML turns &amp;lt; into &lt;, and one more pass is
// needed before it is a real angle bracket. There is no root element, unlike the whole-file text
// handed to Write further down.
constexpr const char* kEnglish = R"(<string key="play">PLAY</string>
<string key="markup">&amp;lt;color=#FF0000FF&amp;gt;HOT&amp;lt;/color&amp;gt; &amp;amp; COLD</string>)";
constexpr const char* kRussian = R"(<string key="play">ИГРАТЬ</string>)";

// Creating the localiser is enough to choose English, load its table and store its name; no
// SetLang call comes first.
TEST(Localizer, StartsInEnglishAndSwitchesWithSetLang) {
    LiftwellTests::LangFiles files;
    files.WriteEntries(Language::English, kEnglish);
    files.WriteEntries(Language::Russian, kRussian);
    auto localizer = files.MakeLocalizer();
    EXPECT_EQ(localizer->Language(), Language::English);
    EXPECT_EQ(localizer->GetText("play"), "PLAY");
    // The fallback is an empty string, so a name that was never stored fails the comparison.
    EXPECT_EQ(files.Options.ReadText(Localizer::keyPref, ""), "English");

    std::vector<Language> raised;
    // Declared after the vector it fills, so the subscription is destroyed first. It is made after
    // the localiser, so the starting choice of English is not recorded.
    auto subscription =
        localizer->OnChangedLanguage.Connect([&](const LanguageEventArgs& e) { raised.push_back(e.Lang); });
    localizer->SetLang(Language::Russian);
    EXPECT_EQ(localizer->Language(), Language::Russian);
    EXPECT_EQ(localizer->GetText("play"), "ИГРАТЬ");
    // Comparing the whole vector also catches a second event for the same switch.
    EXPECT_EQ(raised, std::vector<Language>{Language::Russian});
    // The chosen language's name is in the plain store (flushed: the memory store has nothing pending).
    EXPECT_EQ(files.Options.ReadText(Localizer::keyPref, ""), "Russian");
}

// A key without an entry comes back unchanged, which makes a gap visible on screen instead of
// blank. The empty key follows the same rule and gives an empty text.
TEST(Localizer, GetTextUnescapesDoubleEscapedMarkupAndGivesAMissingKeyBack) {
    LiftwellTests::LangFiles files;
    files.WriteEntries(Language::English, kEnglish);
    auto localizer = files.MakeLocalizer();
    // For the ampersand, the file's &amp;amp; is &amp; once the XML is read and a plain & in the
    // answer. Stopping one level early would show entities instead of markup.
    EXPECT_EQ(localizer->GetText("markup"), "<color=#FF0000FF>HOT</color> & COLD");
    EXPECT_EQ(localizer->GetText("no_such_key"), "no_such_key");
    EXPECT_EQ(localizer->GetText(""), "");
}

// A language without its file, and one whose file is damaged or names a key twice, all leave no
// table: the texts show their keys, the switch still completes and nothing crashes.
TEST(Localizer, AMissingOrDamagedFileShowsTheKeys) {
    struct Case {
        const char* Name;
        const char* Xml;  // nullptr: no file
        const char* Error;
    };
    for (const Case& c :
         {Case{"missing", nullptr, "File not found at path Lang/Russian/Russian"},
          Case{"not xml", "play: ИГРАТЬ", "line 1:"},
          Case{"duplicate",
               "<strings>\n<string key=\"play\">A</string>\n<string key=\"play\">B</string>\n</strings>",
               "line 3: Key play already exists in string dictionary!"}}) {
        SCOPED_TRACE(c.Name);
        LiftwellTests::LangFiles files;
        // English stays readable in each case, so the localiser starts with a table that the
        // failed switch has to drop.
        files.WriteEntries(Language::English, kEnglish);
        if (c.Xml) files.Write(Language::Russian, c.Xml);
        auto localizer = files.MakeLocalizer();
        int raised = 0;
        auto subscription = localizer->OnChangedLanguage.Connect([&](const LanguageEventArgs&) { ++raised; });
        // Capturing starts just before the switch, so the errors found below come from SetLang and
        // not from building the localiser.
        Engine::CaptureLog log;
        localizer->SetLang(Language::Russian);
        EXPECT_TRUE(log.Contains(c.Error, Engine::LogLevel::Error));
        // The missing case is reported by its resource path without an extension, so only the
        // cases that have a file are expected to name the .xml.
        if (c.Xml) {
            EXPECT_TRUE(log.Contains("lang/Russian/Russian.xml", Engine::LogLevel::Error));
        }
        EXPECT_FALSE(localizer->HasTable());
        // PLAY here would mean that the English table had survived a switch to Russian.
        EXPECT_EQ(localizer->GetText("play"), "play");
        EXPECT_EQ(localizer->Language(), Language::Russian);
        // The event is raised even though loading failed; listeners need it to replace the old
        // language's texts.
        EXPECT_EQ(raised, 1);
        // Back to a sound file, the texts return.
        localizer->SetLang(Language::English);
        EXPECT_EQ(localizer->GetText("play"), "PLAY");
    }
}

TEST(Localizer, TheApplicationsLocalizerIsCurrentWhileItLives) {
    LiftwellTests::LangFiles files;
    files.WriteEntries(Language::English, kEnglish);
    {
        // The inner block ends the localiser's life before the last check, which expects its
        // destructor to clear the class-wide pointer.
        auto localizer = files.MakeLocalizer();
        // Building a localiser does not make it current; MakeCurrent is a separate step.
        EXPECT_EQ(Localizer::Current(), nullptr);
        localizer->MakeCurrent();
        EXPECT_EQ(Localizer::Current(), localizer.get());
    }
    EXPECT_EQ(Localizer::Current(), nullptr);
}

TEST(Localizer, GetSpriteReadsTheLanguagesSpriteOrWarns) {
    LiftwellTests::LangFiles files;
    files.WriteEntries(Language::English, kEnglish);
    files.WriteEntries(Language::Russian, kRussian);
    files.WriteSprite(Language::Russian, "badge", R"({"shape": "RoundedRect", "cornerRadius": 12})");
    files.WriteSprite(Language::Russian, "broken", R"({"shape": "Hexagon"})");
    auto localizer = files.MakeLocalizer();
    Engine::CaptureLog log;
    // Only Russian has a badge, and English does not borrow it: the result is empty, with a
    // warning.
    EXPECT_FALSE(localizer->GetSprite("badge"));
    EXPECT_TRUE(log.Contains("Sprite badge not found in English language", Engine::LogLevel::Warning));
    localizer->SetLang(Language::Russian);
    auto sprite = localizer->GetSprite("badge");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Shape, Engine::UI::ShapeKind::RoundedRect);
    EXPECT_FLOAT_EQ(sprite->CornerRadius, 12);
    // This sprite's file exists but names a shape that is not known, so it is logged as an error,
    // where an absent sprite is only a warning.
    EXPECT_FALSE(localizer->GetSprite("broken"));
    EXPECT_TRUE(log.Contains("unknown shape", Engine::LogLevel::Error));
    // A key cannot climb out of the language's folder.
    EXPECT_FALSE(localizer->GetSprite("../English/English"));
}

TEST(Localizer, ConvertSystemLanguage) {
    EXPECT_EQ(Localizer::ConvertSystemLanguage("English"), Language::English);
    EXPECT_EQ(Localizer::ConvertSystemLanguage("Russian"), Language::Russian);
    // A system language without a translation falls back to English, and so does an empty name.
    for (const char* other : {"German", "Spanish", "Ukrainian", "Unknown", ""})
        EXPECT_EQ(Localizer::ConvertSystemLanguage(other), Language::English) << other;
}

// SetLang stores the language by name, so each name must lead back to its own value. Matching is
// case-sensitive: "russian" is refused.
TEST(Language, NamesRoundTrip) {
    for (Language lang : kAllLanguages) EXPECT_EQ(LanguageFromName(ToString(lang)), lang);
    EXPECT_FALSE(LanguageFromName("russian"));
    EXPECT_FALSE(LanguageFromName("Klingon"));
}

}  // namespace
