// DefeatedCell: one defeated player ("DefeatedGeneralCell.ccbi": portrait 0, level 1, name 2, power 3,
// status 4, portrait frame 7, the button's place 8): free (make vassal; while protected the status
// counts the protection down each second), or held by someone (snatch, "whoVassal"). The button tells
// the page about this row. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "ui/CellView.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class DefeatedModel;

class DefeatedCell : public CellView {
public:
    static constexpr int kButtonTag = 101;

    static DefeatedCell* create(int index, bool flag, engine::Object* target,
                                engine::SEL_CallFuncO makeVassal, engine::SEL_CallFuncO snatch);
    bool initView(int index, bool flag, engine::Object* target, engine::SEL_CallFuncO makeVassal,
                  engine::SEL_CallFuncO snatch);
    void updateNameAndLv(DefeatedModel* record, int rowIndex);
    void updateTime(float dt);
    void setMyVassal();
    void SnatchVassal();

    int getRow() const { return m_row; }
    bool isCounting() const { return m_counting; }
    // The button's picture frame ("listButton_setvassal.png" or "listButton_grab.png"; empty for none).
    const std::string& getButtonFrame() const { return m_buttonFrame; }
    engine::LabelTTF* getName() const { return m_pName; }
    engine::LabelTTF* getIdentify() const { return m_pIdentify; }
    engine::LabelTTF* getLevel() const { return m_pLevel; }
    // The power number (a bitmap-font label in the layout; any label will do).
    engine::Node* getVIP() const { return m_pVIP; }

private:
    void stopCountdown();
    void placeButton(engine::SEL_CallFunc selector, const char* frame);

    engine::CallFuncO m_makeVassal;
    engine::CallFuncO m_snatch;
    engine::Node* m_pRoot = nullptr;
    engine::Sprite* m_pHeadSprite = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pVIP = nullptr;
    engine::LabelTTF* m_pIdentify = nullptr;
    engine::Node* m_pIconNode = nullptr;
    engine::Node* m_pMyvassNode = nullptr;
    int m_index = 0;
    engine::RefPtr<DefeatedModel> m_pRecord;
    int m_row = -1;
    bool m_counting = false;
    std::string m_buttonFrame;
};
