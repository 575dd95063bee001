// The root of the display tree for the whole run, and the parent of every popup. It loads the start-up assets behind
// the launch picture, builds the theme and the shelf, opens the book that is chosen there, and passes what the reading
// screen reports on to that book's model.
#pragma once

#include "enum/UIStyle.h"
#include "platform/display/AssetManager.h"
#include "platform/kit/LayoutGroup.h"

namespace tavelo {

class BookshelfPopup;
class LoadingView;
class MessagePopup;
class TaveloController;
class TaveloEvent;
class TaveloModel;
class TaveloTheme;
class TaveloView;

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

    void loadBook(const TaveloEvent& event);
    void onProgress(double ratio);
    void createReadingScreen();
    void unloadPreviousBook();
    /// Tries once more to write what the last save could not. Gives whether all is on the disk.
    bool retrySave();

    void onSearch(const TaveloEvent& event);
    void onDrawingLines(const TaveloEvent& event);
    void onBookDamaged(const TaveloEvent& event);
    void showMessage(const QString& wordKey);

    AssetManager _assets;
    std::unique_ptr<TaveloTheme> _theme;
    BookshelfPopup* _bookshelfPopup = nullptr;
    MessagePopup* _messagePopup = nullptr;
    UIStyle _uiStyle = UIStyle::UI_READER;

    /// Null while no book is loaded.
    std::unique_ptr<TaveloModel> _model;
    /// The names of the loaded book's thumbnail atlases in the asset cache.
    QStringList _thumbnails;
    LoadingView* _loadingView = nullptr;
    // Both are made for the first book.
    TaveloView* _view = nullptr;
    TaveloController* _controller = nullptr;
};

} // namespace tavelo
