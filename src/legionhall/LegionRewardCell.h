// LegionRewardCell: one row of the legion task window ("LegionRewardCell.ccbi"): the goods' frame, icon
// and name in its quality colour, for procurement the count handed in of the count needed and the
// "submit" button, for patrol the reward count and the "giveAward" button by the row's state. Large
// counts read in ten-thousands ("howwan"). Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Dictionary.h"
#include "engine/Geometry.h"
#include "widgets/BaseButton.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class LegionStoreConfig;
class XButton;

class LegionRewardCell : public BaseButton {
public:
    static LegionRewardCell* create(int index, int kind);
    bool initView(int index, int kind);
    void setInfo(int index, LegionStoreConfig* row, engine::Object* target, engine::SEL_CallFuncO selector,
                 int kind);
    void ClickBtn();

    // A needed or reward count: decimal below 10000, else count / 10000 in "howwan".
    static std::string goodsCountText(int count);
    // A handed-in count: decimal below 10000, one decimal place below 100000, whole ten-thousands above.
    static std::string handedInText(int count);

    XButton* getButton() const { return m_pButton; }
    engine::LabelTTF* getCount() const { return m_pCount; }
    engine::LabelTTF* getAmount() const { return m_pAmount; }
    engine::LabelTTF* getName() const { return m_pName; }

private:
    engine::Sprite* m_pFrame = nullptr;
    engine::Node* m_pIconWidth = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::LabelTTF* m_pCount = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pButtonPlace = nullptr;
    engine::LabelTTF* m_pAmount = nullptr;
    engine::Size m_frameSize;
    int m_kind = 1;
    int m_index = 0;
    engine::WeakPtr<engine::Object> m_pTarget;
    engine::SEL_CallFuncO m_selector = nullptr;
    engine::RefPtr<engine::Dictionary> m_pRow;
    XButton* m_pButton = nullptr;
};
