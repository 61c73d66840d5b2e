/*
 * Describes the animation types by name: their enums, fields, properties and methods, together
 * with the base class where one is given. Each function covers one group of types, and the array
 * at the end hands those functions to Bindings. Other code finds classes and fields by these
 * strings, as MakeBehaviour does with a class name and BoundClip with "color". A string here is
 * therefore a contract of its own: renaming the C++ member leaves it alone, while changing the
 * string breaks whatever uses the old one.
 */
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/model/model.h"
#include "platform/animation/model/skinned_mesh_renderer.h"
#include "platform/animation/particles/particle_attractor.h"
#include "platform/animation/particles/particle_graphic.h"
#include "platform/animation/particles/particle_renderer.h"
#include "platform/animation/skeleton/skeleton_graphic.h"
#include "platform/animation/skeleton/skeleton_renderer.h"
#include "platform/core/describe.h"

namespace Platform {
namespace {

void DescribeClips() {
    // These names are what a template writes, as in "interpolation": "Smooth", so an enumerator
    // that is missing from the list cannot be named there.
    DescribeEnum<Interpolation>(
        "Interpolation",
        {{"Linear", Interpolation::Linear}, {"Smooth", Interpolation::Smooth}, {"Step", Interpolation::Step}});
    DescribeEnum<CurveWrap>(
        "CurveWrap", {{"Clamp", CurveWrap::Clamp}, {"Loop", CurveWrap::Loop}, {"PingPong", CurveWrap::PingPong}});
    // A pointer to a method does not carry its default arguments, so the 0 for `fallback` is given
    // again here. The same goes for the other argument lists in braces below: when a default
    // changes in a header, change it here too.
    Describe<AnimationCurve>("AnimationCurve")
        .Field("keys", &AnimationCurve::keys)
        .Field("interpolation", &AnimationCurve::interpolation)
        .Field("wrap", &AnimationCurve::wrap)
        .Method("Evaluate", &AnimationCurve::Evaluate, {0.f});
    // The lambdas return values and offer no way to set them, which suits a clip that several
    // players may share.
    Describe<AnimationClip>("AnimationClip")
        .Property("name", [](AnimationClip& self) { return self.name; })
        .Property("length", [](AnimationClip& self) { return self.length; })
        .Property("loop", [](AnimationClip& self) { return self.loop; });
    // Speed and loop belong to the state and not to its clip. Setting `loop` here changes one
    // player and leaves the clip as it is for the others.
    Describe<ClipState>("ClipState")
        .Property("name", &ClipState::Name)
        .State("speed", &ClipState::speed)
        .State("loop", &ClipState::loop);
    // Reading "states" calls ClipPlayer::States, which first drops empty clips and brings the
    // states into line with the list, so even a read can change the player. The empty default name
    // means the first clip for Play, but any clip for IsPlaying.
    Describe<ClipPlayer, Component>("ClipPlayer")
        .Field("clips", &ClipPlayer::clips)
        .Field("playOnEnable", &ClipPlayer::playOnEnable)
        .Property("states", &ClipPlayer::States)
        .Method("FindState", &ClipPlayer::FindState)
        .Method("Play", &ClipPlayer::Play, {""})
        .Method("Stop", &ClipPlayer::Stop)
        .Method("IsPlaying", &ClipPlayer::IsPlaying, {""})
        .Method("Advance", &ClipPlayer::Advance);
}

void DescribeModels() {
    Describe<Model, CompoundAsset>("Model");
    Describe<SkinnedMesh, Mesh>("SkinnedMesh").Property("boneCount", &SkinnedMesh::BoneCount);
    // The described name "mesh" stands for the member sharedMesh, so search for both when changing
    // it.
    Describe<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer")
        .Field("mesh", &SkinnedMeshRenderer::sharedMesh)
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Method("BakeMesh", &SkinnedMeshRenderer::BakeMesh);
}

// Describes what both skeleton players have in common. The pointers are to members of
// SkeletonPlayer, so `Player` must derive from it, while `Base` is the described base and differs
// between the two. The description is returned so that a caller can add members of its own, as
// SkeletonRenderer does with "pixelsPerUnit".
template <class Player, class Base>
Description<Player> DescribeSkeletonPlayer(std::string_view name) {
    return Describe<Player, Base>(name)
        .Field("skeleton", &SkeletonPlayer::skeleton)
        .Field("animationName", &SkeletonPlayer::animationName)
        .Field("loop", &SkeletonPlayer::loop)
        .Field("timeScale", &SkeletonPlayer::timeScale)
        .Method("Initialize", &SkeletonPlayer::Initialize)
        .Method("SetAnimation", &SkeletonPlayer::SetAnimation)
        .Method("Current", &SkeletonPlayer::Current)
        .Method("ClearTracks", &SkeletonPlayer::ClearTracks)
        .Method("Advance", &SkeletonPlayer::Advance);
}

void DescribeSkeletons() {
    Describe<Skeleton>("Skeleton").Method("FindClip", &Skeleton::FindClip);
    // The time lies inside `head`, and a pointer to a member cannot reach into a nested one, hence
    // the lambda.
    Describe<TrackEntry>("TrackEntry")
        .Property("name", &TrackEntry::Name)
        .Property("duration", &TrackEntry::Duration)
        .Property("time", [](TrackEntry& self) { return self.head.time; })
        .State("onComplete", &TrackEntry::onComplete);
    DescribeSkeletonPlayer<SkeletonRenderer, Renderer>("SkeletonRenderer")
        .Field("pixelsPerUnit", &SkeletonRenderer::pixelsPerUnit);
    DescribeSkeletonPlayer<SkeletonGraphic, Graphic>("SkeletonGraphic");
}

}  // namespace

void DescribeAnimators() {
    // This is what the hooks of a StateBehaviour receive, so code attached to a state can ask for
    // its name and time.
    Describe<AnimatorStateInfo>("AnimatorStateInfo")
        .State("name", &AnimatorStateInfo::name)
        .State("normalizedTime", &AnimatorStateInfo::normalizedTime)
        .State("length", &AnimatorStateInfo::length)
        .State("loop", &AnimatorStateInfo::loop)
        .Method("IsName", &AnimatorStateInfo::IsName);
    // The base that MakeBehaviour asks for: a class named under "behaviours" must derive from it.
    Describe<StateBehaviour>("StateBehaviour");
    // Clips collects its list anew on each read, so keep the result instead of reading it in a
    // loop.
    Describe<AnimatorController>("AnimatorController").Property("clips", &AnimatorController::Clips);
    // The controller is described with a setter beside the member, so that assigning it goes
    // through SetController. The layer defaults differ: Play, CrossFade and HasState use
    // kAnyLayer, whereas CurrentState and CurrentClip use 0, the layer that comes from the top
    // level of the controller's JSON.
    Describe<Animator, Component>("Animator")
        .Field("controller", &Animator::controller, &Animator::SetController)
        .Field("speed", &Animator::speed)
        .Method("Play", &Animator::Play, {Animator::kAnyLayer, nullptr})
        .Method("CrossFade", &Animator::CrossFade, {Animator::kAnyLayer})
        .Method("Rewind", &Animator::Rewind)
        .Method("HasState", &Animator::HasState, {Animator::kAnyLayer})
        .Method("CurrentState", &Animator::CurrentState, {0})
        .Method("CurrentClip", &Animator::CurrentClip, {0})
        .Method("HasParameter", &Animator::HasParameter)
        .Method("GetFloat", &Animator::GetFloat)
        .Method("GetInteger", &Animator::GetInteger)
        .Method("GetBool", &Animator::GetBool)
        .Method("SetFloat", &Animator::SetFloat)
        .Method("SetInteger", &Animator::SetInteger)
        .Method("SetBool", &Animator::SetBool)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("Advance", &Animator::Advance);
}

void DescribeParticles() {
    using enum EmitterShape;
    using System = ParticleSystem;
    // The bare names come from the `using enum` above, and the strings are the ones that content
    // uses for "shape".
    DescribeEnum<EmitterShape>("EmitterShape", {{"Sphere", Sphere}, {"Circle", Circle}, {"Cone", Cone}, {"Box", Box}});
    Describe<ParticleBurst>("ParticleBurst").Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
    // Settings are fields, while what the running system reports, such as "isPlaying" and
    // "particleCount", is given as properties through its getters. Play, Pause, Stop and Clear
    // each take true when the argument is left out; Emit and Advance have no default here.
    Describe<System, Component>("ParticleSystem")
        .Field("duration", &System::duration)
        .Field("loop", &System::loop)
        .Field("startDelay", &System::startDelay)
        .Field("playOnEnable", &System::playOnEnable)
        .Field("simulationSpeed", &System::simulationSpeed)
        .Field("worldSpace", &System::worldSpace)
        .Field("maxParticles", &System::maxParticles)
        .Field("emissionEnabled", &System::emissionEnabled)
        .Field("rateOverTime", &System::rateOverTime)
        .Field("bursts", &System::bursts)
        .Field("shapeEnabled", &System::shapeEnabled)
        .Field("shape", &System::shape)
        .Field("radius", &System::radius)
        .Field("coneAngle", &System::coneAngle)
        .Field("boxSize", &System::boxSize)
        .Field("startLifetime", &System::startLifetime)
        .Field("startSpeed", &System::startSpeed)
        .Field("startSize", &System::startSize)
        .Field("startAngle", &System::startAngle)
        .Field("spin", &System::spin)
        .Field("startColor", &System::startColor)
        .Field("acceleration", &System::acceleration)
        .Field("drag", &System::drag)
        .Field("sizeOverLife", &System::sizeOverLife)
        .Field("colorOverLife", &System::colorOverLife)
        .Property("isPlaying", &System::IsPlaying)
        .Property("isPaused", &System::IsPaused)
        .Property("particleCount", &System::ParticleCount)
        .Property("renderer", &System::GetRenderer)
        .Method("Play", &System::Play, {true})
        .Method("Pause", &System::Pause, {true})
        .Method("Stop", &System::Stop, {true})
        .Method("Clear", &System::Clear, {true})
        .Method("Emit", &System::Emit)
        .Method("Advance", &System::Advance);
    Describe<ParticleRenderer, Renderer>("ParticleRenderer");
    // As with the animator's controller, the texture comes with a setter, so that a change goes
    // through SetTexture.
    Describe<ParticleGraphic, Graphic>("ParticleGraphic")
        .Field("texture", &ParticleGraphic::texture, &ParticleGraphic::SetTexture);
    Describe<ParticleAttractor, Component>("ParticleAttractor")
        .Field("system", &ParticleAttractor::system)
        .Field("maxSpeed", &ParticleAttractor::maxSpeed)
        .Field("delay", &ParticleAttractor::delay)
        .Field("destinationRadius", &ParticleAttractor::destinationRadius)
        .State("onAttracted", &ParticleAttractor::onAttracted);
}

// Nothing reads this array. It exists for the constructors of its elements, which run during
// static initialisation and receive the functions above. A new Describe function has no effect
// until it is listed here or called from one that is.
static const Bindings kBindings[] = {Bindings(DescribeClips), Bindings(DescribeAnimators), Bindings(DescribeModels),
                                     Bindings(DescribeSkeletons), Bindings(DescribeParticles)};

}  // namespace Platform
