/*
 * Loads pictures and atlases through the queue of the asset manager, and decodes single pictures
 * directly where the reason of a refusal matters. Test files are written to the sandbox, queued
 * and then loaded, with progress arriving later through the event loop. A file that fails is not
 * reported by the queue: it shows only in the texture or atlas that is missing afterwards.
 */
#include "platform/display/AssetManager.h"
#include "platform/system/Background.h"
#include "support/Sandbox.h"
#include "support/TraceRecorder.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QtEndian>

namespace tavelo::test {
namespace {

QByteArray picture(QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The one blue pixel, in the top right corner, tells whether a region was cut from the right
    // place.
    image.setPixelColor(size.width() - 1, 0, Qt::blue);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

struct Assets : Sandbox {
    AssetManager assets;

    QString file(const QString& name, const QByteArray& bytes) {
        writeFile(path(name), bytes);
        return path(name);
    }

    // Progress must not arrive while loadQueue() is still running, and the final 1 must come
    // exactly once, also for an empty queue. Callers may look up textures as soon as this returns.
    QList<double> load() {
        QList<double> ratios;
        assets.loadQueue(&assets, [&](double ratio) { ratios.append(ratio); });
        EXPECT_TRUE(ratios.isEmpty());
        waitFor([&] { return ratios.contains(1); });
        EXPECT_EQ(ratios.count(1), 1);
        return ratios;
    }
};

TEST_F(Assets, AreNamedAfterTheirFilesAndPairedIntoAtlases) {
    assets.enqueue(file("3.jpg", picture({30, 20}, "jpeg")));
    assets.enqueue(file("sheet.png", picture({40, 10}, "png")));
    assets.enqueue(file("sheet.xml", R"(<TextureAtlas>
        <SubTexture name="right" x="30" y="0" width="10" height="10"/>
        <SubTexture name="fine" x="0" y="0" width="10" height="10" density="2"/>
        <SubTexture name="outside" x="35" y="0" width="10" height="10"/>
        <SubTexture name="absurd" x="-1e99" y="nan" width="inf" height="10"/></TextureAtlas>)"));
    assets.enqueueBytes("cover_7", picture({5, 8}, "jpeg"));
    // Four entries but three steps: the XML of the sheet adds none of its own.
    EXPECT_EQ(load(), QList<double>({1.0 / 3, 2.0 / 3, 1}));

    EXPECT_EQ(assets.getTexture("3").size(), QSizeF(30, 20));
    EXPECT_EQ(assets.getTexture("cover_7").size(), QSizeF(5, 8));
    const auto atlas = assets.getTextureAtlas("sheet");
    ASSERT_TRUE(atlas);
    // "outside" would end at 35 + 10 = 45 in a sheet 40 wide, and "absurd" has no usable numbers.
    // Both are left out without spoiling the rest of the atlas.
    EXPECT_EQ(atlas->names().size(), 2);
    // A density of 2 halves the size: 10 pixels become 5 units.
    EXPECT_EQ(atlas->getTexture("fine").size(), QSizeF(5, 5));

    const Texture region = atlas->getTexture("right");
    assets.removeTextureAtlas("sheet");
    EXPECT_FALSE(assets.getTextureAtlas("sheet"));
    // The region starts at x = 30, so its pixel 9 is the sheet's pixel 39, the blue one. It must
    // still be readable after the atlas has been removed.
    EXPECT_EQ(region.image().pixelColor(9, 0), QColor(Qt::blue));
}

TEST_F(Assets, AQueueEndsAlsoWhenEveryFileFails) {
    EXPECT_EQ(load(), QList<double>({1}));
    assets.enqueue(file("stale.jpg", picture({8, 8}, "jpeg")));
    load();

    assets.enqueue(path("missing.jpg"));
    // Has the name of a texture that is already loaded. The failure must take the old picture away
    // and not leave it to pass for the new one.
    assets.enqueue(file("stale.jpg", "not a picture"));
    assets.enqueue(file("cut.png", picture({8, 8}, "png")));
    assets.enqueue(file("cut.xml", "<TextureAtlas><SubTexture"));
    load();
    EXPECT_FALSE(assets.getTexture("missing"));
    EXPECT_FALSE(assets.getTexture("stale"));
    EXPECT_FALSE(assets.getTextureAtlas("cut"));
}

TEST_F(Assets, AQueueIsDroppedWithItsOwnerAndLeavesOthersAlone) {
    auto owner = std::make_unique<QObject>();
    assets.enqueue(file("dropped.jpg", picture({8, 8}, "jpeg")));
    assets.loadQueue(owner.get(), [](double) { ADD_FAILURE() << "progress after the owner's end"; });
    // Lets the background work finish while the event loop stands still. The results are then
    // ready but not delivered when the owner goes, and the next load() would bring them out if
    // they were not dropped.
    backgroundPool().waitForDone();
    owner.reset();

    assets.enqueue(file("kept.jpg", picture({8, 8}, "jpeg")));
    load();
    EXPECT_FALSE(assets.getTexture("dropped"));
    EXPECT_TRUE(assets.getTexture("kept"));
}

TEST_F(Assets, WhatIsNotAPictureIsRefusedWithoutAWordInTheLog) {
    // Must exist before the first decoding, since it gathers the log lines that take() returns.
    const TraceRecorder readers("Not a", TraceRecorder::Source::AnyLog);
    for (const QByteArray& bytes : {QByteArray(), QByteArray("<html><body>Sign in to the school network</body></html>"),
                                    QByteArray(R"({"error": "no"})"), QByteArray("GIF89a\x01\x00\x01\x00")}) {
        SCOPED_TRACE(bytes.constData());
        EXPECT_FALSE(decodeImage(bytes));
    }
    EXPECT_EQ(TraceRecorder::take(), QStringList());
}

TEST_F(Assets, APictureOfAbsurdDimensionsIsRefused) {
    QByteArray jpeg = picture({8, 8}, "jpeg");
    // Finds the frame header of a baseline JPEG. Two bytes of marker, two of length and one of
    // precision come before the height, hence 5, and the width follows 2 bytes later.
    char* dimensions = jpeg.data() + jpeg.indexOf("\xFF\xC0") + 5;
    qToBigEndian<quint16>(7500, dimensions);
    // The header now claims 7500 x 7500, over 56 million pixels, while the data is still that of
    // an 8 x 8 picture. The refusal has to come from the claimed size.
    qToBigEndian<quint16>(7500, dimensions + 2);
    const Result<QImage> image = decodeImage(jpeg);
    ASSERT_FALSE(image);
    EXPECT_TRUE(image.error().message.contains("too large"));
}

TEST_F(Assets, AJpegCutShortIsRefusedWhereverItEnds) {
    QImage image(120, 90, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 2, y * 2, (x * y) % 256));
    }
    const auto encode = [&](bool progressive) {
        QBuffer buffer;
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(progressive);
        EXPECT_TRUE(writer.write(image));
        return buffer.data();
    };
    // Metadata with a picture of its own, whose end marker is not that of the whole.
    QByteArray withThumbnail = encode(false);
    const QByteArray thumbnail = picture({4, 4}, "jpeg");
    // Two bytes of marker, two for the length and six of "Exif" with its zeros make 10. The count
    // is given because the text contains zeros.
    QByteArray segment("\xFF\xE1\0\0Exif\0\0", 10);
    segment += thumbnail;
    // The length field counts itself but not the marker before it, hence the 2 taken off.
    qToBigEndian<quint16>(quint16(segment.size() - 2), segment.data() + 2);
    // Offset 2 is right behind the start marker, where metadata segments belong.
    withThumbnail.insert(2, segment);

    for (const QByteArray& whole : {encode(false), encode(true), withThumbnail}) {
        ASSERT_TRUE(decodeImage(whole));
        EXPECT_TRUE(decodeImage(whole + QByteArray(100, '\0'))) << "what follows the end is no part of it";
        // The first cut removes just the two bytes of the end marker. In the picture with a
        // thumbnail another end marker remains earlier on, and finding that one must not be
        // enough.
        for (const qsizetype end : {whole.size() - 2, whole.size() * 3 / 4, whole.size() / 2, qsizetype(400)}) {
            const Result<QImage> cut = decodeImage(whole.left(end));
            ASSERT_FALSE(cut) << end << " of " << whole.size();
            EXPECT_TRUE(cut.error().message.contains("cut short"));
        }
    }
}

TEST_F(Assets, APictureFileBeyondTheLimitIsRefusedUnread) {
    // A small picture with nothing after it but a hole in the file: a decoder would take it, and reading it would
    // take all of its bytes.
    for (const qint64 size : {MAX_IMAGE_BYTES, MAX_IMAGE_BYTES + 1}) {
        QFile file(path(QString("%1.jpg").arg(size)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(picture({8, 8}, "jpeg"));
        // Extends the file without writing the bytes. The two files differ by one byte in size,
        // and the limit itself is still accepted.
        ASSERT_TRUE(file.resize(size));
        file.close();
        assets.enqueue(file.fileName());
    }
    load();
    EXPECT_TRUE(assets.getTexture(QString::number(MAX_IMAGE_BYTES)));
    EXPECT_FALSE(assets.getTexture(QString::number(MAX_IMAGE_BYTES + 1)));
    // Read once more directly, because the queue does not tell why a file was left out.
    const Result<QImage> image = readImage(path(QString("%1.jpg").arg(MAX_IMAGE_BYTES + 1)));
    ASSERT_FALSE(image);
    EXPECT_TRUE(image.error().message.contains("too large"));
}

} // namespace
} // namespace tavelo::test
