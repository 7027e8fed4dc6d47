// The list of a ranking page (the rank list, the reward bands, the reward strip), made afresh over the
// page's list area: the old list loses its delegate and leaves; the new one stands at the area's place
// in the framed window, sized to it, with the page as delegate, its rows counted, scrolling as asked and
// rows of the given height; it is added to the page. Null (and no list) without an area or a root.
// Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/ScrollView.h"

class ZZ_TableView;
class ZZ_TableViewDelegate;
namespace engine {
class Node;
}

struct RankListSpec {
    engine::ScrollViewDirection direction;
    int rows;
    bool scrolls;
    // The row's height (or width, across) as a share of the area: the rows in view.
    int rowsInView;
    int tag;
};

ZZ_TableView* remakeRankList(engine::RefPtr<ZZ_TableView>& list, engine::Node* page,
                             ZZ_TableViewDelegate* delegate, engine::Node* root, engine::Node* area,
                             const RankListSpec& spec);
