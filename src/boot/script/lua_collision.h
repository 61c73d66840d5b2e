#pragma once

#include "net/vocabulary.h"
#include "platform/physics/collider_2d.h"

namespace Halmora {

/// Tells script functions when a 2D contact of its object begins.
class LuaCollision : public Platform::Component, public Platform::ContactHandler2D {
public:
    void OnContactBegin2D(const Platform::Collision2D& collision) override {
        if (const auto function = luaOnContactBegin2D) function->Call({Value(collision)});
    }

    void OnTriggerBegin2D(const Ref<Platform::Collider2D>& other) override {
        if (const auto function = luaOnTriggerBegin2D) function->Call({other});
    }

    Ref<Platform::ScriptObject> luaOnContactBegin2D;
    Ref<Platform::ScriptObject> luaOnTriggerBegin2D;
};

}  // namespace Halmora
