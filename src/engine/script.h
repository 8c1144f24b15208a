#pragma once

// What nearly every script needs of the engine.

#include "engine/app/jobs.h"
#include "engine/base/random.h"
#include "engine/binding/type.h"
#include "engine/clip/animator.h"
#include "engine/content/assets.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/rig/rig.h"
#include "engine/scene/world.h"
#include "engine/time/waits.h"
#include "engine/tween/tween.h"
