// The service's information banner: a picture that leads to a web address.
#pragma once

#include "platform/display/Touch.h"
#include "popups/book/explanations/ExplanationsPopup.h"

namespace tavelo {

class ImageLoader;

class ExplanationsAdsPopup : public ExplanationsPopup {
    Q_OBJECT

public:
    ExplanationsAdsPopup();

    void setSource(const QString& address);
    void setUrl(const QString& url) { _url = url; }
    /// Each takes a text such as "300px". With any other, that side of the box is the picture's own.
    void setImageWidth(const QString& width);
    void setImageHeight(const QString& height);

private:
    void sizePicture();
    void onPictureTouch(const TouchEvent& event);

    QString _url;
    Constraint _box;
    ImageLoader* _picture;
};

} // namespace tavelo
