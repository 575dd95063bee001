// The root of the display tree for the whole run, and the parent of every popup. It loads the start-up assets behind
// the launch picture and builds the theme.
#pragma once

#include "enum/UIStyle.h"
#include "platform/display/AssetManager.h"
#include "platform/kit/LayoutGroup.h"

namespace tavelo {

class BookshelfPopup;
class TaveloEvent;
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

    void onShowBookshelf();
    void onUserLogout();
    void onUserTypeUpdate(const TaveloEvent& event);

    AssetManager _assets;
    std::unique_ptr<TaveloTheme> _theme;
    BookshelfPopup* _bookshelfPopup = nullptr;
    UIStyle _uiStyle = UIStyle::UI_READER;
};

} // namespace tavelo
