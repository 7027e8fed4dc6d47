// BlessingLogItem: one line of the treasure boxes' latest openings ("BlessingLogItem.ccbi"): who, the
// reward's name in its quality colour and "x<count>", laid out left to right and centred in the layout.
// Main thread only.
#pragma once

#include "engine/Node.h"

#include <string>

namespace engine {
class LabelTTF;
}

class BlessingLogItem : public engine::Node {
public:
    static BlessingLogItem* create(int rewardClass, int rewardType, const std::string& name, int count);
    bool initItem(int rewardClass, int rewardType, const std::string& name, int count);

    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getRewardLabel() const { return m_pReward; }
    engine::LabelTTF* getCountLabel() const { return m_pCount; }

private:
    engine::Node* m_pCcbi = nullptr;
    engine::Node* m_pContent = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pReward = nullptr;
    engine::LabelTTF* m_pCount = nullptr;
};
