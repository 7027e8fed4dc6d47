// TopUI: the status bar across the top of the city's main interface ("topUI.ccbi"; on a tablet
// "CCB1024_768/topUI.ccbi").
//
// The left block (root tag 1) holds the head button, name, level, VIP rank, camp picture, general-soul
// count and fight power; the right block (root tag 2) copper, gold, the recharge button and the
// protection countdown. The main interface feeds every value in through the setters.
//
// Rules:
// - A node the layout lacks (or of another kind than the table in the layout names) is logged once when
//   the bar is built and skipped: its setter changes nothing.
// - Copper from 100000 on is shown in ten-thousands ("howwan", truncated, no fraction).
// - A fight power that rises with the animate flag runs the glow and label fades and a "+N" rise
//   number that removes itself; any other value is set plainly.
// - The module width (the two blocks' widths together) is class-wide: the last bar built decides it;
//   blocks are scaled to the style sheet's global scale only when that width reaches the window width.
// - The head and recharge buttons call the main interface that Global holds (nothing without one).
// - Texts are set on plain labels, never into markup, so names from the server show as written.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "ui/ExclamationBadge.h"

#include <string>

namespace engine {
class Integer;
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine
class XCustomButton;

class TopUI : public engine::Layer {
public:
    static constexpr int kLeftTag = 1;
    static constexpr int kRightTag = 2;
    static constexpr int kBadgeTag = kExclamationBadgeTag;

    static TopUI* create(bool enabled);
    TopUI();
    ~TopUI() override;
    using engine::Layer::init;
    // Builds the bar; without enabled both buttons are disabled and the protection countdown hidden.
    bool init(bool enabled);

    static int getModuleWidth() { return m_nTotalModuleWidth; }
    engine::Size getUiBarContentSize() const { return m_barSize; }
    // Scales node to the style sheet's global scale when the module width reaches the window width.
    static void setGlobalScaleByCCNode(engine::Node* node);
    // The copper label's text of value.
    static std::string copperText(int value);
    // The exclamation badge on node (ui/ExclamationBadge.h, which features below the city use).
    static void showGantanhao(engine::Node* node, const engine::Point& position, bool show) {
        ::showGantanhao(node, position, show);
    }

    void initButtons(bool enabled);
    // The mail badge on the head frame while there is unread mail.
    void refreshGantanhao();
    void hideProtectTime();

    void setName(const char* name);
    void setLevel(engine::Integer* level);
    void setGold(engine::Integer* gold);
    void setJianHun(engine::Integer* scoin);
    void setVip(engine::Integer* vip);
    // Camp 1 to 3: frame "MainUI_Camp_<camp>.png" of "MainUI.plist"; unknown frames change nothing.
    void setCamp(engine::Integer* camp);
    void setCopper(engine::Integer* copper);
    void updataFightPower(int value, bool animate);
    void finishFightCallBack(engine::Node* node);
    void fightPowerCallBack() {}
    // Below 1 hides the countdown, else shows it as "%02d:%02d:%02d" (hours not capped).
    void updataProtectTime(int seconds);
    engine::Node* getBuffBtnPosNode() const { return m_pBuffBtnPos; }

    // The head and recharge buttons' handlers: the main interface's clickHeadHD and clickChargeHD.
    void clickHeadHD(engine::Object* sender);
    void clickChargeHD(engine::Object* sender);

    // --- the nodes, for the main interface and the goods flights (null when the layout lacks them) ---
    engine::Node* getLeftBlock() const { return m_pLeft; }
    engine::Node* getRightBlock() const { return m_pRight; }
    engine::LabelTTF* getNameLabel() const { return m_pNameLabel; }
    engine::LabelTTF* getGoldLabel() const { return m_pGoldLabel; }
    engine::LabelTTF* getCopperLabel() const { return m_pCopperLabel; }
    engine::LabelTTF* getJianHunLabel() const { return m_pJianHunLabel; }
    engine::LabelBMFont* getLevelLabel() const { return m_pLevelLabel; }
    engine::LabelBMFont* getVipLabel() const { return m_pVipLabel; }
    engine::LabelBMFont* getFightLabel() const { return m_pFightLabel; }
    engine::LabelBMFont* getProtectLabel() const { return m_pProtectLabel; }
    engine::Node* getProtectBg() const { return m_pProtectBg; }
    engine::Sprite* getCampSprite() const { return m_pCampSprite; }
    engine::Sprite* getFightGlow() const { return m_pFightGlow; }
    engine::Node* getHeadFrame() const { return m_pHeadFrame; }
    XCustomButton* getHeadButton() const { return m_pHeadBtn; }
    XCustomButton* getChargeButton() const { return m_pChargeBtn; }
    int getLastFightIncrease() const { return m_nFightIncrease; }

private:
    static int m_nTotalModuleWidth;

    engine::Node* m_pRoot = nullptr; // children of the bar or of the layout tree
    engine::Node* m_pLeft = nullptr;
    engine::Node* m_pRight = nullptr;
    engine::LabelTTF* m_pNameLabel = nullptr;
    engine::LabelBMFont* m_pVipLabel = nullptr;
    engine::LabelBMFont* m_pLevelLabel = nullptr;
    engine::LabelTTF* m_pJianHunLabel = nullptr;
    engine::Sprite* m_pCampSprite = nullptr;
    engine::LabelBMFont* m_pFightLabel = nullptr;
    engine::Sprite* m_pFightGlow = nullptr;
    engine::Node* m_pHeadFrame = nullptr;
    engine::Node* m_pBuffBtnPos = nullptr;
    engine::LabelTTF* m_pCopperLabel = nullptr;
    engine::LabelTTF* m_pGoldLabel = nullptr;
    engine::LabelBMFont* m_pProtectLabel = nullptr;
    engine::Node* m_pProtectBg = nullptr;
    engine::Node* m_pChargePos = nullptr;
    XCustomButton* m_pHeadBtn = nullptr;
    XCustomButton* m_pChargeBtn = nullptr;
    int m_nFightIncrease = 0;
    engine::Size m_barSize;
};
