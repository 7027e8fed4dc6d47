// ZoomTip: the long-press description card ("skilldes.ccbi"): an icon in a quality frame, a coloured
// name, a description and, for skills, a type line. One filler fills it; the caller adds and places it.
//
// Rules:
// - Touches: one by one at INT_MIN, swallowing (ahead of everything). Every touch that begins is
//   claimed; when the claimed touch ends the card removes itself. The touch that was down when the card
//   appeared is not claimed, so the card stays until the next touch ends.
// - Scaling: the icon takes scale (icon box width / icon width), the quality frame (frame box width /
//   frame width), content widths.
// - Without the icon sheet the goods card stays empty and the skill card has no quality frame.
// - No card without its layout: create gives null.
// Main thread only.
#pragma once

#include "config/PropConfig.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class Array;
class LabelTTF;
class Sprite;
} // namespace engine
class GeneralModel;

class ZoomTip : public engine::Layer {
public:
    static constexpr int kGoodsTipTag = 79800;
    static constexpr int kGoodsTipZOrder = 100;

    static ZoomTip* create();
    ~ZoomTip() override;
    // Builds the view; false without the layout.
    bool init() override;
    bool initView();

    void setPropInfo(int goodsType);
    void setSkillInfo(int skillId, GeneralModel* general);
    // texts: five engine strings, the four extra lines and the name.
    void setGeneralPath(engine::Array* texts, int goodsType);
    void setFirstRechargeTip(int rewardClass, int rewardId, const std::string& name,
                             const std::string& description);
    void setSkyBook(int skyBookId);

    engine::Sprite* getIcon() const { return m_pIcon; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getDescriptionLabel() const { return m_pDescription; }
    engine::LabelTTF* getExtraLabel(int i) const { return i >= 0 && i < 4 ? m_pExtra[i] : nullptr; }
    engine::LabelTTF* getTypeLabel() const { return m_pTypeLine; }
    engine::Sprite* getQualityFrame() const { return m_pQualityFrame; }
    engine::Node* getLayoutRoot() const { return m_pRoot; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void showIconFile(const std::string& file);
    void showIconFrame(const std::string& frame);
    void showQualityFrame(const std::string& frame);
    void scaleIcon();
    void scaleQualityFrame();

    engine::Node* m_pRoot = nullptr; // children of the card
    engine::Sprite* m_pIcon = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pDescription = nullptr;
    engine::LabelTTF* m_pExtra[4] = {nullptr, nullptr, nullptr, nullptr};
    engine::Node* m_pIconBox = nullptr;
    engine::Node* m_pFrameBox = nullptr;
    engine::Sprite* m_pQualityFrame = nullptr;
    engine::LabelTTF* m_pTypeLine = nullptr;
    engine::RefPtr<PropConfig> m_pGoodsRow;
};
