// SoldierCell: a soldier row with an optional close button ("SoldierCell"): the soldier's icon (tag 1)
// fitted to the frame (tag 0), the amount (tag 2) and a second text (tag 4); given a target, a close
// button at the marker (tag 3) calls it with the soldier type as an engine integer. Main thread only.
#pragma once

#include "ui/CellView.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class XCustomButton;

class SoldierCell : public CellView {
public:
    static SoldierCell* create(int soldierType, const std::string& count, const std::string& second,
                               engine::Object* target, engine::SEL_CallFuncO selector);

    void setLable(const std::string& count);
    void updataLogo(int soldierType);
    void soldierClickCallBack();

    int getSoldierType() const { return m_soldierType; }
    engine::LabelTTF* getsumLvText() const { return m_pCount; }
    engine::LabelTTF* getgongshiLv() const { return m_pSecond; }
    XCustomButton* getCloseButton() const { return m_pCloseButton; }

private:
    bool initRow(int soldierType, const std::string& count, const std::string& second, engine::Object* target,
                 engine::SEL_CallFuncO selector);

    engine::Sprite* m_pLogo = nullptr;
    engine::LabelTTF* m_pCount = nullptr;
    engine::LabelTTF* m_pSecond = nullptr;
    engine::Node* m_pFrame = nullptr;
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pCloseMark = nullptr;
    XCustomButton* m_pCloseButton = nullptr;
    engine::WeakPtr<engine::Object> m_pTarget;
    engine::SEL_CallFuncO m_selector = nullptr;
    int m_soldierType = 0;
};
