// NewTreasureTip: the treasure panel's tip for one owned treasure: quality frame, picture, name in its
// quality colour, sale price, the advance count it needs (red when the given general is below it) and up
// to three property texts, with one button (put on in mode 1, take off otherwise) that hands the
// caller's object to the caller's target once; the tip sends nothing.
//
// Rules:
// - After one press the button stays off for the tip's life.
// - An equipment id without an owned record shows nothing new (the tip keeps its layout).
// - The tip takes no touches of its own (every touch but one on the button reaches its opener) until
//   closeWin: then it claims the touches that begin on its body.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "ui/BaseView.h"

#include <array>

namespace engine {
class LabelTTF;
class Scale9Sprite;
class Sprite;
} // namespace engine
class XCustomButton;

class NewTreasureTip : public BaseView {
public:
    static constexpr int kTag = 133;
    static constexpr int kPutOnMode = 1;

    static NewTreasureTip* create(int mode);
    bool initView(int mode);

    void showTreasureInfo(engine::Object* object, int equipId, engine::Object* target,
                          engine::SEL_CallFuncO selector, int generalId);
    void putonGeneral();
    // Keeps the two nodes and switches the tip's own touches on.
    void closeWin(engine::Node* first, engine::Node* second);
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    static constexpr int kPriorityOffset = -125;

    int getMode() const { return m_mode; }
    XCustomButton* getButton() const { return m_pButton; }
    engine::Scale9Sprite* getFrame() const { return m_pFrame; }
    engine::Sprite* getPicture() const { return m_pPicture; }
    engine::LabelTTF* getName() const { return m_pName; }
    engine::LabelTTF* getAdvance() const { return m_pAdvance; }
    engine::LabelTTF* getPrice() const { return m_pPrice; }
    engine::LabelTTF* getProperty(int i) const;

private:
    int m_mode = 0;
    engine::Node* m_pBody = nullptr;
    engine::Scale9Sprite* m_pFrame = nullptr;
    engine::Sprite* m_pPicture = nullptr;
    engine::Sprite* m_pPriceIcon = nullptr;
    engine::LabelTTF* m_pCaption = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pAdvance = nullptr;
    engine::LabelTTF* m_pPrice = nullptr;
    engine::Node* m_pBox = nullptr;
    engine::Node* m_pButtonPlace = nullptr;
    std::array<engine::LabelTTF*, 3> m_pProperties{};
    engine::Size m_frameSize;
    XCustomButton* m_pButton = nullptr;
    engine::Object* m_pTarget = nullptr;
    engine::SEL_CallFuncO m_selector = nullptr;
    engine::Object* m_pObject = nullptr;
    engine::Node* m_pCloseNodes[2] = {};
};
