/*
 * Checks how resource names turn into files below one asset root. The fixture builds a temporary
 * root beside an "outside" folder, so that attempts to leave the root have a real target. A
 * missing resource is an ordinary, silent answer, while a path that leads outside is refused with
 * an error in the log. The root is shared static state, so each test sets it and puts the old one
 * back.
 */
#include "engine/resources/resources.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A fresh asset root with a sibling folder outside it, restored to the previous root afterwards.
class ResourcesTest : public ::testing::Test {
protected:
    // mkdtemp replaces the six X characters inside the buffer it is given, so pattern must be a
    // writable string and is read only after the call.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "resources_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        base_ = pattern;
        root_ = base_ / "assets";
        fs::create_directories(root_);
        fs::create_directories(base_ / "outside");
        // The file has to exist, or the refusal tests would pass merely because nothing was found.
        Write(base_ / "outside" / "secret.txt", "secret");
        previous_ = Resources::AssetRoot();
        ASSERT_TRUE(Resources::SetAssetRoot(root_));
    }
    void TearDown() override {
        // The old root comes back before the folder is deleted, so Resources is not left pointing
        // at a missing directory.
        Resources::SetAssetRoot(previous_);
        fs::remove_all(base_);
    }

    static void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test loads it.
        std::ofstream(file, std::ios::binary) << text;
    }
    void Asset(const std::string& path, const std::string& text) { Write(root_ / path, text); }

    fs::path base_, root_, previous_;
};

TEST_F(ResourcesTest, ExtensionIsOptionalAndTriedInOrder) {
    Asset("Level3/5.xml", "xml");
    Asset("both.xml", "xml");
    Asset("both.txt", "txt");
    Asset("exact", "exact");
    Asset("exact.txt", "txt");
    Asset("data.json", "json");
    Asset("table.csv", "csv");
    Asset("folder.txt", "txt");
    fs::create_directories(root_ / "folder");  // a folder of the same name is not a resource

    struct Case {
        const char* path;
        const char* text;
    };
    // An exact file name wins over an added extension ("exact"), and .txt is tried before .xml
    // ("both"). A directory is passed over in favour of folder.txt, and "./" and doubled slashes
    // make no difference.
    for (Case c : {Case{"Level3/5", "xml"}, Case{"Level3/5.xml", "xml"}, Case{"both", "txt"},
                   Case{"exact", "exact"}, Case{"exact.txt", "txt"}, Case{"data", "json"},
                   Case{"table", "csv"}, Case{"folder", "txt"}, Case{"./Level3//5", "xml"}}) {
        EXPECT_EQ(Resources::LoadText(c.path), std::optional<std::string>(c.text)) << c.path;
    }
}

TEST_F(ResourcesTest, MissingResourceReadsNoneSilently) {
    LogCapture log;
    Asset("Level3/1.txt", "1");
    EXPECT_FALSE(Resources::LoadText("Level3/2").has_value());
    EXPECT_FALSE(Resources::LoadText("Nowhere/1").has_value());
    EXPECT_FALSE(Resources::LoadText("Level3").has_value());  // a folder
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ResourcesTest, PathsOutsideTheRootAreRefusedAndLogged) {
    Asset("a/inside.txt", "inside");
    // These links sit inside the root but lead out of it, so comparing path text alone would not
    // catch them; the target has to be resolved.
    fs::create_directory_symlink(base_ / "outside", root_ / "linkdir");
    fs::create_symlink(base_ / "outside" / "secret.txt", root_ / "escape.txt");
    fs::create_symlink(root_ / "a" / "inside.txt", root_ / "alias.txt");  // stays inside: allowed

    // Covers parent steps, absolute paths, a backslash, links and an empty name. "a\inside" is
    // refused even though a/inside.txt exists.
    for (const std::string& path :
         {std::string("../outside/secret"), (base_ / "outside/secret.txt").string(),
          std::string("a/../../outside/secret"), std::string("a\\inside"), std::string("linkdir/secret"),
          std::string("escape"), std::string("/etc/passwd"), std::string("")}) {
        // A new capture for each path, so the count of exactly one error belongs to this path
        // alone.
        LogCapture log;
        EXPECT_FALSE(Resources::LoadText(path).has_value()) << path;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << path;
    }
    EXPECT_EQ(Resources::LoadText("alias"), std::optional<std::string>("inside"));
}

TEST_F(ResourcesTest, ListGivesNamesWithoutExtensionInNaturalOrder) {
    for (const char* file : {"10.txt", "2.xml", "1.txt", "1.xml", "b.json", "B.csv", "a2.txt", "a10.txt",
                             "readme", "icon.png", ".hidden.txt"}) {
        Asset(std::string("Level/") + file, "x");
    }
    fs::create_directories(root_ / "Level" / "sub");
    fs::create_symlink(base_ / "outside" / "secret.txt", root_ / "Level" / "leak.txt");

    LogCapture log;
    // Runs of digits compare as numbers, so 2 comes before 10 and a2 before a10, while capital B
    // sorts before small a. 1.txt and 1.xml merge into one name, and icon.png keeps its extension
    // because .png is not among those tried when loading. The hidden file, the subfolder and the
    // link leading outside are left out.
    EXPECT_EQ(Resources::List("Level"),
              (std::vector<std::string>{"1", "2", "10", "B", "a2", "a10", "b", "icon.png", "readme"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "leak.txt"));
    // Each listed name must be loadable as it stands, which ties List to the extension rules of
    // LoadText.
    for (const std::string& name : Resources::List("Level")) {
        EXPECT_TRUE(Resources::LoadText("Level/" + name).has_value()) << name;
    }
}

TEST_F(ResourcesTest, ListOfTheRootAndOfBadFolders) {
    Asset("top.txt", "x");
    Asset("dir/inner.txt", "x");
    // The listing is not recursive: neither dir nor dir/inner appears.
    EXPECT_EQ(Resources::List(""), (std::vector<std::string>{"top"}));

    LogCapture log;
    EXPECT_TRUE(Resources::List("missing").empty());
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(Resources::List("../outside").empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(ResourcesTest, AssetRootMustBeAFolder) {
    LogCapture log;
    EXPECT_FALSE(Resources::SetAssetRoot(base_ / "no-such-folder"));
    // A refused root leaves the current one in force.
    EXPECT_EQ(Resources::AssetRoot(), root_);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// Uses no fixture, so it sees the real default. It passes after the other tests only because
// TearDown restores the previous root.
TEST(ResourcesDefaultTest, RootStartsAtTheBuildsAssetFolder) {
    EXPECT_EQ(Resources::AssetRoot(), fs::path(ARCADE_ASSET_DIR));
}

}  // namespace
}  // namespace engine
