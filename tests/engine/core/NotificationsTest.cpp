/*
 * Checks that a post calls its observers before it returns, one callback for each pair of owner
 * and name, and that observers may be added, removed or destroyed while a post is under way. The
 * callbacks append to a string, which records both who ran and in what order.
 */
#include "engine/core/Notifications.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Owner;
using engine::Value;

TEST(Notifications, DeliversSynchronouslyOncePerOwner) {
    engine::Notifications centre;
    Owner a;
    Owner b;
    std::string heard;
    centre.observe(a, "UPGRADE_NOTI", [&](const Value& v) { heard += "a" + v.asString(); });
    // The second callback for the same owner and name is dropped, and the first one stays.
    centre.observe(a, "UPGRADE_NOTI", [&](const Value&) { heard += "duplicate"; });
    centre.observe(b, "UPGRADE_NOTI", [&](const Value&) { heard += "b"; });
    centre.observe(b, "onApplicationResume", [&](const Value&) { heard += "r"; });
    centre.post("UPGRADE_NOTI", 1);
    EXPECT_EQ(heard, "a1b");
    centre.forget(a, "UPGRADE_NOTI");
    centre.post("UPGRADE_NOTI");
    centre.post("nobody");
    EXPECT_EQ(heard, "a1bb");
    centre.forgetAll(b);
    centre.post("UPGRADE_NOTI");
    centre.post("onApplicationResume");
    EXPECT_EQ(heard, "a1bb");
}

TEST(Notifications, CallbacksMayChangeTheObservers) {
    engine::Notifications centre;
    auto a = std::make_unique<Owner>();
    Owner b;
    Owner c;
    std::string heard;
    centre.observe(b, "n", [&](const Value&) {
        heard += "b";
        a.reset(); // a dies before its turn
        // Removes the callback that is running, which still uses its captures on the next line, so
        // the centre must keep it alive until it returns.
        centre.forgetAll(b);
        // Added during a post, c has to wait for the next one: the first gives "b" alone, the
        // second adds "c".
        centre.observe(c, "n", [&](const Value&) { heard += "c"; });
    });
    centre.observe(*a, "n", [&](const Value&) { heard += "a"; });
    centre.post("n");
    EXPECT_EQ(heard, "b");
    centre.post("n");
    EXPECT_EQ(heard, "bc");
}

} // namespace
