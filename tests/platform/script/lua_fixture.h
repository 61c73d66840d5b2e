#pragma once

#include <gmock/gmock.h>

#include "platform/scene/scene_object.h"
#include "platform/script/lua_state.h"

namespace Testing {

struct LuaTest : testing::Test {
    LuaTest() { lua->OpenCJson(); }
    ~LuaTest() override { lua->Close(); }

    /// The chunk's results, as texts with a space between them.
    std::string Eval(const std::string& chunk) const {
        const std::string texts = R"(
            local function texts(...)
                local all = {}
                for i = 1, select("#", ...) do all[i] = tostring((select(i, ...))) end
                return table.concat(all, " ")
            end )";
        return lua->DoString(texts + "return texts((function() " + chunk + " end)())").at(0).ToString();
    }

    /// The message of the error that the chunk must end in.
    std::string Failure(const std::string& chunk) const {
        try {
            lua->DoString(chunk);
        } catch (const Platform::ScriptError& error) {
            return error.what();
        }
        return "no error";
    }

    Platform::Ref<Platform::LuaState> lua = Platform::Make<Platform::LuaState>();
};

}  // namespace Testing
