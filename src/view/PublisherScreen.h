// The base of the shelf and of the loading screen: the background over the whole window, with the publisher's logo and
// notice at its foot.
#pragma once

#include "platform/kit/LayoutGroup.h"

namespace tavelo {

class PublisherScreen : public LayoutGroup {
    Q_OBJECT

protected:
    PublisherScreen();

    DisplayObject* bottomLogo() const { return _bottomLogo; }

private:
    DisplayObject* _bottomLogo;
};

} // namespace tavelo
