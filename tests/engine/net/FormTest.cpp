/*
 * Pins form encoding, where a space becomes a plus sign and other special bytes become percent
 * escapes.
 */
#include "engine/net/Form.h"

#include <gtest/gtest.h>

namespace {

TEST(Form, EncodesValuesSoThatTheyCannotAddFields) {
    EXPECT_EQ(engine::formEncode("WeChat"), "WeChat");
    EXPECT_EQ(engine::formEncode("a b&c=d+e%"), "a+b%26c%3Dd%2Be%25");
    EXPECT_EQ(engine::formEncode("中"), "%E4%B8%AD");
    EXPECT_EQ(engine::formEncode(std::string("\0\xff", 2)), "%00%FF");
    // The real separators are the ones formBody adds itself.
    EXPECT_EQ(engine::formBody({{"uid", "7"}, {"pwd", "x&sum=999"}, {"sum", "6"}}), "uid=7&pwd=x%26sum%3D999&sum=6");
    EXPECT_EQ(engine::formBody({}), "");
}

} // namespace
