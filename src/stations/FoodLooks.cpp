/*
 * Finds the row for a restaurant and course in a fixed table and turns its short names into
 * resource paths. An empty name stays empty, and a pair without a row gives six empty strings,
 * with which Kitchen::loadLook leaves a picture as it was.
 */
#include "stations/FoodLooks.h"

namespace skillet {
namespace {

// The names stand in the order of the FoodLooks members, because `of` fills those by position.
struct Row {
    int restaurant;
    Course course;
    std::string_view emptyPlate, base, raw, cooked, burned, plated;
};

using enum Course;

// clang-format off
constexpr Row rows[] = {
    //          empty     base  raw    cooked           burned           plated
    {1, Main,   "TP",     "",   "",    "",              "",              "M"},
    {1, Entree, "NPMesh", "",   "",    "",              "",              "A"},
    {2, Main,   "MP1",    "FP", "FOB", "FC",            "FB",            "FROP"},
    {2, Entree, "AP1",    "CP", "COB", "CC",            "CB",            "CROP"},
    {4, Main,   "",       "CP", "CR",  "CC",            "CB",            "CROP"},
    {4, Entree, "",       "NB", "NR",  "NC",            "NBOB",          "NROB"},
    {6, Main,   "HBOP 1", "",   "HBR", "HBC",           "HBB",           "HBOP"},
    {7, Main,   "",       "",   "",    "ChickenCooked", "ChickenBurned", ""},
    {7, Entree, "",       "",   "",    "SkewereCooked", "SkewereBurned", ""},
    {8, Main,   "",       "",   "",    "WaffleCooked",  "WaffleBurned",  "DonutBox11"},
    {8, Entree, "",       "",   "",    "DonutCooked",   "DonutBurned",   "A"},
};
// clang-format on

} // namespace

std::string kitchenResource(int restaurant, std::string_view name) {
    // Otherwise an empty name would become the bare folder, and a test for empty would no longer
    // recognise it.
    if (name.empty()) return {};
    return ("Prefabs/Restaurant-" + std::to_string(restaurant) + "/").append(name);
}

FoodLooks FoodLooks::of(int restaurant, Course course) {
    const auto path = [&](std::string_view name) { return kitchenResource(restaurant, name); };
    // For restaurant 6 and Main, `raw` becomes "Prefabs/Restaurant-6/HBR" and `base` stays empty.
    for (const Row& row : rows) {
        if (row.restaurant != restaurant || row.course != course) continue;
        return {path(row.emptyPlate), path(row.base),   path(row.raw),
                path(row.cooked),     path(row.burned), path(row.plated)};
    }
    return {};
}

} // namespace skillet
