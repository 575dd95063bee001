/*
 * Makes a narrated film from a node whose children are shots. Each shot's text is spoken first,
 * because the length of the speech decides how many frames the shot has. Lettering and sprites are
 * turned into images once per shot and then only composited over the shared backdrop. The encoder
 * pulls the frames one at a time through a callback, so they never all sit in memory.
 */
#include "sample/Film.h"

#include "sample/Art.h"
#include "sample/Canvas.h"
#include "sample/Studio.h"

#include <QEasingCurve>
#include <QPainter>

namespace tavelo::sample {
namespace {

constexpr QRect FRAME(0, 0, 1024, 552); // the shape of the reader's video area, which stretches whatever it plays
constexpr int FRAME_RATE = 25;
constexpr int SOUND_BYTES_PER_FRAME = Studio::BYTES_PER_SECOND / FRAME_RATE;
constexpr int PAUSE_FRAMES = 15;

struct Move {
    QImage sprite;
    QLineF path;
    qreal seconds;
    int count;
};

struct Shot {
    int frames;
    QImage lettering;
    std::vector<Move> moves;
};

QImage letteringOf(const Node& shot) {
    Canvas canvas;
    const TextStyle title{.size = 32, .weight = QFont::Bold, .align = Qt::AlignHCenter};
    // The 56 leaves 28 at each end, the radius of the tag's corners, so the title stays clear of
    // the curves.
    QRectF tag(0, 20, Canvas::textWidth(shot["title"], title) + 56, 56);
    tag.moveRight(FRAME.width() - 24);
    canvas.panel(tag, 28, SUNSHINE, QPen(PAPER, 3));
    canvas.centredText(shot["title"], tag, title);

    const QRectF strip(0, FRAME.height() - 64, FRAME.width(), 64);
    canvas.panel(strip, 0, QColor(16, 28, 48, 200));
    canvas.centredText(shot.text, strip, {.size = 29, .colour = PAPER, .align = Qt::AlignHCenter, .leading = 1});
    // Transparent where nothing is drawn, so that the whole frame can be laid over the moving
    // sprites.
    return canvas.toImage(FRAME, FRAME.size(), Qt::transparent);
}

Move moveOf(const Node& move, const QTransform& toFrame) {
    // Sizes and paths are given in the backdrop's own coordinates. The scale is the same both
    // ways, so m11 alone converts a length.
    const int side = qRound(move.number("size") * toFrame.m11());
    const QRect square(0, 0, side, side);
    Canvas canvas;
    canvas.sprite(move["sprite"], square);
    return {canvas.toImage(square, square.size(), Qt::transparent),
            toFrame.map(QLineF(move.point("from"), move.point("to"))), move.number("seconds"),
            int(move.number("count", 1))};
}

// Takes the image by value: painting detaches the copy, and the backdrop stays unpainted for the
// next frame.
QByteArray drawFrame(QImage image, const Shot& shot, int frame) {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (const Move& move : shot.moves) {
        const bool loops = move.seconds > 0;
        for (int i = 0; i < move.count; ++i) {
            // A loop repeats every `seconds`, with its sprites spread evenly over the period: at 4
            // seconds a round is 100 frames, so at frame 75 two sprites stand at 0.75 and 0.25.
            // With zero seconds the move runs once, eased over the whole shot.
            const qreal progress =
                loops ? std::fmod(frame / (move.seconds * FRAME_RATE) + qreal(i) / move.count, 1)
                      : QEasingCurve(QEasingCurve::InOutSine).valueForProgress(qreal(frame) / shot.frames);
            // A looping sprite fades at both ends, which hides its jump back.
            painter.setOpacity(loops ? std::min(1.0, 6 * std::min(progress, 1 - progress)) : 1);
            painter.drawImage(squareAround(move.path.pointAt(progress), move.sprite.width()), move.sprite);
        }
    }
    painter.setOpacity(1);
    painter.drawImage(0, 0, shot.lettering);
    painter.end();
    // Copies the pixels, since the image ends with this call. At four bytes a pixel the rows have
    // no padding, which raw video needs.
    return {reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()};
}

} // namespace

QByteArray makeFilm(const Node& video) {
    const Studio studio;
    // The byte order must match the rgb0 that the encoder's options name.
    const QImage backdrop = art::picture(video["art"], FRAME.size()).convertToFormat(QImage::Format_RGBX8888);
    const QTransform toFrame = art::placement(video["art"], FRAME);

    std::vector<Shot> shots;
    QByteArray sound;
    for (const Node& node : video.children) {
        const QByteArray speech = studio.speak(video["voice"], node.text);
        // Whole frames of speech plus the pause: 50.4 frames of sound give 50 + 15 = 65. The pause
        // also keeps the count above zero, which drawFrame() divides by.
        Shot shot{int(speech.size() / SOUND_BYTES_PER_FRAME) + PAUSE_FRAMES, letteringOf(node), {}};
        // Silence fills the sound up to exactly the shot's frames, so that each later shot starts
        // in step with its speech.
        sound += speech.leftJustified(shot.frames * SOUND_BYTES_PER_FRAME, '\0');
        for (const Node& move : node.children)
            shot.moves.push_back(moveOf(move, toFrame));
        shots.push_back(std::move(shot));
    }

    auto shot = shots.cbegin();
    int frame = 0;
    const auto nextFrame = [&] {
        // A single step is enough, as no shot is empty. The test for the end comes first, because
        // the iterator may not be read there.
        if (shot != shots.cend() && frame == shot->frames) {
            ++shot;
            frame = 0;
        }
        // An empty array marks the end of the film. The closure holds an iterator into `shots`,
        // which must not change from here on.
        return shot == shots.cend() ? QByteArray() : drawFrame(backdrop, *shot, frame++);
    };
    // A key frame every second keeps seeking quick.
    const QString options = QString("-f rawvideo -pix_fmt rgb0 -s %1x%2 -r %3 -i - %4 -c:v flv -q:v 3 -g %3")
                                .arg(FRAME.width())
                                .arg(FRAME.height())
                                .arg(FRAME_RATE)
                                .arg(studio.soundInput(sound));
    studio.encode(options, "film.flv", nextFrame);
    return studio.take("film.flv");
}

} // namespace tavelo::sample
