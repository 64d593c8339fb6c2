/*
 * The SVG is put together as one string: a heading with the tiers in their colours, then the
 * panels, each a frame of rules and labels with a line per tier on top. A Panel turns a level and
 * a margin into a point of its plot, and both the frame and the lines go through that conversion,
 * so they cannot drift apart. Text is drawn as filled paths. The runs must be in the order of the
 * game, since the points are joined as they come.
 */
#include "playtest/levels/MarginChart.h"

#include "core/GameData.h"
#include "playtest/levels/OutlinedText.h"

#include <algorithm>

namespace skillet {
namespace {

// Pixels.
constexpr Vec2 plotSize{470, 140};
// The distance from one plot to the next. What it has beyond plotSize holds the name above the
// plot, the percentages to its left and the level numbers below.
constexpr Vec2 panelSize{540, 210};
constexpr Vec2 firstPlot{55, 85};
constexpr int columns = 2;
// The number of positions must be a multiple of the columns, since the division drops a remainder
// and the picture would be a row short.
constexpr int rows = GameData::restaurantPositions / columns;

// Margins outside this range are drawn on the nearer edge of the plot.
constexpr float lowestMargin = -0.25f;
constexpr float highestMargin = 1;
constexpr float marginPerRule = 0.25f;
constexpr int levelsPerLabel = 5;
constexpr std::array<std::string_view, Levels::tiers> tierColours{"#2a9d8f", "#e09f1f", "#c8452d"};

struct Lettering {
    float size = 13;
    bool bold = false;
    Align anchor = Align::Start;
    std::string_view colour = "#000";
};

/// Written out in outlines, on the baseline through `at`.
std::string label(Vec2 at, std::string_view text, const Lettering& lettering = {}) {
    // Both fonts are read at the first label and then kept, so later labels do not open the files
    // again.
    static const OutlinedText regular;
    static const OutlinedText bold(true);
    const OutlinedText& font = lettering.bold ? bold : regular;
    return fmt::format("<path d='{}' fill='{}'/>\n",
                       font.path(text, at, lettering.size, lettering.anchor), lettering.colour);
}

class Panel {
public:
    // Positions fill the rows from left to right. Position 3 is column 1 of row 1, so its plot
    // starts at 55 + 540 = 595 across and 85 + 210 = 295 down.
    explicit Panel(int position)
        : menu_(GameData::restaurantAt(position)),
          corner_(firstPlot + panelSize * Vec2(position % columns, position / columns)) {}

    std::string frame() const {
        std::string svg = label(corner_ - Vec2{0, 10}, menu_.restaurantName, {.bold = true});
        // Gives six rules, from -25% to 100%. Quarters are exact as floats, so the last rule meets
        // highestMargin and the test for zero below finds its rule. A step such as 0.1 would
        // promise neither.
        for (int rule = 0; lowestMargin + marginPerRule * static_cast<float>(rule) <= highestMargin;
             ++rule) {
            const float margin = lowestMargin + marginPerRule * static_cast<float>(rule);
            const Vec2 left = pointOf(0, margin);
            svg += fmt::format("<path d='M{:.0f} {:.0f}h{}' stroke='{}'/>\n", left.x, left.y,
                               plotSize.x, margin == 0 ? "#333" : "#ddd");
            // Ends 8 pixels left of the plot, with the baseline 4 below the rule so that the
            // figures sit about level with it.
            svg += label(left + Vec2{-8, 4}, fmt::format("{:.0f}%", 100 * margin),
                         {.anchor = Align::End});
        }
        for (int level = 0; level < std::ssize(menu_.levels); level += levelsPerLabel)
            svg += label(pointOf(level, lowestMargin) + Vec2{0, 16}, std::to_string(level),
                         {.anchor = Align::Centre});
        return svg;
    }

    std::string line(const std::vector<LevelRun>& runs, int tier) const {
        std::string points;
        std::string keys;
        for (const std::span<const LevelRun> plays : splitByTier(runs)) {
            const LevelChoice& choice = plays.front().choice;
            if (choice.restaurant != menu_.restaurantNumber || choice.tier != tier) continue;
            const Vec2 point = pointOf(choice.level, meanMargin(plays));
            points += fmt::format("{:.0f},{:.0f} ", point.x, point.y);
            // KeyAtStar counts from 1 and tiers from 0: a value of 2 puts the dot on tier 1.
            if (menu_.levels.at(choice.level).KeyAtStar == tier + 1)
                keys += fmt::format("<circle cx='{:.0f}' cy='{:.0f}' r='3'/>", point.x, point.y);
        }
        return fmt::format("<g fill='{0}'><polyline points='{1}' fill='none' stroke='{0}' "
                           "stroke-width='1.5'/>{2}</g>\n",
                           tierColours.at(tier), points, keys);
    }

private:
    // The margin is measured down from the top, as y grows downwards in SVG. Level 5 of 11 with a
    // margin of 0.375 gives 5 / 10 across and 0.625 / 1.25 down, the middle of the plot. A margin
    // of 1.5 gives -0.4, which is clamped to the top edge. The restaurant must have at least two
    // levels, or the division is by zero.
    Vec2 pointOf(int level, float margin) const {
        const float across =
            static_cast<float>(level) / static_cast<float>(menu_.levels.size() - 1);
        const float down = (highestMargin - margin) / (highestMargin - lowestMargin);
        return corner_ + plotSize * Vec2{across, std::clamp(down, 0.f, 1.f)};
    }

    const Restaurant& menu_;
    // The top left of the plot, not of the panel, so labels lie at negative offsets from it.
    Vec2 corner_;
};

} // namespace

std::string drawMarginChart(const std::vector<LevelRun>& runs) {
    // The extra height leaves room under the last row, whose level numbers have their baseline 31
    // pixels below panelSize.y times the rows.
    constexpr Vec2 size = panelSize * Vec2{columns, rows} + Vec2{20, 50};
    std::string svg =
        fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{1}'>\n"
                    "<rect width='{0}' height='{1}' fill='#fff'/>\n",
                    size.x, size.y);
    svg += label({firstPlot.x, 32},
                 fmt::format("How far the {} player passes the target, by level. A dot marks the "
                             "tier that gives the key.",
                             runs.front().skill.name),
                 {.size = 15});
    for (int tier = 0; tier < Levels::tiers; ++tier) {
        // With three tiers the names start 210, 140 and 70 pixels from the right edge.
        svg += label({size.x - static_cast<float>(70 * (Levels::tiers - tier)), 32},
                     fmt::format("tier {}", tier), {.bold = true, .colour = tierColours.at(tier)});
    }
    for (int position = 0; position < GameData::restaurantPositions; ++position) {
        const Panel panel(position);
        svg += panel.frame();
        // SVG paints in the order of the text, so the lines cover the rules, and a higher tier
        // covers a lower one where they meet.
        for (int tier = 0; tier < Levels::tiers; ++tier) svg += panel.line(runs, tier);
    }
    return svg + "</svg>\n";
}

} // namespace skillet
