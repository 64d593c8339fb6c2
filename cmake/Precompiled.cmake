# Parsing these headers is a third of the time that a typical source file takes to compile.
set(common_headers
    <algorithm> <array> <cmath> <coroutine> <functional> <list> <map> <memory> <optional> <ranges>
    <span> <stdexcept> <string> <variant> <vector>
    <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)
