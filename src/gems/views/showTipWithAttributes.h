// showTipWithAttributes: the small tip of one item ("showTipWithAttributes.ccbi", or "…1.ccbi" for
// layout 1): content panel tag 1 with slots 1 to 19 (and 21 to 25 for equipment), suit panel tag 20.
// Fills: equipment (type and owned record: forge properties, strengthen suffix and level, three stat
// lines, the suit block and the worn suit count), war book, treasure and gem.
//
// Rules:
// - It takes the first touch that begins anywhere (priority INT_MIN, swallowed) and goes.
// - Never reads what does not exist: an equipment id without a record shows the type's values with no
//   forge properties at level 0; a suit type missing from the suit table shows no suit lines.
// - Suit lines light from the count of the general's worn pieces of the same suit: 2-3 the first,
//   4-5 two, 6 all (colour 1005, else 42); the count label reads "( n/6 )".
// Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class showTipWithAttributes : public engine::Layer {
public:
    static showTipWithAttributes* create(int layout);
    bool initWithLayout(int layout);

    void showEquipment(int equipmentType, int, int equipmentId, bool);
    void showBingshu(int warBookType, int count);
    void showTreasure(int treasureType, int count);
    void showTreasureByNew(int gemId, int level, bool);
    void SuitNum(int equipmentId);
    void SetEquipDescribeColor(int count);
    void EquipSkillQualityColor(engine::LabelTTF* label, int quality);

    // Targeted and swallowing at INT_MIN (set in init).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::LabelTTF* slotLabel(int slot) const;
    engine::Node* slot(int slot) const;
    engine::Node* getSuitPanel() const { return m_pSuitPanel; }
    engine::LabelTTF* getSuitCountLabel() const { return m_pSuitCount; }
    engine::LabelTTF* getSuitTitle() const { return m_pSuitTitle; }
    int getSuitPieces() const { return m_suitPieces; }
    int getLineColour(int pieces) const;

private:
    void pictureStep(int awardClass, int id);
    void style(int slot, int size, int colour);
    enum class Kind { Equipment, WarBook, Treasure, Gem };
    // The label slots' sizes and colours of a kind.
    void styleSlots(Kind kind);
    // The name (slot 4) in the award's quality colour, its size kept.
    void showNameColour(int awardClass, int id);
    void setText(int slot, const std::string& text);

    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pContent = nullptr;
    engine::Node* m_pSuitPanel = nullptr;
    engine::LabelTTF* m_pSuit[3] = {};
    engine::LabelTTF* m_pSuitTitle = nullptr;
    engine::LabelTTF* m_pSuitCount = nullptr;
    int m_suitPieces = 0;
    int m_suitType = 0;
    int m_lineColours[3] = {42, 42, 42};
};
