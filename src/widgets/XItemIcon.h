// XItemIcon: the square icon of one item (goods, equipment, war book, treasure, skill or any award): a
// logo inside a quality frame, an optional count or level text at the lower right, a name shown while
// pressed in show-name mode, the locked and empty looks and two list-cell backgrounds. Its parts are
// centred on the icon's own origin, so a panel places the icon by its frame's centre.
//
// - Content setters replace what the icon shows and set the status (0 empty, 1 locked, 2 goods, 3 award,
//   4 skill). setGoods of a kind other than 1, 2, 3, 4 and 10, or of a war book or treasure the
//   inventory does not hold, shows the empty look. Quality frames come from "icon.plist" (quality 0 as
//   1; outside 0-6 the light frames).
// - Touches are off until a panel switches them on (or setShowNameForClicking); then targeted at the
//   topmost panel's menu priority - 25, swallowing unless in show-name mode. A touch is claimed inside
//   the unselected frame; its end inside calls the touch target (held weakly) with the icon; the name
//   shown in show-name mode goes when the touch ends or is cancelled.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class XScale9Sprite;

class XItemIcon : public engine::Layer {
public:
    static XItemIcon* create();
    bool init() override;

    virtual int getStatus() const { return m_nStatus; }
    virtual void setStatus(int status) { m_nStatus = status; }

    void setGoods(int kind, int id);
    void setReward(int awardClass, int type);
    void setSkill(int skillId, bool selected);
    void setEmpty();
    void setEmptyBlackBg();
    void setLock();
    void setLogo(const char* path);
    void setPathstr(const char* path) { setLogo(path); }
    void setSelectBoxColor(int quality);

    void setNumber(int count, const char* prefix);
    void setNumberLevel(int current, int maximum, int state, const char* separator);
    void setNumberColor(int level, int quality);
    void setNumbeiColorWhite();
    void setNumberDisable();
    void setBarrackName(int id);
    void setShowNameForClicking();

    void setSelected(bool selected);
    void setSelectBg(bool selected);
    void setGreyable(bool grey);
    void setGreySp(int value);
    void showLogoIcon();
    void hideLogoIcon();
    float getLogoScale() const;
    void adaptLogoSize();

    bool isClickInCell(const engine::Point& point) const;
    bool isClickCellBg(const engine::Point& point) const;
    void setTouchCallBack(engine::Object* target, engine::SEL_CallFuncO selector);
    std::string getIconPath() const { return m_strIconPath; }
    std::string getIconBgPath() const { return m_strIconBgPath; }
    std::string getstrEqupIconPath() const { return m_strEquipIconPath; }
    void setDataIndex(int index) { m_nDataIndex = index; }
    int getDataIndex() const { return m_nDataIndex; }

    engine::Sprite* getSelectedFrame() const { return m_pSelectedFrame; }
    engine::Sprite* getUnselectedFrame() const { return m_pUnselectedFrame; }
    engine::Sprite* getLogo() const { return m_pLogo; }
    engine::LabelTTF* getNumberLabel() const { return m_pNumberLabel; }
    engine::LabelTTF* getNameLabel() const { return m_pNameLabel; }
    XScale9Sprite* getCellSelectBg() const { return m_pCellSelectBg; }
    XScale9Sprite* getCellBg() const { return m_pCellBg; }
    const std::string& getName() const { return m_strName; }
    int getQualityColor() const { return m_nQualityColor; }
    bool isSwallow() const { return getSwallowsTouches(); }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    // Loads the icon sheet; false when it cannot be loaded.
    static bool loadSheet();
    // Both frames from their names; a name the cache lacks leaves that frame as it was.
    void showFrames(const std::string& selected, const std::string& unselected);
    // The logo from a frame of the icon sheet, fitted.
    void showLogoFrame(const char* frame);
    // The empty, empty-black and locked looks' common end: no count, unselected, no name.
    void plainLook();
    // Frames, name, colour and selected-frame name of an award record.
    void showAward(int awardClass, int type);

    engine::Sprite* m_pSelectedFrame = nullptr;
    engine::Sprite* m_pUnselectedFrame = nullptr;
    engine::Sprite* m_pLogo = nullptr;
    engine::LabelTTF* m_pNumberLabel = nullptr;
    engine::LabelTTF* m_pNameLabel = nullptr;
    XScale9Sprite* m_pCellSelectBg = nullptr;
    XScale9Sprite* m_pCellBg = nullptr;
    float m_fLogoSize = 0;
    engine::CallFuncO m_touchCallback;
    int m_nQualityColor = 1001;
    int m_nDataIndex = 0;
    std::string m_strName;
    int m_nStatus = 0;
    std::string m_strIconPath;
    std::string m_strIconBgPath;
    std::string m_strEquipIconPath;
};
