// The quiz movie of one showing: it reads the movie file that a mark names, unscrambles it in memory, learns the
// movie's frame from the file's header, and has the quiz player show it over the stage, fitted into a box.
//
// It raises `Event::COMPLETE` once the movie has loaded. Bytes that are no movie are never handed to the player, so
// the box stays empty for them.
#pragma once

#include "platform/media/QuizPlayer.h"

#include <QSize>

namespace tavelo {

class Window;

class QuizMovieClip : public QObject, public EventDispatcher {
    Q_OBJECT

public:
    /// What the start of a movie file tells. The frame is 0 x 0 for bytes that are no movie.
    struct Header {
        int version = 0;
        QSize frame{0, 0};
        bool actionScript3 = false;
        bool usesNetwork = false;
    };

    /// Reads plain or zlib-compressed movies; it inflates only the few bytes of the header itself.
    static Header readHeader(QByteArrayView movie);
    /// Where a movie's frame lies when it is fitted into the box, keeping its proportions, and centred there. Nothing
    /// for an empty frame.
    static QRect fit(QSize frame, const QRectF& box);

    explicit QuizMovieClip(QObject* parent = nullptr);

    /// Drops the movie held before, and starts loading the movie of the media reference, which must name a file of
    /// the book: a movie runs code, and a file of the user's may have come from anyone.
    void setMc(const QString& reference);
    /// Puts the movie, if there is one, above everything else on the window.
    void addToStage(Window& nativeStage);
    /// Takes the movie off the window, stops it and forgets it.
    void removeFromStage(Window& nativeStage);
    /// Fits the movie into the box, keeping its proportions, and centres it there. Stage coordinates.
    void updatePosition(qreal x, qreal y, qreal width, qreal height);

    bool holdsMovie() const { return _player.isLoaded(); }
    QSize frame() const { return _frame; }
    /// Where the movie lies on the stage; empty until it is placed.
    QRect box() const { return _box; }
    /// The process that runs the movie's code, or 0.
    qint64 processId() const { return _player.processId(); }

private:
    void onLoaded();

    QuizPlayer _player;
    QSize _frame{0, 0};
    QRect _box;
};

} // namespace tavelo
