// TrGeneral: a general's cell in a general list (least form: the training ground's). It keeps the
// general record it shows, its row index and its highlight; hideInfo clears what it shows until the
// next record. It follows "TRAINING_UPDATE" while it lives (counted). Main thread only.
#pragma once

#include "engine/Layer.h"

class GeneralModel;

class TrGeneral : public engine::Layer {
public:
    static constexpr int kTrainingLayout = 3;

    static TrGeneral* create(int index, int generalType, int layoutKind);
    ~TrGeneral() override;

    void setGeneralModel(GeneralModel* model);
    GeneralModel* getGeneralModel() const { return m_pModel.get(); }
    int getTabelIndex() const { return m_index; }
    void setTabelIndex(int index) { m_index = index; }
    void setSelected(bool selected) { m_bSelected = selected; }
    bool isSelected() const { return m_bSelected; }
    void hideInfo();
    int getGeneralType() const { return m_generalType; }
    int getTrainingUpdates() const { return m_updates; }

private:
    bool initCell(int index, int generalType, int layoutKind);
    void onTrainingUpdate(engine::Object*) { ++m_updates; }

    engine::RefPtr<GeneralModel> m_pModel;
    int m_index = 0;
    int m_generalType = 0;
    int m_layoutKind = 0;
    int m_updates = 0;
    bool m_bSelected = false;
};
