// The screen's characters in a locale that is not UTF-8: every one that the
// locale's character set has, stand-ins for the rest.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/pty_session.h"

namespace zelvaro::e2e {
namespace {

// A Latin-1 locale compiled into a directory of the test's own, for LOCPATH:
// nothing is added to the machine's locales.
class Latin1Locale {
 public:
  Latin1Locale() {
    dir_ = std::filesystem::temp_directory_path() / ("zelvaro-locale-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    const std::string command = "localedef -i en_US -f ISO-8859-1 " + (dir_ / kName).string() + " >/dev/null 2>&1";
    made_ = std::system(command.c_str()) == 0 && std::filesystem::exists(dir_ / kName);
  }
  ~Latin1Locale() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  bool Made() const { return made_; }
  PtyOptions Options() const {
    PtyOptions options;
    options.locale = kName;
    options.env = {"LOCPATH=" + dir_.string()};
    return options;
  }

 private:
  static constexpr const char* kName = "en_US.ISO-8859-1";
  std::filesystem::path dir_;
  bool made_ = false;
};

TEST(LocalesEndToEnd, Latin1ShowsTheInvertedQuestionMarkAndStandsInForBoxes) {
  Latin1Locale locale;
  ASSERT_TRUE(locale.Made()) << "localedef could not compile en_US.ISO-8859-1 (the locales package)";
  PtySession game(locale.Options());
  ASSERT_TRUE(game.WaitForText("[F5]")) << game.Dump();
  game.Send(keys::F(5));
  // The terminal of the test decodes UTF-8, so the raw bytes are looked at.
  ASSERT_TRUE(game.WaitFor([&] { return game.Output().find("Tiene usted creditos") != std::string::npos; }))
      << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  const std::string& out = game.Output();
  EXPECT_NE(out.find("\xbfTiene usted creditos"), std::string::npos);  // Latin-1's own byte
  EXPECT_EQ(out.find("?Tiene usted creditos"), std::string::npos);
  EXPECT_EQ(out.find("\xc2\xbf"), std::string::npos);  // nothing in UTF-8
  EXPECT_EQ(out.find("\xe2\x95"), std::string::npos);  // no box drawing in UTF-8 either
  EXPECT_NE(out.find("+-"), std::string::npos);  // the boxes as stand-ins
  game.Send("N");
  ASSERT_TRUE(game.WaitFor([&] { return game.Output().find("\xbf" "Cuantas monedos") != std::string::npos; }))
      << game.Dump();
}

}  // namespace
}  // namespace zelvaro::e2e
