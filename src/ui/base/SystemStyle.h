// SystemStyle: the style sheet of the interface, one process-wide object (Singleton<SystemStyle>).
//
// Metrics: built once from the device when the sheet is first asked for (global scale = min(W / 960,
// H / 640) of the window in points, density = dpi / 160, and the sizes by the engine's target platform:
// 3 Android, 4 iPhone, 5 iPad, other). Nominal font sizes n are n + 7 on Android and iPhone, n + 2 on
// iPad, n elsewhere. Three getters read the window anew on every call (progress bar font, build menu
// offset, upgrade-or-build); getTagPlatform is worked out on every call.
//
// Colours (SystemStyle_colours.cpp): colour ids (DEFCOLOR) 0 to 47 and 1000 + q for item quality q;
// setDefaultFont gives a label its whole look from one id: face, size, fill colour (the text colour,
// not a tint), outline and drop shadow, from the iPad table on platform 5 and the standard one
// elsewhere. "FZZhunYuan-M02S" (getDefFontName) is the face of styled labels; getDefaultFont is "Arial",
// the face of the default text styles and of measured texts.
// Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Application.h"
#include "engine/Color.h"
#include "engine/Geometry.h"

#include <string>

namespace engine {
class LabelTTF;
}
class DefaultStyle;

using DEFCOLOR = int;

class SystemStyle : public Singleton<SystemStyle> {
public:
    static constexpr int kAndroid = 3;
    static constexpr int kIPhone = 4;
    static constexpr int kIPad = 5;

    SystemStyle();

    // --- scale and density ---------------------------------------------------------------------------
    float getDeviceDensity() const { return m_deviceDensity; }
    engine::Point getGlobalScaleSize() const { return m_globalScale; }
    // Each axis of the global scale at most 1, or at least 1.
    engine::Point getGScaleSize_lower_1() const;
    engine::Point getGScaleSize_upper_1() const;
    // 1 iPad (the tablet layout), 4 Android, 3 a window 1136 wide, else 2.
    int getTagPlatform();

    // --- font names ----------------------------------------------------------------------------------
    // The face of styled labels, named here once.
    static constexpr const char* kDefFontName = "FZZhunYuan-M02S";
    std::string getDefFontName() const { return kDefFontName; }
    const char* getDefaultFont() const { return "Arial"; }

    // --- font sizes by nominal size ------------------------------------------------------------------
    int getFontSize12() const { return m_fontSize12; }
    int getFontSize13() const { return m_fontSize13; }
    int getFontSize14() const { return m_fontSize14; }
    int getFontSize15() const { return m_fontSize15; }
    int getFontSize16() const { return m_fontSize16; }
    int getFontSize17() const { return m_fontSize17; }
    int getFontSize18() const { return m_fontSize18; }
    int getFontSize19() const { return m_fontSize19; }
    int getFontSize20() const { return m_fontSize20; }
    int getFontSize21() const { return m_fontSize21; }
    int getFontSize22() const { return m_fontSize22; }
    int getFontSize23() const { return m_fontSize23; }
    int getFontSize24() const { return m_fontSize24; }
    int getFontSize25() const { return m_fontSize25; }
    int getFontSize26() const { return m_fontSize26; }
    int getFontSize27() const { return m_fontSize27; }
    int getFontSize28() const { return m_fontSize28; }
    int getFontSize30() const { return m_fontSize30; }
    // The size of nominal size n on this device (n + the platform's offset), for any n.
    int getFontSizeOf(int nominal) const { return nominal + m_fontOffset; }

    // --- font sizes and metrics by role --------------------------------------------------------------
    float getDefaultButtonFontSize() const { return static_cast<float>(m_fontSize19); }
    float getDefaultTabMenuFontSize() const { return static_cast<float>(m_tabMenuFontSize); }
    float getLabelDefaultFontSize() const { return static_cast<float>(m_labelFontSize); }
    float getNameLabelDefaultFontSize() const { return static_cast<float>(m_nameLabelFontSize); }
    float getTitleDefaultFontSize() const { return static_cast<float>(m_fontSize22); }
    float getCellDefaultFontSize() const { return static_cast<float>(m_fontSize14); }
    int getLevelFontSize() const { return m_fontSize14; }
    int getGeneralTalkContentFontSize() const { return m_generalTalkContentFontSize; }
    int getGeneralTalkTitleFontSize() const { return m_generalTalkTitleFontSize; }
    int getMapTimeFontSize() const { return m_mapTimeFontSize; }
    int getRepairFontSize() const { return m_repairFontSize; }
    int getChatFontSize() const { return 15; }
    int getNameFontSize() const { return 18; }
    int getBattleDefNameSize() const { return 20; }
    int getChatRecordH() const { return static_cast<int>(m_chatRecordH); }
    float getChatExpreePicW() const { return m_chatExpreePicW; }
    float getChatVipPicW() const { return m_chatVipPicW; }
    float getMedalW() const { return m_medalW; }
    engine::Point getArrowOffset() const { return m_arrowOffset; }
    // A framed panel's margins: (left, bottom) and (right, top).
    engine::Point getViewOffset() const { return m_viewRect.origin; }
    engine::Point getViewRightOffset() const;

