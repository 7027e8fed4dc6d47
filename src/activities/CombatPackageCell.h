// CombatPackageCell: one combat-power pack ("CombatPackageCell.ccbi": the slots 1 to 4, each frame 1,
// icon 2, name 3, count 4; the level 5, the description 6, the button holder 7, the frame and icon width
// markers 8 and 9, the price 10): four reward slots (class below 1: the placeholder), the level needed,
// the description, the discounted price and the buy button ("buyLabel", or "buyLabeled" once bought;
// hidden until the row is filled). The button tells the panel about this cell. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Dictionary.h"
#include "ui/CellView.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class XButton;

class CombatPackageCell : public CellView {
public:
    static constexpr int kSlots = 4;

    static CombatPackageCell* create(engine::Object* target, engine::SEL_CallFuncO selector);
    bool initView(engine::Object* target, engine::SEL_CallFuncO selector);
    void setInfo(int row, engine::Dictionary* packs);
    void setTypeAndDesc(int row, engine::Dictionary* texts);
    void callFuncReward();
    void setLabelText(const std::string& text);
    void setEnabled(bool enabled);

    int getRow() const { return m_row; }
    int getPackId() const { return m_packId; }
    int getLevel() const { return m_level; }
    XButton* getBuyButton() const { return m_pBuy; }
    engine::LabelTTF* getPriceLabel() const { return m_pPrice; }
    engine::LabelTTF* getLevelLabel() const { return m_pLevelLabel; }
    engine::LabelTTF* getDescLabel() const { return m_pDesc; }
    engine::LabelTTF* getCountLabel(int slot) const { return m_pCounts[slot]; }
    engine::LabelTTF* getNameLabel(int slot) const { return m_pNames[slot]; }

private:
    engine::Node* m_pRoot = nullptr;
    engine::LabelTTF* m_pLevelLabel = nullptr;
    engine::LabelTTF* m_pDesc = nullptr;
    engine::Sprite* m_pIcons[kSlots] = {};
    engine::Sprite* m_pFrames[kSlots] = {};
    engine::LabelTTF* m_pNames[kSlots] = {};
    engine::LabelTTF* m_pCounts[kSlots] = {};
    engine::LabelTTF* m_pPrice = nullptr;
    XButton* m_pBuy = nullptr;
    engine::Node* m_pButtonHolder = nullptr;
    engine::Node* m_pFrameSize = nullptr;
    engine::Node* m_pIconSize = nullptr;
    int m_row = -1;
    int m_packId = 0;
    int m_level = 0;
    std::string m_buyText;
    std::string m_boughtText;
    engine::CallFuncO m_callback;
};
