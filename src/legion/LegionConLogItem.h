// LegionConLogItem: one line of a contribution log: the date (MM-DD HH:MM), the member's name and what
// was given for how much contribution ("legionlogdes"), laid out left to right. Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
}

class LegionConLogItem : public engine::Layer {
public:
    static LegionConLogItem* create(const engine::Size& size);
    bool initWithSize(const engine::Size& size);
    void setData(int time, const std::string& name, int coinType, int amount, int contribution);

    engine::LabelTTF* getDateLabel() const { return m_pDate; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getDescLabel() const { return m_pDesc; }

private:
    engine::LabelTTF* m_pDate = nullptr; // children
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pDesc = nullptr;
};
