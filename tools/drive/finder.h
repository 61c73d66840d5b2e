#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

/// The scene as the steps see it.
namespace Drive {

/// The active objects of that name, or at that path, in the order of the tree. "(Clone)" is ignored. A path may start
/// anywhere and leave out levels; the objects for which it leaves out none come first.
std::vector<Platform::Ref<Platform::SceneObject>> FindActive(std::string_view path);

/// The texts of the labels on and below those objects.
std::vector<std::string> TextsAt(std::string_view path);

/// The middle of the object, in screen pixels.
Platform::Vec2 PlaceOnScreen(const Platform::Ref<Platform::SceneObject>& object);

/// The active objects, one a line, indented by depth, with the texts of their labels.
std::string DescribeScene();

}  // namespace Drive
