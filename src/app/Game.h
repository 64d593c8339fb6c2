/// What makes the engine this game: its components, its first scene and its content folder.
#pragma once

#include "engine/Application.h"
#include "engine/content/ComponentRegistry.h"

namespace skillet {

constexpr std::string_view titleScene = "GameStartLayer";

const ComponentRegistry& gameComponents();
/// A run of the game on these services, with its save brought within what play can leave in it. The
/// caller opens the first scene.
std::unique_ptr<Application> launchGame(const Platform& platform, Content& content,
                                        std::uint64_t seed,
                                        const ComponentRegistry& components = gameComponents());
/// The content that ships with the game.
std::string defaultContentFolder();

} // namespace skillet
