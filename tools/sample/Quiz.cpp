/*
 * Draws the screens of a quiz ahead of time, hands them to the Haxe compiler as resources and
 * returns the bytes of the finished movie. The drawing functions share the coordinates of STAGE:
 * questionScreen and scoreScreen build on blankScreen, while verdictStrip fills just the foot,
 * which is cut out when it is encoded. A JSON plan goes along with the pictures and gives the
 * correct answers and the rectangles used in the drawing. The compiler reads all of this from the
 * studio's folder, so it runs last.
 */
#include "sample/Quiz.h"

#include "sample/Canvas.h"
#include "sample/Studio.h"
#include "sample/Support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tavelo::sample {
namespace {

constexpr QRect STAGE(0, 0, 1024, 718); // the room under the header of the reader's quiz popup
constexpr QRect FOOT(0, 598, 1024, 120);
constexpr QRect BUTTON(780, 624, 204, 68);
// A fourth frame from answerFrame would reach from 582 to 674 and cut into FOOT, which begins at
// 598.
constexpr size_t MOST_ANSWERS = 3;
constexpr QColor RIGHT(0x1f, 0x92, 0x54);
constexpr QColor WRONG(0xd1, 0x49, 0x5b);

// Index 2, the last one allowed, gives a frame from 472 to 564, which ends level with the picture
// in questionScreen.
QRect answerFrame(size_t index) {
    return {400, 252 + int(index) * 110, 584, 92};
}

QJsonObject toJson(const QRect& rect) {
    return {{"x", rect.x()}, {"y", rect.y()}, {"width", rect.width()}, {"height", rect.height()}};
}

TextStyle centred(qreal size, const QColor& colour) {
    return {.size = size, .colour = colour, .weight = QFont::Bold, .align = Qt::AlignHCenter};
}

Canvas blankScreen(const Node& quiz, const QString& progress) {
    const QColor accent(quiz["colour"]);
    const QRectF head(40, 0, STAGE.width() - 80, 76);
    Canvas canvas;
    canvas.panel(STAGE, 0, tint(accent, 0.09f));
    canvas.panel({0, 0, STAGE.width(), head.height()}, 0, accent);
    canvas.centredText(quiz["title"], head, {.size = 32, .colour = PAPER, .weight = QFont::Bold});
    canvas.centredText(progress, head,
                       {.size = 32, .colour = SUNSHINE, .weight = QFont::Bold, .align = Qt::AlignRight});
    return canvas;
}

void drawButton(Canvas& canvas, const QString& label) {
    canvas.panel(BUTTON, BUTTON.height() / 2.0, SUNSHINE);
    canvas.centredText(label, BUTTON, centred(30, INK));
}

Canvas questionScreen(const Node& quiz, size_t index) {
    const Node& question = quiz.children[index];
    const QColor accent(quiz["colour"]);
    Canvas canvas = blankScreen(quiz, QString("%1 / %2").arg(index + 1).arg(quiz.children.size()));
    canvas.centredText(question.text, {40, 96, 944, 136}, {.size = 44, .weight = QFont::Bold, .leading = 1.2});

    const QRectF picture(40, 252, 312, 312);
    canvas.panel(picture, 32, tint(accent, 0.22f));
    canvas.sprite(question["sprite"], squareAround(picture.center(), 250));
    for (size_t i = 0; i < question.children.size(); ++i) {
        const QRectF frame = answerFrame(i);
        // The disc covers 21 to 75 pixels from the frame's left edge, so the answer's text, which
        // starts at 96, stays clear of it.
        const QRectF key = squareAround({frame.left() + 48, frame.center().y()}, 54);
        canvas.panel(frame, 20, PAPER, QPen(tint(accent, 0.4f), 2));
        canvas.panel(key, 27, accent);
        canvas.centredText(QString::number(i + 1), key, centred(30, PAPER));
        canvas.centredText(question.children[i].text, frame.adjusted(96, 0, -16, 0), {.size = 34, .leading = 1.1});
    }
    canvas.centredText(quiz["help"], FOOT, {.size = 26, .colour = FAINT_INK, .align = Qt::AlignHCenter});
    return canvas;
}

// Draws at the place the strip has on the stage. The text ends at 754, short of the button at 780.
Canvas verdictStrip(const Node& quiz, const Node& question, const QString& verdict, const QColor& colour) {
    Canvas canvas;
    canvas.panel(FOOT, 0, colour);
    canvas.centredText(QString("*%1* %2").arg(verdict, question["why"]), QRectF(FOOT).adjusted(40, 0, -270, 0),
                       {.size = 30, .colour = PAPER, .leading = 1.2});
    drawButton(canvas, quiz["next"]);
    return canvas;
}

Canvas scoreScreen(const Node& quiz, size_t score) {
    const size_t total = quiz.children.size();
    const QColor accent(quiz["colour"]);
    Canvas canvas = blankScreen(quiz, {});
    canvas.centredText(quiz["result"], {0, 130, STAGE.width(), 70}, centred(48, INK));
    canvas.centredText(QString("%1 / %2").arg(score).arg(total), {0, 210, STAGE.width(), 190}, centred(160, accent));
    for (size_t i = 0; i < total; ++i) {
        // Centres the row: four discs lie at 317, 447, 577 and 707. Both numbers become qreal
        // before the subtraction, since unsigned ones would wrap round for the discs left of the
        // middle.
        const QPointF centre(STAGE.width() / 2.0 + (qreal(i) - qreal(total - 1) / 2) * 130, 490);
        canvas.panel(squareAround(centre, 116), 58, i < score ? accent : tint(accent, 0.2f));
        if (i < score)
            canvas.sprite("star", squareAround(centre, 92));
    }
    drawButton(canvas, quiz["again"]);
    return canvas;
}

// The index counts from 0, so a mark on the second answer gives 1, though its key shows 2. A
// question without answers throws too, as none of them is correct.
int correctAnswer(const Node& question) {
    const auto isCorrect = [](const Node& answer) { return answer.has("correct"); };
    if (question.children.size() > MOST_ANSWERS || std::ranges::count_if(question.children, isCorrect) != 1)
        throw Error("a question needs at most three answers, exactly one of them correct: " + question.text);
    return int(std::ranges::find_if(question.children, isCorrect) - question.children.begin());
}

/// Two fading notes, one after the other.
void recordChime(const Studio& studio, const QString& name, int firstHertz, int secondHertz) {
    // The pitch changes at 0.15 seconds, while the fading runs on from the start. The expression
    // holds no spaces because encode splits its options at them, and the quotes keep its commas
    // from separating filters.
    const QString wave = QString("0.4*sin(2*PI*t*if(lt(t,0.15),%1,%2))*exp(-5*t)").arg(firstHertz).arg(secondHertz);
    studio.encode("-f lavfi -i aevalsrc='" + wave + "':d=0.7", name);
}

} // namespace

