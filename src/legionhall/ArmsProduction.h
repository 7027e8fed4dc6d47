// ArmsProduction: a page of the legion workshop's production for product kind 1, 2 or 3, shown for one
// legion member (the player whose assist invitation a chat link answers).
//
// So far the least the chat's go-to links need: the page opens by view id (168) on its kind for a
// member, asks for the workshop data of its kind (24020 "ProductType") and closes again; the workshop's
// lists join this same class.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

class ArmsProduction : public BaseView {
public:
    static constexpr int kRequestType = 24020;
    static constexpr int kTipTag = 999;

    static ArmsProduction* create(int kind);
    using BaseView::init;
    bool init(int kind);
    void setUserid(int id) { m_userId = id; }
    int getUserid() const { return m_userId; }
    int getKind() const { return m_kind; }
    // Drops the tip of the top layer and asks for the workshop data of the kind.
    void refresh();
    void closeProductionview();
    bool hasData() const { return m_bHasData; }

private:
    void onData(engine::Object* reply);
    void removeTip();

    int m_kind = 1;
    int m_userId = 0;
    bool m_bHasData = false;
};
