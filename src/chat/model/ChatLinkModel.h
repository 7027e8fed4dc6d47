// ChatLinkModel: one clickable area of a drawn chat line: a sender name ("100"), a medal ("301"), a
// go-to link ("501") or another command. The rectangle is in the drawn line's coordinates and is edited
// in place by the drawing code. Reference-counted; owned by the line item that drew it.
#pragma once

#include "engine/Array.h"
#include "engine/Color.h"
#include "engine/Dictionary.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

#include <string>

class ChatLinkModel : public engine::Object {
public:
    static ChatLinkModel* create();

    virtual engine::Dictionary* getOtherParam() const { return m_pOtherParam.get(); }
    virtual void setOtherParam(engine::Dictionary* param) { m_pOtherParam = param; }
    int getLinkID() const { return m_linkId; }
    void setLinkID(int id) { m_linkId = id; }
    const std::string& getLinkName() const { return m_linkName; }
    void setLinkName(const std::string& name) { m_linkName = name; }
    int getPlayerID() const { return m_playerId; }
    void setPlayerID(int id) { m_playerId = id; }
    engine::Rect& getLinkRect() { return m_rect; }
    int getVip() const { return m_vip; }
    void setVip(int vip) { m_vip = vip; }
    int getNeedDrawLine() const { return m_needDrawLine; }
    void setNeedDrawLine(int draw) { m_needDrawLine = draw; }
    const std::string& getCommand() const { return m_command; }
    void setCommand(const std::string& command) { m_command = command; }
    engine::Color3B getColor() const { return m_color; }
    void setColor(const engine::Color3B& color) { m_color = color; }
    int getParamType() const { return m_paramType; }
    void setParamType(int type) { m_paramType = type; }
    engine::Array* getMedlList() const { return m_pMedals.get(); }
    // Keeps a copy of the list (a new array of the same elements).
    void setMedlList(engine::Array* list);
    // From a player dictionary: link id "PlayerId", name "UserName", VIP "VIP"; null changes nothing.
    void setParam(engine::Dictionary* player);

private:
    engine::RefPtr<engine::Dictionary> m_pOtherParam;
    int m_linkId = -1;
    std::string m_linkName;
    int m_playerId = 0;
    engine::Rect m_rect;
    int m_vip = 0;
    int m_needDrawLine = 1;
    std::string m_command;
    engine::Color3B m_color{255, 255, 255};
    int m_paramType = 0;
    engine::RefPtr<engine::Array> m_pMedals;
};
