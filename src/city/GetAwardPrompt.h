// GetAwardPrompt: the one shared award prompt of the main interface. It tells the player that something
// can be claimed now and opens the place to claim it: today's target reached (kind 3), the drill-ground
// award ready (kind 1), a growth award ready (kind 2), checked in that order.
//
// Rules:
// - One shared prompt, owned by this class (shareGetAwardPrompt / unShareGetAwardPrompt). A missing
//   layout leaves the prompt without its members; every use of a member checks for it.
// - chackCanGet may be called at any time; it reads only Global and the player and updates in place.
// - Push "1100" (haveYWCAward) asks the server after a random 0-3 s delay with 24004; only a reply
//   whose "body" is a dictionary stores its "CheckState". A request or push after the prompt was
//   destroyed sends nothing.
// - The drill-ground claim (24001) goes through the prompt's request desk with the spinner: it opens
//   the drill-ground window (view 401) only on a reply with "flag" 1; any other reply shows the
//   server's message and opens nothing. One claim at a time: a press while one is under way sends
//   nothing, until its reply or the desk's time-out.
// - The main interface adds the prompt with tag 32222, gives its button its touch priority and the two
//   x positions (left of the legion-boss entry while it is open, its normal place otherwise).
// Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class RequestDesk;
class XCustomButton;

enum TYPE_AWARD { kAwardNone = 0, kAwardYanWuChang = 1, kAwardGrowUp = 2, kAwardTodayTarget = 3 };

class GetAwardPrompt : public engine::Layer, public Singleton<GetAwardPrompt> {
public:
    static constexpr int kTag = 32222;
    static constexpr int kYWCOpenType = 24001;
    static constexpr int kYWCCheckType = 24004;
    static constexpr const char* kPush = "1100";
    static constexpr int kTargetLevel = 146;
    static constexpr int kTargetFightPower = 145;
    // The drill-ground window's pages (PanelArgs::first of its row): the arena, the rank rewards.
    static constexpr int kDrillGroundArenaPage = 0;
    static constexpr int kDrillGroundRewardsPage = 1;

    // The shared prompt, made and initialised on first use; null when that fails.
    static GetAwardPrompt* shareGetAwardPrompt();
    // Takes the shared prompt off its parent (without clean-up) and destroys it.
    static void unShareGetAwardPrompt();

    GetAwardPrompt();
    ~GetAwardPrompt() override;
    bool initPrompt();

    bool chackCanGet();
    void setType(TYPE_AWARD kind);
    void setShow(bool show);
    void changePointX(bool legionBossOpen);
    void setTwoPointX(float first, float second);
    void setButtonPriority(int priority, bool flag);
    void callbackBtn();
    void haveYWCAward(engine::Object* push);
    void sendAward(float dt);
    void callbackYWCAward(engine::Object* reply);
    // The claim's accepted reply.
    void openYanWuChang(engine::Object* reply);
    // An accepted 24001 reply fills the rank-fight model and opens the drill-ground window (view 401) on
    // its rank rewards.
    static void showDrillGround(engine::Object* reply);
    bool isClaimPending() const;

    TYPE_AWARD getType() const { return m_type; }
    int getGrowLevel() const { return m_growLevel; }
    engine::LabelTTF* getTextLabel() const { return m_pText; }
    engine::Sprite* getLogo() const { return m_pLogo; }
    engine::Sprite* getExtraSprite() const { return m_pExtra; }
    engine::Node* getEffectNode() const { return m_pEffect; }
    XCustomButton* getButton() const { return m_pButton; }
    // How often chackCanGet ran.
    int getCheckCount() const { return m_checkCount; }

private:
    void showLogoFrame(const char* sheet, const char* frame);
    void setText(const std::string& text);

    engine::RefPtr<engine::LabelTTF> m_pText; // held members of the layout
    engine::RefPtr<engine::Sprite> m_pLogo;
    engine::RefPtr<engine::Node> m_pButtonNode;
    XCustomButton* m_pButton = nullptr; // child of the button node
    engine::RefPtr<engine::Node> m_pEffect;
    float m_logoY = 0;
    engine::Sprite* m_pExtra = nullptr; // child of the logo's parent
    TYPE_AWARD m_type = kAwardNone;
    int m_growLevel = 0;
    float m_firstX = 0;
    float m_secondX = 0;
    int m_checkCount = 0;
    engine::RefPtr<RequestDesk> m_pDesk;
};
