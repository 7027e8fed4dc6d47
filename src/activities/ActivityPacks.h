// ActivityPacks: the day's activeness (view 335, activity 4 of the hub). Built, it asks 23012 once; an
// accepted reply gives today's "Score" (shown as a number and as the star "ActivitStar_<score/10, at
// most 10>.png" of "ActivityPacks.plist") and builds the two halves from the reply's body: the actions
// (ActivityPacksLeft, in the area tagged 1) and the reward chests (ActivityPacksRight, area 4). A refusal
// shows the server's message and leaves the halves unbuilt. Layout "ActivityPacks.ccbi": score 2 (a
// bitmap label), star holder 3, title 5 and caption 6. Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine
class ActivityPacksLeft;
class ActivityPacksRight;

class ActivityPacks : public BaseView {
public:
    static constexpr int kDataType = 23012;
    static constexpr int kStarTag = 100;

    static ActivityPacks* create();
    bool initView();
    void callServer();
    void getServerInfo(engine::Object* reply);
    void showDate(engine::Dictionary* body);
    // The star number of a score: score / 10, at most 10 (0 for a negative score).
    static int starOf(int score);

    int getScore() const { return m_score; }
    engine::LabelBMFont* getScoreLabel() const { return m_pScore; }
    engine::Node* getStarHolder() const { return m_pStarHolder; }
    ActivityPacksLeft* getLeft() const { return m_pLeft; }
    ActivityPacksRight* getRight() const { return m_pRight; }

private:
    engine::Node* m_pRoot = nullptr;
    engine::LabelBMFont* m_pScore = nullptr;
    engine::Node* m_pStarHolder = nullptr;
    engine::Node* m_pActionArea = nullptr;
    engine::Node* m_pRewardArea = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pCaption = nullptr;
    ActivityPacksLeft* m_pLeft = nullptr;
    ActivityPacksRight* m_pRight = nullptr;
    int m_score = 0;
};
