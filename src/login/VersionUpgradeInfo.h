// VersionUpgradeInfo: the prompt of a new client version from the platform login reply.
//
// Layout "versionUpgradeInfo.ccbi" (window-sized); its child 0 is the root, whose children by tag are
// the title (0), the version label (1), the description area (2) and the places of the update (3) and
// skip (4) buttons. The update button opens the download link (http(s) with a host only) and leaves
// the prompt up. A skippable prompt also has the skip button: it sets Global's skip flag (no optional
// prompt again in this run), removes the prompt and makes the stored skip call once. A forced prompt
// has the update button alone, centred on the root. The prompt claims every touch (P - 149,
// swallowing); its buttons (P - 151) and text (P - 150) come first. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
}
class XButton;
class XScrollLabel;

class VersionUpgradeInfo : public engine::Layer {
public:
    static VersionUpgradeInfo* create(const std::string& description, bool skippable);
    bool initView(const std::string& description, bool skippable);

    // The version label: "checkedVersion" with {S0} replaced by version.
    void setVersionString(const std::string& version);
    void setUpgradeUrl(const std::string& link) { m_upgradeUrl = link; }
    void setSkipCallBack(engine::Object* target, engine::SEL_CallFuncO selector, engine::Object* object);
    // The description is given at creation.
    void setUpgradeContent(const std::string&) {}

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch*, engine::Event*) override {}

    void toTouchUpdata();
    void toTouchSkip();

    engine::LabelTTF* getVersionLabel() const { return m_pVersionLabel; }
    XButton* getUpdateButton() const { return m_pUpdateButton; }
    XButton* getSkipButton() const { return m_pSkipButton; }
    engine::Node* getRoot() const { return m_pRoot; }

private:
    std::string m_upgradeUrl;
    engine::LabelTTF* m_pVersionLabel = nullptr;
    engine::CallFuncO m_skip;
    engine::RefPtr<engine::Object> m_skipObject;
    engine::Node* m_pRoot = nullptr;
    XButton* m_pUpdateButton = nullptr;
    XButton* m_pSkipButton = nullptr;
};
