// EquipCellLook: the look shared by the equipment slot cells ("equipCell.ccbi"): the part's silhouette
// background, the icon scaled to the size box, the quality frame kept at its laid-out size, the level
// label and one selection light. It holds no record; the cells decide what to show.
//
// Rules:
// - The frame pictures come from the shared icon sheet: when the sheet cannot be loaded a frame change
//   does nothing; a picture missing from the sheet leaves the frame as it was.
// - At most one light exists: turning it on again replaces it; turning it off forgets a light that is on
//   a parent and keeps one that is not.
// - A shown level is clamped to 0 .. the strengthen table's highest level.
// Main thread only.
#pragma once

#include "engine/Geometry.h"

#include <string>

namespace engine {
class LabelTTF;
class Node;
class Scale9Sprite;
class Sprite;
} // namespace engine

class EquipCellLook {
public:
    static constexpr const char* kEmptyFrame = "e_BlueUnselected.png";

    // Reads the layout into owner (owner takes its size), shows the part's background and styles the
    // label in colourId; false when the layout cannot be read.
    bool build(engine::Node* owner, int part, int colourId);
    // The icon of an equipment type, scaled to the size box; a scale equal to the current one is kept.
    void showIcon(int equipType);
    void clearIcon();
    void showLevel(int level, int quality);
    void clearLevel();
    // Loads the shared icon sheet; false when it cannot be.
    static bool loadSheet();
    // The sheet loaded: false when it cannot be (nothing changed). True with the picture shown at the
    // laid-out size, or left as it was when the sheet lacks it (found says which).
    bool showFrame(const std::string& frameName, bool* found = nullptr);
    void setLight(bool on, int tag = -1);
    bool hasLight() const { return m_pLight != nullptr; }

    // The strengthen level as shown: 0 .. the table's highest level.
    static int shownLevel(int level);

    engine::Node* root() const { return m_pRoot; }
    engine::Sprite* background() const { return m_pBackground; }
    engine::Sprite* icon() const { return m_pIcon; }
    engine::Scale9Sprite* frame() const { return m_pFrame; }
    engine::LabelTTF* level() const { return m_pLevel; }
    engine::Node* light() const { return m_pLight; }
    // A cell's accessors put another node in a part's place; the look then works on that node.
    void setRoot(engine::Node* node) { m_pRoot = node; }
    void setBackground(engine::Sprite* node) { m_pBackground = node; }
    void setIcon(engine::Sprite* node) { m_pIcon = node; }
    void setFrame(engine::Scale9Sprite* node) { m_pFrame = node; }
    void setLevel(engine::LabelTTF* node) { m_pLevel = node; }

private:
    void scaleToBox(engine::Sprite* sprite) const;

    engine::Node* m_pRoot = nullptr;
    engine::Sprite* m_pBackground = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::Scale9Sprite* m_pFrame = nullptr;
    engine::Node* m_pBox = nullptr;
    engine::Size m_frameSize;
    engine::Node* m_pLight = nullptr;
};
