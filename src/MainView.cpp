/*
 * Both start-up and the opening of a book run in two steps joined by the asset queue: one method
 * queues files, and a callback builds the screen once the ratio reaches 1. For start-up these are
 * onInit and onProgressPreload, for a book loadBook and onProgress. The reading view and its
 * controller are made once and serve every later book, while the model is replaced each time. The
 * controller holds only a plain pointer to the model, so unloadPreviousBook has to detach it
 * before the model is destroyed.
 */
#include "MainView.h"

#include "TaveloController.h"
#include "TaveloView.h"
#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "filesystem/OptionsSerializer.h"
#include "model/TaveloModel.h"
#include "platform/system/Runtime.h"
#include "platform/system/Trace.h"
#include "platform/system/Window.h"
#include "popups/connection/BookshelfPopup.h"
#include "popups/system/MessagePopup.h"
#include "theme/TaveloTheme.h"
#include "utils/Global.h"
#include "utils/Localization.h"
#include "view/LoadingView.h"

namespace tavelo {
namespace {

QString assetsFolder() {
    return Runtime::current().folders().application + "/assets/";
}

/// Files of the assets folder, without their endings.
struct StartupAssets {
    QString background = "theme/loading_bg";
    QString markAtlas = "eannotation/eannotation";
    // Worked out when an instance is made, so one made before onInit sets the theme would name the
    // wrong atlas.
    QString themeAtlas = "theme/" + TaveloTheme::theme + "/atlas";
};

void failToStart(const QString& culprit) {
    Runtime::current().fail("Tavelo cannot start: a part of it is missing or damaged. Please install it again.\n" +
                            culprit);
}

} // namespace

MainView::MainView() {
    // The global pointer leads to a member, so it is good only as long as this view lives.
    Global::assetManager = &_assets;
    // The set-up needs stage(), so it waits for this event instead of running in the constructor.
    addEventListener(Event::ADDED_TO_STAGE, this, &MainView::onInit);
    addEventListener(TaveloEvent::UPDATE_RESIZE, this, &MainView::onStageResize);
    addEventListener(TaveloEvent::CHANGE_BOOK, this, &MainView::loadBook);
    addEventListener(TaveloEvent::SEARCH, this, &MainView::onSearch);
    addEventListener(TaveloEvent::UPDATE_DRAWING_LINES, this, &MainView::onDrawingLines);
    addEventListener(TaveloEvent::BOOK_DAMAGED, this, &MainView::onBookDamaged);
}

// Defined here because the header only declares the types that the unique pointers hold, and
// deleting them needs their full definitions.
MainView::~MainView() = default;

void MainView::onInit() {
    PopUpManager::setRoot(this);
    stage()->addEventListener(Event::RESIZE, this, &MainView::onStageResize);
    // The listener hears only of later changes, so the present size is taken once by hand.
    onStageResize();

    const Options options = OptionsSerializer::getOptions();
    // Returning here means that loadQueue is not called, so onProgressPreload never builds a
    // screen without words.
    if (const Status words = Localization::load(options.language); !words)
        return failToStart(words.error().message);
    TaveloTheme::theme = options.theme;

    const StartupAssets files;
    _assets.enqueue(assetsFolder() + files.background + ".jpg");
    for (const QString& atlas : {files.markAtlas, files.themeAtlas}) {
        _assets.enqueue(assetsFolder() + atlas + ".png");
        _assets.enqueue(assetsFolder() + atlas + ".xml");
    }
    _assets.loadQueue(this, [this](double ratio) { onProgressPreload(ratio); });
}

void MainView::onProgressPreload(double ratio) {
    if (ratio < 1)
        return;

    const StartupAssets files;
    // A finished queue does not prove that each file was usable, so the picture and both atlases
    // are looked up before anything is built on them.
    if (!_assets.getTexture("loading_bg"))
        return failToStart(assetsFolder() + files.background + ".jpg");
    for (const QString& atlas : {files.markAtlas, files.themeAtlas}) {
        // The cache knows an atlas by the last part of its path: "eannotation/eannotation" is
        // looked up as "eannotation", and the theme's as "atlas".
        if (!_assets.getTextureAtlas(atlas.section('/', -1)))
            return failToStart(assetsFolder() + atlas + ".png, .xml");
    }
    _theme = std::make_unique<TaveloTheme>(*stage());
    if (!_theme->missingTextures().isEmpty())
        return failToStart(assetsFolder() + files.themeAtlas + ".xml: " + _theme->missingTextures().constFirst());

    _messagePopup = make<MessagePopup>();
    _bookshelfPopup = make<BookshelfPopup>();
    _bookshelfPopup->addEventListener(TaveloEvent::NET_LOGOUT, this, &MainView::onUserLogout);
    _bookshelfPopup->addEventListener(TaveloEvent::NET_BOOK_USER_TYPE_UPDATE, this, &MainView::onUserTypeUpdate);
    // A message that came just before, such as that of a save that failed at the log-out, must still be read.
    connect(_bookshelfPopup, &BookshelfPopup::signInFormShown, this, [this] {
        if (_messagePopup->stage())
            PopUpManager::addPopUp(_messagePopup, TaveloTheme::DEFAULT_POPUP_OVERLAY_FACTORY);
    });
    // The shelf goes up before the cover is taken off, so the launch picture does not give way to
    // an empty stage.
    onShowBookshelf();
    Window::current().setCover({});
}

void MainView::onStageResize() {
    setSize(stage()->width(), stage()->height());
}

void MainView::onShowBookshelf() {
    PopUpManager::addBelowPopUps(_bookshelfPopup);
    // It would be painted under the shelf for nothing.
    if (_view)
        _view->hide();
}

void MainView::onUserLogout() {
    // Once there is a reading screen, it shows itself whenever the shelf leaves the stage;
    // onShowBookshelf at the end hides it again.
    _bookshelfPopup->removeFromParent();
    _bookshelfPopup->clear();
    // What still cannot be saved stays with the controller, and the message says so.
    retrySave();
    // Comes after the retry, because save() reaches the open model only while the controller still
    // has it.
    unloadPreviousBook();
    _uiStyle = UIStyle::UI_READER;
    onShowBookshelf();
}

void MainView::onUserTypeUpdate(const TaveloEvent& event) {
    static const QHash<QString, UIStyle> STYLES = {
        {"reader", UIStyle::UI_READER}, {"student", UIStyle::UI_STUDENT}, {"professor", UIStyle::UI_TEACHER}};
    // A type that is not in the table keeps the present style: "professor" gives UI_TEACHER, an
    // unlisted word changes nothing.
    _uiStyle = STYLES.value(event.object<UserTypePayload>().type, _uiStyle);
    if (_view)
        _view->setUiStyle(_uiStyle);
}

void MainView::loadBook(const TaveloEvent& event) {
    const ChangeBookPayload& chosen = event.object<ChangeBookPayload>();
    const QString& folder = chosen.folder;
    // Reading the open book anew would throw away what could not be saved.
    if (!retrySave() && _model && folder == TaveloModel::bookPath())
        return _bookshelfPopup->removeFromParent();

    // The book is read into a local model, so _model is replaced only once the reading has
    // succeeded.
    auto model = std::make_unique<TaveloModel>();
    if (!traceFailure("Cannot open a book", model->readBook(folder))) {
        // Tapping it again would fail again, so it has to be fetched anew.
        _bookshelfPopup->forgetDamagedPackage(chosen.id, ShelfBooks::Damage::WholeBook);
        return showMessage("book_open_failed");
    }
    // Must come before the move, since it resets _model and would otherwise destroy the model just
    // read.
    unloadPreviousBook();
    _model = std::move(model);

    _bookshelfPopup->setIsBookSelected(true);
    _bookshelfPopup->removeFromParent();
    _bookshelfPopup->clear();
    _loadingView = make<LoadingView>();
    PopUpManager::addBelowPopUps(_loadingView);

    const QString thumbFolder = Runtime::current().folders().storage + '/' + folder + "/files/thumb/";
    // Both ends are included: a count of 3 queues the four atlases 0 to 3.
    for (int index = 0; index <= Global::BOOK_THUMBS_COUNT; ++index) {
        // The names are kept so that unloadPreviousBook can remove these atlases. The reference
        // holds only until the next emplace_back, which may move the strings.
        const QString& name = _thumbnails.emplace_back(Global::thumbAtlasName(index));
        _assets.enqueue(thumbFolder + name + ".jpg", name, Texture::Colors::Reduced);
        _assets.enqueue(thumbFolder + name + ".xml");
    }
    _assets.loadQueue(_model.get(), [this](double ratio) { onProgress(ratio); });
}

void MainView::onProgress(double ratio) {
    // The fraction is cut, not rounded: 0.999 shows as 99.
    if (ratio < 1)
        return _loadingView->setProgress(int(ratio * 100));

    // What the shelf and the last book had is not needed while this one is read.
    _assets.getTexture("loading_bg").dropCopies();
    Runtime::releaseUnusedMemory();

    if (!_view)
        createReadingScreen();
    // This also offers the model the files that an earlier save could not write, so it comes
    // before the view starts on the book.
    _controller->setModel(_model.get());
    _view->setUiStyle(_uiStyle);
    _view->initNewBook();
    // The member is null before dispose() runs, so it never points to a disposed view.
    std::exchange(_loadingView, nullptr)->dispose();
    // A check from outside the program, such as that of an installed copy, knows an open book by this line.
    qCDebug(trace).noquote() << "Showing the book" << TaveloModel::bookPath();
}

void MainView::createReadingScreen() {
    _view = make<TaveloView>();
    _view->setConnection(_bookshelfPopup->connection);
    PopUpManager::addBelowPopUps(_view);
    _view->addEventListener(TaveloEvent::SHOW_BOOKSHELF, this, &MainView::onShowBookshelf);
    // The counterpart of the hide() in onShowBookshelf: however the shelf is closed, the reading
    // screen returns.
    _bookshelfPopup->addEventListener(Event::REMOVED_FROM_STAGE, _view, &TaveloView::show);
    addEventListener(TaveloEvent::FULLSCREEN_MODE_CHANGED, _view, &TaveloView::updateFullscreen);

    _controller = make<TaveloController>(*_view);
    connect(_controller, &TaveloController::saveFailed, this, [this] { showMessage("book_save_failed"); });
}

void MainView::unloadPreviousBook() {
    // The exchange empties the list, so a second call finds no names to remove.
    for (const QString& name : std::exchange(_thumbnails, {}))
        _assets.removeTextureAtlas(name);
    _bookshelfPopup->setIsBookSelected(false);
    _bookshelfPopup->connection.cancelExplanations();
    // The view and the controller are made together, so one check covers both. setModel(nullptr)
    // takes the unsaved files out of the model, and has to run before the reset below or they
    // would be lost.
    if (_view) {
        _view->destroy();
        _controller->setModel(nullptr);
    }
    _model.reset();
}

// With nothing unsaved it gives true without writing. A save that fails makes the controller emit
// saveFailed, which shows the message, so callers need only the result.
bool MainView::retrySave() {
    if (!_controller || !_controller->hasUnsavedData())
        return true;
    _controller->save();
    return !_controller->hasUnsavedData();
}

void MainView::onSearch(const TaveloEvent& event) {
    // The search runs first, as the view then highlights what it found.
    _model->search(event.object<SearchPayload>().text);
    _view->highlightSearch();
}

void MainView::onDrawingLines(const TaveloEvent& event) {
    _model->updateLines(event.object<DrawingPayload>().item);
}

void MainView::onBookDamaged(const TaveloEvent& event) {
    const QString& id = event.object<BookIdPayload>().id;
    qCWarning(trace).noquote() << "A page of the book" << id
                               << "cannot be shown, so the online shelf offers its download again";
    // Unlike a book that cannot be opened, this one stays loaded, hence SomePages instead of
    // WholeBook.
    _bookshelfPopup->forgetDamagedPackage(id, ShelfBooks::Damage::SomePages);
}

// Takes a key of the localized words, not the text itself. There is one popup for all messages, so
// a new one replaces the text of one still showing.
void MainView::showMessage(const QString& wordKey) {
    _messagePopup->setTitle(Localization::getWord("config_warning_title"));
    _messagePopup->setMessage(Localization::getWord(wordKey));
    PopUpManager::addPopUp(_messagePopup, TaveloTheme::DEFAULT_POPUP_OVERLAY_FACTORY);
}

} // namespace tavelo
