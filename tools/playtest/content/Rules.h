/// What the code and the rasteriser expect of content beyond what the loader can tell. Each
/// function adds a line for every broken rule, and needs a running game.
#pragma once

#include <string>
#include <vector>

namespace skillet {

class Simulation;
struct XmlNode;

using Problems = std::vector<std::string>;

/// The picture uses nothing that the rasteriser ignores or draws wrongly.
void checkDrawing(const std::string& picture, Problems& problems);
/// The same for any SVG, such as a chart.
void checkDrawing(const XmlNode& svg, Problems& problems);

/// The scene carries the components that code looks for, in the state that it expects.
void checkScene(const std::string& scene, Problems& problems);
/// The popups that code copies start shown or hidden, as it expects.
void checkPopupTemplates(Problems& problems);

/// Starts the restaurant's last level with every upgrade bought, for the two checks below.
void openFullKitchen(Simulation& game, int restaurant);
/// Whatever can be ordered there has a picture and a price, and every upgrade is worth buying.
void checkMenu(int restaurant, Problems& problems);
/// The touch areas are large, apart and on every screen.
void checkTouchAreas(Problems& problems);

} // namespace skillet
