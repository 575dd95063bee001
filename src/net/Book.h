// One book of the account, as the service lists it. Offline only its id, its title and its stored cover are known.
#pragma once

#include "utils/Global.h"

#include <QJsonObject>

namespace tavelo {

/// A service may send an id, a count or a size as a number or as a text.
inline QString textOf(const QJsonValue& value) {
    return value.isDouble() ? value.toVariant().toString() : value.toString();
}

struct Book {
    QString id{};
    QString title{};
    QString description{};
    QString last_version{};
    QString small_photo_url{};
    QString medium_photo_url{};
    QString editors{};
    QString pages{};
    QString total_size{}; ///< A text for display, such as "48MB".

    /// Each text that is shown is cut to `maxText` characters, which is more than any place that shows it holds.
    static Book fromJson(const QJsonObject& json, int maxText) {
        const auto shown = [maxText](const QJsonValue& value) { return Global::cropText(textOf(value), maxText); };
        return {
            .id = textOf(json["id"]),
            .title = shown(json["title"]),
            .description = shown(json["description"]),
            .last_version = textOf(json["last_version"]),
            .small_photo_url = textOf(json["small_photo_url"]),
            .medium_photo_url = textOf(json["medium_photo_url"]),
            .editors = shown(json["editors"]),
            .pages = shown(json["pages"]),
            .total_size = shown(json["total_size"]),
        };
    }
};

} // namespace tavelo
