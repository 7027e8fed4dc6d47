// GeneralDetailsInfo: the generals page ("GeneralDetailsInfo.ccbi"): a strip of portrait cells and, for
// the chosen general, its picture, name, level, stars, advancement, career, four stats, aptitudes and
// skill, with the rising-star button.
//
// Rules:
// - Its own request (15013, no parameters) reloads the player's roster; only a reply with "flag" 1
//   changes anything. The general window hands it its own reply (setGeneralInfo), whose generals become
//   the roster, and locks the rising-star button for a player named.
// - The chosen index survives refreshes and is clamped to the list; an empty list leaves the page as it
//   was.
// - The rising-star button shows for a general of quality below 5, never while locked.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

#include <array>

namespace engine {
class TableViewCell;
class LabelTTF;
class Sprite;
} // namespace engine
class GeneralModel;
class GeneralStrip;
class XButton;

class GeneralDetailsInfo : public BaseView {
public:
    static constexpr int kListType = 15013;
    static constexpr int kStripTag = 100;

    static GeneralDetailsInfo* create();
    bool initView();
    ~GeneralDetailsInfo() override;

    // Asks the roster (15013); also the general window's tab callback.
    void callGeneralInfo(engine::Object* sender = nullptr);
    // The page's own 15013 reply (only a success reaches it): the roster, then the page.
    void setGeneralInfo(engine::Object* reply);
    // A list for the page alone (another player's, or the one the window asked for).
    void showGenerals(engine::Array* generals);
    void refreshGeneralInfo();
    void updateGeneralInfo(int index);
    void onChosen(engine::Object* general);
    // The general strip over its placeholder.
    void updateCell();
    // The strip's cells, shown and chosen by the shared strip.
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew);
    void TableListCellWithSelected(engine::TableViewCell* cell, int index);
    void callRisingStar();
    // Guide: with the rising-star step ("markflag" 101, "t_tag" 1) the first general of quality 4 or
    // less is shown, and on its first tab the hand points at the rising-star button.
    void TaskindexRisingbtn();
    void pointStartBtn();
    void setIsLock(bool locked);
    void setVisibleByRisingStar(bool show);

    int getSelectedIndex() const;
    GeneralModel* getSelectedGeneral() const;
    bool isLocked() const { return m_locked; }
    GeneralStrip* getStrip() const { return m_pStrip; }
    XButton* getRisingStarButton() const { return m_pRisingBtn; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getLevelLabel() const { return m_pLevel; }
    engine::LabelTTF* getSkillName() const { return m_pSkillName; }
    engine::LabelTTF* getSkillTypeLabel() const { return m_pSkillType; }
    XCustomButton* getSkillButton() const { return m_pSkillBtn; }
    engine::Sprite* getSkillFrame() const { return m_pSkillFrame; }
    int getSkillId() const { return m_skillId; }
    // The skill icon button's handler: the skill's card at the icon.
    void showSkillTip(engine::Object* sender);

    // The skill shown for a general type: the leading number of its configured skill ids.
    static int skillOfType(int generalType);

private:
    void showList(engine::Array* generals);
    void showSkillIcon();

    GeneralStrip* m_pStrip = nullptr;
    engine::Node* m_pStripPlace = nullptr;
    engine::Node* m_pHeader = nullptr;
    engine::Sprite* m_pAdvance = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::Sprite* m_pStar = nullptr;
    engine::Sprite* m_pWhole = nullptr;
    engine::Sprite* m_pBadge = nullptr;
    engine::LabelTTF* m_pCareer = nullptr;
    std::array<engine::LabelTTF*, 4> m_statNames{};
    std::array<engine::LabelTTF*, 4> m_statValues{};
    std::array<engine::Sprite*, 4> m_aptitudes{};
    std::array<engine::LabelTTF*, 4> m_aptitudeLabels{};
    engine::LabelTTF* m_pSkillTitle = nullptr;
    engine::LabelTTF* m_pSkillName = nullptr;
    engine::LabelTTF* m_pSkillType = nullptr;
    engine::Sprite* m_pSkillFrame = nullptr;
    engine::Node* m_pSkillHolder = nullptr;
    engine::Node* m_pSkillRef = nullptr;
    XCustomButton* m_pSkillBtn = nullptr;
    engine::LabelTTF* m_pArmsTitle = nullptr;
    XButton* m_pRisingBtn = nullptr;
    int m_skillId = 0;
    float m_nameX = 0;
    float m_levelX = 0;
    bool m_locked = false;
};
