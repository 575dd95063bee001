#include "popups/book/BlackBoardPopup.h"

#include "platform/display/AssetManager.h"
#include "platform/display/Stage.h"
#include "platform/kit/ImageLoader.h"
#include "platform/system/Background.h"
#include "platform/system/Runtime.h"
#include "platform/system/Trace.h"
#include "popups/book/PopupHeader.h"
#include "view/book/drawing/DrawingBlackboardImage.h"
#include "view/panels/base/Cells.h"

namespace tavelo {
namespace {

constexpr qreal HEADER_HEIGHT = 100 * TaveloTheme::scale;

Texture readBoard(const QString& path) {
    Result<QImage> picture = readImage(path);
    if (!picture) {
        qCWarning(trace).noquote() << "Cannot show the blackboard -" << picture.error().message;
        return {};
    }
    return Texture(std::move(*picture));
}

} // namespace

BlackBoardPopup::BlackBoardPopup() {
    setClipsContent(true);
    add<LayoutGroup>(TaveloTheme::POPUP_DARK_BG, Anchors::fill());

    // The board and its drawing lie between the header and the tools, which are added last to stay above them.
    _board = add<ImageLoader>();
    _board->setAspectRatioMode(Qt::IgnoreAspectRatio);
    _drawing = add<DrawingBlackboardImage>(300, 300);
    _drawing->setPos(0, HEADER_HEIGHT);
    _drawing->setCurrentColor(CHALK_COLOR);

    PopupHeader header(*this);
    header.title()->setText(TITLE);
    header.closeButton()->addEventListener(Event::TRIGGERED, this, &BlackBoardPopup::close);

    // On the popup's own background, which the pen buttons' skins are made for.
    auto* tools = add<LayoutGroup>(StyleName(), Anchors{.left = 0, .bottom = 0});
    tools->setLayout(HorizontalLayout{});
    auto* group = make<ToggleGroup>();
    // What the listener needs is copied by name: GCC 12 can give a nested lambda a wrong `this`.
    const auto addTool = [this, tools, group](StyleName style, const char* wordKey,
                                              void (PenLayer::*start)(DisplayObject*)) {
        auto* button = addCell<ToggleButton>(*tools, style, wordKey);
        group->add(button);
        button->addEventListener(Event::TRIGGERED, this,
                                 [drawing = _drawing, board = _board, start = start] { (drawing->*start)(board); });
        return button;
    };
    _penButton = addTool(TaveloTheme::PEN_FREE_BUTTON2, "button_pen_free", &PenLayer::startFreeDrawing);
    addTool(TaveloTheme::PEN_DIRECT_BUTTON, "button_pen_direct", &PenLayer::startDirectDrawing);
    addTool(TaveloTheme::UN_SELECT_BUTTON, "button_unselect", &PenLayer::startDeleteDrawing);

    _board->setAnchors({.top = nextTo(header.band()), .left = 0, .right = 0, .bottom = nextTo(tools)});

    addEventListener(Event::ADDED_TO_STAGE, this, &BlackBoardPopup::onAdded);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &BlackBoardPopup::onRemoved);
}

void BlackBoardPopup::setSize(qreal width, qreal height) {
    BaseAnimatedPopup::setSize(width, height);
    _drawing->setImageSize(width, height - HEADER_HEIGHT - CELL);
}

void BlackBoardPopup::onAdded() {
    // Sized only at the opening, a board left larger than a window that has shrunk would hold its close button out of
    // reach.
    stage()->addEventListener(Event::RESIZE, this, &BlackBoardPopup::fitStage);
    fitStage();
    loadBoard();
    _penButton->setSelected(true);
    _drawing->startFreeDrawing(_board);
}

void BlackBoardPopup::onRemoved() {
    ++_showing;
    _board->setSource(Texture());
    _drawing->stopDrawing();
}

void BlackBoardPopup::fitStage() {
    if (stage() && stage()->size() != size())
        setSize(stage()->width(), stage()->height());
}

void BlackBoardPopup::close() {
    // The picture goes once the popup has faded.
    removeFromParentWithAnimation();
    _drawing->stopDrawing();
}

void BlackBoardPopup::loadBoard() {
    const QString path = Runtime::current().folders().application + "/assets/blackboard.jpg";
    runInBackground(
        this, [path] { return readBoard(path); },
        [this, showing = _showing](const Texture& board) {
            if (showing == _showing)
                _board->setSource(board);
        });
}

} // namespace tavelo
