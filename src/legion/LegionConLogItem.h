// LegionConLogItem: one line of a contribution log: the date (MM-DD HH:MM), the member's name and what
// was given for how much contribution ("legionlogdes"), laid out left to right. The line is drawn from
// the entry's values; handed a whole entry record it keeps what it shows. Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
}

// One entry of a contribution log as a record: when, who, which coin, how much, for what contribution.
struct LegionConLegItemModel {
    int createTime = 0;
    std::string nickName;
    int coinType = 0;
    int coinValue = 0;
    int devote = 0;
};

class LegionConLogItem : public engine::Layer {
public:
    static LegionConLogItem* create(const engine::Size& size);
    bool initWithSize(const engine::Size& size);
    void setData(int time, const std::string& name, int coinType, int amount, int contribution);
    void setData(const LegionConLegItemModel*) {}

    engine::LabelTTF* getDateLabel() const { return m_pDate; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getDescLabel() const { return m_pDesc; }

private:
    engine::LabelTTF* m_pDate = nullptr; // children
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pDesc = nullptr;
};
