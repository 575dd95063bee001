// The tool that the reader has chosen last.
#pragma once

namespace tavelo {

enum class ToolMode {
    CURSOR = 0,
    PEN = 1,
    ATTACH = 2,
    CONTENTS = 3,
    SELECTION = 4,
    CLEAR_SELECTION = 5,
    BLACKBOARD = 6,
    ANNOTATION = 7,
};

} // namespace tavelo
