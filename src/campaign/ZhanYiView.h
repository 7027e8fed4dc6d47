// ZhanYiView: one campaign chapter (view 251, "StoryName<map>_<chapter>"; "zhanYi<chapter>.ccbi"): the
// five battles in the container (tag 20: battle nodes 1-5, arrows 22-25), the action points (tag 7:
// title 1, points 2; elite also the reset label 3 and the reset button's place 4) and, until the pass
// reward is claimed, the chest ("zhanYiBaoxian.ccbi", tag 999).
//
// Rules:
// - Every battle gets a hidden tap button tagged with its number; an open battle (fight 1) shows its
//   icon in colour and its open mark, a locked one a grey icon (tag 12345) under its lock cover.
// - Arrow i shows its lit picture when battle i is open and battle i + 1's fight is not 0 (a missing
//   record counts as 0), its kind from the chapter's row of the arrow table.
// - A tap opens the battle start panel on the pop-up layer (tag 79798); the chest opens the pass
//   reward panel (tag 79799); a claim ("REFRECH_LIGNQUBAOXIANG") removes the chest. A task guide on
//   another battle of a normal chapter is cleared by the tap; one on an open battle is pointed at.
// - An elite reset needs a battle of kind 2, a reset left and the gold; only a flag-1 91015 takes the
//   gold and a reset.
// Main thread only.
#pragma once

#include "engine/Node.h"
#include "ui/BaseView.h"

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
} // namespace engine
class XButton;

class ZhanYiView : public BaseView {
public:
    static constexpr int kBattles = 5;
    static constexpr int kResetType = 91015;
    static constexpr int kContainerTag = 20;
    // The layout under the panel, so that a road's tag path reaches the battles.
    static constexpr int kLayoutTag = 222;
    static constexpr int kChestTag = 999;
    static constexpr int kGreyIconTag = 12345;
    static constexpr int kPopupTag = 79798;
    static constexpr int kPassRewardTag = 79799;

    static ZhanYiView* create(engine::Dictionary* params);
    using BaseView::init;
    bool init(engine::Dictionary* params);
    // The arrow picture kind of arrow position (1-4) in a chapter.
    static int arrowKind(int chapter, int position);

    virtual int getMapId() const { return m_mapId; }
    virtual void setMapId(int id) { m_mapId = id; }
    virtual int getStoryId() const { return m_storyId; }
    virtual void setStoryId(int id) { m_storyId = id; }

    void initPanel();
    void showBeginPVEPanel(engine::Object* button);
    void showBaoXiang();
    void hideBaoXiang(engine::Object* event);
    void showPassReward();
    void updateRemain(engine::Object* event);
    void updataResetTimesLable();
    void toTouchResetTimes();
    void sureResetTimes();
    void onTouchResetTimes(engine::Object* reply);
    void updataZhanYiView();
    void returnFunction();
    // The close of view 251: outside the city (after a campaign battle) the world map comes back as
    // view 242, whose close goes back to the city.
    void returnWarMap(engine::Object* sender);
    // Operations no control reaches: the chapters read again from a reply (refused: the map goes), the
    // sweep of the chapter in its own view (260), and the start that does nothing.
    void onLoadBack(engine::Object* reply);
    void beginSaoDang();
    void beginPVE() {}
    void close() override;

    // The purchase path no control reaches (the live one is the city's dialog).
    void buyPoint();
    void sureBuy();
    void onBuyBack(engine::Object* reply);

    engine::Node* getBattleNode(int i) const;
    engine::Node* getContainer() const { return m_ui.container; }
    // The chest while it shows, else null.
    engine::Node* getChest() const { return m_pLayout ? m_pLayout->getChildByTag(kChestTag) : nullptr; }
    engine::LabelTTF* getPointsLabel() const { return m_ui.points; }
    int getLastOpenBattle() const { return m_lastOpenBattle; }
    // The arrow picture shown at position i (1-4), "" before the panel is built.
    const std::string& getArrowFrame(int i) const { return m_arrowFrames[i - 1]; }

private:
    int warBase() const;
    void pointGuides();

    // What the chapter's layout holds; per battle 1-5 its node and the node's parts.
    struct Layout {
        engine::Node* container = nullptr;
        engine::Node* battles[kBattles] = {};
        engine::Node* covers[kBattles] = {};
        engine::Node* openMarks[kBattles] = {};
        engine::Node* holders[kBattles] = {};
        engine::LabelTTF* levels[kBattles] = {};
        engine::LabelTTF* names[kBattles] = {};
        engine::LabelTTF* numbers[kBattles] = {};
        engine::Sprite* stars[kBattles] = {};
        engine::Node* iconParents[kBattles] = {};
        engine::Sprite* icons[kBattles] = {};
        engine::Node* iconFrames[kBattles] = {};
        engine::Sprite* arrows[kBattles - 1] = {};
        engine::Node* actionPanel = nullptr;
        engine::LabelTTF* title = nullptr;
        engine::LabelTTF* points = nullptr;
        engine::LabelTTF* reset = nullptr;
        engine::Node* resetPlace = nullptr;
    };

    int m_mapId = 1;
    int m_storyId = 1;
    int m_campaignKind = 1;
    engine::Node* m_pLayout = nullptr;
    Layout m_ui;
    int m_lastOpenBattle = 0;
    std::string m_arrowFrames[4];
    XButton* m_pBuyButton = nullptr;
};
