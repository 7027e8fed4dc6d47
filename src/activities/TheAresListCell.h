// TheAresListCell: one row of the honour ranking list ("TheAresListCell.ccbi", members by name): the
// portrait, level, nickname, legion and honour, and the rank in a bitmap-font label.
//
// Rules:
// - A portrait number outside 1 to 5 is logged and shows portrait 1; the picture is
//   "logo/player/playerLogo_<n>.jpg", scaled to the width of "nodeLogo".
// - An empty legion name shows the text of "nothing".
// Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine

class TheAresListCell : public engine::Layer {
public:
    static TheAresListCell* create();
    bool init() override;

    void setLogo(int number);
    void setLogo(const std::string& path);
    // The number forms write the decimal text.
    void setLevel(int level);
    void setLevel(const std::string& level);
    void setName(const std::string& name);
    void setGroup(const std::string& group);
    void setHonor(int honour);
    void setHonor(const std::string& honour);
    void setRanking(int rank);
    void setRanking(const std::string& rank);

    engine::Sprite* getLogo() const { return m_pLogo; }
    std::string getLogoPath() const { return m_logoPath; }
    engine::LabelTTF* getLevelLabel() const { return m_pLevel; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getGroupLabel() const { return m_pGroup; }
    engine::LabelBMFont* getRankingLabel() const { return m_pRanking; }

private:
    engine::Sprite* m_pLogo = nullptr;
    engine::Node* m_pLogoSize = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pGroup = nullptr;
    engine::LabelTTF* m_pHonor = nullptr;
    engine::LabelBMFont* m_pRanking = nullptr;
    float m_logoWidth = 0;
    std::string m_logoPath;
};
