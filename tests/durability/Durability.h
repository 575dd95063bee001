// What the durability run's parent and its children agree on.
#pragma once

#include <array>

namespace tavelo::durability {

// The children learn their device, their service and their seed from the environment.
constexpr auto DEVICE_VARIABLE = "TAVELO_DURABILITY_DEVICE";
constexpr auto HOST_VARIABLE = "TAVELO_DURABILITY_HOST";
constexpr auto SEED_VARIABLE = "TAVELO_DURABILITY_SEED";
/// Where the working child writes a line for each step that it begins.
constexpr auto LOG_VARIABLE = "TAVELO_DURABILITY_LOG";
/// The step in which the files of an update go into the book.
constexpr auto MOVE_STEP = "move";
/// The download of an explanation into the read book, and the step in which its files go into the user's data.
constexpr auto EXPLANATION_STEP = "explanation";
constexpr auto EXPLANATION_MOVE_STEP = "explanation move";

/// The titles of the explanations that the service holds for the read book, the first of them generation 1. Each
/// brings all three of the user's data files and a photo, and names its generation in each.
constexpr std::array EXPLANATIONS{"Explanation 1", "Explanation 2"};

/// Who the children sign in as.
constexpr auto PUPIL = "pupil";
/// Downloaded, read, drawn in and saved.
constexpr auto READ_BOOK = "101";
/// Downloaded at its first version, which lets the service offer the next, and then updated.
constexpr auto UPDATED_BOOK = "102";

} // namespace tavelo::durability
