// These also run at the pixel ratios 1.5 and 2.

#include "platform/display/Image.h"
#include "platform/display/PaintCache.h"
#include "platform/display/RenderSurface.h"
#include "platform/kit/Button.h"
#include "platform/kit/ImageLoader.h"
#include "platform/kit/LayoutGroup.h"
#include "support/Screen.h"

namespace tavelo::test {
namespace {

/// Black and white columns of one pixel: aliasing turns them into bands, blurring into grey.
QImage stripes(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, x % 2 ? Qt::white : Qt::black);
    }
    return image;
}

struct Painting : StageTest {
    // Turns the logical coordinates of the tests into pixels of the screenshot.
    const qreal ratio = window.devicePixelRatio();

    /// The darkest and the lightest grey along one row of the screen.
    std::pair<int, int> greysAlong(qreal y, qreal fromX, qreal toX) const {
        const QImage screen = screenshot();
        // Starts inverted, so the first pixel sets both ends; a stretch without pixels would
        // return (255, 0).
        std::pair range(255, 0);
        // Both ends are scaled and cut to whole pixels, and toX is left out: at a ratio of 1.5, 12
        // to 60 reads the pixels 18 to 89.
        for (int x = int(fromX * ratio); x < int(toX * ratio); ++x) {
            const int grey = qGray(screen.pixel(x, int(y * ratio)));
            range = {std::min(range.first, grey), std::max(range.second, grey)};
        }
        return range;
    }
};

TEST_F(Painting, CellsMeetWithoutSeamsOrOverlaps) {
    // Half transparent, so that a pixel painted twice shows as well as one left out.
    QImage cell(125, 125, QImage::Format_ARGB32);
    // Over black, one coat gives a grey of 128, two coats about 192 and a gap 0, so both faults
    // would leave the range checked below.
    cell.fill(QColor(255, 255, 255, 128));
    auto* row = stage().add<LayoutGroup>();
    row->setLayout(HorizontalLayout{});
    // With cells 62.5 wide, this offset puts the borders at 62.8, 125.3 and so on, between whole
    // pixels.
    row->setPos(0.3, 0.3);
    for (int i = 0; i < 12; ++i) {
        auto* button = row->add<Button>();
        button->setSkins({Texture(cell)});
        button->setFixedSize({62.5, 62.5});
    }
    // The row reaches from 0.3 to 750.3; the scan stays clear of its outer edges, which may be
    // partly covered.
    const auto [darkest, lightest] = greysAlong(30, 1, 749);
    EXPECT_NEAR(darkest, 128, 1);
    EXPECT_NEAR(lightest, 128, 1);
}

TEST_F(Painting, APictureAtItsOwnResolutionIsNotBlurredByAFractionalPlace) {
    // Given the screen's ratio, the texture has one pixel for each screen pixel and is 120 / ratio
    // wide. At a ratio of 2 it still reaches from 10.4 to 70.4, so the scan up to 60 stays inside.
    // Pure black and white must both survive; blurring would pull them towards grey.
    stage().add<Image>(Texture(stripes({120, 60}), ratio))->setPos(10.4, 10.4);
    EXPECT_EQ(greysAlong(20, 12, 60), std::pair(0, 255));
}

TEST_F(Painting, AStronglyReducedPictureDoesNotAliasAlsoAfterAResize) {
    auto* image = stage().add<Image>(Texture(stripes({1510, 600})));
    for (const qreal width : {151.0, 190.0}) {
        image->setSize(width, 100);
        // Polls, because the smooth picture need not be there in the first frame after a resize.
        // Evenly mixed stripes give about 128, while bands would reach beyond 90 or 165.
        waitFor([&] {
            const auto [darkest, lightest] = greysAlong(50, 2, width - 2);
            return darkest > 90 && lightest < 165;
        });
    }
}

TEST_F(Painting, ANineSliceKeepsItsRim) {
    QImage frame(8, 8, QImage::Format_RGB32);
    frame.fill(Qt::red);
    // The temporary painter ends with this statement, so the frame is finished before a Texture is
    // made from it. It leaves a red rim 2 pixels wide around 4 by 4 blue ones.
    QPainter(&frame).fillRect(2, 2, 4, 4, Qt::blue);
    stage().add<Image>(Skin::nineSlice(Texture(frame), {2, 2, 4, 4}))->setSize(300, 200);

    // The rim stays 2 wide at 300 by 200: the right one covers 298 to 300 and the blue starts at 2
    // and ends at 298, so the points lie close to either side of the border.
    for (const QPointF rim : {QPointF(1, 1), QPointF(150, 1), QPointF(298.4, 100), QPointF(298.4, 198.4)})
        EXPECT_EQ(colourAt(rim), QColor(Qt::red));
    for (const QPointF centre : {QPointF(2, 2), QPointF(297, 197)})
        EXPECT_EQ(colourAt(centre), QColor(Qt::blue));
}

