/*
 * Loads the pictures of a spread and changes the shown pages once they are there. `changePage`
 * checks the range, lets go of what the new spread does not need and queues the rest; when the
 * queue is done, `show` swaps both textures and the index together and then tells the listeners.
 * Until then `pageIndex` and `texture` still give the old spread. The load lives in `_load`, so a
 * new change or `destroy` drops the one under way.
 */
#include "view/book/PageManager.h"

#include "events/Payloads.h"
#include "events/TaveloEvent.h"
#include "model/TaveloModel.h"
#include "platform/system/Runtime.h"
#include "utils/Global.h"

namespace tavelo {
namespace {

constexpr QLatin1String BLANK{"blank"};

QString getPageTextureName(int page) {
    // The first page has a fixed name. The others take their number plus the book's offset, and a
    // page with no picture of its own gets the blank one.
    if (page == Global::MIN_PAGE)
        return "2";
    return page == -1 || Global::isInnerPage(page) ? QString::number(page + Global::pageOffset) : BLANK;
}

QStringList namesOfSpread(int leftPage) {
    return {getPageTextureName(leftPage), getPageTextureName(leftPage + 1)};
}

QString fileOf(const QString& name) {
    const Folders& folders = Runtime::current().folders();
    return name == BLANK ? folders.application + "/assets/blank.jpg"
                         : folders.storage + '/' + TaveloModel::bookPath() + "/files/page/" + name + ".jpg";
}

bool isCached(const QString& name) {
    return bool(Global::assetManager->getTexture(name));
}

} // namespace

PageManager::PageManager() : _leftPageIndex(Global::MIN_PAGE) {}

void PageManager::changePage(int offset, const PageFit& fit) {
    const int leftPage = _leftPageIndex + offset;
    // The left page has to stay below `MAX_PAGE`, as the right one is a page further on.
    if (leftPage < Global::MIN_PAGE || leftPage >= Global::MAX_PAGE)
        return;

    _load = std::make_unique<QObject>();
    const QStringList names = namesOfSpread(leftPage);
    // The pages that go stay on screen until the new ones have come, but those get their memory.
    releaseAllBut(names);
    // The book's id is copied now, so that a report of damage names the book the load was started
    // for.
    load(names, fit, [=, this, book = Global::BOOK_ID] {
        if (std::ranges::all_of(names, isCached))
            return show(leftPage);
        // Reported once for a book, until `destroy` clears the flag. The blank page does not count
        // as one of the book's files.
        if (!_damageReported &&
            std::ranges::any_of(names, [](const QString& name) { return name != BLANK && !isCached(name); })) {
            _damageReported = true;
            dispatchEvent(TaveloEvent(TaveloEvent::BOOK_DAMAGED, BookIdPayload{book}, Bubbles::Yes));
        }
        // The blank page is fetched after a failure, before `show` puts it in place of what is
        // missing.
        load({BLANK}, fit, [=, this] { show(leftPage); });
    });
}

void PageManager::destroy() {
    _load.reset();
    _textures = {};
    releaseAllBut({});
    _leftPageIndex = Global::MIN_PAGE;
    _damageReported = false;
}

void PageManager::load(const QStringList& names, const PageFit& fit, std::function<void()> done) {
    for (const QString& name : names) {
        // After a single step one page of the old spread is in the new one too, and needs no
        // second load.
        if (!isCached(name)) {
            Global::assetManager->enqueueForScreen(fileOf(name), std::bind_front(&PageFit::pixelsFor, fit),
                                                   takeSpare());
            _cached.append(name);
        }
    }
    Global::assetManager->loadQueue(_load.get(), [done = std::move(done)](double ratio) {
        // The end of the queue does not mean that each file could be read, so `changePage` looks
        // into the cache itself.
        if (ratio == 1)
            done();
    });
}

QImage PageManager::takeSpare() const {
    for (const Side side : SIDES) {
        // `_cached` already holds the names of the new spread here. On a step from pages 4 and 5
        // to 5 and 6, the picture of 5 stays and that of 4 may be reused.
        const bool stays = std::ranges::any_of(
            _cached, [&](const QString& name) { return Global::assetManager->getTexture(name) == _textures[side]; });
        if (QImage spare = stays ? QImage() : _textures[side].takeImage(); !spare.isNull())
            return spare;
    }
    return {};
}

void PageManager::show(int leftPage) {
    QStringList names = namesOfSpread(leftPage);
    std::ranges::replace_if(names, std::not_fn(isCached), BLANK);
    _textures = {Global::assetManager->getTexture(names.first()), Global::assetManager->getTexture(names.last())};
    releaseAllBut(names);
    _leftPageIndex = leftPage;
    // This runs inside the callback of the load, so its owner is deleted later and not under its
    // own feet. Releasing it first makes `isLoading()` false before the listeners are told, and
    // they may start another change.
    _load.release()->deleteLater();

    dispatchEvent(Event(TaveloEvent::UPDATE_LEFT_PAGE));
    dispatchEvent(Event(TaveloEvent::UPDATE_RIGHT_PAGE));
}

void PageManager::releaseAllBut(const QStringList& names) {
    // The new list is in place before the old names are gone through; a name in both keeps its
    // texture.
    for (const QString& name : std::exchange(_cached, names)) {
        if (!names.contains(name))
            Global::assetManager->removeTexture(name);
    }
}

} // namespace tavelo
