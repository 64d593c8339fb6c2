/// What makes the engine this game: its components, its first scene and its content folder.
#pragma once

#include "engine/content/ComponentRegistry.h"

namespace skillet {

constexpr std::string_view titleScene = "GameStartLayer";

const ComponentRegistry& gameComponents();
/// The content that ships with the game.
std::string defaultContentFolder();

} // namespace skillet
