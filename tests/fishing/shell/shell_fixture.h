#pragma once

#include <gtest/gtest.h>

#include "fishing/shell/event_center.h"
#include "platform/scene/frame_loop.h"
#include "support/frames.h"
#include "support/logged.h"
#include "support/temp_dir.h"

namespace Testing {

using Texts = std::vector<std::string>;

/// A fresh install, whose scene and sockets end with the test.
class ShellTest : public testing::Test {
protected:
    ~ShellTest() override { Platform::FrameLoop::ShutDown(); }

    /// From now on, notes each of these events in `heard`: its name, and then its arguments, between blanks.
    void Hear(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            Fish::EventCenter::Listen(name, [this, name](Platform::Args args) {
                std::string& line = heard.emplace_back(name);
                for (const Platform::Value& arg : args) line += " " + arg.ToString();
            });
        }
    }

    /// Runs frames until that many events were heard, and takes them.
    Texts Await(size_t count) {
        EXPECT_TRUE(RunUntil([&] { return heard.size() >= count; }, 15));
        return std::exchange(heard, {});
    }

    TempData data;
    Logged logged;
    Texts heard;
};

}  // namespace Testing
