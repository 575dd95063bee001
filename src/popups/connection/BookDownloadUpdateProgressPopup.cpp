/*
 * Shows a transfer as a bar, a percentage and a size in megabytes. `setInfo` notes the size of the
 * book's package at the start, and each `setPercent` adds the growth it is given to that size, so
 * the owner reports only what has been gained. The popup measures nothing by itself while the
 * transfer runs.
 */
#include "popups/connection/BookDownloadUpdateProgressPopup.h"

#include "events/TaveloEvent.h"
#include "filesystem/BookPackage.h"
#include "platform/kit/ImageLoader.h"
#include "platform/kit/Label.h"
#include "platform/system/Runtime.h"
#include "theme/TaveloTheme.h"
#include "utils/Localization.h"

namespace tavelo {
namespace {

constexpr qreal SCALE = TaveloTheme::scale;
constexpr qreal WIDTH = 1600 * SCALE;
constexpr qint64 MEGABYTE = 1024 * 1024;

} // namespace

BookDownloadUpdateProgressPopup::BookDownloadUpdateProgressPopup() {
    const SkinTextures& skins = TaveloTheme::instance()->textures();
    setSize(WIDTH, 800 * SCALE);
    setBackground(skins.netConnectionPurpleBgSkinTexture);

    auto* picture = add<ImageLoader>(StyleName(), Anchors{.top = 125 * SCALE, .left = 0, .right = 0});
    picture->setSource(TaveloTheme::texture("download_image"));

    // Width and height come in unscaled and are scaled here, while the anchors must be scaled by
    // the caller.
    const auto addLine = [this](StyleName style, Anchors anchors, qreal width, qreal height) {
        auto* label = add<Label>(style, std::move(anchors));
        label->setSize(width * SCALE, height * SCALE);
        label->setPadding({50 * SCALE, 0, 50 * SCALE, 0});
        label->setFitting(Label::Fitting::Shrink);
        return label;
    };
    // Made before the texts, because two of them are anchored to its upper edge. Its size is set
    // by `setPercent`.
    _bar = add<Control>(StyleName(), Anchors{.left = 0, .bottom = 0});
    _bar->setBackground(skins.netConnectionBlueBgSkinTexture);
    _header = addLine(TaveloTheme::NET_CONNECTION_ACTIVATE_HEADER_LABEL, {.top = 0, .left = 0}, 1475, 125);
    _message = addLine(TaveloTheme::NET_CONNECTION_PROGRESS_MESSAGE_LABEL, {.top = 480 * SCALE, .left = 0}, 800, 240);
    // The percentage and the size share one box across the full width of 1600 units.
    _percentText = addLine(TaveloTheme::NET_CONNECTION_PROGRESS_LABEL, {.left = 0, .bottom = nextTo(_bar)}, 1600, 100);
    _sizeText = addLine(TaveloTheme::NET_CONNECTION_SIZE_LABEL, {.left = 0, .bottom = nextTo(_bar)}, 1600, 100);

    add<Button>(TaveloTheme::BOOKSHELF_BUTTON_CLOSE, Anchors{.top = 0, .right = 0})
        ->addEventListener(Event::TRIGGERED, this, [this] { dispatchEvent(TaveloEvent(TaveloEvent::CANCEL)); });

    Desktop& desktop = Runtime::current().desktop();
    addEventListener(Event::ADDED_TO_STAGE, this, [&desktop] { desktop.setIdleMode(Desktop::IdleMode::KeepAwake); });
    addEventListener(Event::REMOVED_FROM_STAGE, this, [&desktop] { desktop.setIdleMode(Desktop::IdleMode::Normal); });

    setMessageText(Localization::getWord("connection_download_progress"));
    setPercent(0);
}

void BookDownloadUpdateProgressPopup::setInfo(const Book& book) {
    _info = book;
    // Must precede `setPercent` below, which reads both the book and this size. It stays fixed for
    // the whole transfer.
    _sizeAtStart = BookPackage(book.id).size();
    setText(book.title);
    setPercent(0);
}

void BookDownloadUpdateProgressPopup::setText(const QString& text) {
    _header->setText(text);
}

void BookDownloadUpdateProgressPopup::setMessageText(const QString& text) {
    _message->setText(text);
}

void BookDownloadUpdateProgressPopup::setPercent(double percent, qint64 growth) {
    // 29 of 100 files are a hair less than 0.29.
    constexpr double ROUNDING_NOISE = 1e-9;
    // The product is cut, not rounded, so 100 % appears only at the end: 0.999 gives 99. In
    // floating point 0.29 * 100 falls just below 29 and would show as 28 without the added noise.
    _percentText->setText(QString::number(int(percent * 100 + ROUNDING_NOISE)) + " %");
    // A quarter done gives 400 of the 1600 units. The width is not clamped, so `percent` must stay
    // within 0 and 1.
    _bar->setSize(WIDTH * percent, 40 * SCALE);

    // Half a megabyte is added before the division to round to the nearest: 1.5 MB shows as 2, 1.4
    // MB as 1.
    const qint64 megabytes = (_sizeAtStart.value_or(0) + growth + MEGABYTE / 2) / MEGABYTE;
    // A package with a known size shows its line from the start. For a new one the line stays
    // empty until the first progress.
    const bool hasFolder = _info && (_sizeAtStart || percent > 0);
    _sizeText->setText(hasFolder ? QString::number(megabytes) + "MB / " + _info->total_size : QString());
}

} // namespace tavelo
