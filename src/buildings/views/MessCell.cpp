/*
 * Builds one button of a building's function menu and reports its click to the target given at
 * creation. initView stores the callback, binds the layout's nodes, then fills in button, caption
 * and icon, with type and flag choosing the caption key and the picture. A click runs menuCallFun,
 * which calls the target with the type and then closes the buff view.
 */
#include "buildings/views/MessCell.h"

#include "core/CityPort.h"
#include "core/GuidePort.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Value.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

using namespace engine;

namespace {
constexpr const char* kLayout = "messcell.ccbi";
constexpr int kGeneralFunction = 16;
constexpr int kUpgradeFunction = 2;
constexpr int kNewFunction = 1001;
const Color3B kOutline(0, 38, 53);

} // namespace

MessCell* MessCell::create(const char* name, int type, Object* target, SEL_CallFuncO handler, int value,
                           int extra, bool flag) {
    return engine::create<MessCell>(&MessCell::initView, name, type, target, handler, value, extra, flag);
}

MessCell::~MessCell() {
    removeAllChildrenWithCleanup(true);
}

// Type 2 with the flag set replaces the caller's name by another key; otherwise the name is the
// key, and null becomes empty text.
std::string MessCell::captionKeyFor(const char* name, int type, bool flag) {
    if (type == kUpgradeFunction && flag) return "accelete";
    return name ? name : "";
}

// The number in the file name is normally the type, with two exceptions: type 2 gives func_2.png,
// or func_26.png with the flag, and type 15 gives func_42.png. Type 16 has no file here because
// initView loads the general's picture for it.
std::string MessCell::iconFileFor(int type, bool flag) {
    if (type == kGeneralFunction) return "";
    if (type == kNewFunction) return ResourcePath::resourcePath("buildfunction/newFunc_1001.png");
    int number = type;
    if (type == kUpgradeFunction && flag) number = 26;
    if (type == 15) number = 42;
    return ResourcePath::resourcePath("buildfunction/func_" + std::to_string(number) + ".png");
}

bool MessCell::initView(const char* name, int type, Object* target, SEL_CallFuncO handler, int value,
                        int extra, bool flag) {
    if (!CellView::init()) return false;
    m_nType = type;
    m_pTarget = target;
    m_pfnSelector = handler;
    m_nExtra = extra;
    // The layout is not attached here; the panel is added to the cell at the end of this method.
    // The bound nodes are tested for null before each use.
    m_pPanel = buildLayout(
        this, {.panel = "MessCell",
               .file = kLayout,
               .rows = {node(m_pBg, "1"), node(m_pIcon, "2"), label(m_pLabel, "3"), node(m_pEffect, "4")},
               .attach = PanelLayout::Attach::None});
    // A missing layout still counts as success, leaving a cell without button, caption or icon.
    if (!m_pPanel) return true;
    m_pButton = XCustomButton::create(this, callfuncO_selector(MessCell::menuCallFun), "box.png", "box.png",
                                      "box.png", "MainUI.plist", -25);
    if (m_pButton) {
        // getBgPoint reads the background node, so the button can be placed only after the layout
        // has bound it.
        m_pButton->setPosition(getBgPoint());
        // The negative order draws the button behind the panel's other children at order 0 or
        // above.
        m_pPanel->addChild(m_pButton, -1);
        m_bgSize = m_pButton->getContentSize();
    }

    if (m_pLabel) {
        SystemStyle* style = ::style();
        style->setDefaultFont(m_pLabel, static_cast<float>(style->getFontSize17()), 36,
                              SystemStyle::kDefFontName);
        if (!onPad())
            style->setDefaultFont(m_pLabel, 27, 2, SystemStyle::kDefFontName);
        else
            style->setDefaultFontEx(m_pLabel, static_cast<float>(style->getFontSize21()),
                                    Color3B(123, 255, 253), Color3B(0, 34, 32), 3.0f, 2.0f,
                                    SystemStyle::kDefFontName);
        m_pLabel->enableStroke(kOutline, 3.0f, false);
        m_pLabel->enableShadow(Size(0, -2), 255, 3.0f, false);
        m_pLabel->setPosition(m_pLabel->getPosition() + Point(0, -31));
        const std::string key = captionKeyFor(name, type, flag);
        // A value below 1 has the key translated; from 1 upwards the key itself is displayed, so
        // the name must then be finished text.
        m_pLabel->setString(value < 1 ? texts()->getLanguageByKey(key, nullptr, nullptr).c_str()
                                      : key.c_str());
    }

    if (m_pIcon) {
        if (type == kGeneralFunction) {
            // For type 16 the value selects the general's picture, and the same value decides
            // above whether the caption is translated.
            m_pIcon->initWithFile(Singleton<PathManager>::instance()->getGeneralWholeImageName(value));
            m_pIcon->setPosition(m_pIcon->getPosition() + Point(0, 8));
            m_pIcon->setScale(0.4f);
        } else {
            m_pIcon->initWithFile(iconFileFor(type, flag));
            if (type == kNewFunction) m_pIcon->setScale(0.5f);
        }
    }
    addChild(m_pPanel, 1);
    setContentSize(m_pPanel->getContentSize());
    return true;
}

void MessCell::menuCallFun(Object*) {
    // The callback may remove this cell from its parent, so the reference keeps it alive until the
    // method returns.
    RefPtr<MessCell> hold(this);
    guidePort().removeClipAndNewindexCell();
    // The target is read after the guide call and tested, so a cell without target or handler
    // skips the callback but still closes the buff view.
    Object* target = m_pTarget.get();
    if (target && m_pfnSelector) (target->*m_pfnSelector)(Integer::create(m_nType));
    cityPort().closeBuffView();
}

void MessCell::stopParAction() {
    if (!m_pEffect) return;
    m_pEffect->stopAllActions();
    m_pEffect->setVisible(false);
}

Point MessCell::getBgPoint() const {
    // Without a background node the origin is returned.
    return m_pBg ? m_pBg->getPosition() : Point();
}
