/*
 * Drives JSON documents by method name, the way scripts do, instead of through the C++ interface.
 * Call looks up the class of Json each time, so a misspelt method shows up only when a test runs.
 */
#include <gmock/gmock.h>

#include "platform/core/class.h"
#include "platform/json/json.h"

namespace Platform {
namespace {

Value Call(const Value& self, std::string_view method, Args arguments = {}) {
    return Class::Of<Json>().Call(self, method, arguments);
}

TEST(JsonForScripts, IsBuiltInOrderAndReadBack) {
    const Value document = Class::Of<Json>().Create();
    const Value tiles = Class::Of<Json>().Create();
    Call(tiles, "Add", {11});
    Call(document, "SetItem", {"gone", true});
    Call(document, "SetItem", {"cmd", "play"});
    Call(document, "SetItem", {"tiles", tiles});
    Call(document, "Remove", {"gone"});
    EXPECT_EQ(Call(document, "ToJson").ToString(), R"({"cmd":"play","tiles":[11]})");

    // Indices count from one here: 1 gives the 11, and 2 is already past the end.
    EXPECT_EQ(Call(Call(document, "GetItem", {"tiles"}), "GetItem", {1}), Value(11));
    EXPECT_TRUE(Call(document, "GetItem", {"gone"}).IsNone());
    EXPECT_THROW(Call(tiles, "GetItem", {2}), IndexError);
    EXPECT_THROW(Call(document, "Add", {1}), TypeError);
}

TEST(JsonForScripts, WhatWasReadOutlivesChangesToTheDocument) {
    const Value document = Call({}, "Parse", {R"({"inner":{"id":1}})"});
    const Value inner = Call(document, "GetItem", {"inner"});
    // The document goes into itself as it stood before, so no cycle arises and the inner value
    // read earlier stays as it was.
    Call(document, "SetItem", {"inner", document});
    EXPECT_EQ(inner.ToString(), R"({"id":1})");
    EXPECT_EQ(document.ToString(), R"({"inner":{"inner":{"id":1}}})");
}

}  // namespace
}  // namespace Platform
