// The base of the control kit: a display object with a style name, a background, padding and a place in a layout.
//
// The theme goes by the exact class, so every class that derives from a control needs its own Q_OBJECT.
#pragma once

#include "platform/display/Skin.h"
#include "platform/kit/Anchors.h"
#include "platform/kit/StyleName.h"

#include <QVarLengthArray>

namespace tavelo {

class Control : public DisplayObject {
    Q_OBJECT

public:
    explicit Control(StyleName styleName = {}, Anchors anchors = {});

    StyleName styleName() const { return _styleName; }

    const Anchors& anchors() const { return _anchors; }
    void setAnchors(Anchors anchors);
    /// Moves one edge and keeps the others: `setAnchor(&Anchors::left, x)`.
    void setAnchor(std::optional<Anchor> Anchors::*edge, Anchor anchor);

    /// A hidden control keeps its place. One that is taken out of the layout gives it to those after it.
    bool isIncludedInLayout() const { return _includedInLayout; }
    void setIncludedInLayout(bool included);

    /// The limits of the size that follows from the content. The minimum also holds against stretching.
    QSizeF minimumSize() const { return _minimumSize; }
    void setMinimumSize(QSizeF size);
    void setMaximumSize(QSizeF size);
    void setFixedSize(QSizeF size);

    void setPadding(QMarginsF padding);
    void setPadding(qreal padding) { setPadding({padding, padding, padding, padding}); }

    /// A control with a background takes the touches that its children leave.
    const Skin& background() const { return _background; }
    void setBackground(Skin background);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    /// The size of what lies inside the padding.
    virtual QSizeF contentSize(Constraint) const { return {0, 0}; }
    QRectF contentRect() const;

    QSizeF naturalSize(Constraint constraint) const final;
    bool catchesTouch(QPointF point) const override { return _background && rect().contains(point); }

    /// For a change that shows and may alter the size.
    void invalidate();

private:
    friend class Theme;

    StyleName _styleName;
    Anchors _anchors;
    bool _includedInLayout = true;
    QSizeF _minimumSize{0, 0};
    QSizeF _maximumSize{qInf(), qInf()};
    QMarginsF _padding;
    Skin _background;
    QVarLengthArray<int, 2> _visitingThemes;
};

} // namespace tavelo
