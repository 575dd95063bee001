/*
 * Builds the stage in an order that matters: the global settings and words, the theme's name and
 * atlases, the theme itself, and then the book with its thumbnails. Each atlas is loaded to its
 * end before the next step, so the theme finds its textures. Tests then look up controls by style,
 * tap them and read the events recorded meanwhile.
 */
#include "support/ThemedStageTest.h"

#include "utils/Localization.h"

namespace tavelo::test {

ThemedStageTest::ThemedStageTest() {
    Global::assetManager = &assets;
    Global::settings = settings();
    Global::currentPage = Global::MIN_PAGE;
    EXPECT_TRUE(Localization::load(Localization::ENGLISH));
    TaveloTheme::theme = "orange";
    loadAtlas(folders.application + "/assets/theme/orange/atlas.png");
    loadAtlas(folders.application + "/assets/eannotation/eannotation.png");
    _theme.emplace(stage());
    EXPECT_TRUE(open());
    loadAtlas(inStorage("books/7/files/thumb/thumb0.jpg"));

    resizeWindow({1024, 768});
    root->setSize(stage().width(), stage().height());
}

QList<Control*> ThemedStageTest::controls(StyleName style) {
    settle();
    QList<Control*> found = stage().findChildren<Control*>();
    // findChildren also gives controls that are hidden or off the stage, and a tap on those would
    // go astray.
    found.removeIf([&](Control* each) { return each->styleName() != style || !each->stage() || !each->isVisible(); });
    // A control at (200, 10) comes before one at (5, 20), as the pair compares y first.
    std::ranges::sort(found, {}, [](Control* each) { return std::pair(each->scenePos().y(), each->scenePos().x()); });
    return found;
}

void ThemedStageTest::choose(StyleName style) const {
    const QList<Control*> found = controls(style);
    ASSERT_FALSE(found.isEmpty()) << style.text();
    tap(found.first());
    advance(A_WHILE);
}

void ThemedStageTest::record(DisplayObject* object, std::initializer_list<EventType> types) {
    for (const EventType type : types) {
        object->addEventListener(type, &*_theme, [this](const TaveloEvent& event) {
            _heard.append(QString::fromLatin1(event.type().name()));
            _lastEvent = event;
        });
    }
}

void ThemedStageTest::loadAtlas(const QString& imagePath) {
    assets.enqueue(imagePath);
    // "atlas.png" becomes "atlas.xml", which works for endings of three letters.
    assets.enqueue(imagePath.chopped(3) + "xml");
    bool loaded = false;
    assets.loadQueue(&assets, [&](double ratio) { loaded = ratio == 1; });
    waitFor([&] { return loaded; });
}

} // namespace tavelo::test
