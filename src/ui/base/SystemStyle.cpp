/*
 * Turns the target platform, the dpi and the window size into font sizes and layout metrics. The
 * constructor stores the scale, the density and one row of platform values, and a later window
 * change does not reach them. The progress bar, build menu and upgrade getters ask the director on
 * each call instead, and the button getters ask for the platform again.
 */
#include "ui/base/SystemStyle.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Log.h"

#include <algorithm>

namespace {
int targetPlatform() {
    return engine::Application::getTargetPlatform();
}

// What separates the columns of the sheet: added to every nominal size on the three devices.
int fontOffset(int platform) {
    switch (platform) {
    case SystemStyle::kAndroid:
    case SystemStyle::kIPhone:
        return 7;
    case SystemStyle::kIPad:
        return 2;
    default:
        return 0;
    }
}

// valuesFor fills this by position, so a field moved or inserted here must be moved in its four
// rows too. viewRect is four margins rather than an area: left, bottom, right, top.
struct PlatformValues {
    float chatRecordH;
    int talkContent, talkTitle, mapTime, repair;
    int tabMenu, label, nameLabel;
    float chatExpreePicW;
    engine::Rect viewRect;
};

PlatformValues valuesFor(int platform) {
    switch (platform) {
    case SystemStyle::kAndroid:
        return {35, 19, 20, 16, 32, 29, 23, 25, 50, engine::Rect(35, 30, 27, 80)};
    case SystemStyle::kIPhone:
        return {35, 19, 20, 16, 32, 29, 23, 25, 40, engine::Rect(36, 25, 27, 80)};
    case SystemStyle::kIPad:
        return {35, 21, 22, 18, 34, 24, 18, 20, 40, engine::Rect(27.5f, 21, 26.5f, 80)};
    default:
        return {30, 19, 20, 16, 32, 20, 16, 18, 36, engine::Rect(27, 22, 27, 80)};
    }
}
} // namespace

SystemStyle::SystemStyle() {
    initGlobalScaleSize();
    initDeviceDensity();
    initVal();
}

void SystemStyle::initGlobalScaleSize() {
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    // The smaller ratio keeps a 960 x 640 layout inside the window: 1024 x 768 gives min(1.067,
    // 1.2) = 1.067, used on both axes.
    const float scale = std::min(win.width / 960, win.height / 640);
    m_globalScale = engine::Point(scale, scale);
}

void SystemStyle::initDeviceDensity() {
    // The cast keeps the fraction: 240 dpi gives 1.5.
    m_deviceDensity = static_cast<float>(engine::Application::getDPI()) / 160;
}

void SystemStyle::initVal() {
    m_xTarPlatForm = 1;
    m_tabMenuFontSize = 20;
    m_chatExpreePicW = 36;
    m_chatVipPicW = 70;
    m_medalW = 40;

    const int platform = targetPlatform();
    // The sizes in this row are final and fontOffset is not added to them: the tab menu font is 29
    // on Android, not 36.
    const PlatformValues v = valuesFor(platform);
    m_chatRecordH = v.chatRecordH;
    m_generalTalkContentFontSize = v.talkContent;
    m_generalTalkTitleFontSize = v.talkTitle;
    m_mapTimeFontSize = v.mapTime;
    m_arrowOffset = engine::Point(46, 36);
    m_repairFontSize = v.repair;
    m_viewRect = v.viewRect;
    m_tabMenuFontSize = v.tabMenu;
    m_labelFontSize = v.label;
    m_nameLabelFontSize = v.nameLabel;
    m_chatExpreePicW = v.chatExpreePicW;

    const int offset = fontOffset(platform);
    m_fontOffset = offset;
    // The position in this array is the nominal size less 12, so the entries must stay in
    // ascending order without gaps. Entry 7 is m_fontSize19: 12 + 7 + 7 = 26 on a phone, 21 on
    // iPad.
    int* const nominal[] = {&m_fontSize12, &m_fontSize13, &m_fontSize14, &m_fontSize15, &m_fontSize16,
                            &m_fontSize17, &m_fontSize18, &m_fontSize19, &m_fontSize20, &m_fontSize21,
                            &m_fontSize22, &m_fontSize23, &m_fontSize24, &m_fontSize25, &m_fontSize26,
                            &m_fontSize27, &m_fontSize28};
    for (int n = 0; n < static_cast<int>(std::size(nominal)); ++n)
        *nominal[n] = 12 + n + offset;
    // Set apart from the loop because there is no field for 29, so 30 would break the run.
    m_fontSize30 = 30 + offset;
}

engine::Point SystemStyle::getGScaleSize_lower_1() const {
    return engine::Point(std::min(m_globalScale.x, 1.0f), std::min(m_globalScale.y, 1.0f));
}

engine::Point SystemStyle::getGScaleSize_upper_1() const {
    return engine::Point(std::max(m_globalScale.x, 1.0f), std::max(m_globalScale.y, 1.0f));
}

int SystemStyle::getTagPlatform() {
    const int platform = targetPlatform();
    // The platform is tested before the width, so an Android window 1136 wide is still 4. The
    // answer is also stored in m_xTarPlatForm, which is why this getter is not const.
    if (platform == kIPad) {
        engine::log("m_xTarPlatForm");
        m_xTarPlatForm = 1;
    } else if (platform == kAndroid) {
        m_xTarPlatForm = 4;
    } else if (engine::Director::sharedDirector()->getWinSize().width == 1136) {
        m_xTarPlatForm = 3;
    } else {
        m_xTarPlatForm = 2;
    }
    return m_xTarPlatForm;
}

engine::Point SystemStyle::getViewRightOffset() const {
    // The rectangle's size holds the right and top margins, (26.5, 80) on iPad.
    return engine::Point(m_viewRect.size.width, m_viewRect.size.height);
}

engine::Size SystemStyle::getDefaultButtonSize(int style) const {
    const bool pad = targetPlatform() == kIPad;
    // Style 1 and unknown styles share the default size here, while getButtonDefaultOffset gives
    // style 1 a case of its own.
    switch (style) {
    case 2:
        return pad ? engine::Size(140, 42) : engine::Size(179, 49);
    case 3:
        return pad ? engine::Size(90, 42) : engine::Size(115, 47);
    case 4:
        return pad ? engine::Size(79, 43) : engine::Size(91, 56);
    default:
        return pad ? engine::Size(110, 50) : engine::Size(141, 63);
    }
}

float SystemStyle::getButtonDefaultOffset(int style) const {
    const bool pad = targetPlatform() == kIPad;
    switch (style) {
    case 1:
        return pad ? 35 : 45;
    case 2:
    case 3:
        return pad ? 27 : 40;
    case 4:
        return 20;
    default:
        return pad ? 40 : 45;
    }
}

float SystemStyle::getProgressBarDefaultFontSize() const {
    const float width = engine::Director::sharedDirector()->getWinSize().width;
    constexpr float kBase = 32;
    // The match is exact: 960 gives 20.48, while other widths below 1280, such as 1136, give 16.
    if (width == 960) return kBase * 0.64f;
    if (width >= 1280) return kBase;
    return 16;
}

int SystemStyle::getCreateBuildMenuOffset() const {
    return engine::Director::sharedDirector()->getWinSize().height >= 1024 ? 20 : 10;
}

int SystemStyle::getUpgradeOrBuild() const {
    // Measured in pixels, unlike the build menu offset, which uses points. Both ends are included:
    // 640 gives 12, 641 gives 34.
    const float height = engine::Director::sharedDirector()->getWinSizeInPixels().height;
    return height >= 480 && height <= 640 ? 12 : 34;
}
