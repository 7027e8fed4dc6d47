// GalleryCell: one box of the gallery row: its icon, name, openings used and allowed, the countdown to
// its next opening and its "Open" button.
//
// Rules:
// - setInfo(index, box info) fills the cell from the box "index + 1"; without the sheets "Gallery.plist"
//   and the widget sheet the cell stays as its layout made it.
// - The button is on once the countdown is at 0 or below (a negative countdown reads as 0). The icon
//   opens a box only when, besides, openings are left (canOpenNow): a touch that begins and ends on it
//   opens the box (the touch is swallowed). A box without openings whose waiting time is under a day
//   shows "GalleryTimeEnd", keeps the button off and runs no countdown.
// - The countdown runs on the shared one-second timer while the cell lives (a day-long box always runs
//   it); at 0 it stays at 0 and the button comes on, whatever the openings left.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class Gallery;
class XButton;

class GalleryCell : public engine::Layer {
public:
    static constexpr int kDayLong = 86399;

    static GalleryCell* create(Gallery* gallery);
    ~GalleryCell() override;
    bool initView(Gallery* gallery);

    void setInfo(int index, engine::Dictionary* boxInfo);
    void showTime(engine::Object* unused);
    void callServer();

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Tests.
    int getCountdown() const { return m_countdown; }
    bool canOpenNow() const { return m_countdown <= 0 && m_receiveTimes < m_maxReceiveTimes; }
    bool isCounting() const { return m_counting; }
    XButton* getOpenButton() const { return m_openBtn; }
    engine::Sprite* getIcon() const { return m_pBut; }
    engine::LabelTTF* getTimesLabel() const { return m_timesLabel; }
    engine::LabelTTF* getTimeLabel() const { return m_timeLabel; }
    engine::LabelTTF* getNameLabel() const { return m_nameLabel; }

private:
    bool touchOnIcon(engine::Touch* touch) const;
    void setCounting(bool on);

    engine::Node* m_layoutRoot = nullptr;
    engine::Sprite* m_pBut = nullptr;
    engine::LabelTTF* m_nameLabel = nullptr;
    engine::LabelTTF* m_timesLabel = nullptr;
    engine::LabelTTF* m_timeLabel = nullptr;
    engine::Node* m_btnPlace = nullptr;
    XButton* m_openBtn = nullptr;
    engine::LabelTTF* m_stateLabel = nullptr;
    int m_countdown = -1;
    int m_receiveTimes = 0;
    int m_maxReceiveTimes = 0;
    int m_needTime = 0;
    bool m_touchClaimed = false;
    bool m_counting = false;
    Gallery* m_gallery = nullptr;
};
