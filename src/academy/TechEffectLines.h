// TechEffectLines: the effect lines of a technology, drawn into the nodes of the panel that hosts them
// (the detail and the study panels share the tags).
//
// - Soldier and machine lines (tag 5 of the host's soldier node children): attack, life and defence of
//   the soldier level table at the item's level and the next one (capped at the soldier's highest): the
//   key's text, the value, and "+gain" when the gain is 1 or more; a bar each (value, next, top).
// - Interior lines (children 4 to 9 of the interior node): the caption, the description
//   ("intereffectDes" + id), the current level's caption and percentage, the next level's caption (level
//   + 1, never capped) and percentage (capped at the tree's highest level).
// - The level mark: "Level2_" + level (at most the tree's highest) + ".png".
// Main thread only.
#pragma once

#include "config/SoldierLevelTable.h"

#include <string>

class AcademyItemModel;
class XCustomProgressBar;
namespace engine {
class Node;
class Sprite;
} // namespace engine

class TechEffectLines {
public:
    // The sheets the lines' panels draw from: the icon sheet (level marks, ticks, currency icons) and
    // the component sheet (the bars). False when either does not load.
    static bool loadSheets();
    // The lines' font, the style's size 15: the interior lines (children 4 to 9) in colour 26, the three
    // soldier line texts (children 7 to 9) in soldierColour. Either node may be null.
    static void styleLines(engine::Node* soldiers, engine::Node* interior, int soldierColour);

    // A line's text: the caption directly followed by the value and, for a gain of 1 or more, "+gain".
    static std::string soldierLine(const std::string& caption, int value, int next);
    // A fraction in single precision as a truncated percentage ("5%").
    static std::string percent(float effect);
    static std::string levelURL(int level);
    // The level the mark shows: the item's level, at most the tree's highest.
    static int shownLevel(const AcademyItemModel* item);

    TechEffectLines();

    // Draws by the item's tree into the host's soldier node and interior node (either may be null).
    void draw(const AcademyItemModel* item, engine::Node* soldiers, engine::Node* interior,
              bool machineMaxFix);
    // One kind of lines: the soldier (or machine) lines, the interior node hidden; the interior lines,
    // the soldier node hidden.
    void drawSoldierLines(const AcademyItemModel* item, engine::Node* soldiers, engine::Node* interior,
                          bool machineMaxFix);
    void drawInteriorLines(const AcademyItemModel* item, engine::Node* soldiers, engine::Node* interior);
    void setLevelMark(const AcademyItemModel* item, engine::Sprite* mark);
    SoldierLevelTable& table() { return m_table; }
    XCustomProgressBar* bar(int line) const { return m_bars[line]; }

private:
    void drawSoldier(const AcademyItemModel* item, engine::Node* soldiers, bool machineMaxFix);
    void drawInterior(const AcademyItemModel* item, engine::Node* interior);

    SoldierLevelTable m_table;
    XCustomProgressBar* m_bars[3] = {nullptr, nullptr, nullptr}; // children of the bar holder
};
