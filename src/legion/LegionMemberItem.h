// LegionMemberItem: one member or applicant row ("LegionMemberItem.ccbi"): portrait, post badge (leader,
// deputy), name, power (also as a large figure), contribution (current/total for a member, the level for
// an applicant, told apart by the honour being negative), online state and level. Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine
struct tagLEGIONMEMBERIFNO;

class LegionMemberItem : public engine::Layer {
public:
    static LegionMemberItem* create();
    bool init() override;

    void setDate(const tagLEGIONMEMBERIFNO* record);
    void setSelect(bool selected);
    int getID() const;
    int isLeader() const;
    std::string getName() const;
    // The state text of an offline row: ">3" days from 4 on, the days from 1 to 3, under a day at 0 or less.
    static std::string offlineText(int days);

    engine::LabelTTF* getStateLabel() const { return m_pState; }
    engine::LabelTTF* getLevelLabel() const { return m_pLevel; }
    engine::Sprite* getBadge() const { return m_pBadge; }
    bool isSelected() const { return m_pSelectedBg && m_pSelectedBg->isVisible(); }

private:
    void setIcon();
    void setName();
    void setVip();
    void setCon();
    void setState();
    void setLevel();

    const tagLEGIONMEMBERIFNO* m_pRecord = nullptr; // the panel's
    engine::Node* m_pSelectedBg = nullptr;
    engine::Node* m_pNormalBg = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::Sprite* m_pBadge = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pPower = nullptr;
    engine::LabelTTF* m_pCon = nullptr;
    engine::LabelTTF* m_pState = nullptr;
    engine::Node* m_pIconFrame = nullptr;
    engine::Node* m_pIconWidth = nullptr;
    engine::LabelBMFont* m_pPowerFigure = nullptr; // a child
    engine::Node* m_pPowerPlace = nullptr;
};
