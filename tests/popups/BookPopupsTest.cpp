/*
 * Opens the book's popups on a themed stage and judges them from the outside, by the colour of
 * single pixels, the text of styled labels and the boxes of controls. A test usually writes
 * picture files into storage, hands a mark to the action manager and lets time pass until the
 * popup has loaded and settled. Several tests open a popup more than once, so that anything an
 * earlier opening left behind would show in a later one. Pixel positions are meant for a stage of
 * 1024 x 768 unless the test resizes it.
 */
#include "filesystem/Encrypt.h"
#include "filesystem/FileBrowser.h"
#include "model/Annotation.h"
#include "platform/kit/ImageLoader.h"
#include "platform/kit/Label.h"
#include "platform/kit/ScrollContainer.h"
#include "popups/book/ActionManager.h"
#include "popups/book/InformationPopup.h"
#include "popups/book/NotePopup.h"
#include "popups/book/PhotoFullPopup.h"
#include "popups/book/PhotoGalleryPopup.h"
#include "support/ThemedStageTest.h"
#include "utils/Global.h"
#include "view/book/drawing/DrawingImage.h"

#include <QBuffer>
#include <QJsonArray>
#include <QTest>
#include <QtEndian>

namespace tavelo::test {
namespace {

using Style = TaveloTheme;

// JPEG is lossy, so a colour read back from the stage can be slightly off; tests compare photos
// through near() for that reason.
QByteArray jpeg(const QColor& colour, QSize size = {300, 200}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    image.save(&buffer, "jpeg");
    return buffer.data();
}

// Adds up the differences of the three channels. (254, 0, 0) against pure red gives 1 and passes,
// while blue against red gives 510 and fails.
bool near(const QColor& seen, const QColor& expected) {
    return std::abs(seen.red() - expected.red()) + std::abs(seen.green() - expected.green()) +
               std::abs(seen.blue() - expected.blue()) <
           30;
}

struct BookPopups : ThemedStageTest {
    ActionManager* actions = root->make<ActionManager>();

    BookPopups() { PopUpManager::setRoot(root); }

    // A mark names such a file relative to the book's folder: "./files/photo/3.jpg" is the file
    // written here as "3.jpg".
    QString bookFile(const QString& name) const { return inStorage("books/7/files/photo/" + name); }

    void take(int type, const QJsonObject& actionsOfMark) {
        actions->takeAction(std::make_shared<AnnotationItem>(AnnotationItem{.type = type, .actions = actionsOfMark}));
        advance(A_WHILE);
    }

    // The popup is looked up after the action has run, and must exist under the root by then.
    // Loading is waited for by its own flag rather than by a fixed time; the last advance lets the
    // gallery settle before pixels are read.
    PhotoGalleryPopup* openGallery(const QJsonArray& photos) {
        take(Annotation::TYPE_PHOTO, {{"photos", photos}});
        auto* gallery = root->findChild<PhotoGalleryPopup*>();
        waitFor([gallery] { return !gallery->isLoading(); });
        advance(A_WHILE);
        return gallery;
    }

