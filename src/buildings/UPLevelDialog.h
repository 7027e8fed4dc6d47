// UPLevelDialog: the layer over the city's bottom menu layer under tag 67, in two forms.
// - The lord's quick menu (UPLevelDialog()): "UpLevelDialog.ccbi" with four function buttons (lord 36,
//   VIP 37, mail 51, game menu 53) that slides in in 0.2 s; the mail button blinks while mail is unread.
// - The selected-building marker (UPLevelDialog(buildingId)): no view; it records the building as the
//   selected one (Global::setbuildValue1) and takes the guide's pointer away where the guide is past it.
//
// Rules:
// - A touched button plays sound 22 and hands {"operateType": its function, "buildingId": the player's id
//   for 50 (the treasure gathering) else Global::getbuildValue1(), "viewindex": 1} to the city hub.
//   Buttons in slots 1 and 2 first store their function in Global::setbuildValue.
// - The button row (updateMenuItem): 1 to 5 buttons go into holders 0 to count-1, placed from the
//   holders' current positions (1: the middle place; 2: 50 / content scale either side of it, 47 on the
//   tablet; 3: places 1 to 3; 4: spread 50 (45 r on the tablet) apart; 5: where they are); the frame
//   behind them is fitted to the row (phones and tablets each by their own rule); then the guide's
//   pointers for the building and the task hand. Any other count only runs the task hand.
// - The row builder (initinfo) gives each building type its buttons; nothing in the city uses it yet.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace engine {
class Dictionary;
class LabelTTF;
class Scale9Sprite;
class Sprite;
} // namespace engine
class BuildingModel;
class MessCell;

class UPLevelDialog : public engine::Layer {
public:
    static constexpr int kTag = 67;
    static constexpr int kSlotCount = 5;
    static constexpr int kBlinkTag = 10;
    static constexpr int kClickSound = 22;
    static constexpr int kTreasureFunction = 50;

    // The caller holds the one reference.
    UPLevelDialog();
    explicit UPLevelDialog(long buildingId);
    ~UPLevelDialog() override;

    void refreshview();
    void updateCCbi();
    void initView();
    void initDialogView() {}
    void updateMenuItem(int count);
    void setscaleIphoebg(int count, float scale, int offset, engine::Sprite* first, engine::Sprite* last);
    void setscareIpadbg(int count, MessCell* cell, float widthFactor, float shiftFactor);
    void initAnimation(MessCell* cell, engine::Node* holder);
    void menuMessCallback1(engine::Object* function);
    void menuMessCallback2(engine::Object* function);
    void menuMessCallback3(engine::Object* function);
    void menuMessCallback4(engine::Object* function);
    void menuMessCallback5(engine::Object* function);
    void postNotification(int type);
    void initinfo();
    void requestLegionInfo();
    void LegionInfoBack(engine::Dictionary* reply);
    void lifanyuanCallBack(engine::Dictionary* reply);

    // The operation a touched button hands to the hub.
    static engine::Dictionary* operationFor(int type);

    // The row builder reads these (the hub's marker form fills neither).
    void setBuildType(int type) { m_buildType = type; }
    int getBuildType() const { return m_buildType; }
    long getBuildingId() const { return m_buildingId; }
    void setCell(int slot, MessCell* cell);
    MessCell* getCell(int slot) const;
    engine::Node* getSlot(int slot) const {
        return slot >= 0 && slot < kSlotCount ? m_pSlots[slot] : nullptr;
    }
    engine::Node* getPanel() const { return m_pPanel; }
    engine::Scale9Sprite* getBg() const { return m_pBg; }
    engine::Size getBgOriginalSize() const { return m_bgOriginalSize; }
    engine::LabelTTF* getTitleLabel() const { return m_pTitleLabel; }
    engine::LabelTTF* getNameLabel() const { return m_pNameLabel; }

private:
    MessCell* makeCell(const char* key, int function, int slot, int value = 0, bool flag = false);
    BuildingModel* building() const;
    void guidePointer(int cell, int step, const char* key);
    void taskHand();

    engine::Node* m_pPanel = nullptr;          // child
    engine::LabelTTF* m_pTitleLabel = nullptr; // children of the layout
    engine::LabelTTF* m_pNameLabel = nullptr;
    engine::Scale9Sprite* m_pBg = nullptr;
    engine::Size m_bgOriginalSize;
    engine::Node* m_pSlots[kSlotCount] = {};
    engine::RefPtr<MessCell> m_pCells[kSlotCount];
    long m_buildingId = 0;
    int m_buildType = 0;
    engine::Point m_titlePos;
};
