// The root of the display tree for the whole run, and the parent of every popup. It loads the start-up assets behind
// the launch picture and builds the theme.
#pragma once

#include "platform/display/AssetManager.h"
#include "platform/kit/LayoutGroup.h"

namespace tavelo {

class TaveloTheme;

class MainView : public LayoutGroup {
    Q_OBJECT

public:
    MainView();
    ~MainView() override;

private:
    void onInit();
    void onProgressPreload(double ratio);
    void onStageResize();
    void showBackdrop();

    AssetManager _assets;
    std::unique_ptr<TaveloTheme> _theme;
};

} // namespace tavelo
