// A control that shows a texture, or a picture from the web, in its box: by default as large as fits without losing
// its proportions.
#pragma once

#include "platform/display/Image.h"
#include "platform/kit/Control.h"
#include "platform/system/Http.h"

namespace tavelo {

class ImageLoader : public Control {
    Q_OBJECT

public:
    enum class ColorFilter { None, Grey };

    explicit ImageLoader(StyleName styleName = {}, Anchors anchors = {});

    const Texture& source() const { return _source; }
    void setSource(Texture source);
    /// The box is empty until the picture has come, which raises `Event::COMPLETE`, and stays so if it does not.
    void setSource(const QUrl& address);
    /// The largest box that a picture from the web is going to be shown in; without one, the screen. The picture is
    /// decoded at no more than its device pixels, since one from outside can be far larger than it is ever shown.
    void setLargestBox(QSizeF box) { _largestBox = box; }
    /// The device pixels of `box`.
    static QSize largestPixels(QSizeF box);
    void setAspectRatioMode(Qt::AspectRatioMode mode);
    void setColorFilter(ColorFilter filter);

protected:
    QSizeF contentSize(Constraint constraint) const override;
    void layout() override;
    bool catchesTouch(QPointF point) const override { return rect().contains(point); }

private:
    void showSource();
    QSize largestPixels() const;

    Texture _source;
    std::unique_ptr<HttpRequest> _fetch;
    QSizeF _largestBox;
    Qt::AspectRatioMode _aspectRatioMode = Qt::KeepAspectRatio;
    ColorFilter _filter = ColorFilter::None;
    Image* _image = add<Image>();
};

} // namespace tavelo