TEST_F(Painting, ASurfacePaintsAllItsContentOnlyForANewSize) {
    struct Boxes : RenderSurface {
        QList<QRectF> boxes;
        mutable int paintings = 0;

        // Paints just the new box through addContent, and also stores it, since paintContent has
        // to repeat the whole content when the surface is painted anew.
        void addBox(const QRectF& box) {
            boxes.append(box);
            addContent(box, [&](QPainter& painter) { painter.fillRect(box, Qt::green); });
        }
        bool hasContent() const override { return !boxes.isEmpty(); }
        void paintContent(QPainter& painter) const override {
            ++paintings;
            for (const QRectF& box : boxes)
                painter.fillRect(box, Qt::green);
        }
    };
    auto* surface = stage().add<Boxes>();
    surface->setSize(1000, 1000);
    surface->setScale(0.2);

    surface->addBox({0, 0, 100, 100});
    EXPECT_EQ(colourAt({10, 10}), QColor(Qt::green));
    // At a scale of 0.2 this box covers 100 to 120 on the screen. It must show up without another
    // full painting, so the count stays at 1.
    surface->addBox({500, 500, 100, 100});
    EXPECT_EQ(colourAt({110, 110}), QColor(Qt::green));
    EXPECT_EQ(surface->paintings, 1);

    surface->setScale(0.6);
    EXPECT_EQ(colourAt({330, 330}), QColor(Qt::green));
    // The box now starts at 500 * 0.6 = 300. Its middle is green at once, but the clean edge
    // between 299 and 300 comes with the second full painting, which may take a while.
    waitFor([] { return colourAt({300, 330}) == Qt::green && colourAt({299, 330}) == Qt::black; });
    EXPECT_EQ(surface->paintings, 2);
}

TEST_F(Painting, AShapeIsPaintedToTheEdgeOfItsPenAndLeavesNothingBehind) {
    QPainterPath line({100, 100});
    line.lineTo(200, 100);
    auto* shape = stage().add<Shape>();
    // Lets the shape settle while it is empty, so that the path has to enlarge something already
    // on the stage.
    settle();
    shape->setPath(line, QPen(Qt::green, 40));
    // The pen is 40 wide and reaches 20 to either side of the line, from 80 to 120, so 118 is
    // painted although it lies well off the path.
    EXPECT_EQ(colourAt({150, 118}), QColor(Qt::green));
    shape->clear();
    EXPECT_EQ(colourAt({150, 118}), QColor(Qt::black));
}

TEST_F(Painting, AnImageLoaderFitsItsPictureAndCanGreyIt) {
    auto* loader = stage().add<ImageLoader>();
    loader->setSize(200, 200);
    loader->setSource(Texture::fromColor({20, 10}, Qt::red));
    // The 20 by 10 picture grows tenfold to 200 by 100 and is centred, so it covers 50 to 150 in
    // height: 45 is bare and 55 is red.
    EXPECT_EQ(colourAt({100, 45}), QColor(Qt::black));
    EXPECT_EQ(colourAt({100, 55}), QColor(Qt::red));

    loader->setColorFilter(ImageLoader::ColorFilter::Grey);
    EXPECT_EQ(colourAt({100, 55}).saturation(), 0);
    loader->setColorFilter(ImageLoader::ColorFilter::None);
    EXPECT_EQ(colourAt({100, 55}), QColor(Qt::red));
}

TEST_F(Painting, APaintCacheShowsAMovingGroupSharpWithoutPaintingItsPartsAndFollowsTheirChanges) {
    struct Counted : Image {
        using Image::Image;
        int paintings = 0;
        void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override {
            ++paintings;
            Image::paint(painter, option, widget);
        }
    };
    auto* group = stage().add<DisplayObject>();
    // The item takes ownership of its effect, as QGraphicsItem does, so nothing here deletes the
    // cache.
    group->setGraphicsEffect(new PaintCache(group));
    auto* part = group->add<Counted>(Texture(stripes({100, 40}), ratio));
    settle();
    for (int step = 1; step <= 5; ++step) {
        group->setPos(step * 10.4, step * 0.6);
        settle();
    }
    // Five moves, up to (52, 3), have reused the first painting. A new skin costs one more, and
    // the move back to (0, 0) none.
    EXPECT_EQ(part->paintings, 1);
    EXPECT_EQ(greysAlong(20, 60, 150), std::pair(0, 255)) << "blurred";

    part->setSkin(Texture::fromColor({100, 40}, Qt::red));
    settle();
    EXPECT_EQ(colourAt({100, 20}), QColor(Qt::red));
    group->setPos(0, 0);
    settle();
    EXPECT_EQ(part->paintings, 2);
    EXPECT_EQ(colourAt({50, 20}), QColor(Qt::red));

    // Held while it moves, a change waits for the end of the move.
    auto* cache = static_cast<PaintCache*>(group->graphicsEffect());
    cache->hold(true);
    part->setSkin(Texture::fromColor({100, 40}, Qt::blue));
    for (int step = 1; step <= 3; ++step) {
        group->setPos(step * 10, 0);
        settle();
    }
    EXPECT_EQ(part->paintings, 2);
    EXPECT_EQ(colourAt({50, 20}), QColor(Qt::red));
    // Letting go must bring the waiting change by itself: one painting, and the blue appears
    // without another move.
    cache->hold(false);
    settle();
    EXPECT_EQ(part->paintings, 3);
    EXPECT_EQ(colourAt({50, 20}), QColor(Qt::blue));
}

} // namespace
} // namespace tavelo::test
