// SelectPartnerListCell: one candidate of the partner selection ("SelectPartnerListCell.ccbi", members
// bound by name): portrait, level, name, favourability, wine ("---" for a player who is no friend),
// combat power, a check box (grey for a friend invited up today) and the chosen mark.
//
// Rules:
// - A portrait number outside 1 to 5 shows portrait 1; a favourability outside 0 to 10 leaves the
//   picture as it was.
// - clickCheckBox flips the box, shows the mark when ticked and tells the callback {"index": the row
//   of the table cell holding it, "isSelected": 1 or 0}.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class xCheckBox;

class SelectPartnerListCell : public engine::Layer {
public:
    static SelectPartnerListCell* create();
    bool init() override;
    void setLogo(int n);
    void setLogo(const std::string& path);
    void setLevel(int level);
    void setLevel(const std::string& level);
    void setPlayerInfo(const std::string& name, int favourability, int wine, int fighting, bool isPlayer);
    void setClickCB(engine::Object* target, engine::SEL_CallFuncO selector);
    void clickCheckBox();
    void setSelected(bool selected);
    void setEnabled(bool enabled);
    bool isEnabled() const;
    bool isSelected() const;
    void setIsTouchabled(bool touchable);

    engine::LabelTTF* getWineLabel() const { return labelWine; }
    engine::LabelTTF* getFightingLabel() const { return labelFighting; }
    engine::LabelTTF* getNameLabel() const { return labelPlayerName; }
    engine::LabelTTF* getLevelLabel() const { return labelLevel; }
    const std::string& getLogoPath() const { return m_logoPath; }

private:
    engine::Sprite* spriteLogo = nullptr;
    engine::Node* nodeLogo = nullptr;
    engine::LabelTTF* labelLevel = nullptr;
    engine::Sprite* spriteJoin = nullptr;
    engine::LabelTTF* labelPlayerName = nullptr;
    engine::Sprite* spriteFavorable = nullptr;
    engine::LabelTTF* labelWine = nullptr;
    engine::LabelTTF* labelFighting = nullptr;
    engine::Node* nodeSelectBox = nullptr;
    xCheckBox* m_pCheckBox = nullptr;
    float m_logoWidth = 0;
    engine::CallFuncO m_click;
    std::string m_logoPath;
};
