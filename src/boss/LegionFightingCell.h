// LegionFightingCell: one war city of the legion war's city list ("LegionFightingCell.ccbi", by tag):
// the city picture ("City_<n>.png"), the holding legion (badge, legion and leader names in plain
// labels) or "notLegionOccupation", the first two welfare buffs (name and "+" value), the registered
// marker and the selection veil.
//
// Rules:
// - A buff whose description has no "+" part, or a second buff the city does not list, leaves that
//   line empty (logged); a third part of a description is not shown.
// Main thread only.
#pragma once

#include "ui/CellView.h"

#include <string>

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
} // namespace engine

class LegionFightingCell : public CellView {
public:
    static LegionFightingCell* create();
    bool init() override;

    void setLegionInfo(int cityIndex, engine::Dictionary* cityInfo);
    void setAddAttribute(int cityIndex, engine::Dictionary* welfareTexts);
    void setRegisterIcon(int cityIndex, int registeredCity);
    void setSelected(bool selected);

    engine::Node* getVeil() const { return m_pVeil; }
    engine::Node* getRegistered() const { return m_pRegistered; }
    engine::LabelTTF* getLegionName() const { return m_pLegionName; }
    engine::LabelTTF* getLeaderName() const { return m_pLeaderName; }
    engine::LabelTTF* getNobody() const { return m_pNobody; }
    engine::LabelTTF* getBuffName(int line) const { return m_pBuffName[line == 0 ? 0 : 1]; }
    engine::LabelTTF* getBuffValue(int line) const { return m_pBuffValue[line == 0 ? 0 : 1]; }
    // The frames the pictures took last ("" for none).
    const std::string& getCityFrame() const { return m_cityFrame; }
    const std::string& getBadgeFrame() const { return m_badgeFrame; }
    const std::string& getBadgeBoxFrame() const { return m_badgeBoxFrame; }

private:
    void showFrame(engine::Sprite* sprite, const std::string& frame, std::string& kept);

    engine::Node* m_pVeil = nullptr;
    engine::Sprite* m_pCity = nullptr;
    engine::Node* m_pRegistered = nullptr;
    engine::Sprite* m_pBadgeBox = nullptr;
    engine::Sprite* m_pBadge = nullptr;
    engine::LabelTTF* m_pWelfare = nullptr;
    engine::LabelTTF* m_pLegionCaption = nullptr;
    engine::LabelTTF* m_pLeaderCaption = nullptr;
    engine::Node* m_pBadgeBoxSize = nullptr;
    engine::Node* m_pBadgeSize = nullptr;
    engine::LabelTTF* m_pStatic = nullptr;
    engine::LabelTTF* m_pNobody = nullptr;
    engine::LabelTTF* m_pLegionName = nullptr;
    engine::LabelTTF* m_pLeaderName = nullptr;
    engine::LabelTTF* m_pBuffName[2] = {};
    engine::LabelTTF* m_pBuffValue[2] = {};
    std::string m_cityFrame;
    std::string m_badgeFrame;
    std::string m_badgeBoxFrame;
};
