#pragma once

// What nearly every source file of the game needs. Headers include only the parts that they use.

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/system.h"
#include "engine/scene/scene.h"
