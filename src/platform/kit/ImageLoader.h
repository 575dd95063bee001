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
    void setAspectRatioMode(Qt::AspectRatioMode mode);
    void setColorFilter(ColorFilter filter);

protected:
    QSizeF contentSize(Constraint constraint) const override;
    void layout() override;
    bool catchesTouch(QPointF point) const override { return rect().contains(point); }

private:
    void showSource();

    Texture _source;
    std::unique_ptr<HttpRequest> _fetch;
    Qt::AspectRatioMode _aspectRatioMode = Qt::KeepAspectRatio;
    ColorFilter _filter = ColorFilter::None;
    Image* _image = add<Image>();
};

} // namespace tavelo
