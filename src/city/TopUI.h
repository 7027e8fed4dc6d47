// TopUI: the status bar across the top of the main interface.
//
// So far what the main interface feeds and reads: the name, level, VIP, camp, general soul, gold,
// copper and fight power, the protection countdown, the head (where goods fly to), the narrow-window
// scale and the mail badge refresh. The bar's layout joins this same class. Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class Integer;
class LabelTTF;
class Sprite;
} // namespace engine

class TopUI : public engine::Layer {
public:
    // The caller holds the one reference.
    explicit TopUI(bool enabled);

    static int getModuleWidth() { return s_totalModuleWidth; }
    engine::Size getUiBarContentSize() const { return m_barSize; }
    // Scales a node to the global scale when the bar's blocks are at least as wide as the window.
    static void setGlobalScaleByCCNode(engine::Node* node);

    void setName(const char* name);
    void setLevel(engine::Integer* level);
    void setGold(engine::Integer* gold);
    void setCopper(engine::Integer* copper);
    void setJianHun(engine::Integer* soul);
    void setVip(engine::Integer* vip);
    void setCamp(engine::Integer* camp);
    void updataFightPower(int value, bool animate);
    void updataProtectTime(int seconds);
    void refreshGantanhao() {}

    engine::Sprite* getUserHead() const { return m_pUserHead; }
    engine::LabelTTF* getGoldLabel() const { return m_pGoldLabel; }
    engine::LabelTTF* getCopperLabel() const { return m_pCopperLabel; }
    engine::LabelTTF* getLabel(int tag) const;
    int getProtectSeconds() const { return m_protectSeconds; }
    int getFightPower() const { return m_fightPower; }
    int getCamp() const { return m_camp; }

    // Label tags of this form of the bar.
    enum { kName = 1, kLevel, kGold, kCopper, kSoul, kVip, kFightPower, kProtect };

private:
    inline static int s_totalModuleWidth = 0;
    void setText(int tag, const std::string& text);

    engine::Size m_barSize;
    engine::Sprite* m_pUserHead = nullptr; // children
    engine::LabelTTF* m_pGoldLabel = nullptr;
    engine::LabelTTF* m_pCopperLabel = nullptr;
    int m_protectSeconds = 0;
    int m_fightPower = 0;
    int m_camp = 0;
};
