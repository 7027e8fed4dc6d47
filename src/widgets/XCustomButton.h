// XCustomButton: the picture button: a face sprite showing a normal, a selected (pressed) or a disabled
// picture, frames of a sprite sheet under "skin1024_768/" or, in file mode, picture files. No text.
//
// Touches: targeted and swallowing, at the menu priority of the topmost panel plus the priority value
// (relative, the default) or at the value itself (setButtonPriority(v, false)), worked out when the
// button enters the scene. The press protocol is BaseButton's; a press needs no enabled or visible
// check (a disabled button has its touches off; an invisible one is a hit area).
// Press: the selected picture and, unless the zoom is closed, scale press factor x rest scale about the
// centre. Click (ends inside the press rectangle while pressed and enabled): a bounce to the bounce
// factor and back (0.1 s each), the guide hooks (the leftover pointer, the task hand, the mask and
// pointer), the argument-less selector or else the sender selector, then the click sound (0 means 22).
// A press ending outside calls the argument-less selector only with touch tag 110. A cancelled touch,
// or disabling during a press, puts the rest look back and clears the press.
// Every picture change adds the sheet to the frame cache again and changes nothing when that fails.
// The target is held weakly. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "widgets/BaseButton.h"

#include <string>

namespace engine {
class Node;
class Sprite;
} // namespace engine

class XCustomButton : public BaseButton {
public:
    static constexpr int kDefaultClickMusic = 22;
    static constexpr int kTouchTagOutside = 110;

    // Frames of the sheet "skin1024_768/" + sheet; the names are taken as given. Null when the sheet or
    // the normal frame cannot be used.
    static XCustomButton* create(engine::Object* target, engine::SEL_CallFunc selector, std::string normal,
                                 std::string selected, std::string disabled, std::string sheet,
                                 int priorityValue);
    // The same with the sender selector; an empty selected or disabled name is the normal one.
    static XCustomButton* create(engine::Object* target, engine::SEL_CallFuncO selector, std::string normal,
                                 std::string selected, std::string disabled, std::string sheet,
                                 int priorityValue);
    // File mode: the names are picture files.
    static XCustomButton* createWithFilePath(engine::Object* target, engine::SEL_CallFuncO selector,
                                             std::string normal, std::string selected, std::string disabled,
                                             int priorityValue);

    ~XCustomButton() override;

    bool initButton(engine::Object* target, engine::SEL_CallFunc selector, std::string normal,
                    std::string selected, std::string disabled, std::string sheet, int priorityValue);
    bool initButton(engine::Object* target, engine::SEL_CallFuncO selector, std::string normal,
                    std::string selected, std::string disabled, std::string sheet, int priorityValue,
                    bool fileMode = false);

    void setEnabled(bool enabled);
    bool getEnabled() const { return m_bEnabled; }
    void setTarGet(engine::Object* target, engine::SEL_CallFunc selector);
    // Takes effect when the button next registers (enters the scene).
    void setButtonPriority(int value, bool relative);
    int getBtnTouchPriority() const { return getTouchPriority(); }
    void setDefaultScale(float scale) { m_restScale = scale; }
    void setZoomInScale(float scale) { m_bounceScale = scale; }
    void setZoomOutScale(float scale) { m_pressScale = scale; }
    void closeButtonMovie(bool closed) { m_bNoZoom = closed; }
    void setClickMusic(int music) { m_clickMusic = music; }
    void setTouchTag(int tag) { m_touchTag = tag; }
    void setGoodsID(int id) { m_goodsId = id; }
    int getGoodsID() const { return m_goodsId; }
    void setGoodsType(int type) { m_goodsType = type; }
    int getGoodsType() const { return m_goodsType; }
    void changeButtonBg(std::string normal, std::string selected, std::string disabled, std::string sheet);
    void setButtonBg(std::string picture, std::string unused);
    virtual void effectCallBack(engine::Node* node);

    engine::Sprite* getFace() const { return m_pFace; }
    engine::Sprite* getButtonBg() const { return m_pBackground; }
    const std::string& getSheetPath() const { return m_sheetPath; }
    const std::string& getNormalPic() const { return m_normalPic; }
    const std::string& getSelectedPic() const { return m_selectedPic; }
    const std::string& getDisabledPic() const { return m_disabledPic; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    bool build(engine::Object* target, std::string normal, std::string selected, std::string disabled,
               const std::string& sheet, int priorityValue);
    // Adds the sheet to the frame cache again; true in file mode.
    bool reloadSheet() const;
    // Re-initialises the face (or sprite) with the picture: a file in file mode, else a frame.
    bool showPicture(engine::Sprite* sprite, const std::string& picture) const;
    void dropPress();
    void fireClick();

    engine::Sprite* m_pFace = nullptr;
    std::string m_sheetPath;
    std::string m_normalPic;
    std::string m_selectedPic;
    std::string m_disabledPic;
    bool m_bEnabled = false;
    engine::WeakPtr<engine::Object> m_pTarget;
    int m_priorityValue = 0;
    engine::Point m_savedAnchor;
    float m_restScale = 1.0f;
    bool m_bNoZoom = false;
    int m_goodsType = 0;
    int m_goodsId = 0;
    float m_bounceScale = 1.1f;
    float m_pressScale = 0.9f;
    bool m_bRelativePriority = true;
    engine::Sprite* m_pBackground = nullptr;
    bool m_bFileMode = false;
    engine::SEL_CallFuncO m_senderSelector = nullptr;
    engine::SEL_CallFunc m_selector = nullptr;
    int m_clickMusic = 0;
    int m_touchTag = 0;
};