    // The cast is unchecked, so the style must belong to a Label.
    static QString text(StyleName style) { return static_cast<Label*>(control(style))->text(); }
    /// The middle of the photo box.
    static QColor photoColour() { return colourAt({512, 330}); }
    /// From the left.
    QList<ImageLoader*> thumbs() const {
        QList<ImageLoader*> found = root->findChild<PhotoGalleryPopup*>()->findChildren<ImageLoader*>();
        // Loaders off the stage, and those that begin above y = 700, are no thumbnails: the large
        // photo lies higher up. What remains is the strip at the bottom of a stage 768 high.
        found.removeIf([](const ImageLoader* each) { return !each->stage() || boxOf(each).top() < 700; });
        // The order of the children need not be the order on the screen, and the tests address
        // thumbnails by position.
        std::ranges::sort(found, {}, [](const ImageLoader* each) { return boxOf(each).left(); });
        return found;
    }
    /// Drags the pager towards the next page.
    void swipe() const {
        drag({900, 330}, {300, 330});
        advance(A_WHILE);
    }
    QList<QColor> thumbColours() const {
        QList<QColor> colours;
        for (const ImageLoader* thumb : thumbs())
            colours.append(colourAt(centerOf(thumb)));
        return colours;
    }
};

// Of the seven entries, 0, 2 and 6 can be shown. Entry 1 is no picture, 3 claims enormous
// dimensions, 4 has no file and 5 points out of the book's folder. These four must still hold
// their places, or every later index would shift.
TEST_F(BookPopups, AGalleryKeepsEachPhotoInItsPlaceAndClashesWithNothingInTheCache) {
    // A page is cached under the name of its file, and photos are often numbered like pages.
    assets.enqueueBytes("3", jpeg(Qt::green));
    bool loaded = false;
    assets.loadQueue(&assets, [&](double ratio) { loaded = ratio == 1; });
    waitFor([&] { return loaded; });
    const Texture page = assets.getTexture("3");

    // Shares the base name "3" with the cached page, so a gallery that cached photos by that name
    // would replace the page or show its green.
    writeFile(bookFile("3.jpg"), jpeg(Qt::red));
    writeFile(bookFile("garbage.jpg"), "no picture at all");
    QByteArray huge = jpeg(Qt::yellow);
    // FF C0 starts a JPEG frame header. Two bytes of marker, two of length and one of precision
    // come before the height, hence the 5; the width follows two bytes later. The file stays small
    // while it claims 60000 x 60000 pixels.
    char* dimensions = huge.data() + huge.indexOf("\xFF\xC0") + 5;
    qToBigEndian<quint16>(60000, dimensions);
    qToBigEndian<quint16>(60000, dimensions + 2);
    writeFile(bookFile("huge.jpg"), huge);
    // The entry "|3.jpg" is looked up among the data files instead of in the book, and is stored
    // encoded there. It is blue and upright, so it cannot be mistaken for the book's own 3.jpg.
    writeFile(*FileBrowser::getDataFile("3.jpg"), Encrypt::encodeByteArray(jpeg(Qt::blue, {200, 300})));

    // One character over the limit: 101 are cut to 100 and "...", while the 100 of the blue photo
    // stay whole.
    const QString longText(101, 'a');
    const auto photo = [](const QString& url, const QString& title, const QString& desc = {}) {
        return QJsonObject{{"url", url}, {"title", title}, {"desc", desc}};
    };
    PhotoGalleryPopup* gallery = openGallery({
        photo("./files/photo/3.jpg", "Red", longText),
        photo("./files/photo/garbage.jpg", "Garbage"),
        photo("|3.jpg", "Blue", QString(100, 'b')),
        photo("./files/photo/huge.jpg", "Huge"),
        photo("./files/photo/none.jpg", "None"),
        photo("./../../secret.jpg", "Outside"),
        photo("./files/photo/3.jpg", "Red again"),
    });
    EXPECT_EQ(boxOf(gallery), QRectF(0, 0, 1024, 768));
    EXPECT_TRUE(near(photoColour(), Qt::red));
    EXPECT_EQ(text(Style::POPUP_TITLE_LABEL), "Red");
    EXPECT_EQ(text(Style::POPUP_PHOTO_TITLE_LABEL), QString(100, 'a') + "...");
    // Read while the first photo is selected, so only thumbnail 0 has its full colour. The rest
    // are judged by which channel leads, which dimming leaves intact.
    const QList<QColor> shownThumbs = thumbColours();
    ASSERT_EQ(shownThumbs.size(), 7);
    EXPECT_TRUE(near(shownThumbs[0], Qt::red));
    // The others are dimmed.
    EXPECT_GT(shownThumbs[2].blue(), shownThumbs[2].red() + 50);
    EXPECT_GT(shownThumbs[6].red(), shownThumbs[6].blue() + 50);
    EXPECT_EQ(assets.getTexture("3"), page);

    // The broken picture gives the reference colour, and entries 3, 4 and 5 must match it exactly,
    // which no loss of compression disturbs as no photo is drawn there.
    const QColor empty = shownThumbs[1];
    for (const QColor& each : shownThumbs.sliced(3, 3))
        EXPECT_EQ(each, empty) << "an empty place";

    tap(thumbs().at(2));
    advance(A_WHILE);
    EXPECT_TRUE(near(photoColour(), Qt::blue));
    EXPECT_EQ(text(Style::POPUP_TITLE_LABEL), "Blue");
    EXPECT_EQ(text(Style::POPUP_PHOTO_TITLE_LABEL), QString(100, 'b'));
    choose(Style::PREVIOUS_PAGE_BUTTON);
    EXPECT_EQ(text(Style::POPUP_TITLE_LABEL), "Garbage");
    EXPECT_FALSE(near(photoColour(), Qt::red) || near(photoColour(), Qt::blue));
    // One step more than there are pages left: from index 1, six steps would lead to 7, but the
    // last index is 6. A gallery that wrapped round would end on "Red", which has the same colour,
    // so the title tells the two apart.
    for (int step = 0; step < 6; ++step)
        choose(Style::NEXT_PAGE_BUTTON);
    EXPECT_EQ(text(Style::POPUP_TITLE_LABEL), "Red again");
    EXPECT_TRUE(near(photoColour(), Qt::red));

    choose(Style::POPUP_BUTTON_CLOSE);
    EXPECT_FALSE(gallery->stage());
    // Closing the gallery must not drop the page's texture from the cache either.
    EXPECT_EQ(assets.getTexture("3"), page);

    openGallery({photo("./files/photo/nature-1.jpg", "Lake", "A calm lake")});
    EXPECT_TRUE(thumbColours().isEmpty());
    const QColor lake = photoColour();
    // With a single photo there is no page to swipe to, so picture, title and text have to stay
    // exactly as they were.
    swipe();
    EXPECT_EQ(photoColour(), lake);
    EXPECT_EQ(text(Style::POPUP_TITLE_LABEL), "Lake");
    EXPECT_EQ(text(Style::POPUP_PHOTO_TITLE_LABEL), "A calm lake");
}

TEST_F(BookPopups, OnlyAGalleryOfSeveralPhotosHasArrowsAndAStrip) {
    writeFile(bookFile("3.jpg"), jpeg(Qt::red));
    writeFile(bookFile("4.jpg"), jpeg(Qt::blue));
    const QJsonObject red{{"url", "./files/photo/3.jpg"}};
    const QJsonObject blue{{"url", "./files/photo/4.jpg"}};
    // The order matters: the gallery of two comes before an empty one and a single one, so arrows
    // or a strip left over from it would be noticed.
    const struct {
        QJsonArray photos;
        bool hasArrows;
    } galleries[] = {{{red}, false}, {{red, blue}, true}, {{}, false}, {{blue}, false}};
    for (const auto& [photos, hasArrows] : galleries) {
        openGallery(photos);
        // The flag serves as the expected count: false is 0 buttons and true is 1.
        EXPECT_EQ(controls(Style::PREVIOUS_PAGE_BUTTON).size(), hasArrows) << photos.size();
        EXPECT_EQ(controls(Style::NEXT_PAGE_BUTTON).size(), hasArrows) << photos.size();
        // The band of the strip is the gallery's dark ground where there is no choice to make.
        EXPECT_EQ(colourAt({512, 750}) == colourAt({5, 330}), !hasArrows) << photos.size();
        choose(Style::POPUP_BUTTON_CLOSE);
    }
}

TEST_F(BookPopups, OnASmallStageTheGalleryTakesTheStageAndItsPhotosShrinkWithIt) {
    resizeWindow({800, 600});
    root->setSize(800, 600);
    writeFile(bookFile("3.jpg"), jpeg(Qt::red, {2000, 1000}));
    PhotoGalleryPopup* gallery = openGallery({QJsonObject{{"url", "./files/photo/3.jpg"}}});
    EXPECT_EQ(boxOf(gallery), QRectF(0, 0, 800, 600));
    // The photo box is 800 x 445, so the photo takes the box's width and is 400 high, from 84 to 484.
    EXPECT_TRUE(near(colourAt({2, 90}), Qt::red));
    // The samples lie 6 pixels inside the photo's edges (84 + 6 = 90, 484 - 6 = 478), and the next
    // two lie 6 pixels outside them (78 and 490).
    EXPECT_TRUE(near(colourAt({798, 478}), Qt::red));
    EXPECT_FALSE(near(colourAt({400, 78}), Qt::red));
    EXPECT_FALSE(near(colourAt({400, 490}), Qt::red));
}

TEST_F(BookPopups, AGalleryClosedWhileItLoadsShowsNothingOfItLater) {
    // Large enough to be still on its way when the close button is pressed.
    writeFile(bookFile("3.jpg"), jpeg(Qt::red, {4000, 3000}));
    writeFile(bookFile("4.jpg"), jpeg(Qt::blue));
    writeFile(bookFile("5.jpg"), jpeg(Qt::green));
    // Goes to the action manager directly, since openGallery() would wait until the loading is
    // over.
    actions->takeAction(std::make_shared<AnnotationItem>(
        AnnotationItem{.type = Annotation::TYPE_PHOTO,
                       .actions = {{"photos", QJsonArray{QJsonObject{{"url", "./files/photo/3.jpg"}},
                                                         QJsonObject{{"url", "./files/photo/4.jpg"}}}}}}));
    auto* gallery = root->findChild<PhotoGalleryPopup*>();
    advance(0.3);
    // Without this the test could pass on a fast machine without ever closing a gallery that is
    // still loading.
    ASSERT_TRUE(gallery->isLoading());
    choose(Style::POPUP_BUTTON_CLOSE);

    openGallery({QJsonObject{{"url", "./files/photo/5.jpg"}}});
    // Time for the large photo to arrive after all, and be dropped.
    QTest::qWait(500);
    advance(A_WHILE);
    // The first gallery had two photos and a red one in front, so red here, a strip of thumbnails
    // or a second page to swipe to would all be remains of it.
    EXPECT_TRUE(near(photoColour(), Qt::green));
    EXPECT_TRUE(thumbColours().isEmpty());
    swipe();
    EXPECT_TRUE(near(photoColour(), Qt::green)) << "one page only";
}

TEST_F(BookPopups, TheFullViewDrawsOnThePhotoAndForgetsItAtTheNextOpening) {
    writeFile(bookFile("3.jpg"), jpeg(Qt::white, {400, 300}));
    openGallery({QJsonObject{{"url", "./files/photo/3.jpg"}, {"title", "White"}}});
    // Taps the middle of the gallery's photo, which opens it in the full view.
    const auto openFull = [this] {
        tap(QPointF(512, 330));
        advance(A_WHILE);
    };
    openFull();
    auto* full = root->findChild<PhotoFullPopup*>();
    ASSERT_TRUE(full->stage());
    EXPECT_EQ(boxOf(full), QRectF(0, 0, 1024, 768));
    EXPECT_EQ(text(Style::POPUP_TITLE_LABEL), "White");
    EXPECT_TRUE(controls(Style::PEN_FREE_BUTTON2).isEmpty()) << "the pen panel starts up";

    choose(Style::PEN_BUTTON);
    EXPECT_GE(boxOf(control(Style::PEN_FREE_BUTTON2)).top(), 50);
    choose(Style::PEN_COLOR_BLUE_BUTTON);
    choose(Style::PEN_SIZE_BIG_BUTTON);
    choose(Style::PEN_FREE_BUTTON2);
    drag({100, 400}, {500, 400});
    // The photo's white is only nearly white after compression, but the stroke is drawn over it
    // and has its exact colour. The sample is halfway along the drag from x = 100 to x = 500.
    EXPECT_EQ(colourAt({300, 400}), QColor(DrawingImage::DRAW_COLOR_BLUE));
    EXPECT_EQ(colourAt({300, 404}), QColor(DrawingImage::DRAW_COLOR_BLUE)) << "a big pen";

    choose(Style::POPUP_BUTTON_CLOSE);
    EXPECT_FALSE(full->stage());
    openFull();
    EXPECT_TRUE(near(colourAt({300, 400}), Qt::white));
    EXPECT_TRUE(controls(Style::PEN_FREE_BUTTON2).isEmpty());
    EXPECT_FALSE(isSelected(Style::PEN_BUTTON));
    // The same drag as before, but the new opening has no pen mode selected, so it must leave no
    // stroke.
    drag({100, 400}, {500, 400});
    EXPECT_TRUE(near(colourAt({300, 400}), Qt::white)) << "no mode until one is chosen";

    choose(Style::PEN_BUTTON);
    choose(Style::PEN_DIRECT_BUTTON);
    drag({100, 500}, {500, 500});
    // The drawing, the open panel and the mode are gone after a close, yet the colour chosen in
    // the earlier opening still applies.
    EXPECT_EQ(colourAt({300, 500}), QColor(DrawingImage::DRAW_COLOR_BLUE)) << "the last colour";
    choose(Style::PEN_DELETE_BUTTON);
    // The tap is far from the stroke at y = 500, and the stroke vanishes all the same: deleting
    // does not depend on hitting it.
    tap(QPointF(700, 600));
    EXPECT_TRUE(near(colourAt({300, 500}), Qt::white));
}

// A row in the global notes is what makes a mark the user's. With one, closing writes the typed
// text into the row and adds the missing mark to its page; without one, neither list may change.
TEST_F(BookPopups, AClosedNoteChangesItsRowAndItsPageOnlyWhenItIsTheUsers) {
    const struct {
        const char* whose;
        bool hasRow;
        QStringList rows;   ///< Title and text of every row after the close.
        size_t marksOnPage; ///< Among the user's marks of the note's page.
    } notes[] = {
        {"the user's, missing from its page", true, {"Typed:Typed"}, 1},
        {"the book's", false, {}, 0},
    };
    for (const auto& note : notes) {
        Global::userAnnotations = {{0}, {1}, {2}};
        // The row and the action share this one mark.
        const auto mark = std::make_shared<AnnotationItem>(AnnotationItem{
            .hint = "Old", .type = Annotation::TYPE_NOTE, .page = 2, .actions = {{"description", "Old"}}});
        Global::notes->removeAll();
        if (note.hasRow)
            Global::notes->addItem(NoteItem::forMark(mark));

        actions->takeAction(mark);
        advance(A_WHILE);
        root->findChild<NotePopup*>()->setInformation("Typed");
        choose(Style::POPUP_BUTTON_CLOSE);

        QStringList rows;
        for (const NoteItem& row : *Global::notes)
            rows.append(row.title + ':' + row.description);
        EXPECT_EQ(rows, note.rows) << note.whose;
        // The note is on page 2 and its marks are in entry 1: pages count from one, entries from
        // zero.
        EXPECT_EQ(Global::userAnnotations[1].items.size(), note.marksOnPage) << note.whose;
    }
    // These lists are global and outlive the fixture, so they are emptied for the tests that
    // follow.
    Global::notes->removeAll();
    Global::userAnnotations.clear();
}

TEST_F(BookPopups, TheInformationTextIsPlainAndStartsAtTheTop) {
    // Mixes tags and an entity, and repeats a paragraph 60 times to make the text longer than its
    // box, so that there is something to scroll.
    const QString body = "<p>First <b>bold</b> &amp; <script>alert(1)</script><img src=\"http://example.org/a.png\">"
                         "line</p>" +
                         QString("<p>more</p>").repeated(60) + "<p>last</p>";
    take(Annotation::TYPE_INFORMATION, {{"titleText", "<i>Fact</i>"}, {"bodyText", body}});
    EXPECT_EQ(boxOf(control(Style::POPUP_DARK_BG)).size(), QSizeF(415, 330));
    // The title is shown literally, tags and all, while the body loses its tags and has "&amp;"
    // turned into "&".
    EXPECT_EQ(text(Style::POPUP_TITLE_LABEL), "<i>Fact</i>");
    const QString shown = text(Style::POPUP_INFO_LABEL);
    EXPECT_TRUE(shown.startsWith("First bold & ")) << qPrintable(shown);
    EXPECT_FALSE(shown.contains('<')) << qPrintable(shown);
    EXPECT_TRUE(shown.endsWith("last")) << qPrintable(shown);

    auto* scroller = root->findChild<InformationPopup*>()->findChild<ScrollContainer*>();
    wheel(centerOf(scroller), 20);
    advance(A_WHILE);
    EXPECT_GT(scroller->scrollPosition().y(), 0);
    EXPECT_EQ(scroller->scrollPosition().x(), 0);
    choose(Style::POPUP_BUTTON_CLOSE);
    // This mark has no title, so the label must be empty instead of keeping "<i>Fact</i>", and the
    // position scrolled to before must be back at 0.
    take(Annotation::TYPE_INFORMATION, {{"bodyText", body}});
    EXPECT_EQ(scroller->scrollPosition().y(), 0);
    EXPECT_EQ(text(Style::POPUP_TITLE_LABEL), "");
}

} // namespace
} // namespace tavelo::test
