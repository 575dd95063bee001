// A panel that slides in and out by moving one of its anchors. Each slide runs the whole way, wherever the panel stood.
#pragma once

#include "platform/display/Tween.h"
#include "platform/kit/LayoutGroup.h"

namespace tavelo {

class SlidingPanel : public LayoutGroup {
    Q_OBJECT

public:
    /// The panel takes no touches until it has arrived.
    void show() override;
    void hide() override;
    void toggle();
    /// Changes only when a slide has run to its end.
    bool isHided() const { return _isHided; }

protected:
    /// The edge that moves, and its offsets at the two ends. The owner may anchor that edge to a sibling.
    struct Track {
        std::optional<Anchor> Anchors::*edge;
        qreal hidden;
        qreal shown;
    };

    /// The panel starts hidden.
    explicit SlidingPanel(const Track& track);

    qreal offset() const { return movingAnchor().offset; }
    /// Hides the panel without a slide.
    void hideAtOnce();

private:
    Anchor movingAnchor() const { return (anchors().*_track.edge).value_or(Anchor()); }
    void moveTo(qreal offset);
    void slide(qreal from, qreal to, std::function<void()> arrive);

    const Track _track;
    Tween _slide;
    bool _isHided = true;
};

} // namespace tavelo
