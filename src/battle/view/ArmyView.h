// ArmyView: one army on the battle layer: the general as an animated sprite beside his soldiers
// (SoldiersView), a name with the level, a rank icon, an HP bar, a row of status icons (SkillIcons) and the
// numbers and text tips that pop up over the army, one of each every quarter second.
//
// Rules:
// - The layout "army_view_all.ccbi" has a child per face (1-8), each with a child 0 (where the soldier
//   row's marker stands) and 1 (where the general stands). Faces 4, 5, 6 show the pictures of 2, 1, 8
//   with the general flipped.
// - The general's model id enters "%s_ALL.plist" only as [A-Za-z0-9_]{1,32}; otherwise he has no figure
//   (logged).
// - Numbers and tips wait in order; every 0.25 s at most one number and one tip show, through the shared
//   effect manager when there is one. The queues only show: nothing here reaches the battle rules.
// - The animation state seen by the rules (stand, move, attack, dead, hand up) keeps its numbers.
// - Special effects follow the buff list every frame: what left the list stops, what joined it starts,
//   once. The one-shot traps and bleeding burst (2, 3, 7) are not kept as running, so they start again
//   after each ends while their id stays listed. The special-skill icons (604-637) stand in a row 70
//   apart centred on 0; 636 and 637 share one icon, re-tagged between them.
// - Boss-room views (a boss or a member) have no HP bar.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Node.h"

#include <deque>
#include <string>
#include <vector>

