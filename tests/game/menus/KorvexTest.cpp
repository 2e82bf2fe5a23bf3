// The credits panel's link buttons open their own configured address in the browser, and the
// app allows no other.
#include "game/menus/Korvex.h"
#include "game/menus/MenuLinks.h"
#include "game/menus/Scenes.h"
#include "tests/support/MenuScene.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace nl {
namespace {

namespace fs = std::filesystem;

// A stand-in xdg-open first on PATH that appends each address it is given to a file.
struct FakeOpener {
    FakeOpener() : dir(fs::path(test::tempPath("opener")).parent_path()) {
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        std::ofstream(dir / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \""
                                        << recorded().string() << "\"\n";
        fs::permissions(dir / "xdg-open", fs::perms::owner_all);
        ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
    }
    ~FakeOpener() { ::setenv("PATH", oldPath.c_str(), 1); }
    fs::path recorded() const { return dir / "opened"; }
    // The addresses opened so far, one a line, waiting up to ten seconds for `count` of them.
    std::string opened(size_t count) const {
        std::string text;
        for (int wait = 0; wait < 1000; ++wait, ::usleep(10000)) {
            std::stringstream s;
            s << std::ifstream(recorded()).rdbuf();
            text = s.str();
            if (static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) >= count)
                break;
        }
        return text;
    }

    fs::path dir;
    std::string oldPath;
};

TEST(Korvex, TheBuildGivesTwoDistinctWebAddresses) {
    const auto links = menuLinks();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_NE(links[0], links[1]);
    for (const std::string& url : links)
        EXPECT_TRUE(url.starts_with("https://") || url.starts_with("http://")) << url;
}

// The engine configured as the app configures it: the allow-list holds exactly the build's two
// links. Real presses on the two buttons of the credits panel.
TEST(Korvex, EachButtonOpensOnlyItsOwnAddress) {
    FakeOpener opener;
    test::MenuScene menu(menuLinks());
    menu.open(scenes::Menu);
    menu.click("Canvas/Credits");
    menu.click("Canvas/Korvex/VideoChannel");
    EXPECT_EQ(opener.opened(1), videoChannelUrl() + "\n");
    menu.click("Canvas/Korvex/CommunityChat");
    EXPECT_EQ(opener.opened(2), videoChannelUrl() + "\n" + communityChatUrl() + "\n");
}

TEST(Korvex, WithoutTheAllowListNothingIsOpened) {
    FakeOpener opener;
    test::MenuScene menu;
    menu.open(scenes::Menu);
    menu.click("Canvas/Credits");
    menu.click("Canvas/Korvex/VideoChannel");
    EXPECT_EQ(menu.logged("not opening web address \"" + videoChannelUrl()), 1);
    EXPECT_FALSE(fs::exists(opener.recorded()));
}

} // namespace
} // namespace nl
