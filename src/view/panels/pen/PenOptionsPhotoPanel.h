// The pen panel of the full photo view. It drops down from behind that view's header, at its right edge.
#pragma once

#include "view/panels/base/SlidingPanel.h"

namespace tavelo {

class PenOptionsPhotoPanel : public SlidingPanel {
    Q_OBJECT

public:
    PenOptionsPhotoPanel();

    /// Puts the panel in its place, hidden, whatever it was doing and however it was anchored.
    void init();
    qreal targetTop() const { return offset(); }
};

} // namespace tavelo
