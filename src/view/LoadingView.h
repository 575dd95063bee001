// The screen that covers the window while a book is being opened.
#pragma once

#include "view/PublisherScreen.h"

namespace tavelo {

class Label;

class LoadingView : public PublisherScreen {
    Q_OBJECT

public:
    LoadingView();

    void setProgress(int percent);

private:
    Label* _headerLabel;
};

} // namespace tavelo
