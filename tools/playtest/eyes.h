#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

// What a player can tell by looking. Points are screen points.

namespace playtest {

using engine::Node;
using engine::Ref;
using engine::Vec2;

/// The object of that name or path: one that can be touched, else an active one, else any; the shallowest of those.
Ref<Node> Look(const std::string& path);
bool IsShown(const std::string& path);

/// Where a press would reach the object, as near to its middle as there is such a point.
std::optional<Vec2> TouchPoint(const Ref<Node>& node);
/// Why there is none.
std::string Obstacle(const std::string& path);

Vec2 ScreenMiddle(const Node& node);
Vec2 ScreenPivot(const Node& node);
/// Screen pixels to a world unit when the camera is at rest.
float PixelsPerUnit();

bool Holds(const std::string& condition);

}  // namespace playtest