QByteArray makeQuiz(const Node& quiz) {
    // The folder goes when this function ends, so the movie must be read into memory before that.
    const Studio studio;
    const QString classPath = SOURCE_DIR "/quiz";
    QStringList arguments{
        "--class-path", classPath,  "--main",        "Quiz",
        "--swf",        "quiz.swf", "--swf-version", "11",
        "--dce",        "full",     "--swf-header",  QString("%1:%2:30:FFFFFF").arg(STAGE.width()).arg(STAGE.height())};
    // A resource is given as file@name. The bare file name is found because run starts the
    // compiler inside the studio's folder.
    const auto embed = [&](const QString& name, const QByteArray& bytes) {
        studio.put(name, bytes);
        arguments << "--resource" << name + '@' + name;
    };
    const auto embedPicture = [&](const QString& name, size_t index, const Canvas& canvas, const QRect& area) {
        embed(name + QString::number(index), encodeImage(canvas.toImage(area, area.size()), "PNG"));
    };

    QJsonArray questions;
    for (size_t i = 0; i < quiz.children.size(); ++i) {
        const Node& question = quiz.children[i];
        QJsonArray answers;
        // The same answerFrame places the drawn answers, so plan and picture agree.
        for (size_t answer = 0; answer < question.children.size(); ++answer)
            answers << toJson(answerFrame(answer));
        questions << QJsonObject{{"answers", answers}, {"correct", correctAnswer(question)}};
        embedPicture("question", i, questionScreen(quiz, i), STAGE);
        embedPicture("right", i, verdictStrip(quiz, question, quiz["right"], RIGHT), FOOT);
        embedPicture("wrong", i, verdictStrip(quiz, question, quiz["wrong"], WRONG), FOOT);
    }
    // There is one more score than there are questions: four questions give score0 to score4.
    for (size_t score = 0; score <= quiz.children.size(); ++score)
        embedPicture("score", score, scoreScreen(quiz, score), STAGE);
    const QJsonObject plan{{"questions", questions}, {"foot", toJson(FOOT)}, {"button", toJson(BUTTON)}};
    embed("plan", QJsonDocument(plan).toJson(QJsonDocument::Compact));

    // The notes rise for a right answer and fall for a wrong one. Unlike the pictures, the sounds
    // just lie in the folder and are not named among the arguments.
    recordChime(studio, "right.mp3", 660, 990);
    recordChime(studio, "wrong.mp3", 260, 196);
    studio.run(HAXE, arguments);
    return studio.take("quiz.swf");
}

} // namespace tavelo::sample