    // --- button defaults by button style -------------------------------------------------------------
    engine::Size getDefaultButtonSize(int style) const;
    float getButtonDefaultOffset(int style) const;

    // --- from the window, on every call --------------------------------------------------------------
    float getProgressBarDefaultFontSize() const;
    int getCreateBuildMenuOffset() const;
    int getUpgradeOrBuild() const;

    // --- colours and label styles (SystemStyle_colours.cpp) -----------------------------------------
    // The RGB of a colour id; black for an id the table does not list.
    engine::Color3B getColorValue(DEFCOLOR id) const;
    DEFCOLOR getQualityDefColor(int quality) const { return 1000 + quality; }
    engine::Color3B getQualityCCColor(int quality) const { return getColorValue(1000 + quality); }
    engine::Color3B getChannelColor() const { return getColorValue(41); }
    engine::Color3B getChatPlayerName() const { return getColorValue(34); }
    engine::Color4B getDefaultStrokColor() const { return engine::Color4B(1, 30, 50, 255); }
    engine::Color4B getJCoinStrokColor() const { return engine::Color4B(101, 36, 0, 255); }
    // Face, size (negative: the label default size), fill, outline and shadow by colour id; nothing is
    // redrawn here. A null label is ignored; a null face is the styled face.
    void setDefaultFont(engine::LabelTTF* label, float fontSize, DEFCOLOR color, const char* fontName) const;
    // Restyles at the label's present size (truncated) and redraws at once.
    void setColor(engine::LabelTTF* label, DEFCOLOR color) const;
    // Explicit styling: the fill is a tint of the whole label, shadow (0, -shadowDown), opacity 1, blur 1.
    void setDefaultFontEx(engine::LabelTTF* label, float fontSize, const engine::Color3B& fill,
                          const engine::Color3B& outline, float outlineWidth, float shadowDown,
                          const char* fontName) const;
    // The chat form: outline width 1 and shadow (0, -1), whatever is passed.
    void setDefaultFontExChat(engine::LabelTTF* label, float fontSize, const engine::Color3B& fill,
                              const engine::Color3B& outline, float outlineWidth, float shadowDown,
                              const char* fontName) const;
    DefaultStyle* getButtonDefaultStyle() const;
    DefaultStyle* getProgressBarDefaultStyle() const;
    // "#RRGGBB": the marker is dropped and the hexadecimal digits that follow are read (the low 24 bits
    // count); anything else reads as 0, so black. Prints the value in decimal on standard output.
    engine::Color3B converHexToCCC3(const std::string& text) const;

private:
    void initGlobalScaleSize();
    void initDeviceDensity();
    void initVal();

    float m_deviceDensity = 1;
    engine::Point m_globalScale{1, 1};
    float m_chatRecordH = 30;
    int m_generalTalkContentFontSize = 19;
    int m_generalTalkTitleFontSize = 20;
    int m_mapTimeFontSize = 16;
    engine::Point m_arrowOffset{46, 36};
    int m_repairFontSize = 32;
    engine::Rect m_viewRect;
    int m_fontSize12 = 12;
    int m_fontSize13 = 13;
    int m_fontSize14 = 14;
    int m_fontSize15 = 15;
    int m_fontSize16 = 16;
    int m_fontSize17 = 17;
    int m_fontSize18 = 18;
    int m_fontSize19 = 19;
    int m_fontSize20 = 20;
    int m_fontSize21 = 21;
    int m_fontSize22 = 22;
    int m_fontSize23 = 23;
    int m_fontSize24 = 24;
    int m_fontSize25 = 25;
    int m_fontSize26 = 26;
    int m_fontSize27 = 27;
    int m_fontSize28 = 28;
    int m_fontSize30 = 30;
    int m_fontOffset = 0;
    int m_tabMenuFontSize = 20;
    int m_labelFontSize = 16;
    int m_nameLabelFontSize = 18;
    int m_xTarPlatForm = 1;
    float m_chatExpreePicW = 36;
    float m_chatVipPicW = 70;
    float m_medalW = 40;
};

// The interface style sheet.
inline SystemStyle* style() {
    return Singleton<SystemStyle>::instance();
}

// True on a tablet (the host's target platform is the iPad's), whose layouts and sizes differ.
inline bool onPad() {
    return engine::Application::getTargetPlatform() == SystemStyle::kIPad;
}
