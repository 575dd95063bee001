// What the quiz module offers: one quiz movie, run by a movie player in a web engine of its own, in a box of the
// window above everything that the stage draws. Only `QuizPlayer` talks to it; the module, which holds the web engine,
// is loaded at the first quiz.
//
// The header has no code of its own, so that the module needs nothing of the program but Qt.
#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

class QWidget;

namespace tavelo {

class QuizEngine {
public:
    struct Setup {
        /// The window whose stage the movie lies over.
        QWidget* window = nullptr;
        /// The movie player's own files.
        QString playerFolder;
        /// A whole movie file, plain.
        QByteArray movie;
    };

    /// Called on the thread that made the engine, never from within a call of the engine.
    class Listener {
    public:
        /// The movie has been read and shows.
        virtual void quizLoaded() = 0;
        /// Nothing will show.
        virtual void quizFailed(const QString& reason) = 0;
        virtual void traceMessage(const QString& message) = 0;

    protected:
        ~Listener() = default;
    };

    /// Stops the movie, its sounds and its code at once, however busy that code is.
    virtual ~QuizEngine() = default;

    /// In the window's coordinates. An empty box hides the movie.
    virtual void setGeometry(const QRect& box) = 0;
    /// Above the window's other layers.
    virtual void raise() = 0;
    /// The process that runs the movie's code, or 0 while there is none.
    virtual qint64 processId() const = 0;
};

/// The function that the module offers, under the name "tavelo_create_quiz_engine". The movie starts loading at once.
/// It gives null, and has told the listener why, where the web engine cannot start.
using CreateQuizEngine = QuizEngine*(const QuizEngine::Setup* setup, QuizEngine::Listener* listener);

} // namespace tavelo
