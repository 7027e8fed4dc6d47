// HonorStoreTipInfo: the exchange store's purchase tip ("HonorStoreTipInfo.ccbi"): the goods' frame,
// icon, name ("x" and the units from 2) in its quality colour, price with the currency icon and
// description, and the buy button ("buyLabel") that calls the buy callback and leaves the tip open.
// A touch that begins and ends outside the tip area (tag 0) removes the tip; one inside is left to the
// button. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Dictionary.h"
#include "ui/BaseView.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
class Touch;
class Event;
} // namespace engine
class XButton;

class HonorStoreTipInfo : public BaseView {
public:
    // The values: "GoodsType", "GoodsID", "PriceNum" and "xNum" as decimal texts. Null when the layout
    // cannot be read.
    static HonorStoreTipInfo* create(engine::Object* target, engine::SEL_CallFuncO selector,
                                     engine::Dictionary* values);
    // Keeps the buy callback and the values; initView builds and fills the tip.
    HonorStoreTipInfo(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* values);
    bool initView();
    void setPriceIcon(const std::string& frameName);
    void callFuncExchange();

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::LabelTTF* getName() const { return m_pName; }
    engine::LabelTTF* getPriceLabel() const { return m_pPrice; }
    engine::LabelTTF* getDesc() const { return m_pDesc; }
    XButton* getBuyButton() const { return m_pBuy; }
    engine::Node* getArea() const { return m_pArea; }

private:
    void initData();
    bool outside(engine::Touch* touch) const;

    engine::Node* m_pArea = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pPrice = nullptr;
    engine::LabelTTF* m_pDesc = nullptr;
    engine::Sprite* m_pFrame = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::Node* m_pIconWidth = nullptr;
    engine::Node* m_pFrameWidth = nullptr;
    engine::Node* m_pButtonPlace = nullptr;
    engine::RefPtr<engine::Dictionary> m_pValues;
    int m_type = 0;
    int m_goodsId = 0;
    int m_price = 0;
    int m_units = 0;
    engine::WeakPtr<engine::Object> m_pTarget;
    engine::SEL_CallFuncO m_selector = nullptr;
    engine::Sprite* m_pPriceIcon = nullptr;
    XButton* m_pBuy = nullptr;
};
