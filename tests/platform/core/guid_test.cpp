/*
 * Checks the layout of a new GUID: lower-case hex, version digit 4, a variant digit from 8 to b,
 * and no immediate repeat.
 */
#include "platform/core/guid.h"

#include <gmock/gmock.h>

TEST(Guid, IsRandomAndOfVersionFour) {
    const std::string guid = Platform::NewGuid();
    EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(guid, Platform::NewGuid());
}
