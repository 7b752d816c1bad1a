#include <gtest/gtest.h>

#include "shell/types.h"
#include "support/test_rig.h"

namespace zelvaro {
namespace {

// The text form is what a keno entry begins with and what the menu reads the
// last character of; upper-casing must never turn one kind of key into the
// other.
TEST(Key, TextAndUpperCase) {
  struct Case {
    Key key;
    std::string text;
    Key upper;
  };
  const Case cases[] = {
      {Key(), "", Key()},
      {'a', "a", 'A'},
      {'z', "z", 'Z'},
      {'{', "{", '{'},
      {'Y', "Y", 'Y'},
      {keys::F1, std::string{'\0', ';'}, keys::F1},
      {ExtendedKey('a'), std::string{'\0', 'a'}, ExtendedKey('a')},
      {'\xa4', "\xa4", '\xa4'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.key));
    EXPECT_EQ(c.key.Text(), c.text);
    EXPECT_EQ(UpperCase(c.key), c.upper);
  }
  EXPECT_NE(keys::F1, Key(';'));  // the same last character, not the same key
  EXPECT_EQ(keys::F1.LastCode(), Key(';').LastCode());
}

}  // namespace
}  // namespace zelvaro
