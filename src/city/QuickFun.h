// QuickFun: the quick menu of opened features (view 600).
//
// So far the panel and its guide hook (counted); its columns of features join this same class.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

class QuickFun : public BaseView {
public:
    // The caller holds the one reference.
    QuickFun();
    void NewindexTask() { ++m_guideCalls; }
    int getGuideCalls() const { return m_guideCalls; }

private:
    int m_guideCalls = 0;
};
