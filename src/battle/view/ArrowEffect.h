// ArrowEffect: the volley of archers (soldier class 2): 2 x power + 2 arrows at every hurt army (power
// capped at 6), from the archers to distinct landing points around the target, straight or along a curve
// by direction sector and distance. The first arrow to land delivers the hit; the effect ends when every
// arrow has ended. TowerEff and TaLouEff change the start point, the sectors and the flights.
// Unseen (BattleFrames::unseen), a volley makes no arrows: it keeps every arrow's draws and lengths, and
// runs on itself the earliest landing and the latest end, on the same parts as those arrows' timelines.
// Main thread only.
#pragma once

#include "battle/view/ArrowFlight.h"
#include "battle/view/AttackEffBase.h"
#include "engine/Action.h"
#include "engine/Sprite.h"

#include <initializer_list>
#include <vector>

class ArrowEffect : public AttackEffBase {
public:
    static constexpr int kMaxPower = 6;

    ArrowEffect();
    static ArrowEffect* create();
    void play(AttackEffectParam* param);

    void playArrow1(const engine::Point& start, const engine::Point& end, float rotation, float delay);
    void playArrow(const engine::Point& start, const engine::Point& control, const engine::Point& end,
                   float startRotation, float midRotation, float endRotation, float delay);
    void playArrow(const engine::Point& start, const engine::Point& end, float startRotation,
                   float endRotation, float delay);
    void buckleBlood(engine::Node* arrow);
    void finishPlay(engine::Node* arrow);
    // How long an arrow stays after it landed, and how long it takes to show before its flight.
    static constexpr float kArrowLinger = 0.5f;
    static constexpr float kFadeIn = 0.01f;

    int getArrowTotal() const { return m_arrowTotal; }
    int getFinishedArrows() const { return m_finishedArrows; }

protected:
    // The volley at the hurt armies with m_arrowsPerTarget arrows at each (play sets them by power).
    void volley(AttackEffectParam* param);
    // What the volleys differ in.
    virtual void resetArc() {
        m_arcHeight = 300;
        m_arcRatio = 0.4f;
    }
    // The volley's start for one target (origin of the sector angle) and each arrow's start.
    virtual engine::Point volleyOrigin() const;
    virtual engine::Point arrowStart();
    virtual int sectorOf(int angle) const;
    // One arrow of a sector (1..8) at distance d.
    virtual void shoot(int sector, int angle, float d, const engine::Point& start,
                       const engine::Point& landing, float delay);
    virtual int pictureNumber(bool curve) const { return curve && m_power == 3 ? 2 : m_power; }
    virtual float straightTime() const { return 0.4f; }
    engine::Point controlOf(const engine::Point& start, const engine::Point& end) const;
    engine::Sprite* newArrow(const engine::Point& start, float rotation, bool curve,
                             const engine::Point& anchor);
    // Unseen: an arrow's timeline up to its landing, by the lengths of its parts (then it lingers and
    // ends).
    void timeArrow(std::initializer_list<float> untilLanding);
    // An arrow's wait, fade in and flight: timed alone when unseen, else a new arrow that flies, lands
    // (its hit: landArrow), lingers and ends (endArrow), all as one action.
    void launch(const ArrowFlight::Plan& plan, const engine::Point& start, float rotation, bool curve,
                const engine::Point& anchor);
    // What an arrow's landing and end call (null: the volley's unseen timeline).
    virtual void landArrow(engine::Node* arrow) { buckleBlood(arrow); }
    virtual void endArrow(engine::Node* arrow) { finishPlay(arrow); }

    int m_finishedArrows = 0;
    int m_arrowTotal = 0;
    float m_arcHeight = 250;
    float m_arcRatio = 0.7f;
    int m_arrowsPerTarget = 4;
    int m_power = 0;
    // At most this far every arrow flies straight.
    int m_straightDistance = 330;
    float m_flightTime = 0.8f;
    bool m_sheetLoaded = false; // the arrows' sheet loaded for an earlier arrow of this volley

private:
    void launchUnseen();
    void onUnseenLanding(engine::Node*);
    void onUnseenEnd(engine::Node*);
    // Unseen: the parts of the arrow that lands first and of the one that ends last, and when.
    std::vector<float> m_firstLanding;
    double m_firstLandingAt = 0;
    std::vector<float> m_lastEnding;
    double m_lastEndingAt = 0;
};
