#include "login/VersionUpgradeInfo.h"

#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "login/NoticeBuild.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "widgets/XButton.h"
#include "widgets/XScrollLabel.h"

VersionUpgradeInfo* VersionUpgradeInfo::create(const std::string& description, bool skippable) {
    return engine::create<VersionUpgradeInfo>(&VersionUpgradeInfo::initView, description, skippable);
}

bool VersionUpgradeInfo::initView(const std::string& description, bool skippable) {
    if (!Layer::init()) return false;
    PanelTouch::follow(this, -149);
    engine::LabelTTF* title = nullptr;
    if (!buildLayout(this, {"VersionUpgradeInfo",
                            "versionUpgradeInfo.ccbi",
                            {node(m_pRoot, "0"), label(title, "0/0"), label(m_pVersionLabel, "0/1")},
                            PanelLayout::Load::Owned}) ||
        !m_pRoot)
        return false;
    NoticeBuild::styleTitle(title);
    if (title) title->setString(panelText("versionUpdataLable").c_str());
    if (m_pVersionLabel) {
        SystemStyle* style = ::style();
        style->setDefaultFont(m_pVersionLabel, static_cast<float>(style->getFontSize20()), 41,
                              style->getDefFontName().c_str());
        m_pVersionLabel->enableStroke(engine::Color3B(3, 36, 49), 3);
        m_pVersionLabel->enableShadow(engine::Size(0, -2), 255, 3);
    }
    if (XScrollLabel* text = NoticeBuild::addScrollText(m_pRoot, m_pRoot->getChildByTag(2), description))
        text->setColor(28);

    const int buttonPriority = NoticeBuild::menuPriority() - 151;
    m_pUpdateButton = NoticeBuild::addButton(
        m_pRoot, m_pRoot->getChildByTag(3), texts()->getLanguageByKeyReplaceArray("updataBtnLable", nullptr),
        this, callfunc_selector(VersionUpgradeInfo::toTouchUpdata), 0, 0, buttonPriority);
    if (skippable) {
        m_pSkipButton =
            NoticeBuild::addButton(m_pRoot, m_pRoot->getChildByTag(4),
                                   texts()->getLanguageByKeyReplaceArray("skipBtnLable", nullptr), this,
                                   callfunc_selector(VersionUpgradeInfo::toTouchSkip), 0, 0, buttonPriority);
    } else if (m_pUpdateButton) {
        m_pUpdateButton->setPositionX(m_pRoot->getContentSize().width / 2);
    }
    setTouchEnabled(true);
    return true;
}

void VersionUpgradeInfo::setVersionString(const std::string& version) {
    if (!m_pVersionLabel) return;
    engine::Array* values = engine::Array::create();
    values->addObject(engine::String::create(version));
    m_pVersionLabel->setString(texts()->getLanguageByKeyReplaceArray("checkedVersion", values).c_str());
}

void VersionUpgradeInfo::setSkipCallBack(engine::Object* target, engine::SEL_CallFuncO selector,
                                         engine::Object* object) {
    m_skip = engine::CallFuncO(target, selector);
    m_skipObject = object;
}

bool VersionUpgradeInfo::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void VersionUpgradeInfo::toTouchUpdata() {
    NoticeBuild::openLink(m_upgradeUrl);
}

void VersionUpgradeInfo::toTouchSkip() {
    global()->setSkipUpdataInfo(true);
    engine::RefPtr<VersionUpgradeInfo> hold(this);
    removeFromParentAndCleanup(true);
    engine::CallFuncO skip = m_skip;
    engine::RefPtr<engine::Object> object = m_skipObject;
    m_skip = engine::CallFuncO();
    m_skipObject = nullptr;
    skip.invoke(object.get());
}
