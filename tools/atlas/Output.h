// Writes the files that an expanded <picture> or <atlas> stands for, each one whole or not at all.
#pragma once

#include "Element.h"
#include "Renderer.h"

namespace tavelo::art {

void writeOutput(const Element& output, const Renderer& renderer);

} // namespace tavelo::art
