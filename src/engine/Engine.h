/// What nearly every component needs. Widgets, tweens and animation have headers of their own.
#pragma once

#include "engine/PerRun.h"
#include "engine/Services.h"
#include "engine/content/Fields.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "platform/Log.h"
