// CommonCell: a generic one-label row ("commomCell"), its label (tag 2) the given text; nothing in the
// city makes one. Main thread only.
#pragma once

#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "ui/NodeProperty.h"

#include <string>

class CommonCell : public engine::Layer {
public:
    static CommonCell* create(const std::string& first, const std::string& labelText);
    void setLable(const std::string& text);
    void setLogo(const std::string&) {}
    // The row's nodes; only the label (tag 2) comes from the layout. Each setter keeps the new node and
    // lets go of the old.
    VELMO_NODE_PROPERTY(engine::Sprite, cellBg, m_pBg)
    VELMO_NODE_PROPERTY(engine::Sprite, cellLogo, m_pLogo)
    VELMO_NODE_PROPERTY(engine::LabelTTF, sumLvText, m_pLabel)
    VELMO_NODE_PROPERTY(engine::LabelTTF, nameText, m_pName)

private:
    bool initCell(const std::string& labelText);
    engine::RefPtr<engine::Sprite> m_pBg;
    engine::RefPtr<engine::Sprite> m_pLogo;
    engine::RefPtr<engine::LabelTTF> m_pLabel;
    engine::RefPtr<engine::LabelTTF> m_pName;
};
