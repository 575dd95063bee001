// How much of the interface a user gets. It follows from the type of the account.
#pragma once

namespace tavelo {

enum class UIStyle { UI_READER = 0, UI_STUDENT = 1, UI_TEACHER = 2 };

} // namespace tavelo
