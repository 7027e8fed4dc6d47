// PlayPorceCell: one player of the rank fight's arena page ("playPorceCell.ccbi", by tag): portrait,
// "Lv." level after the name, rank, attack power, the challenge button and the look's animation (the
// highlight of an opponent that may be fought, the rank effect of a best player: sets 1 to 3 by rank,
// 4 above).
//
// Rules:
// - index is the record's Index (row + 1) in the best players (look mode) or the opponents; an index
//   without a record changes nothing.
// - Selected and fightable: the challenge button and the highlight, no power. Otherwise the power shows;
//   a record that cannot be fought always shows its effect and never the button.
// - The challenge button calls onChallenge of the owning page (held weakly).
// Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine
class PlayPorceView;
class XButton;

class PlayPorceCell : public engine::Layer {
public:
    using engine::Layer::init;
    ~PlayPorceCell() override;
    static PlayPorceCell* create(int index, bool lookMode);
    bool init(int index, bool lookMode);
    void initView(int index, bool lookMode);
    void setSelected(bool selected);
    void setViewObj(PlayPorceView* page);
    XButton* getBtn() const { return m_pButton; }
    void onChallenge();

    bool canFight() const { return m_bCanFight; }
    int getIndex() const { return m_index; }
    engine::Node* getPowerNode() const { return m_pPower; }
    engine::Node* getEffectNode() const { return m_pEffect; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getLevelLabel() const { return m_pLevel; }
    engine::LabelTTF* getPowerLabel() const { return m_pPowerValue; }
    engine::LabelTTF* getPowerCaption() const { return m_pPowerCaption; }
    engine::LabelBMFont* getRankLabel() const { return m_pRank; }
    // The first frame of the effect's animation ("" without one).
    const std::string& getEffectFrame() const { return m_effectFrame; }

private:
    engine::Sprite* m_pPicture = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::Node* m_pPower = nullptr;
    engine::LabelTTF* m_pPowerCaption = nullptr;
    engine::LabelTTF* m_pPowerValue = nullptr;
    engine::LabelBMFont* m_pRank = nullptr;
    engine::Node* m_pButtonPlace = nullptr;
    engine::Node* m_pEffect = nullptr;
    XButton* m_pButton = nullptr;
    engine::WeakPtr<PlayPorceView> m_page;
    bool m_bCanFight = false;
    int m_index = 0;
    std::string m_effectFrame;
};
