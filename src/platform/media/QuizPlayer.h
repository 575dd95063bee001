// Shows one quiz movie from bytes in memory, in a box of the window above everything that the stage draws. Its code
// runs in a web engine of its own, apart from the program's files, network, clipboard and desktop, and in another
// process, so that a movie that never stops cannot hold up the window.
//
// The engine lives in a module that is loaded at the first movie, so a reader that opens no quiz never pays for it.
// Where the module cannot be had, the trace says why and nothing shows.
#pragma once

#include "platform/display/EventDispatcher.h"
#include "platform/media/QuizEngine.h"

#include <memory>

namespace tavelo {

class QuizPlayer : public QObject, public EventDispatcher, private QuizEngine::Listener {
    Q_OBJECT

public:
    static constexpr auto MODULE_NAME = "tavelo_quiz";
    /// Where the movie player's files lie, under the application's folder.
    static constexpr auto PLAYER_FOLDER = "player";

    explicit QuizPlayer(QObject* parent = nullptr);
    ~QuizPlayer() override;

    /// Replaces the movie that was there, and raises `Event::COMPLETE` once the new one has loaded. Gives false where
    /// no movie can be shown.
    bool load(QByteArray movie);
    /// Stops the movie, and lets go of it. No `Event::COMPLETE` comes after this.
    void unload();
    bool isLoaded() const { return bool(_engine); }

    /// In the stage's coordinates, which are the window's. An empty box hides the movie.
    void setGeometry(const QRect& box);
    /// Above any other native layer.
    void raise();
    /// The process that runs the movie's code, or 0 while there is none.
    qint64 processId() const;

private:
    void quizLoaded() override;
    void quizFailed(const QString& reason) override;
    void traceMessage(const QString& message) override;

    std::unique_ptr<QuizEngine> _engine;
};

} // namespace tavelo
