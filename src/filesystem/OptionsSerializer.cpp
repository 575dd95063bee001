#include "filesystem/OptionsSerializer.h"

#include "platform/system/LocalRecord.h"
#include "platform/system/Trace.h"
#include "utils/Localization.h"

namespace tavelo {
namespace {

constexpr auto RECORD_NAME = "TAVELO_OPTIONS";

QString oneOf(const QStringList& choices, const QJsonValue& stored, const QString& fallback) {
    return choices.contains(stored.toString()) ? stored.toString() : fallback;
}

} // namespace

Options OptionsSerializer::getOptions() {
    const Options defaults;
    const QJsonObject stored = LocalRecord(RECORD_NAME).read();
    if (stored["background"].toString().isEmpty()) {
        traceFailure("Cannot store the options",
                     setOptions({defaults.background, defaults.tabletMode, defaults.theme, defaults.language}));
        return defaults;
    }
    return {
        .background = stored["background"].toString(),
        .tabletMode = stored["tabletMode"].toInt(defaults.tabletMode),
        .theme = oneOf({"orange", "green"}, stored["theme"], defaults.theme),
        .language = oneOf({Localization::ALBANIAN, Localization::ENGLISH}, stored["language"], defaults.language),
        .explanations = stored["explanations"].toInt(defaults.explanations) == 0 ? 0 : 1,
    };
}

Status OptionsSerializer::setOptions(const OptionChanges& result) {
    const LocalRecord record(RECORD_NAME);
    QJsonObject stored = record.read();
    const auto take = [&](const char* key, const auto& value) {
        if (value)
            stored.insert(key, *value);
    };
    take("background", result.background);
    take("tabletMode", result.tabletMode);
    take("theme", result.theme);
    take("language", result.language);
    take("explanations", result.explanations);
    return record.write(stored);
}

} // namespace tavelo
