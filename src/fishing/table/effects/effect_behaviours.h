#pragma once

#include "fishing/table/ui/widgets/pointers.h"
#include "platform/render/material.h"

namespace Fish {

/// Holds back the children, the animators and the particles of its object for a while, each time it is enabled.
class EffectDelay : public Component {
public:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { pending.Stop(); }

    float delayTime = 0;  ///< In seconds.

private:
    void SetRunning(bool isRunning);

    Platform::RoutineHandle pending;
};

/// Keeps its object turning.
class EffectRotate : public Component {
public:
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }

    void OnUpdate() override;

    Vec3 rotate{};  ///< Degrees a frame; with `setspeed`, this times `speed` is degrees a second.
    bool setspeed = false;
    float speed = 10;

private:
    bool isPaused = false;
};

/// Hides its object for the first seconds of its life.
class Delay : public Component {
public:
    void OnStart() override;

    float delayTime = 1;
};

/// Sweeps a glint across the image beside it, again and again.
class ImageGlow : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Platform::Texture> glowImage;
    Platform::Color color = Platform::Color::White();
    float glowTime = 1;      ///< The seconds of one sweep.
    float intervalTime = 1;  ///< The seconds between two.

private:
    void Restart() { timer = 0; }

    Ref<Platform::Material> material;
    float timer = 0;
};

/// Darkens the table but for a light that follows a fish's lure, until the fish is disabled.
class OutLightFishMaks : public Component {  // Templates name it by this spelling.
public:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    Ref<SceneObject> mask;
    Ref<SceneObject> bone;
};

/// Shrinks its object a little while it is pressed.
class ButtonEffect : public Component,
                     public Platform::PointerDownHandler,
                     public Platform::PointerUpHandler,
                     public Platform::PointerExitHandler {
public:
    void OnPointerDown(Pointer) override { ScaleTo(0.95f); }
    void OnPointerUp(Pointer) override { ScaleTo(1); }
    void OnPointerExit(Pointer) override { ScaleTo(1); }

private:
    void ScaleTo(float scale);
};

}  // namespace Fish
