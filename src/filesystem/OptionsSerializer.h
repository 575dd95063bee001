// The user's options, which outlive the run. The theme and the language take effect at the next start.
#pragma once

#include "platform/system/Result.h"

#include <optional>

namespace tavelo {

struct Options {
    QString background = "grey"; ///< Anything but "white" means grey.
    int tabletMode = 0;          ///< 1 doubles the size of the page-mark icons.
    QString theme = "orange";    ///< Or "green".
    QString language = "al";     ///< Or "en".
    /// 0 hides the user's own marks, among them those that came with a downloaded explanation. A record written before
    /// there was a choice lacks it, and shows them as it always did.
    int explanations = 1;

    bool operator==(const Options&) const = default;
};

/// `setOptions({.theme = "green"})` leaves the others as they are.
struct OptionChanges {
    std::optional<QString> background{};
    std::optional<int> tabletMode{};
    std::optional<QString> theme{};
    std::optional<QString> language{};
    std::optional<int> explanations{};
};

class OptionsSerializer {
public:
    OptionsSerializer() = delete;

    /// Stores the defaults on first use. A stored theme or language that does not exist reads as the default.
    static Options getOptions();
    static Status setOptions(const OptionChanges& result);
};

} // namespace tavelo