class ArmyModel;
class BattleProgressBar;
class BossInfo;
class MemberInfo;
class HurtNumParam;
class SkillIcons;
class SoldiersView;

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class ArmyView : public engine::Node {
public:
    enum State { kStand = 0, kMove = 1, kAttack = 2, kDead = 3 };
    static constexpr float kQueueStep = 0.25f;
    static constexpr float kFrameDelay = 0.15f;
    static constexpr float kEffectDelay = 0.1f;
    static constexpr float kStuntIconStep = 70;
    // Effect sprites on the skill node, by tag.
    enum EffectTag { kTagGiddy = 1, kTagHeal = 4, kTagBleeding = 5, kTagBurning = 6, kTagBleedBurst = 7 };
    static constexpr int kHeldTipId = 23;
    static constexpr int kHeldTipEffect = 10000;

    static ArmyView* create();
    // A view without the layout, figure, bars or icons: only what the rules call on (position, face,
    // state, the number and tip queues), for a battle played without being seen.
    static ArmyView* createBare();

    void initWithArmyModel(ArmyModel* model);
    void initWithBossInfo(BossInfo* boss);
    void initWithMemberInfo(MemberInfo* member);
    void initGeneralAndSolider(int generalType, int soldierType, int face);
    static bool loadGeneralResource(const std::string& name);
    // Faces 4, 5, 6 show the pictures of 2, 1, 8.
    static int getGeneralMirrorFace(int face);
    void updatePosByFace(int face);
    void updateGeneralNamePos(bool hasRank);

    void playStand(int face);
    void playMove(int face);
    void playAttack(int face);
    void playDead();
    void playHandUpAction(int face);
    void playHandUpEff(int effectId, int face);
    void updateBlood(int current, int maximum);
    void showHurtNum(int amount, int kind, bool critical);
    void playSubBlood();
    void playAddBloodEff(bool looping);
    void playStillSubBlood(int kind);
    void playBurning();
    void playSkillEff(int id);
    void stopSkillEff(int id);
    void playGiddy();
    void stopGiddy();
    void sortStuntIcon();
    void removeEff(engine::Node* node);
    void playTextEff(int id);
    void updateSkillIcon(const std::vector<int>& icons);
    void updataSpecialEff(const std::vector<int>& effects);
    void setHideHPBar(bool hide);
    void hide(engine::Object* object);
    void update(float dt) override;
    engine::Point getGeneralPos() const;
    engine::Point getSoldierPos() const;
    // The ids now shown as running special effects, in the order they started.
    const std::vector<int>& getRunningSpecialEffects() const { return m_runningSpecials; }
    engine::Node* getSkillNode() const { return m_skillNode; }
    engine::Node* getStuntIconNode() const { return m_pStuntIconNode; }

    int getFace() const { return m_face; }
    int getState() const { return m_state; }
    // What the queues have shown so far, in order: numbers and tip ids.
    const std::vector<int>& getShownNumbers() const { return m_shownNumbers; }
    const std::vector<int>& getShownTips() const { return m_shownTips; }
    std::size_t getWaitingNumbers() const;
    const std::string& getResourceName() const { return m_resourceName; }
    engine::Sprite* getGeneralSprite() const { return m_pSpriteGeneral; }
    SoldiersView* getSoldiers() const { return m_pSoldiers; }
    SkillIcons* getSkillIcons() const { return m_pSkillIcons; }
    BattleProgressBar* getHPBar() const { return m_pHPBar; }
    engine::LabelTTF* getNameLabel() const { return m_pLabelName; }

private:
    bool initView();
    bool initBare();
    // The frames of a general's animation, "%s_<kind>_%d/%s_<kind>_%d_%%d.png", or for kind 'S' its
    // still frame "%s_S_%d.png", of the face as the general shows it (written once each).
    const std::string& generalName(char kind, int face) const;
    struct GeneralName {
        char kind;
        int face;
        std::string resource;
        std::string text;
    };
    mutable std::deque<GeneralName> m_generalNames;
    void runGeneral(char kind, int face, int first, int last, int loops);
    // A frame effect: its sheet's frames 1..last at 0.1 s on a new sprite under parent; loops below 1
    // repeat forever, otherwise the sprite removes itself after its frames. Null without a parent.
    engine::Sprite* playFrames(const std::string& sheet, const char* pattern, int last, int loops,
                               const engine::Point& anchor, float scale, engine::Node* parent, int tag);
    // A special-skill icon of 604-637 on the icon node.
    void playStuntIcon(int id, const char* sheet, const char* pattern);
    void initBoardName(const std::string& name, int colour);

    int m_face = 0;
    int m_state = kStand;
    int m_generalType = 0;
    int m_soldierType = 0;
    int m_shownHP = 0;
    int m_shownMaxHP = 0;
    int m_hurtNumCount = 0;
    int m_lastHurtKind = -1;
    int m_lastTextId = 0;
    int m_textCount = 0;
    int m_iconCount = 0;
    int m_specialCount = 0;
    bool m_hideHPBar = false;
    float m_queueTime = 0;
    std::string m_resourceName;
    engine::RefPtr<engine::Array> m_pHurtQueue;
    std::deque<int> m_textQueue;
    std::vector<int> m_shownNumbers;
    std::vector<int> m_shownTips;
    std::vector<int> m_runningSpecials;
    engine::Node* m_pRoot = nullptr;
    engine::Sprite* m_pSpriteWarn = nullptr;
    engine::Node* m_pNodeBlood = nullptr;
    engine::LabelTTF* m_pLabelName = nullptr;
    engine::Sprite* m_pSpriteRankIcon = nullptr;
    engine::Sprite* m_pSpriteSoldierIcon = nullptr;
    engine::Sprite* m_pSpriteSoldier = nullptr;
    engine::Sprite* m_pSpriteGeneral = nullptr;
    engine::Sprite* m_pSpriteEffect = nullptr;
    engine::Node* m_pGeneralNode = nullptr;
    engine::Node* m_SkillIconNode = nullptr;
    engine::Node* m_pStuntIconNode = nullptr;
    engine::Node* m_skillNode = nullptr;
    engine::Node* m_pSoldierNode = nullptr;
    BattleProgressBar* m_pHPBar = nullptr;
    SoldiersView* m_pSoldiers = nullptr;
    SkillIcons* m_pSkillIcons = nullptr;
};
